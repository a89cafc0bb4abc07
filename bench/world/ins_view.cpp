// Reading the shared INS records for display.
#include "ins_view.h"

#include "ins_fields.h"
#include "ins_source.h"

#include <cmath>
#include <cstdio>

namespace bench {

bool ReadInsFields(std::vector<InsFieldValue>& fields) {
    // The blocks the world writes, under whatever names it was given.
    InsState* ins = nullptr;
    InsTransfer* transfer = nullptr;
    fields.clear();
    if (!SharedInsRecords(ins, transfer))
        return false;
    for (const FieldRef& field : AllFields())
        fields.push_back(
            {field.Name, ReadField(field, *ins, *transfer), IsNavigationSourceField(field)});
    return true;
}

std::string FormatInsValue(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    char text[64];
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

} // namespace bench
