// The data entry unit against an InsState in memory: loading as the crew would key it, the
// refill as the INS sequences legs, the end of the plan, the crew taking over, hostile values.
#include "data_entry_unit.h"

#include "ins_position.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A plan of `count` waypoints 20 NM apart, heading east from N49 E011.
FlightPlan EastboundPlan(size_t count, const char* name = "east.pln") {
    FlightPlan plan;
    plan.Name = name;
    GeoPoint at{49.0, 11.0};
    for (size_t i = 0; i < count; ++i) {
        std::string waypointName =
            "P"; // appended, not prefixed: GCC 12 -Wrestrict misfires on that
        waypointName += std::to_string(i + 1);
        plan.Waypoints.push_back({waypointName, at, 0});
        at = DestinationPoint(at, 90.0, 20.0);
    }
    return plan;
}

// The record's bytes, NaNs and all, to compare bit for bit.
std::array<uint8_t, sizeof(InsState)> Bytes(const InsState& ins) {
    return std::bit_cast<std::array<uint8_t, sizeof(InsState)>>(ins);
}

class DataEntry : public ::testing::Test {
  protected:
    InsState Ins{};
    DataEntryUnit Unit;

    // The plan waypoint a slot holds, -1 for all four values 0.0, -2 for anything else.
    int Held(const FlightPlan& plan, int slot) const {
        if (Ins.WptLat[slot] == 0.0 && Ins.WptLon[slot] == 0.0 && Ins.WptNorth[slot] == 0.0 &&
            Ins.WptEast[slot] == 0.0)
            return -1;
        GeoPoint point;
        if (PositionFromMagnitudes(Ins.WptLat[slot], Ins.WptNorth[slot], Ins.WptLon[slot],
                                   Ins.WptEast[slot], point) != WaypointContent::Position)
            return -2;
        for (size_t i = 0; i < plan.Waypoints.size(); ++i)
            if (plan.Waypoints[i].Position.Lat == point.Lat &&
                plan.Waypoints[i].Position.Lon == point.Lon)
                return static_cast<int>(i);
        return -2;
    }

    // Slots 1-9 as plan waypoint numbers (1-based, 0 cleared).
    std::vector<int> Slots(const FlightPlan& plan) const {
        std::vector<int> slots;
        for (int slot = 1; slot <= 9; ++slot)
            slots.push_back(Held(plan, slot) + 1);
        return slots;
    }

    // The INS's own sequencing: FROM becomes TO, TO the next slot 1-9 holding a position.
    void InsAdvances() {
        const int to = Ins.ToWpt;
        for (int step = 1; step < 9; ++step) {
            const int candidate = (to - 1 + step) % 9 + 1;
            if (!(Ins.WptLat[candidate] == 0.0 && Ins.WptLon[candidate] == 0.0 &&
                  Ins.WptNorth[candidate] == 0.0 && Ins.WptEast[candidate] == 0.0)) {
                Ins.FromWpt = to;
                Ins.ToWpt = candidate;
                return;
            }
        }
    }
};

