// The skytape gauge: its static tables and the tape's two callbacks; the routines are the gauge
// skeleton's.
#pragma once

#include "gauge_skeleton.h"
#include "panel.h"
#include "panel_builders.h"
#include "sim_variables.h"

#include <cstdint>

namespace skytape {

inline constexpr int32_t WindowPicture = 4096; // 90 x 26 black window
inline constexpr int32_t ScalePicture = 8192;  // 651 x 26 heading scale; its mask is 8195
inline constexpr int32_t MaskPicture = ScalePicture + 3;

// Static records handed to the host. The host writes only their run-time fields.
extern GaugeHeader Gauge;
extern StaticImage Window;         // the root element
extern MovingImage Tape;           // the root's only child
extern ElementRecord* Elements[2]; // root, null

// No mouse areas: every routine hands the tree alone to the host.
extern const GaugeParts Parts;
using Routines = GaugeRoutines<Parts>;

// Turns the heading h (degrees) into the tape's x value 360 - h, between the limits 360 (strip
// start in the window) and 0 (strip end); a heading outside 0 to 360, or not a number, gives 0.
double PANEL_CALL TapeCallback(HostVariable* variable);
// The y axis: the value as it is.
inline constexpr ElementCallback PassThroughCallback = ValueAsItIs;

} // namespace skytape
