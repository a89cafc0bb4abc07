// A 25-waypoint plan in every format, loaded by the data entry unit and flown in AUTO by the own
// flight model and the INS computer at 18 steps a simulated second: every waypoint passed within
// 1 NM in order, the slots refilled as they fall behind, the INS left on the last leg; and a
// crew's key press in flight stopping the refill.
#include "data_entry_unit.h"
#include "ins_position.h"
#include "navigated_flight.h"
#include "pilot_notation.h"
#include "plan_samples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Tick = 1.0 / 18.0;
constexpr int RouteLength = 25;

// A zigzag east of Nuremberg: legs of 14 to 22 NM, turns of 50 to 70 degrees either way.
std::vector<GeoPoint> Route() {
    std::vector<GeoPoint> points{*ParsePosition("N49 26.0 E011 05.0")};
    for (int i = 1; i < RouteLength; ++i) {
        const double course = i % 2 == 0 ? 40.0 + 2 * (i % 5) : 100.0 + 4 * (i % 5);
        points.push_back(DestinationPoint(points.back(), course, 14.0 + (i * 7) % 9));
    }
    return points;
}

bool IsCleared(const InsState& ins, int slot) {
    return ins.WptLat[slot] == 0.0 && ins.WptLon[slot] == 0.0 && ins.WptNorth[slot] == 0.0 &&
           ins.WptEast[slot] == 0.0;
}

bool Holds(const InsState& ins, int slot, GeoPoint point) {
    GeoPoint held;
    return PositionFromMagnitudes(ins.WptLat[slot], ins.WptNorth[slot], ins.WptLon[slot],
                                  ins.WptEast[slot], held) == WaypointContent::Position &&
           held.Lat == point.Lat && held.Lon == point.Lon;
}

int SlotAfter(int slot, int steps) {
    return (slot - 1 + steps) % 9 + 1;
}

// The ring as the unit must keep it: TO holds plan waypoint `to`, the seven slots after it the
// next ones while the plan lasts and nothing after its end, FROM the one before (or a direct-to
// on the last leg, its old slot cleared).
void ExpectRing(const InsState& ins, const FlightPlan& plan, int to, const char* format) {
    const int n = static_cast<int>(plan.Waypoints.size());
    ASSERT_TRUE(Holds(ins, ins.ToWpt, plan.Waypoints[to].Position)) << format << " TO " << to;
    for (int j = 1; j <= 7; ++j) {
        const int slot = SlotAfter(ins.ToWpt, j);
        if (to + j < n)
            EXPECT_TRUE(Holds(ins, slot, plan.Waypoints[to + j].Position))
                << format << ": slot " << slot << " should hold plan waypoint " << to + j + 1;
        else
            EXPECT_TRUE(IsCleared(ins, slot)) << format << ": slot " << slot << " past the end";
    }
    const int before = SlotAfter(ins.ToWpt, 8);
    if (to == n - 1) {
        EXPECT_EQ(ins.FromWpt, 0) << format;
        EXPECT_TRUE(IsCleared(ins, before)) << format;
    } else {
        EXPECT_EQ(ins.FromWpt, before) << format;
        EXPECT_TRUE(Holds(ins, before, plan.Waypoints[to - 1].Position)) << format;
    }
}

struct PlanFlight {
    InsState Ins{};
    InsTransfer Transfer{};
    DataEntryUnit Unit;
    NavigatedFlight Flight;
    FlightPlan Plan;

    void Load(const FlightPlan& plan) {
        Plan = plan;
        Ins.ModeSelector = 1; // the crew's AUTO
        LoadPlan(Unit, plan, Ins);
        const GeoPoint start = plan.Waypoints[0].Position;
        Flight = StartFlight(start, InitialCourse(start, plan.Waypoints[1].Position), 300.0,
                             *ParseWind("300/40"));
    }

    void Step() {
        StepNavigatedFlight(Flight, Tick, Ins, Transfer);
        StepDataEntryUnit(Unit, Ins);
    }
};

