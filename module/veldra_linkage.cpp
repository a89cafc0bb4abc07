// VELDRA's exported Linkage: the one gauge the host finds in VELDRA.gau. The host runs the
// module's init when it loads the module, before any gauge routine: it connects the module's
// steps and click to the unit.
#include "panel_tables.h"
#include "veldra_lifecycle.h"

namespace {
void PANEL_CALL ModuleInit() {
    ConnectVeldraModule();
}
void PANEL_CALL ModuleDeinit() {}
} // namespace

extern "C" {
PANEL_EXPORT LinkageRecord Linkage = {
    LinkageVersion, ModuleInit, ModuleDeinit, 0, 0, 0, {&VeldraGaugeHeader, nullptr},
};
}
