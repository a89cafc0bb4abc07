// VELDRA's gauge header, which names the skeleton's routines and the element list, and the
// module's steps, run through the module state.
#include "veldra_gauge.h"

#include "module_state.h"
#include "panel_tables.h"

namespace {

using Step = void (*UnitModuleSteps::*)();

template <Step step> void RunModuleStep() {
    const UnitModuleSteps* steps = Lifecycle.Steps;
    if (steps != nullptr && steps->*step != nullptr)
        (steps->*step)();
}

} // namespace

constinit const GaugeParts VeldraParts = {
    .Header = &VeldraGaugeHeader,
    .Root = &VeldraBackground,
    .MouseAreas = VeldraMouseAreas,
    .BeforeInstall = RunModuleStep<&UnitModuleSteps::BeforeInstall>,
    .AfterInitialize = RunModuleStep<&UnitModuleSteps::AfterInitialize>,
    .BeforeKill = RunModuleStep<&UnitModuleSteps::BeforeKill>,
};

constinit GaugeHeader VeldraGaugeHeader =
    MakeGaugeHeader<VeldraParts>("VELDRA", VeldraElementList, 100);
