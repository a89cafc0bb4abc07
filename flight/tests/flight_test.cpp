// The aircraft, the autopilot, the simulator variables and the pilot's notation.
#include "autopilot.h"
#include "navigated_flight.h"
#include "pilot_notation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(WindTriangle, GroundVectorFromHeadingAirspeedAndWind) {
    const struct {
        const char* Name;
        double Heading, Tas, WindFrom, WindSpeed;
        double Track, GroundSpeed;
    } cases[] = {
        {"calm", 95, 450, 270, 0, 95, 450},
        {"headwind", 270, 300, 270, 40, 270, 260},
        {"tailwind", 90, 300, 270, 40, 90, 340},
        {"wind from the left drifts right", 90, 450, 0, 50, 96.340, 452.769},
        {"wind from the right drifts left", 0, 400, 90, 40, 354.289, 401.995},
    };
    for (const auto& c : cases) {
        Aircraft aircraft;
        aircraft.Heading = c.Heading;
        aircraft.TrueAirspeed = c.Tas;
        aircraft.Wind = {c.WindFrom, c.WindSpeed};
        SolveWindTriangle(aircraft);
        EXPECT_NEAR(aircraft.GroundTrack, c.Track, 0.001) << c.Name;
        EXPECT_NEAR(aircraft.GroundSpeed, c.GroundSpeed, 0.001) << c.Name;
    }
}

TEST(AircraftMotion, MovesAlongItsGroundTrackAtGroundSpeed) {
    Aircraft aircraft;
    aircraft.Position = {49.5, 11.0};
    aircraft.Heading = 90;
    aircraft.TrueAirspeed = 360;
    aircraft.Wind = {270, 0};
    for (int k = 0; k < 18 * 60; ++k)
        AdvanceAircraft(aircraft, 0.0, 1.0 / 18);
    // Holding track 090 each step follows the parallel, a hair longer than the great circle.
    EXPECT_NEAR(GreatCircleDistance({49.5, 11.0}, aircraft.Position), 6.0, 1e-5);
    EXPECT_NEAR(InitialCourse({49.5, 11.0}, aircraft.Position), 90.0, 0.1);
    EXPECT_NEAR(aircraft.Position.Lat, 49.5, 1e-6);
}

TEST(Sideslip, BallSwingsOutInATurnAndCentresInStraightFlight) {
    Aircraft aircraft;
    aircraft.Position = {49.5, 11.0};
    aircraft.TrueAirspeed = 300;
    for (int k = 0; k < 18 * 5; ++k)
        AdvanceAircraft(aircraft, 3.0 / 18, 1.0 / 18); // right turn, 3 degrees a second
    EXPECT_NEAR(aircraft.Sideslip, -60.0, 0.1);
    EXPECT_GT(aircraft.Sideslip, -85.0) << "the ball stays in its field";
    for (int k = 0; k < 18 * 5; ++k)
        AdvanceAircraft(aircraft, -3.0 / 18, 1.0 / 18);
    EXPECT_NEAR(aircraft.Sideslip, 60.0, 0.1);
    EXPECT_LT(aircraft.Sideslip, 90.0);
    for (int k = 0; k < 18 * 5; ++k)
        AdvanceAircraft(aircraft, 0.0, 1.0 / 18);
    EXPECT_NEAR(aircraft.Sideslip, 0.0, 0.01);
}

TEST(FlightVariables, AreTheOnesTheGaugesRead) {
    Aircraft aircraft;
    aircraft.Heading = 95;
    aircraft.GroundTrack = 92;
    aircraft.TrueAirspeed = 450;
    aircraft.Wind = {270, 35};
    aircraft.Sideslip = -12;
    const auto values = FlightVariables(aircraft);
    const auto value = [&](int32_t id) {
        for (const SimulatorValue& v : values)
            if (v.Id == id)
                return v.Value;
        return std::nan("");
    };
    EXPECT_EQ(value(0x51), 95);
    EXPECT_EQ(value(0x56), 92);
    EXPECT_EQ(value(0x157), 35);
    EXPECT_EQ(value(0x158), 270);
    EXPECT_EQ(value(0x45), -12);
    EXPECT_EQ(value(0x3D), 450);
}

