// The Ball gauge ("Plumbline"): its static tables and the ball callback; the routines are the
// gauge skeleton's.
#pragma once

#include "gauge_skeleton.h"
#include "panel.h"
#include "panel_builders.h"
#include "sim_variables.h"

#include <cstdint>

namespace ball {

inline constexpr int32_t FieldPicture = 4096; // 50 x 22 black field
inline constexpr int32_t BallPicture = 4352;  // 15 x 15 light disc on black

// Static records handed to the host. The host writes only their run-time fields.
extern GaugeHeader Gauge;
extern StaticImage Field;          // the root element
extern SlidingImage Ball;          // the root's only child
extern ElementRecord* Elements[2]; // root, null
extern MouseArea MouseAreas[2];    // one parent area, then the end of the list

extern const GaugeParts Parts;
using Routines = GaugeRoutines<Parts>;

// The ball's x position follows the sideslip value as it is: any value passes through.
inline constexpr ElementCallback BallCallback = ValueAsItIs;

} // namespace ball
