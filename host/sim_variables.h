// The simulator variables that the gauges, the flight and the bench name, by the panel system's
// identifier: the one table they all take the numbers from.
#pragma once

#include <cstdint>

namespace sim {

inline constexpr int32_t NoVariable = 0;
inline constexpr int32_t TickCounter = 1; // counts the panel system's 18 Hz ticks
inline constexpr int32_t Airspeed = 0x3D; // true airspeed, knots; VELDRA's ALERT gate
inline constexpr int32_t Sideslip = 0x45; // what moves Ball's ball
inline constexpr int32_t Heading = 0x51;  // degrees
inline constexpr int32_t Track = 0x56;    // ground track, degrees
inline constexpr int32_t WindSpeed = 0x157;
inline constexpr int32_t WindDirection = 0x158; // the direction it blows from, degrees
// Bound by VELDRA and never read for a value.
inline constexpr int32_t Bound47 = 0x47;
inline constexpr int32_t Bound48 = 0x48;
inline constexpr int32_t Bound4A = 0x4A;
inline constexpr int32_t Bound52 = 0x52;
inline constexpr int32_t Bound53 = 0x53;
inline constexpr int32_t Bound54 = 0x54;
inline constexpr int32_t Bound55 = 0x55;

} // namespace sim
