// The one place where signed positions meet InsState's magnitudes and hemisphere flags.
#pragma once

#include "geodesy.h"

#include <cstdint>

// A position as InsState holds the present position: magnitudes and flags 1 north / 1 east.
struct InsPosition {
    double LatMagnitude = 0; // 0 to 90
    double LonMagnitude = 0; // 0 to 180
    int32_t North = 0;
    int32_t East = 0;
};

InsPosition ToInsPosition(GeoPoint point);

// What a waypoint entry of InsState holds.
enum class WaypointContent {
    Position, // a usable position
    NotSet,   // all four values 0.0: the zero-filled block, never keyed
    Unusable, // not a number, infinite, outside 0-90 / 0-180, or a flag other than 0.0 and 1.0
};

// Reads a waypoint's four values (magnitudes and 1.0 / 0.0 flags) into a signed position.
// `point` is written only for WaypointContent::Position.
WaypointContent PositionFromMagnitudes(double latMagnitude, double north, double lonMagnitude,
                                       double east, GeoPoint& point);
