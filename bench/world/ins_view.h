// A read-only look at VELDRA's shared INS records for the window's side panel: every field's
// name and value, in the navigation source's group or the crew's.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct InsFieldValue {
    std::string Name;
    double Value = 0.0;
    bool NavigationSource = false; // else a field of the crew and the unit
};

// Reads every field of the shared blocks "TORV_VELDRA" and "insxferx" (opening them on first
// use); false when they cannot be opened.
bool ReadInsFields(std::vector<InsFieldValue>& fields);

// A field's value as the side panel and insprobe's watch show it: whole numbers without a
// fraction, others to 6 digits after the point, NaN and infinities by name.
std::string FormatInsValue(double value);

} // namespace bench