TEST(Autopilot, HoldsAHeadingTurningAtThreeDegreesASecond) {
    InsState ins{};
    InsTransfer transfer{};
    NavigatedFlight flight = StartFlight({49.5, 11.0}, 90.0, 300.0, {0, 0}, AutopilotMode::Heading);
    flight.Pilot.SelectedHeading = 120.0;
    for (int k = 0; k < 18 * 5; ++k)
        StepNavigatedFlight(flight, 1.0 / 18, ins, transfer);
    EXPECT_NEAR(flight.Plane.Heading, 105.0, 1e-6);
    for (int k = 0; k < 18 * 6; ++k)
        StepNavigatedFlight(flight, 1.0 / 18, ins, transfer);
    EXPECT_NEAR(flight.Plane.Heading, 120.0, 1e-9);
    EXPECT_NEAR(flight.Plane.TurnRate, 0.0, 1e-9);
}

TEST(Autopilot, InterceptIsLimitedToThirtyDegrees) {
    InsSteering steering;
    steering.LegUsable = true;
    steering.DesiredTrack = 90;
    steering.CrossTrack = 0.5; // right of the leg: turn left toward it
    EXPECT_NEAR(CommandedTrack(steering), 80.0, 1e-9);
    steering.CrossTrack = -8.0;
    EXPECT_NEAR(CommandedTrack(steering), 120.0, 1e-9);
    steering.DesiredTrack = 10;
    steering.CrossTrack = 8.0;
    EXPECT_NEAR(CommandedTrack(steering), 340.0, 1e-9);
}

TEST(Autopilot, FliesStraightWithoutAUsableLeg) {
    InsState ins{}; // FROM = TO = 0
    InsTransfer transfer{};
    NavigatedFlight flight = StartFlight({49.5, 11.0}, 200.0, 300.0, {270, 30});
    for (int k = 0; k < 18 * 10; ++k)
        StepNavigatedFlight(flight, 1.0 / 18, ins, transfer);
    EXPECT_EQ(flight.Plane.Heading, 200.0);
    EXPECT_EQ(ins.StatusCode, StatusLegFromIsTo);
}

TEST(PilotNotation, PositionsAsPilotsWriteThem) {
    const struct {
        const char* Text;
        bool Valid;
        double Lat, Lon;
    } cases[] = {
        {"N49 26.0 E011 05.0", true, 49.0 + 26.0 / 60, 11.0 + 5.0 / 60},
        {"S33 57 W118 24", true, -(33.0 + 57.0 / 60), -(118.0 + 24.0 / 60)},
        {"n49.5 e11.25", true, 49.5, 11.25},
        {"N90 E180", true, 90, 180},
        {"  N0 0.5 W0 0.5 ", true, 0.5 / 60, -0.5 / 60},
        {"N91 E011", false, 0, 0},
        {"N49 60.0 E011 05.0", false, 0, 0},
        {"E011 05.0 N49 26.0", false, 0, 0},
        {"N49 26.0", false, 0, 0},
        {"N49 26.0 E011 05.0 X", false, 0, 0},
        {"N49.5 30 E011", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto point = ParsePosition(c.Text);
        ASSERT_EQ(point.has_value(), c.Valid) << c.Text;
        if (point) {
            EXPECT_NEAR(point->Lat, c.Lat, 1e-12) << c.Text;
            EXPECT_NEAR(point->Lon, c.Lon, 1e-12) << c.Text;
        }
    }
}

TEST(PilotNotation, CoursesWindsAndWrittenPositions) {
    EXPECT_EQ(ParseCourse("095"), 95.0);
    EXPECT_EQ(ParseCourse("360"), 0.0);
    EXPECT_FALSE(ParseCourse("361"));
    EXPECT_FALSE(ParseCourse("-5"));
    EXPECT_FALSE(ParseCourse("90x"));
    const auto wind = ParseWind("270/35");
    ASSERT_TRUE(wind);
    EXPECT_EQ(wind->FromDirection, 270.0);
    EXPECT_EQ(wind->Speed, 35.0);
    EXPECT_TRUE(ParseWind("270 35"));
    EXPECT_FALSE(ParseWind("270/"));
    EXPECT_FALSE(ParseWind("400/10"));
    EXPECT_EQ(FormatPosition({49.0 + 26.0 / 60, 11.0 + 5.0 / 60}), "N49 26.0 E011 05.0");
    EXPECT_EQ(FormatPosition({-33.95, -118.4}), "S33 57.0 W118 24.0");
    EXPECT_EQ(FormatPosition({10.99999, 0.0}), "N11 00.0 E000 00.0");
}

} // namespace
