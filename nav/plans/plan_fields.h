// Pieces the plan readers share: blanks, comma-separated fields, and coordinates written as
// hemisphere, degrees, minutes and seconds ("N46* 14.28'", "W166° 32' 40.78\"").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The section of an FS2004 plan that holds its waypoints, in lower case.
inline constexpr std::string_view Fs2004PlanSection = "[flightplan]";

std::string_view TrimBlanks(std::string_view text);

// ASCII letters in lower case.
std::string LowerCase(std::string_view text);

// The lines of `text` without their '\n' (a last line ending in '\n' makes no empty one after
// it); line N of the file is entry N - 1.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text between commas, each trimmed of blanks.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// A coordinate in signed degrees: a hemisphere letter (`positive` or `negative`), whole or
// decimal degrees, a degree mark ('*', '°' in UTF-8 or Latin-1) where minutes follow, then
// optional minutes with "'" and seconds with '"'. Nothing for any other form or a value beyond
// `limit` degrees.
std::optional<double> ParseSexagesimal(std::string_view text, char positive, char negative,
                                       double limit);

// A decimal number filling the whole of `text` (blanks around it allowed), finite.
std::optional<double> ParseDecimal(std::string_view text);
