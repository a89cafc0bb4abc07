// Headings and winds written the way a pilot writes them: "095", "270/35" or "270 35"; and his
// positions (position_notation.h, in nav/).
#pragma once

#include "aircraft.h"
#include "geodesy.h"
#include "position_notation.h"

#include <optional>
#include <string_view>

// Degrees 0-360 ("095", "360" reads 0).
std::optional<double> ParseCourse(std::string_view text);

// Direction the wind blows from and its speed: "270/35", "270 35".
std::optional<WindVelocity> ParseWind(std::string_view text);
