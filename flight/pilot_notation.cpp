// Parsing the pilot's forms of courses and winds.
#include "pilot_notation.h"

namespace {

std::optional<double> Course(NotationScanner& scanner) {
    const auto value = scanner.Number();
    if (!value || *value > 360.0)
        return std::nullopt;
    return *value == 360.0 ? 0.0 : *value;
}

} // namespace

std::optional<double> ParseCourse(std::string_view text) {
    NotationScanner scanner{text};
    const auto course = Course(scanner);
    if (!course || !scanner.AtEnd())
        return std::nullopt;
    return course;
}

std::optional<WindVelocity> ParseWind(std::string_view text) {
    NotationScanner scanner{text};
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
