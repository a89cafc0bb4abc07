// The VELDRA gauge as data: its element tree and its mouse areas.
#pragma once

#include "panel.h"
#include "panel_builders.h"
#include "sim_variables.h"

// Names the skeleton's routines (veldra_gauge.h); every element record names it.
extern GaugeHeader VeldraGaugeHeader;

// The background, root of the element tree; the host stores its loaded picture here.
extern StaticImage VeldraBackground;

// The gauge's element list: the root, then null.
extern ElementRecord* VeldraElementList[2];

// Parent area, 21 child areas, end area.
inline constexpr int VeldraMouseAreaCount = 23;
extern MouseArea VeldraMouseAreas[VeldraMouseAreaCount];

// Condition list of every element: the pair (1, 2), then the closing pair (0, 0).
extern const OneConditionList VeldraElementConditions;
