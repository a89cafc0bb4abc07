// Reading the shared INS records for display.
#include "ins_view.h"

#include "ins_fields.h"
#include "shared_block.h"

#include <cmath>
#include <cstdio>

namespace bench {

namespace {

struct Views {
    const InsState* Ins = nullptr;
    const InsTransfer* Transfer = nullptr;
};

// Opened once and kept, as the gauge keeps its own views.
const Views& OpenViews() {
    static const Views views = [] {
        Views opened;
        opened.Ins = static_cast<const InsState*>(
            MapSharedBlock(CreateSharedBlock(sizeof(InsState), InsStateBlockName)));
        opened.Transfer = static_cast<const InsTransfer*>(
            MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), InsTransferBlockName)));
        return opened;
    }();
    return views;
}

} // namespace

bool ReadInsFields(std::vector<InsFieldValue>& fields) {
    const Views& views = OpenViews();
    fields.clear();
    if (views.Ins == nullptr || views.Transfer == nullptr)
        return false;
    for (const FieldRef& field : AllFields())
        fields.push_back({field.Name, ReadField(field, *views.Ins, *views.Transfer),
                          IsNavigationSourceField(field)});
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