TEST_F(DataEntry, LoadingKeysNineWaypointsAndTheFirstLegAndLeavesTheModeSelector) {
    for (const int mode : {0, 1, 2, 7}) {
        Ins = InsState{};
        Ins.ModeSelector = mode;
        Ins.WptLat[0] = 12.5; // waypoint 0 is the present position: not the unit's
        Ins.FromWpt = 4;
        Ins.ToWpt = 7;
        const FlightPlan plan = EastboundPlan(31);
        LoadPlan(Unit, plan, Ins);
        EXPECT_EQ(Slots(plan), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(Ins.FromWpt, 1);
        EXPECT_EQ(Ins.ToWpt, 2);
        EXPECT_EQ(Ins.ModeSelector, mode);
        EXPECT_EQ(Ins.WptLat[0], 12.5);
        EXPECT_EQ(DataEntryStatus(Unit), "plan east.pln 2/31 LEG 1-2");
    }
}

TEST_F(DataEntry, APlanShorterThanNineClearsTheSlotsBeyondIt) {
    for (int slot = 1; slot <= 9; ++slot) { // an older route keyed before
        Ins.WptLat[slot] = 10.0 + slot;
        Ins.WptNorth[slot] = 1.0;
    }
    const FlightPlan plan = EastboundPlan(4);
    LoadPlan(Unit, plan, Ins);
    EXPECT_EQ(Slots(plan), (std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0, 0}));
    // Flown to its end, nothing older comes back: the slots behind are cleared.
    InsAdvances();
    StepDataEntryUnit(Unit, Ins);
    InsAdvances();
    StepDataEntryUnit(Unit, Ins);
    // On the last leg the FROM slot goes too: the leg is flown direct, from where the INS
    // sequenced onto it.
    EXPECT_EQ(Slots(plan), (std::vector<int>{0, 0, 0, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Ins.FromWpt, 0);
    EXPECT_EQ(Ins.ToWpt, 4);
    EXPECT_EQ(DataEntryStatus(Unit), "plan east.pln 4/4 LEG 0-4 last leg");
    InsAdvances(); // no other slot holds a position: the leg stays
    EXPECT_EQ(Ins.ToWpt, 4);
}

TEST_F(DataEntry, SlotsBehindAreRefilledSoThatTheRingWalksTheWholePlan) {
    const FlightPlan plan = EastboundPlan(12);
    LoadPlan(Unit, plan, Ins);
    struct Row {
        int From, To;
        std::vector<int> Slots;
        const char* Status;
    };
    const Row rows[] = {
        {2, 3, {10, 2, 3, 4, 5, 6, 7, 8, 9}, "plan east.pln 3/12 LEG 2-3"},
        {3, 4, {10, 11, 3, 4, 5, 6, 7, 8, 9}, "plan east.pln 4/12 LEG 3-4"},
        {4, 5, {10, 11, 12, 4, 5, 6, 7, 8, 9}, "plan east.pln 5/12 LEG 4-5"},
        {5, 6, {10, 11, 12, 0, 5, 6, 7, 8, 9}, "plan east.pln 6/12 LEG 5-6"},
        {6, 7, {10, 11, 12, 0, 0, 6, 7, 8, 9}, "plan east.pln 7/12 LEG 6-7"},
        {7, 8, {10, 11, 12, 0, 0, 0, 7, 8, 9}, "plan east.pln 8/12 LEG 7-8"},
        {8, 9, {10, 11, 12, 0, 0, 0, 0, 8, 9}, "plan east.pln 9/12 LEG 8-9"},
        {9, 1, {10, 11, 12, 0, 0, 0, 0, 0, 9}, "plan east.pln 10/12 LEG 9-1"},
        {1, 2, {10, 11, 12, 0, 0, 0, 0, 0, 0}, "plan east.pln 11/12 LEG 1-2"},
        {0, 3, {0, 0, 12, 0, 0, 0, 0, 0, 0}, "plan east.pln 12/12 LEG 0-3 last leg"},
        {0, 3, {0, 0, 12, 0, 0, 0, 0, 0, 0}, "plan east.pln 12/12 LEG 0-3 last leg"},
    };
    for (const Row& row : rows) {
        InsAdvances();
        StepDataEntryUnit(Unit, Ins);
        StepDataEntryUnit(Unit, Ins); // a second look changes nothing
        EXPECT_EQ(Ins.FromWpt, row.From);
        EXPECT_EQ(Ins.ToWpt, row.To);
        EXPECT_EQ(Slots(plan), row.Slots) << row.Status;
        EXPECT_EQ(DataEntryStatus(Unit), row.Status);
    }
}

TEST_F(DataEntry, TwoAdvancesBetweenLooksRefillBothSlotsInOrder) {
    const FlightPlan plan = EastboundPlan(20);
    LoadPlan(Unit, plan, Ins);
    InsAdvances();
    InsAdvances();
    StepDataEntryUnit(Unit, Ins);
    EXPECT_EQ(Slots(plan), (std::vector<int>{10, 11, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(DataEntryStatus(Unit), "plan east.pln 4/20 LEG 3-4");
}

TEST_F(DataEntry, TheCrewsOwnEntryTakesOverAndStopsTheRefill) {
    struct Case {
        const char* Behaviour;
        void (*Entry)(InsState&);
        const char* Status;
    };
    const Case cases[] = {
        {"a waypoint keyed by hand", [](InsState& ins) { ins.WptLat[6] = 50.25; },
         "plan east.pln: the crew took over (waypoint 6 keyed by hand), refilling stopped"},
        {"a hemisphere changed", [](InsState& ins) { ins.WptEast[9] = 0.0; },
         "plan east.pln: the crew took over (waypoint 9 keyed by hand), refilling stopped"},
        {"the leg set with TK CHG",
         [](InsState& ins) {
             ins.FromWpt = 0;
             ins.ToWpt = 5;
         },
         "plan east.pln: the crew took over (leg 0-5 set by hand), refilling stopped"},
        {"the leg set backwards",
         [](InsState& ins) {
             ins.FromWpt = 1;
             ins.ToWpt = 2;
         },
         "plan east.pln: the crew took over (leg 1-2 set by hand), refilling stopped"},
        {"a leg skipping a waypoint",
         [](InsState& ins) {
             ins.FromWpt = 3;
             ins.ToWpt = 5;
         },
         "plan east.pln: the crew took over (leg 3-5 set by hand), refilling stopped"},
        {"a garbage leg from another process",
         [](InsState& ins) {
             ins.FromWpt = std::numeric_limits<int32_t>::min();
             ins.ToWpt = 1000000;
         },
         "plan east.pln: the crew took over (leg -2147483648-1000000 set by hand), refilling "
         "stopped"},
        {"a waypoint made not a number",
         [](InsState& ins) { ins.WptLon[1] = std::numeric_limits<double>::quiet_NaN(); },
         "plan east.pln: the crew took over (waypoint 1 keyed by hand), refilling stopped"},
    };
    for (const Case& c : cases) {
        Ins = InsState{};
        const FlightPlan plan = EastboundPlan(30);
        LoadPlan(Unit, plan, Ins);
        InsAdvances(); // leg 2-3, slot 1 refilled with waypoint 10
        StepDataEntryUnit(Unit, Ins);
        c.Entry(Ins);
        StepDataEntryUnit(Unit, Ins);
        EXPECT_EQ(Unit.State, DataEntryState::CrewTookOver) << c.Behaviour;
        EXPECT_EQ(DataEntryStatus(Unit), c.Status) << c.Behaviour;
        // From here on the unit writes nothing, whatever the INS does.
        Ins.FromWpt = 3;
        Ins.ToWpt = 4;
        const auto before = Bytes(Ins);
        StepDataEntryUnit(Unit, Ins);
        EXPECT_EQ(Bytes(Ins), before) << c.Behaviour;
    }
}

TEST_F(DataEntry, TheDisplaysAndTheInsWritingTheirOwnFieldsAreNoTakeover) {
    const FlightPlan plan = EastboundPlan(15);
    LoadPlan(Unit, plan, Ins);
    Ins.WptLat[0] = 49.1; // the cycle's present position
    Ins.WptIndex = 5;
    Ins.DataSelector = 3;
    Ins.ModeSelector = 0; // the crew switches to MAN and back: the mode is theirs
    Ins.DistanceToGo = 12.0;
    Ins.StatusCode = 3;
    StepDataEntryUnit(Unit, Ins);
    EXPECT_EQ(Unit.State, DataEntryState::Following);
    InsAdvances();
    StepDataEntryUnit(Unit, Ins);
    EXPECT_EQ(Unit.State, DataEntryState::Following);
    EXPECT_EQ(Slots(plan), (std::vector<int>{10, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(DataEntry, WhatIsKeyedIsSavedAsAPlanInSlotOrder) {
    std::vector<PlanWaypoint> waypoints;
    std::string error;
    EXPECT_FALSE(PlanFromIns(Ins, waypoints, error));
    EXPECT_EQ(error, "no waypoint 1-9 holds a position: nothing to save");

    const FlightPlan plan = EastboundPlan(5);
    LoadPlan(Unit, plan, Ins);
    Ins.WptLat[0] = 33.0; // the present position is not part of the plan
    ASSERT_TRUE(PlanFromIns(Ins, waypoints, error)) << error;
    ASSERT_EQ(waypoints.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(waypoints[i].Name, "WPT" + std::to_string(i + 1));
        EXPECT_EQ(waypoints[i].Position.Lat, plan.Waypoints[i].Position.Lat);
        EXPECT_EQ(waypoints[i].Position.Lon, plan.Waypoints[i].Position.Lon);
    }

    Ins.WptNorth[3] = 0.5; // no hemisphere: refused, nothing returned
    std::vector<PlanWaypoint> none;
    EXPECT_FALSE(PlanFromIns(Ins, none, error));
    EXPECT_EQ(error, "waypoint 3 holds values that are no position; key it again or clear it");
    EXPECT_TRUE(none.empty());
}

} // namespace
