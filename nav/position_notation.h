// Positions written the way a pilot writes them, "N49 26.0 E011 05.0", and the small scanner
// that reads them (and the pilot's courses and winds in flight/).
#pragma once

#include "geodesy.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Numbers and letters separated by blanks.
struct NotationScanner {
    std::string_view Text;
    size_t At = 0;

    void SkipBlanks();
    bool AtEnd();
    bool NextIsDigit();
    std::optional<char> Letter(); // upper case
    // An unsigned decimal number: digits with at most one point.
    std::optional<double> Number();
};

// Hemisphere letter, degrees and optional decimal minutes, latitude first: "N49 26.0 E011 05.0",
// "S33 57 W118 24", "N49.5 E11.25". Nothing for anything else or a value out of range.
std::optional<GeoPoint> ParsePosition(std::string_view text);

// "N49 26.0" / "E011 05.0" style, minutes to a tenth.
std::string FormatPosition(GeoPoint point);

// The same with the minutes to a ten-thousandth (about 0.2 m) where tenths would lose the
// position: what the keypad stores comes back exactly, any other position to 1e-4 minutes.
std::string FormatPrecisePosition(GeoPoint point);
