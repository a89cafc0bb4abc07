// Positions, headings and winds written the way a pilot writes them:
// "N49 26.0 E011 05.0", "095", "270/35" or "270 35".
#pragma once

#include "aircraft.h"
#include "geodesy.h"

#include <optional>
#include <string>
#include <string_view>

// Hemisphere letter, degrees and optional decimal minutes, latitude first: "N49 26.0 E011 05.0",
// "S33 57 W118 24", "N49.5 E11.25". Nothing for anything else or a value out of range.
std::optional<GeoPoint> ParsePosition(std::string_view text);

// Degrees 0-360 ("095", "360" reads 0).
std::optional<double> ParseCourse(std::string_view text);

// Direction the wind blows from and its speed: "270/35", "270 35".
std::optional<WindVelocity> ParseWind(std::string_view text);

// "N49 26.0" / "E011 05.0" style, minutes to a tenth.
std::string FormatPosition(GeoPoint point);
