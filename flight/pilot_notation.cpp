// Parsing and writing the pilot's forms of positions, courses and winds.
#include "pilot_notation.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A small scanner over the text: numbers and letters separated by blanks.
struct Scanner {
    std::string_view Text;
    size_t At = 0;

    void SkipBlanks() {
        while (At < Text.size() && std::isspace(static_cast<unsigned char>(Text[At])))
            ++At;
    }
    bool AtEnd() {
        SkipBlanks();
        return At >= Text.size();
    }
    bool NextIsDigit() {
        SkipBlanks();
        return At < Text.size() && std::isdigit(static_cast<unsigned char>(Text[At]));
    }
    std::optional<char> Letter() {
        SkipBlanks();
        if (At >= Text.size())
            return std::nullopt;
        return static_cast<char>(std::toupper(static_cast<unsigned char>(Text[At++])));
    }
    // An unsigned decimal number: digits with at most one point.
    std::optional<double> Number() {
        SkipBlanks();
        const size_t start = At;
        bool point = false;
        while (At < Text.size() && (std::isdigit(static_cast<unsigned char>(Text[At])) ||
                                    (Text[At] == '.' && !point))) {
            point = point || Text[At] == '.';
            ++At;
        }
        if (At == start || (At == start + 1 && point))
            return std::nullopt;
        return std::strtod(std::string(Text.substr(start, At - start)).c_str(), nullptr);
    }
};

// Hemisphere letter, degrees, optional minutes. Returns signed degrees.
std::optional<double> Coordinate(Scanner& scanner, char positive, char negative, double limit) {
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

std::optional<double> Course(Scanner& scanner) {
    const auto value = scanner.Number();
    if (!value || *value > 360.0)
        return std::nullopt;
    return *value == 360.0 ? 0.0 : *value;
}

} // namespace

std::optional<GeoPoint> ParsePosition(std::string_view text) {
    Scanner scanner{text};
    const auto lat = Coordinate(scanner, 'N', 'S', 90.0);
    const auto lon = lat ? Coordinate(scanner, 'E', 'W', 180.0) : std::nullopt;
    if (!lon || !scanner.AtEnd())
        return std::nullopt;
    return GeoPoint{*lat, *lon};
}

std::optional<double> ParseCourse(std::string_view text) {
    Scanner scanner{text};
    const auto course = Course(scanner);
    if (!course || !scanner.AtEnd())
        return std::nullopt;
    return course;
}

std::optional<WindVelocity> ParseWind(std::string_view text) {
    Scanner scanner{text};
    const auto direction = Course(scanner);
    if (!direction)
        return std::nullopt;
    scanner.SkipBlanks();
    if (scanner.At < text.size() && text[scanner.At] == '/')
        ++scanner.At;
    const auto speed = scanner.Number();
    if (!speed || *speed > 500.0 || !scanner.AtEnd())
        return std::nullopt;
    return WindVelocity{*direction, *speed};
}

std::string FormatPosition(GeoPoint point) {
    // Work in tenths of a minute so that 59.96 minutes carries into the degrees.
    const auto tenths = [](double degrees) { return std::lround(std::fabs(degrees) * 600.0); };
    const long lat = tenths(point.Lat);
    const long lon = tenths(CourseDifference(point.Lon));
    char text[96];
    std::snprintf(text, sizeof text, "%c%02ld %02ld.%ld %c%03ld %02ld.%ld",
                  point.Lat < 0 ? 'S' : 'N', lat / 600, lat % 600 / 10, lat % 10,
                  CourseDifference(point.Lon) < 0 ? 'W' : 'E', lon / 600, lon % 600 / 10, lon % 10);
    return text;
}
