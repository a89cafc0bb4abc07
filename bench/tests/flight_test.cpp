// The bench's flight: scenario commands as pilots write them, a headless flight in which the INS
// computer flies a keyed route over the shared records and the gauges' variables follow, and
// the same with the aircraft taken from a simulator played over loopback UDP.
#include "bench.h"
#include "bench_commands.h"
#include "flightgear_protocol.h"
#include "fsuipc_link.h"
#include "geodesy.h"
#include "ins_source.h"
#include "ins_world.h"
#include "shared_block.h"
#include "source_arguments.h"
#include "udp_socket.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <numbers>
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

// A loopback port that nothing holds now, from a range of this process's own.
uint16_t FreeUdpPort() {
    for (unsigned offset = 0; offset < 1000; ++offset) {
        const auto port = static_cast<uint16_t>(20000 + (getpid() * 7 + offset) % 30000);
        UdpSocket probe;
        std::string error;
        if (probe.Open({0x7F000001, port}, error))
            return port;
    }
    return 0;
}

TEST(FlightScenario, SourceCommandTakesASimulatorOrRefusesWithTheReason) {
    // A port another program holds, and one free.
    const uint16_t heldPort = FreeUdpPort();
    UdpSocket holder;
    std::string holdError;
    ASSERT_TRUE(holder.Open({0x7F000001, heldPort}, holdError)) << holdError;
    const std::string held = std::to_string(heldPort);
    const std::string port = std::to_string(FreeUdpPort());
    const std::string fsuipcProblem = FsuipcPlatformProblem();
    const struct {
        std::string Line;
        std::string Error; // empty: accepted
    } lines[] = {
        {"0 source own", ""},
        {"0 source flightgear port " + port, ""},
        {"0 source flightgear port " + port + " listen 127.0.0.1 couple", ""},
        {"0 source flightgear couple port " + port, ""},
        {"0 source fsuipc couple", fsuipcProblem},
        {"0 source", "expected: <time> source own | source flightgear"},
        {"0 source own couple", "source own takes nothing more"},
        {"0 source xplane", "there is no source \"xplane\""},
        {"0 source flightgear port 0", "whole number from 1 to 65534"},
        {"0 source flightgear port 65535", "whole number from 1 to 65534"},
        {"0 source flightgear port 55x",
         "whole number from 1 to 65534 (the coupling goes to the next one), not \"55x\""},
        {"0 source flightgear port", "\"port\" is none of these"},
        {"0 source flightgear port " + port + " speed 3", "\"speed\" is none of these"},
        {"0 source fsuipc port " + port, "\"port\" is none of these"},
        {"0 source flightgear listen 300.0.0.1 port " + port,
         "source flightgear: cannot read the address \"300.0.0.1\""},
        {"0 source flightgear port " + held,
         "source flightgear: cannot listen on 127.0.0.1:" + held},
    };
    const InsWorld world;
    for (const auto& line : lines) {
        Scenario scenario;
        std::string error;
        const bool parsed = ParseScenario(line.Line, "source", scenario, error, {}, &world);
        if (line.Error.empty()) {
            EXPECT_TRUE(parsed) << line.Line << ": " << error;
        } else {
            EXPECT_FALSE(parsed) << line.Line;
            EXPECT_EQ(error.rfind("source:1: ", 0), 0u) << error;
            EXPECT_NE(error.find(line.Error), std::string::npos) << line.Line << ": " << error;
        }
    }
}

// The simulator's aircraft near the route of RouteScenario, flying other numbers than our own
// flight there: east of it, heading 085 at 410 kt into a wind from 210, tracking 092 at 433 kt,
// turning gently right.
constexpr double SimulatorTrack = 92.0;
constexpr double SimulatorGroundSpeed = 433.0;

FlightGearSample SimulatorAircraft(double seconds) {
    FlightGearSample sample;
    sample.SimSeconds = seconds;
    AircraftState& state = sample.State;
    state.Position = {49.4, 11.6 + seconds * SimulatorGroundSpeed / 3600.0 / 60.0 / 0.65};
    state.TrueHeading = 85.0;
    state.GroundSpeed = SimulatorGroundSpeed;
    state.TrueAirspeed = 410.0;
    state.Wind = {210.0, 30.0};
    state.MagneticVariation = 2.0;
    state.TurnRate = 0.5;
    return sample;
}