TEST(PlanFlight, A25WaypointPlanInEveryFormatIsFlownFromItsFirstWaypointToItsLast) {
    const std::vector<GeoPoint> route = Route();
    const struct {
        const char* Name;
        std::string Text;
        double Precision; // degrees the format keeps
    } formats[] = {{"text", plan_samples::Text(route), 1e-6},
                   {"FS2004 .PLN", plan_samples::Fs2004Pln(route), 1e-6},
                   {"FSX .PLN", plan_samples::XmlPln(route), 3e-6},
                   {"GPX", plan_samples::Gpx(route), 1e-7}};
    for (const auto& format : formats) {
        const PlanRead read = ReadPlanText(format.Text, "route");
        ASSERT_TRUE(read.Ok) << format.Name << ": " << read.Error;
        ASSERT_EQ(read.Plan.Waypoints.size(), static_cast<size_t>(RouteLength)) << format.Name;
        for (int i = 0; i < RouteLength; ++i) {
            EXPECT_NEAR(read.Plan.Waypoints[i].Position.Lat, route[i].Lat, format.Precision);
            EXPECT_NEAR(read.Plan.Waypoints[i].Position.Lon, route[i].Lon, format.Precision);
            EXPECT_EQ(read.Plan.Waypoints[i].Name, plan_samples::Name(i)) << format.Name;
        }

        PlanFlight flight;
        flight.Load(read.Plan);
        const std::vector<PlanWaypoint>& plan = read.Plan.Waypoints;
        int passed = 0; // waypoints passed within 1 NM, in order
        int legChanges = 0;
        int to = 1;
        double nearest = 1e9;
        const double limit = 3 * 3600.0;
        while (flight.Flight.Seconds < limit && passed < RouteLength) {
            const int32_t legTo = flight.Ins.ToWpt;
            flight.Step();
            nearest = std::fmin(
                nearest, GreatCircleDistance(flight.Flight.Plane.Position, plan[passed].Position));
            if (nearest < 1.0) {
                ++passed;
                nearest = 1e9;
            }
            if (flight.Ins.ToWpt != legTo) {
                ++legChanges;
                ++to;
                ExpectRing(flight.Ins, flight.Plan, to, format.Name);
            }
        }
        EXPECT_EQ(passed, RouteLength)
            << format.Name << ": waypoint " << passed + 1 << " was not passed within 1 NM";
        EXPECT_EQ(legChanges, RouteLength - 2) << format.Name;
        EXPECT_EQ(DataEntryStatus(flight.Unit),
                  "plan route 25/25 LEG 0-" + std::to_string(flight.Ins.ToWpt) + " last leg");
        // Beyond the last waypoint the INS stays on the last leg, the distance growing.
        const int32_t lastSlot = flight.Ins.ToWpt;
        for (int tick = 0; tick < 10 * 60 * 18; ++tick)
            flight.Step();
        EXPECT_EQ(flight.Ins.ToWpt, lastSlot) << format.Name;
        EXPECT_EQ(flight.Ins.FromWpt, 0) << format.Name;
        EXPECT_EQ(flight.Ins.StatusCode, StatusPastToWaypoint) << format.Name;
        EXPECT_GT(flight.Ins.DistanceToGo, 30.0) << format.Name;
        std::printf("%s: 25 waypoints passed in %.0f s\n", format.Name, flight.Flight.Seconds);
    }
}

TEST(PlanFlight, ACrewsKeyPressInFlightStopsTheRefill) {
    const PlanRead read = ReadPlanText(plan_samples::Text(Route()), "route");
    ASSERT_TRUE(read.Ok) << read.Error;
    PlanFlight flight;
    flight.Load(read.Plan);
    while (flight.Ins.ToWpt != 5) // three legs flown, slots 1 and 2 refilled
        flight.Step();
    // The crew keys N49 30.0 E012 30.0 into waypoint 1 (behind the aircraft), as INSERT stores.
    flight.Ins.WptLat[1] = 49.5;
    flight.Ins.WptLon[1] = 12.5;
    flight.Step();
    EXPECT_EQ(DataEntryStatus(flight.Unit),
              "plan route: the crew took over (waypoint 1 keyed by hand), refilling stopped");
    const InsState atTakeover = flight.Ins;
    int changes = 0;
    for (int tick = 0; tick < 40 * 60 * 18; ++tick) {
        const int32_t to = flight.Ins.ToWpt;
        flight.Step();
        changes += flight.Ins.ToWpt != to ? 1 : 0;
    }
    EXPECT_GE(changes, 3) << "the INS went on sequencing the slots as they stood";
    for (int slot = 1; slot <= 9; ++slot) { // the unit wrote nothing more
        EXPECT_EQ(flight.Ins.WptLat[slot], atTakeover.WptLat[slot]) << slot;
        EXPECT_EQ(flight.Ins.WptLon[slot], atTakeover.WptLon[slot]) << slot;
        EXPECT_EQ(flight.Ins.WptNorth[slot], atTakeover.WptNorth[slot]) << slot;
        EXPECT_EQ(flight.Ins.WptEast[slot], atTakeover.WptEast[slot]) << slot;
    }
}

} // namespace
