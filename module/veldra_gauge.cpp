// VELDRA's gauge header, which names the skeleton's routines and the element list, and the parts
// that wire the module's steps into them: all constant data, in place before any code runs.
#include "veldra_gauge.h"

#include "panel_tables.h"
#include "veldra_lifecycle.h"

constinit const GaugeParts VeldraParts = {
    .Header = &VeldraGaugeHeader,
    .Root = &VeldraBackground,
    .MouseAreas = VeldraMouseAreas,
    .BeforeInstall = MapBlocksForTheFirstInstance,
    .AfterInitialize = SetUpClickAndBindVariables,
    .BeforeKill = ReleaseWithTheLastInstance,
};

constinit GaugeHeader VeldraGaugeHeader =
    MakeGaugeHeader<VeldraParts>("VELDRA", VeldraElementList, 100);
