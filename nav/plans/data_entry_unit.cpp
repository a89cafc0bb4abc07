// Loading, refilling and the crew's takeover of the data entry unit. Everything read from
// InsState is another process's to change: indices are checked before use and values compared
// bit for bit, never trusted.
#include "data_entry_unit.h"

#include "ins_position.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr int FirstSlot = 1;
constexpr int NoPlanIndex = -1;

bool IsSlot(int32_t index) {
    return index >= FirstSlot && index < WaypointCount;
}

std::array<double, 4> ValuesOf(GeoPoint point) {
    const InsPosition position = ToInsPosition(point);
    return {position.LatMagnitude, position.LonMagnitude, static_cast<double>(position.North),
            static_cast<double>(position.East)};
}

std::array<double, 4> ReadSlot(const InsState& ins, int slot) {
    return {ReadShared(ins.WptLat[slot]), ReadShared(ins.WptLon[slot]),
            ReadShared(ins.WptNorth[slot]), ReadShared(ins.WptEast[slot])};
}

void WriteSlot(DataEntryUnit& unit, InsState& ins, int slot, const std::array<double, 4>& values,
               int planIndex) {
    WriteShared(ins.WptLat[slot], values[0]);
    WriteShared(ins.WptLon[slot], values[1]);
    WriteShared(ins.WptNorth[slot], values[2]);
    WriteShared(ins.WptEast[slot], values[3]);
    unit.Written[slot] = values;
    unit.SlotPlanIndex[slot] = planIndex;
}

// The next plan waypoint into `slot`, or all four values 0.0 past the plan's end.
void FillSlot(DataEntryUnit& unit, InsState& ins, int slot) {
    if (unit.NextToLoad < unit.Plan.Waypoints.size()) {
        const int planIndex = static_cast<int>(unit.NextToLoad++);
        WriteSlot(unit, ins, slot, ValuesOf(unit.Plan.Waypoints[planIndex].Position), planIndex);
    } else {
        WriteSlot(unit, ins, slot, {0.0, 0.0, 0.0, 0.0}, NoPlanIndex);
    }
}

void TakeOver(DataEntryUnit& unit, std::string reason) {
    unit.State = DataEntryState::CrewTookOver;
    unit.TakeoverReason = std::move(reason);
}

// The first slot whose values are not what the unit wrote, or 0.
int HandKeyedSlot(const DataEntryUnit& unit, const InsState& ins) {
    for (int slot = FirstSlot; slot < WaypointCount; ++slot) {
        const std::array<double, 4> now = ReadSlot(ins, slot);
        for (size_t value = 0; value < now.size(); ++value)
            if (std::bit_cast<uint64_t>(now[value]) !=
                std::bit_cast<uint64_t>(unit.Written[slot][value]))
                return slot; // bit for bit: a NaN written over a NaN is a change too
    }
    return 0;
}

// True when FROM-TO is the INS's own step along the plan: two plan waypoints in a row, beyond
// the leg last seen.
bool IsSequencedLeg(const DataEntryUnit& unit, int32_t from, int32_t to) {
    if (!IsSlot(from) || !IsSlot(to) || !IsSlot(unit.From))
        return false;
    const int fromIndex = unit.SlotPlanIndex[from];
    return fromIndex != NoPlanIndex && unit.SlotPlanIndex[to] == fromIndex + 1 &&
           fromIndex > unit.SlotPlanIndex[unit.From];
}

// Every slot holding a plan waypoint before FROM's is behind the aircraft: refilled in the
// order of the waypoints they held, which is the ring's order after the last one loaded.
void RefillBehind(DataEntryUnit& unit, InsState& ins, int32_t from) {
    const int fromIndex = unit.SlotPlanIndex[from];
    std::vector<int> behind;
    for (int slot = FirstSlot; slot < WaypointCount; ++slot)
        if (unit.SlotPlanIndex[slot] != NoPlanIndex && unit.SlotPlanIndex[slot] < fromIndex)
            behind.push_back(slot);
    std::sort(behind.begin(), behind.end(),
              [&unit](int a, int b) { return unit.SlotPlanIndex[a] < unit.SlotPlanIndex[b]; });
    for (const int slot : behind)
        FillSlot(unit, ins, slot);
}

