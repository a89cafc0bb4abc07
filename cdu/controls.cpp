// Selectors, thumbwheel and function buttons: each steps or toggles one field of InsState.
#include "controls.h"

#include "click.h"
#include "module_state.h"
#include "whole_number.h"

namespace {

constexpr int32_t HighestWaypoint = WaypointCount - 1;

// One row of the stepping table: the field moves by Delta with 32-bit wrap-around, and a result
// that has passed the row's end starts again at Restart. Another party may leave any value in
// these fields; the arithmetic is defined for all of them, and none of them indexes anything.
struct Stepping {
    int32_t Delta;
    bool (*PastTheEnd)(int32_t result);
    int32_t Restart;
};

constexpr Stepping WheelUp = {+1, [](int32_t r) { return r > HighestWaypoint; }, 1};
constexpr Stepping WheelDown = {-1, [](int32_t r) { return r < 1; }, HighestWaypoint};
constexpr Stepping DataLeft = {-1, [](int32_t r) { return r == -1; }, DataSelectorPositions - 1};
constexpr Stepping DataRight = {+1, [](int32_t r) { return r == DataSelectorPositions; }, 0};
constexpr Stepping ModeLeft = {+1, [](int32_t r) { return r > ModeSelectorPositions - 1; }, 0};
constexpr Stepping ModeRight = {-1, [](int32_t r) { return r < 0; }, ModeSelectorPositions - 1};

int32_t Step(int32_t& field, const Stepping& row) {
    PlayClick();
    const int32_t result = WrapAdd(ReadShared(field), row.Delta);
    WriteShared(field, row.PastTheEnd(result) ? row.Restart : result);
    return 0;
}

} // namespace

// The wheel shows waypoints 1 to 9; 0 (the present position) only in a block never turned.
int32_t PANEL_CALL WptWheelUpHandler(uint32_t, uint32_t) {
    return Step(SharedIns->WptIndex, WheelUp);
}

int32_t PANEL_CALL WptWheelDownHandler(uint32_t, uint32_t) {
    return Step(SharedIns->WptIndex, WheelDown);
}

int32_t PANEL_CALL DataSelectorLeftHandler(uint32_t, uint32_t) {
    return Step(SharedIns->DataSelector, DataLeft);
}

int32_t PANEL_CALL DataSelectorRightHandler(uint32_t, uint32_t) {
    return Step(SharedIns->DataSelector, DataRight);
}

int32_t PANEL_CALL ModeSelectorLeftHandler(uint32_t, uint32_t) {
    return Step(SharedIns->ModeSelector, ModeLeft);
}

int32_t PANEL_CALL ModeSelectorRightHandler(uint32_t, uint32_t) {
    return Step(SharedIns->ModeSelector, ModeRight);
}

int32_t PANEL_CALL HoldHandler(uint32_t, uint32_t) {
    PlayClick();
    const int32_t hold = ReadShared(SharedIns->HoldActive);
    WriteShared(SharedIns->HoldActive, hold == 0 ? int32_t{1} : int32_t{0});
    return 0;
}

int32_t PANEL_CALL WarnHandler(uint32_t, uint32_t) {
    PlayClick();
    return 0;
}
