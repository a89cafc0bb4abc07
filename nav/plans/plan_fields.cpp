// Blanks, fields and coordinates of plan files.
#include "plan_fields.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point, at `at`; moves past them.
std::optional<double> UnsignedNumber(std::string_view text, size_t& at) {
    const size_t start = at;
    bool point = false;
    while (at < text.size() && (IsDigit(text[at]) || (text[at] == '.' && !point))) {
        point = point || text[at] == '.';
        ++at;
    }
    if (at - start > 24 || at == start || (at == start + 1 && point))
        return std::nullopt;
    return std::strtod(std::string(text.substr(start, at - start)).c_str(), nullptr);
}

void SkipBlanks(std::string_view text, size_t& at) {
    while (at < text.size() && IsBlank(text[at]))
        ++at;
}

// Moves past a degree mark: '*', UTF-8 "°" (C2 B0) or Latin-1 '°' (B0).
bool SkipDegreeMark(std::string_view text, size_t& at) {
    if (at < text.size() && (text[at] == '*' || text[at] == '\xB0')) {
        ++at;
        return true;
    }
    if (text.substr(at, 2) == "\xC2\xB0") {
        at += 2;
        return true;
    }
    return false;
}

bool SkipMark(std::string_view text, size_t& at, char mark) {
    SkipBlanks(text, at);
    if (at < text.size() && text[at] == mark) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        fields.push_back(TrimBlanks(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

std::optional<double> ParseSexagesimal(std::string_view text, char positive, char negative,
                                       double limit) {
    text = TrimBlanks(text);
    if (text.empty() || (text[0] != positive && text[0] != negative))
        return std::nullopt;
    size_t at = 1;
    SkipBlanks(text, at);
    const auto degrees = UnsignedNumber(text, at);
    if (!degrees)
        return std::nullopt;
    double value = *degrees;
    SkipBlanks(text, at);
    if (SkipDegreeMark(text, at)) {
        SkipBlanks(text, at);
        const size_t minutesAt = at;
        const auto minutes = at < text.size() ? UnsignedNumber(text, at) : std::nullopt;
        if (minutes) {
            if (*minutes >= 60.0 || std::floor(*degrees) != *degrees || !SkipMark(text, at, '\''))
                return std::nullopt;
            value += *minutes / 60.0;
            SkipBlanks(text, at);
            const auto seconds = at < text.size() ? UnsignedNumber(text, at) : std::nullopt;
            if (seconds) {
                if (*seconds >= 60.0 || std::floor(*minutes) != *minutes ||
                    !SkipMark(text, at, '"'))
                    return std::nullopt;
                value += *seconds / 3600.0;
            }
        } else if (at != minutesAt) {
            return std::nullopt;
        }
    }
    SkipBlanks(text, at);
    if (at != text.size() || value > limit)
        return std::nullopt;
    return text[0] == positive ? value : -value;
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty() || text.size() > 40)
        return std::nullopt;
    for (const char c : text)
        if (!IsDigit(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return std::nullopt; // no hexadecimal, inf or nan that strtod would take
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
