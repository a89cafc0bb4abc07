// The aircraft's data entry unit: loads a flight plan into the INS as the crew would (waypoints
// 1-9 with INSERT, the leg 1-2 with TK CHG) and, as the INS sequences legs, rewrites each slot
// that falls behind with the plan's next waypoint, so that a plan of any length is flown in
// AUTO. The crew's own entry (a waypoint keyed, a leg set) takes over and stops it.
#pragma once

#include "flight_plan.h"
#include "ins_state.h"

#include <array>
#include <string>
#include <vector>

enum class DataEntryState {
    NoPlan,
    Following, // refilling as the INS sequences the plan
    CrewTookOver,
};

struct DataEntryUnit {
    FlightPlan Plan;
    DataEntryState State = DataEntryState::NoPlan;
    // Plan waypoint held by each slot 1-9 (entry 0 unused), -1 for a cleared slot.
    std::array<int, WaypointCount> SlotPlanIndex{};
    // The four values last written into each slot: latitude, longitude, north and east flags.
    std::array<std::array<double, 4>, WaypointCount> Written{};
    size_t NextToLoad = 0; // the plan waypoint that the next freed slot receives
    int32_t From = 0;      // the leg as last seen
    int32_t To = 0;
    std::string TakeoverReason; // what the crew did, once State is CrewTookOver
};

// Writes the plan's first nine waypoints into slots 1-9 (slots beyond a shorter plan cleared to
// all four values 0.0) and the leg 1-2. The mode selector stays as the crew set it. `plan` has
// passed CheckPlan (two waypoints at least).
void LoadPlan(DataEntryUnit& unit, FlightPlan plan, InsState& ins);

// Once a tick or a second: notices the crew's entries and the INS's leg changes, and refills
// the slots behind the new FROM waypoint (cleared past the plan's end). Sequenced onto the
// plan's last leg, it makes that leg a direct-to (FROM 0) and clears the old FROM slot, so that
// the INS stays on it instead of turning back to its FROM waypoint.
void StepDataEntryUnit(DataEntryUnit& unit, InsState& ins);

// "plan NAME 3/31 LEG 2-3": the plan and the leg within it (the TO waypoint's place in the plan);
// "... last leg" on its last, and what the crew did once it took over. Empty without a plan.
std::string DataEntryStatus(const DataEntryUnit& unit);

// What is keyed in slots 1-9, in slot order, as plan waypoints named "WPT1" to "WPT9"; false
// with the reason where no slot holds a position or one holds values that are no position.
bool PlanFromIns(const InsState& ins, std::vector<PlanWaypoint>& waypoints, std::string& error);

// PlanFromIns written to a text plan file at `path`; false with the reason (nothing keyed, a
// slot holding no position, the file not written). `count` gets the waypoints saved.
bool SaveKeyedPlan(const InsState& ins, const std::string& path, size_t& count, std::string& error);
