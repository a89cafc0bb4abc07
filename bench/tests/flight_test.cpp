// The bench's flight: scenario commands as pilots write them, and a headless flight in which
// the INS computer flies a keyed route over the shared records and the gauges' variables follow.
#include "bench.h"
#include "bench_commands.h"
#include "geodesy.h"
#include "ins_source.h"
#include "ins_world.h"
#include "shared_block.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace bench;

struct ScenarioLine {
    const char* Text;
    const char* Error; // empty: accepted
};

TEST(FlightScenario, CommandsAreReadAsPilotsWriteThem) {
    const ScenarioLine lines[] = {
        {"0 aircraft N49 26.0 E011 05.0 heading 095 tas 450", ""},
        {"0 aircraft S33 57 W118 24 heading 360 tas 0", ""},
        {"0 wind 270 35", ""},
        {"0 wind 270/35", ""},
        {"0 autopilot nav", ""},
        {"0 autopilot heading 120", ""},
        {"0 aircraft N49 26.0 E011 05.0 heading 095", "aircraft needs a position, heading and TAS"},
        {"0 aircraft N99 00.0 E011 05.0 heading 095 tas 450", "aircraft needs"},
        {"0 aircraft N49 26.0 E011 05.0 heading 400 tas 450", "aircraft needs"},
        {"0 aircraft N49 26.0 E011 05.0 heading 095 tas nan", "aircraft needs"},
        {"0 aircraft N49 26.0 E011 05.0 heading 095 tas 5000", "aircraft needs"},
        {"0 wind 270", "wind needs the direction"},
        {"0 wind 270 35 10", "wind needs the direction"},
        {"0 wind 270 900", "wind needs the direction"},
        {"0 autopilot", "expected: <time> autopilot nav | autopilot heading <degrees>"},
        {"0 autopilot heading", "autopilot needs"},
        {"0 autopilot track 120", "autopilot needs"},
    };
    const InsWorld world;
    for (const ScenarioLine& line : lines) {
        Scenario scenario;
        std::string error;
        const bool parsed =
            ParseScenario(std::string("\n") + line.Text, "flight", scenario, error, {}, &world);
        if (*line.Error == '\0') {
            EXPECT_TRUE(parsed) << line.Text << ": " << error;
        } else {
            EXPECT_FALSE(parsed) << line.Text;
            EXPECT_EQ(error.rfind("flight:2: ", 0), 0u) << error;
            EXPECT_NE(error.find(line.Error), std::string::npos) << line.Text << ": " << error;
        }
    }
}

// A route east along N49 26.0, keyed straight into the shared records, flown in AUTO.
constexpr const char* RouteScenario = R"(
0 ins WptLat[1] 49.43333333333333
0 ins WptNorth[1] 1
0 ins WptLon[1] 11.5
0 ins WptEast[1] 1
0 ins WptLat[2] 49.43333333333333
0 ins WptNorth[2] 1
0 ins WptLon[2] 12.0
0 ins WptEast[2] 1
0 ins WptLat[3] 49.9
0 ins WptNorth[3] 1
0 ins WptLon[3] 12.3
0 ins WptEast[3] 1
0 ins FromWpt 1
0 ins ToWpt 2
0 ins ModeSelector 1
0 wind 200/40
0 autopilot nav
0 aircraft N49 26.0 E011 30.0 heading 080 tas 420
)";

class BenchFlight : public ::testing::Test {
  protected:
    void SetUp() override {
        // Blocks of this process's own, so that parallel tests never share them.
        InsName = "veldra-test-flight-ins-" + std::to_string(getpid());
        TransferName = "veldra-test-flight-xfer-" + std::to_string(getpid());
        UseInsBlockNames(InsName.c_str(), TransferName.c_str());
        ASSERT_TRUE(SharedInsRecords(Ins, Transfer));
    }
    void TearDown() override {
        RemoveSharedBlock(InsName.c_str());
        RemoveSharedBlock(TransferName.c_str());
    }