// The line FlightGear sends for the aircraft at `seconds`.
std::string SimulatorLine(double seconds) {
    const double feetPerSecond = SimulatorGroundSpeed * 6076.12 / 3600.0;
    const double track = SimulatorTrack * std::numbers::pi / 180.0;
    return FormatFlightGearLine(SimulatorAircraft(seconds), feetPerSecond * std::cos(track),
                                feetPerSecond * std::sin(track));
}

std::string Value(const std::vector<InspectedValue>& values, const std::string& name) {
    for (const InspectedValue& value : values)
        if (value.Name == name)
            return value.Value;
    return "(not shown)";
}

TEST_F(BenchFlight, SimulatorSourceDrivesTheGaugesAndNavigationAndItsSilenceIsShown) {
    const uint16_t port = FreeUdpPort();
    ASSERT_NE(port, 0);
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(ParseScenario(std::string(RouteScenario) + "0 source flightgear port " +
                                  std::to_string(port) + "\n",
                              "route", scenario, error, {}, &World))
        << error;
    ScenarioTarget target{Gauges, [](int, int) {}};
    target.Plugged = &World;
    UdpSocket simulator;
    ASSERT_TRUE(simulator.Open({0x7F000001, 0}, error)) << error;

    FlightGearSample sent;
    for (int tick = 0; tick < 3 * TicksPerSecond; ++tick) {
        const double seconds = static_cast<double>(tick) / TicksPerSecond;
        sent = SimulatorAircraft(seconds);
        ASSERT_TRUE(simulator.Send({0x7F000001, port}, SimulatorLine(seconds)));
        Fly(target, scenario, 1.0 / TicksPerSecond);
    }
    // Our own flight started by the scenario stands aside: the gauges read the simulator.
    EXPECT_NEAR(Gauges.Variable(0x51), 85.0, 1e-6);
    EXPECT_NEAR(Gauges.Variable(0x56), SimulatorTrack, 1e-2);
    EXPECT_DOUBLE_EQ(Gauges.Variable(0x157), 30.0);
    EXPECT_DOUBLE_EQ(Gauges.Variable(0x158), 210.0);
    EXPECT_DOUBLE_EQ(Gauges.Variable(0x3D), 410.0);
    EXPECT_NEAR(Gauges.Variable(0x45), SideslipPerTurnRate * 0.5, 1e-3);
    EXPECT_EQ(Ins->StatusCode, StatusNavigating);
    EXPECT_NEAR(Ins->PresentLat, sent.State.Position.Lat, 1e-7);
    EXPECT_NEAR(Ins->PresentLon, sent.State.Position.Lon, 1e-7);
    EXPECT_NEAR(Ins->DistanceToGo,
                GreatCircleDistance(sent.State.Position, {49.43333333333333, 12.0}), 1e-3);
    std::vector<InspectedValue> values;
    std::string unavailable;
    ASSERT_TRUE(World.Inspect(values, unavailable)) << unavailable;
    EXPECT_EQ(Value(values, "SOURCE"), "FLIGHTGEAR 127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(Value(values, "HEALTH"), "DATA");

    // Silent for longer than the source allows, but for a line of garbage: the status says so,
    // the fields stand and the garbage is counted.
    const double lonBefore = Ins->PresentLon;
    ASSERT_TRUE(simulator.Send({0x7F000001, port}, "VELDRA1,1,nan,0,0,0,0,0,0,0,0,0,0,0,0\n"));
    Fly(target, scenario, SilenceSeconds + 0.5);
    EXPECT_EQ(Ins->StatusCode, StatusNoAircraftData);
    EXPECT_EQ(Ins->PresentLon, lonBefore);
    EXPECT_NEAR(Gauges.Variable(0x51), 85.0, 1e-6);
    ASSERT_TRUE(World.Inspect(values, unavailable)) << unavailable;
    EXPECT_EQ(Value(values, "HEALTH"), "NO DATA");
    EXPECT_EQ(Value(values, "StatusCode"), "21");
    EXPECT_EQ(Value(values, "REFUSED"), "1");

    // Data again: navigation goes on by itself.
    sent = SimulatorAircraft(60.0);
    ASSERT_TRUE(simulator.Send({0x7F000001, port}, SimulatorLine(60.0)));
    Fly(target, scenario, 1.0 / TicksPerSecond);
    EXPECT_EQ(Ins->StatusCode, StatusNavigating);
    EXPECT_NEAR(Ins->PresentLon, sent.State.Position.Lon, 1e-7);

    // "source own" gives the aircraft back to our own flight.
    std::string reason;
    ASSERT_TRUE(World.UseSource({"own"}, reason)) << reason;
    Fly(target, scenario, 1.0 / TicksPerSecond);
    EXPECT_NEAR(Ins->PresentLon, World.Flight()->Plane.Position.Lon, 1e-9);
}

TEST(GaugebenchSourceOptions, AreTakenOutOfTheCommandLineAsTheSourceCommandsWords) {
    const struct {
        std::vector<const char*> Argv;
        ScenarioArguments Words;
        std::vector<std::string> Rest;
        std::string Error;
    } cases[] = {
        {{"gb", "--headless", "--seconds", "5"}, {}, {"gb", "--headless", "--seconds", "5"}, ""},
        {{"gb", "--source", "flightgear", "--zoom", "2", "--port", "5520", "--couple"},
         {"flightgear", "port", "5520", "couple"},
         {"gb", "--zoom", "2"},
         ""},
        {{"gb", "--listen=127.0.0.1", "panel.cfg", "--source=flightgear"},
         {"flightgear", "listen", "127.0.0.1"},
         {"gb", "panel.cfg"},
         ""},
        {{"gb", "--source", "fsuipc", "--couple"}, {"fsuipc", "couple"}, {"gb"}, ""},
        {{"gb", "--couple", "--headless"}, {}, {"gb", "--headless"}, "go with --source"},
        {{"gb", "--port", "5520"}, {}, {"gb"}, "go with --source"},
        {{"gb", "--headless", "--source"}, {}, {"gb", "--headless"}, "--source needs a value"},
        {{"gb", "--source", "flightgear", "--port"},
         {"flightgear"},
         {"gb"},
         "--port needs a value"},
    };
    for (const auto& line : cases) {
        std::vector<const char*> rest;
        const SourceArguments taken =
            TakeSourceArguments(static_cast<int>(line.Argv.size()), line.Argv.data(), rest);
        std::string shown;
        for (const char* word : line.Argv)
            shown += std::string(word) + " ";
        EXPECT_EQ(taken.Words, line.Words) << shown;
        EXPECT_EQ(std::vector<std::string>(rest.begin(), rest.end()), line.Rest) << shown;
        if (line.Error.empty())
            EXPECT_EQ(taken.Error, "") << shown;
        else
            EXPECT_NE(taken.Error.find(line.Error), std::string::npos)
                << shown << ": " << taken.Error;
    }
}

TEST(GaugebenchSourceOptions, OnlyAPlainHeadlessRunOutpacesASimulator) {
    const struct {
        std::vector<const char*> Argv;
        bool RealTime;
    } cases[] = {
        {{"gb"}, true},
        {{"gb", "--headless"}, false},
        {{"gb", "--headless", "--serve", "8080"}, true},
        {{"gb", "--serve=127.0.0.1:8080", "--headless"}, true},
        {{"gb", "--headless", "--server-log"}, false},
    };
    for (const auto& line : cases) {
        std::vector<const char*> rest;
        const SourceArguments taken =
            TakeSourceArguments(static_cast<int>(line.Argv.size()), line.Argv.data(), rest);
        EXPECT_EQ(PacedInRealTime(taken), line.RealTime) << line.Argv.size() << " words";
    }
}

} // namespace
