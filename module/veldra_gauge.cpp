// VELDRA's gauge header, which names the skeleton's routines and the element list.
#include "panel_tables.h"
#include "veldra_lifecycle.h"

constinit GaugeHeader VeldraGaugeHeader =
    MakeGaugeHeader<VeldraParts>("VELDRA", VeldraElementList, 100);