    // Runs the scenario for `seconds` of simulated time, one tick at a time as gaugebench does.
    void Fly(ScenarioTarget& target, const Scenario& scenario, double seconds) {
        std::string error;
        const int64_t ticks = static_cast<int64_t>(seconds * TicksPerSecond);
        for (int64_t tick = 0; tick < ticks; ++tick) {
            ApplyScenario(scenario, target, Gauges.Tick());
            ASSERT_TRUE(Gauges.RunTicks(1, error)) << error;
        }
    }

    static inline std::string InsName, TransferName;
    Bench Gauges;
    InsWorld World;
    InsState* Ins = nullptr;
    InsTransfer* Transfer = nullptr;
};

TEST_F(BenchFlight, FliesTheKeyedRouteAndFeedsTheGaugesVariables) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(ParseScenario(RouteScenario, "route", scenario, error, {}, &World)) << error;
    ScenarioTarget target{Gauges, [](int, int) {}};
    target.Plugged = &World;

    Fly(target, scenario, 60.0);
    ASSERT_TRUE(World.Flight().has_value());
    EXPECT_EQ(Ins->StatusCode, 1);
    EXPECT_EQ(Ins->ToWpt, 2);
    // Published from where the aircraft truly is: a minute at about 433 kt of the 19.5 NM leg.
    const GeoPoint waypoint2{49.43333333333333, 12.0};
    EXPECT_NEAR(Ins->PresentLon, World.Flight()->Plane.Position.Lon, 1e-9);
    EXPECT_NEAR(Ins->DistanceToGo, GreatCircleDistance(World.Flight()->Plane.Position, waypoint2),
                1e-6);
    EXPECT_NEAR(Ins->DistanceToGo, 12.3, 0.2);
    EXPECT_EQ(Transfer->TkeReference, Ins->DesiredTrack);
    EXPECT_DOUBLE_EQ(Gauges.Variable(0x3D), 420.0);
    EXPECT_DOUBLE_EQ(Gauges.Variable(0x157), 40.0);
    EXPECT_DOUBLE_EQ(Gauges.Variable(0x158), 200.0);
    EXPECT_NEAR(Gauges.Variable(0x51), World.Flight()->Plane.Heading, 1e-9);
    EXPECT_NEAR(Gauges.Variable(0x56), World.Flight()->Plane.GroundTrack, 1e-9);

    // On past waypoint 2 the leg advances by itself in AUTO and the aircraft turns north-east:
    // the ball swings out in the turn and comes back to the middle once the turn is done.
    double largestSideslip = 0.0;
    for (int second = 0; second < 240; ++second) {
        Fly(target, scenario, 1.0);
        largestSideslip = std::max(largestSideslip, std::abs(Gauges.Variable(0x45)));
    }
    EXPECT_EQ(Ins->FromWpt, 2);
    EXPECT_EQ(Ins->ToWpt, 3);
    EXPECT_EQ(Ins->StatusCode, 1);
    EXPECT_GT(largestSideslip, 20.0);
    EXPECT_LT(std::abs(Gauges.Variable(0x45)), 1.0);
    EXPECT_LT(Ins->CrossTrack, 0.5);
}

TEST_F(BenchFlight, WindAndAutopilotMayComeBeforeTheAircraft) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(ParseScenario("0 wind 090 50\n0 autopilot heading 180\n"
                              "1 aircraft N10 00.0 E010 00.0 heading 180 tas 300\n",
                              "order", scenario, error, {}, &World))
        << error;
    ScenarioTarget target{Gauges, [](int, int) {}};
    target.Plugged = &World;
    Fly(target, scenario, 30.0);
    ASSERT_TRUE(World.Flight().has_value());
    EXPECT_DOUBLE_EQ(World.Flight()->Plane.Wind.FromDirection, 90.0);
    EXPECT_EQ(World.Flight()->Pilot.Mode, AutopilotMode::Heading);
    // Heading 180 in an east wind drifts the track west of south.
    EXPECT_GT(Gauges.Variable(0x56), 180.0);
}

