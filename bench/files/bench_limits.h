// The bench's tick rate and the limits that keep a panel's memory bounded, which the file readers
// check as they read.
#pragma once

namespace bench {

inline constexpr int TicksPerSecond = 18;
// Limits that keep a panel's memory bounded: gauges on one bench, and the frame's side (the
// frame, and every gauge's drawn rectangle, stays within 4096 x 4096 pixels, 64 MiB).
inline constexpr int MaxGauges = 64;     // in one panel file
inline constexpr int MaxInstances = 128; // on one bench, panel and in-process gauges together
inline constexpr int MaxFrameSide = 4096;

} // namespace bench
