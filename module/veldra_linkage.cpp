// VELDRA's exported Linkage: the one gauge the host finds in VELDRA.gau. The module's init and
// deinit do nothing: the gauge's steps are wired in as constant data (veldra_gauge.cpp), so a
// host that never runs the init gets the same gauge.
#include "gauge_skeleton.h"
#include "panel_tables.h"

extern "C" {
PANEL_EXPORT constinit LinkageRecord Linkage = MakeLinkage(&VeldraGaugeHeader);
}