// The plan beside the shipped plan scenario, loaded in AUTO as that scenario does, the aircraft
// leaving its first waypoint toward the second.
std::string PlanScenario(const std::string& planPath) {
    return "0 ins ModeSelector 1\n0 plan " + planPath +
           "\n0 wind 230/35\n0 autopilot nav\n"
           "0 aircraft N49 29.9 E011 04.7 heading 240 tas 420\n";
}

TEST_F(BenchFlight, PlanCommandFliesALongPlanPastEveryWaypointInOrder) {
    Scenario scenario;
    std::string error;
    // A relative path is found beside the scenario file.
    ASSERT_TRUE(ParseScenario(PlanScenario("nuremberg-zurich.pln"),
                              std::string(SCENARIOS_DIR) + "/plan.scenario", scenario, error, {},
                              &World))
        << error;
    ScenarioTarget target{Gauges, [](int, int) {}};
    target.Plugged = &World;

    const std::vector<GeoPoint> plan = {
        {49.498333, 11.078333}, {49.3, 10.583333},  {49.066667, 10.316667},
        {48.833333, 10.1},      {48.4, 9.983333},   {48.233333, 9.883333},
        {48.1, 9.783333},       {47.95, 9.433333},  {47.85, 9.016667},
        {47.7, 8.633333},       {47.575, 8.516667}, {47.458333, 8.548333}};
    size_t next = 1; // the first waypoint is where the aircraft starts
    bool refilled = false;
    for (int second = 0; second < 2400 && next < plan.size(); ++second) {
        Fly(target, scenario, 1.0);
        const GeoPoint here = World.Flight()->Plane.Position;
        if (GreatCircleDistance(here, plan[next]) < 1.0)
            ++next;
        // The plan's tenth waypoint takes the place of its first once that has been flown.
        refilled = refilled || (std::abs(Ins->WptLat[1] - 47.7) < 1e-6 &&
                                std::abs(Ins->WptLon[1] - 8.633333) < 1e-5);
    }
    EXPECT_EQ(next, plan.size()) << "waypoint " << next + 1 << " of the plan was never passed";
    EXPECT_TRUE(refilled);
    // On the last leg: direct from the present position to Zurich, the slots behind cleared.
    EXPECT_EQ(Ins->FromWpt, 0);
    EXPECT_NEAR(Ins->WptLat[Ins->ToWpt], 47.458333, 1e-4);
    EXPECT_EQ(DataEntryStatus(World.PlanUnit()).rfind("plan nuremberg-zurich.pln 12/12 LEG 0-", 0),
              0u)
        << DataEntryStatus(World.PlanUnit());
}

TEST_F(BenchFlight, PlanThatCannotBeReadStopsTheScenarioBeforeAnythingIsWritten) {
    const std::string folder = SCENARIOS_DIR;
    const struct {
        std::string Line;
        std::string Error;
    } cases[] = {
        {"0 plan no-such-plan.pln", "route:1: plan: "},
        {"0 plan " + folder + "/veldra-demo.scenario", "route:1: plan: " + folder},
        {"0 plan", "route:1: expected: <time> plan <file>"},
    };
    for (const auto& plan : cases) {
        Scenario scenario;
        std::string error;
        EXPECT_FALSE(ParseScenario(plan.Line, "route", scenario, error, {}, &World)) << plan.Line;
        EXPECT_EQ(error.rfind(plan.Error, 0), 0u) << plan.Line << ": " << error;
    }
    EXPECT_EQ(World.PlanUnit().State, DataEntryState::NoPlan);
    EXPECT_EQ(Ins->WptLat[1], 0.0);
}

} // namespace
