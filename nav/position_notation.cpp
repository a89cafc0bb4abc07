// Reading and writing positions in the pilot's notation.
#include "position_notation.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Hemisphere letter, degrees, optional minutes. Returns signed degrees.
std::optional<double> Coordinate(NotationScanner& scanner, char positive, char negative,
                                 double limit) {
    const auto letter = scanner.Letter();
    if (!letter || (*letter != positive && *letter != negative))
        return std::nullopt;
    const auto degrees = scanner.Number();
    if (!degrees)
        return std::nullopt;
    double minutes = 0;
    if (scanner.NextIsDigit()) {
        const auto parsed = scanner.Number();
        if (!parsed || *parsed >= 60.0 || std::floor(*degrees) != *degrees)
            return std::nullopt;
        minutes = *parsed;
    }
    const double value = *degrees + minutes / 60.0;
    if (value > limit)
        return std::nullopt;
    return *letter == positive ? value : -value;
}

// One coordinate as "%c%0*ld %s": whole degrees and minutes in units of 1/`perMinute`.
std::string FormatCoordinate(char hemisphere, int degreeDigits, long units, long perMinute,
                             int decimals) {
    const long perDegree = 60 * perMinute;
    char text[48];
    std::snprintf(text, sizeof text, "%c%0*ld %0*.*f", hemisphere, degreeDigits, units / perDegree,
                  decimals + 3, decimals,
                  static_cast<double>(units % perDegree) / static_cast<double>(perMinute));
    return text;
}

// Both coordinates, rounded to 1/`perMinute` of a minute, so that 59.96' carries into the
// degrees.
std::string FormatWithMinuteUnits(GeoPoint point, long perMinute, int decimals) {
    const double lon = CourseDifference(point.Lon);
    const auto units = [perMinute](double degrees) {
        return std::lround(std::fabs(degrees) * 60.0 * static_cast<double>(perMinute));
    };
    return FormatCoordinate(point.Lat < 0 ? 'S' : 'N', 2, units(point.Lat), perMinute, decimals) +
           " " + FormatCoordinate(lon < 0 ? 'W' : 'E', 3, units(lon), perMinute, decimals);
}

} // namespace

void NotationScanner::SkipBlanks() {
    while (At < Text.size() && IsBlank(Text[At]))
        ++At;
}

bool NotationScanner::AtEnd() {
    SkipBlanks();
    return At >= Text.size();
}

bool NotationScanner::NextIsDigit() {
    SkipBlanks();
    return At < Text.size() && IsDigit(Text[At]);
}

std::optional<char> NotationScanner::Letter() {
    SkipBlanks();
    if (At >= Text.size())
        return std::nullopt;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(Text[At++])));
}

std::optional<double> NotationScanner::Number() {
    SkipBlanks();
    const size_t start = At;
    bool point = false;
    while (At < Text.size() && (IsDigit(Text[At]) || (Text[At] == '.' && !point))) {
        point = point || Text[At] == '.';
        ++At;
    }
    if (At == start || (At == start + 1 && point))
        return std::nullopt;
    return std::strtod(std::string(Text.substr(start, At - start)).c_str(), nullptr);
}

std::optional<GeoPoint> ParsePosition(std::string_view text) {
    NotationScanner scanner{text};
    const auto lat = Coordinate(scanner, 'N', 'S', 90.0);
    const auto lon = lat ? Coordinate(scanner, 'E', 'W', 180.0) : std::nullopt;
    if (!lon || !scanner.AtEnd())
        return std::nullopt;
    return GeoPoint{*lat, *lon};
}

std::string FormatPosition(GeoPoint point) {
    return FormatWithMinuteUnits(point, 10, 1);
}

std::string FormatPrecisePosition(GeoPoint point) {
    const std::string tenths = FormatPosition(point);
    const auto back = ParsePosition(tenths);
    if (back && std::fabs(back->Lat - point.Lat) < 1e-9 &&
        std::fabs(CourseDifference(back->Lon - point.Lon)) < 1e-9)
        return tenths;
    return FormatWithMinuteUnits(point, 10000, 4);
}