// On the last leg the INS would, at its TO waypoint, sequence back to the FROM waypoint, the one
// other slot still holding a position. So the leg becomes a direct-to from here (FROM 0, the
// aircraft having just reached FROM) and FROM's slot is cleared: the INS then stays on it.
void FlyLastLegDirect(DataEntryUnit& unit, InsState& ins, int32_t from) {
    FillSlot(unit, ins, from);
    WriteShared(ins.FromWpt, int32_t{0});
    unit.From = 0;
}

} // namespace

void LoadPlan(DataEntryUnit& unit, FlightPlan plan, InsState& ins) {
    unit = DataEntryUnit{};
    unit.Plan = std::move(plan);
    unit.SlotPlanIndex.fill(NoPlanIndex);
    for (int slot = FirstSlot; slot < WaypointCount; ++slot)
        FillSlot(unit, ins, slot);
    WriteShared(ins.FromWpt, int32_t{1});
    WriteShared(ins.ToWpt, int32_t{2});
    unit.From = 1;
    unit.To = 2;
    unit.State = DataEntryState::Following;
}

void StepDataEntryUnit(DataEntryUnit& unit, InsState& ins) {
    if (unit.State != DataEntryState::Following)
        return;
    if (const int slot = HandKeyedSlot(unit, ins)) {
        TakeOver(unit, std::string("waypoint ") + std::to_string(slot) + " keyed by hand");
        return;
    }
    const int32_t from = ReadShared(ins.FromWpt);
    const int32_t to = ReadShared(ins.ToWpt);
    if (from == unit.From && to == unit.To)
        return;
    if (!IsSequencedLeg(unit, from, to)) {
        TakeOver(unit, "leg " + std::to_string(from) + "-" + std::to_string(to) + " set by hand");
        return;
    }
    RefillBehind(unit, ins, from);
    unit.From = from;
    unit.To = to;
    if (unit.SlotPlanIndex[to] + 1 == static_cast<int>(unit.Plan.Waypoints.size()))
        FlyLastLegDirect(unit, ins, from);
}

std::string DataEntryStatus(const DataEntryUnit& unit) {
    if (unit.State == DataEntryState::NoPlan)
        return "";
    const std::string plan = "plan " + unit.Plan.Name;
    if (unit.State == DataEntryState::CrewTookOver)
        return plan + ": the crew took over (" + unit.TakeoverReason + "), refilling stopped";
    const int toIndex = IsSlot(unit.To) ? unit.SlotPlanIndex[unit.To] : NoPlanIndex;
    const size_t count = unit.Plan.Waypoints.size();
    std::string status = plan + " " + std::to_string(toIndex + 1) + "/" + std::to_string(count) +
                         " LEG " + std::to_string(unit.From) + "-" + std::to_string(unit.To);
    if (toIndex + 1 == static_cast<int>(count))
        status += " last leg";
    return status;
}

bool PlanFromIns(const InsState& ins, std::vector<PlanWaypoint>& waypoints, std::string& error) {
    std::vector<PlanWaypoint> keyed;
    for (int slot = FirstSlot; slot < WaypointCount; ++slot) {
        const std::array<double, 4> values = ReadSlot(ins, slot);
        PlanWaypoint waypoint;
        const WaypointContent content =
            PositionFromMagnitudes(values[0], values[2], values[1], values[3], waypoint.Position);
        if (content == WaypointContent::NotSet)
            continue;
        if (content == WaypointContent::Unusable) {
            error = std::string("waypoint ") + std::to_string(slot) +
                    " holds values that are no position; key it again or clear it";
            return false;
        }
        waypoint.Name = "WPT" + std::to_string(slot);
        keyed.push_back(std::move(waypoint));
    }
    if (keyed.empty()) {
        error = "no waypoint 1-9 holds a position: nothing to save";
        return false;
    }
    waypoints = std::move(keyed);
    return true;
}

bool SaveKeyedPlan(const InsState& ins, const std::string& path, size_t& count,
                   std::string& error) {
    std::vector<PlanWaypoint> waypoints;
    if (!PlanFromIns(ins, waypoints, error))
        return false;
    if (!WriteTextPlanFile(path, waypoints, "VELDRA waypoints 1-9 as keyed, in slot order")) {
        error = "cannot write " + path;
        return false;
    }
    count = waypoints.size();
    return true;
}
