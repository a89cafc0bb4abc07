// The unit in a flight: the bench flies a keyed route in AUTO with a crosswind while VELDRA, linked
// in, shows it. What the displays show is read back the way a pilot reads it and compared with
// the aircraft's true ground speed and distance.
#include "module_fixture.h"

#include "bench.h"
#include "bench_commands.h"
#include "host_calls.h"
#include "host_variables.h"
#include "ins_source.h"
#include "ins_world.h"
#include "panel_tables.h"
#include "veldra_pictures.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {

LinkageRecord FlightLinkage = {
    LinkageVersion, nullptr, nullptr, 0, 0, 0, {&VeldraGaugeHeader, nullptr}};

// The digits a display shows (left 1-5, right 1-6) as a number; blanks are not digits.
int Shown(const char* text, int first, int count) {
    int value = 0;
    for (int k = first; k < first + count && text[k] != '\0'; ++k)
        if (text[k] >= '0' && text[k] <= '9')
            value = value * 10 + (text[k] - '0');
    return value;
}

// Four legs of 25 to 45 NM east and north-east of Nuremberg, keyed into the flight plan, the leg
// 1 to 2 in AUTO, a wind from the south-west across them.
constexpr const char* Route = R"(
0 ins WptLat[1] 49.5
0 ins WptLon[1] 11.2
0 ins WptLat[2] 49.5
0 ins WptLon[2] 11.9
0 ins WptLat[3] 49.9
0 ins WptLon[3] 12.3
0 ins WptLat[4] 50.3
0 ins WptLon[4] 12.0
0 ins WptLat[5] 50.4
0 ins WptLon[5] 11.4
0 ins WptNorth[1] 1
0 ins WptNorth[2] 1
0 ins WptNorth[3] 1
0 ins WptNorth[4] 1
0 ins WptNorth[5] 1
0 ins WptEast[1] 1
0 ins WptEast[2] 1
0 ins WptEast[3] 1
0 ins WptEast[4] 1
0 ins WptEast[5] 1
0 ins FromWpt 1
0 ins ToWpt 2
0 ins ModeSelector 1
0 wind 230/40
0 autopilot nav
0 aircraft N49 30.0 E011 12.0 heading 090 tas 450
)";

class VeldraFlightTest : public ModuleTest {
  protected:
    VeldraFlightTest() {
        bench::UseInsBlockNames(InsName.c_str(), TransferName.c_str());
        std::filesystem::create_directories("Sound");
        WriteClickFile("Sound/TORV_Click1.wav");
        std::string error;
        EXPECT_TRUE(Bench.AddGauge(&FlightLinkage, &ImportTable, VeldraPictures(), 0, 0, 0, error))
            << error;
        EXPECT_TRUE(bench::ParseScenario(Route, "route", Plan, error, {}, &World)) << error;
    }
    ~VeldraFlightTest() override { Bench.Shutdown(); }

    // One tick of the bench: scenario and flight, then the gauge's update and draw.
    void Tick() {
        bench::ApplyScenario(Plan, Target, Bench.Tick());
        std::string error;
        ASSERT_TRUE(Bench.RunTicks(1, error)) << error;
    }

    // Runs up to and through the next navigation cycle (tick numbers divisible by 18).
    void NextCycle() {
        do
            Tick();
        while (Bench.Tick() % bench::TicksPerSecond != 1);
    }

    InsState& Ins() { return *SharedIns; }

    bench::Bench Bench;
    bench::InsWorld World;
    bench::Scenario Plan;
    bench::ScenarioTarget Target{Bench, [](int, int) {}, {}, false, &World};
};

TEST_F(VeldraFlightTest, ShowsGroundSpeedDistanceAndTimeAsFlownAndChangesLegsInAuto) {
    int legChanges = 0;
    int alertsBeforeAChange = 0;
    bool alertSinceLastChange = false;
    int lastTo = 2;
    int checks = 0;
    for (int second = 1; second <= 30 * 60; ++second) {
        for (int tick = 0; tick < bench::TicksPerSecond; ++tick)
            Tick();
        alertSinceLastChange |= Display.AlertActive == 1;
        if (Ins().ToWpt != lastTo) {
            ++legChanges;
            alertsBeforeAChange += alertSinceLastChange;
            alertSinceLastChange = false;
            lastTo = Ins().ToWpt;
            continue;
        }
        // Once a minute, away from the turns, read TK GS and DIS TIME as a pilot would.
        const double trackError =
            std::remainder(World.Flight()->Plane.GroundTrack - Ins().DesiredTrack, 360.0);
        if (second % 60 != 30 || Ins().DistanceToGo < 8.0 || Ins().CrossTrack > 0.2 ||
            std::abs(trackError) > 2.0)
            continue;
        Ins().DataSelector = 0;
        NextCycle();
        const double groundSpeed = World.Flight()->Plane.GroundSpeed;
        EXPECT_NEAR(Shown(Display.RightText, 1, 6), groundSpeed, 0.01 * groundSpeed)
            << "GS at second " << second;
        Ins().DataSelector = 5;
        NextCycle();
        const double nowDistance = Ins().DistanceToGo;
        const double nowSpeed = World.Flight()->Plane.GroundSpeed;
        EXPECT_NEAR(Shown(Display.LeftText, 1, 5), nowDistance, 1.0) << "DIS at " << second;
        EXPECT_NEAR(Shown(Display.RightText, 1, 6) / 10.0, nowDistance / nowSpeed * 60.0,
                    0.01 * nowDistance / nowSpeed * 60.0 + 0.1)
            << "TIME at second " << second;
        ++checks;
    }
    EXPECT_GE(checks, 15);
    // Waypoints 2, 3 and 4 passed in 30 minutes at about 450 knots, each with ALERT first.
    EXPECT_GE(legChanges, 3);
    EXPECT_EQ(alertsBeforeAChange, legChanges);
    EXPECT_EQ(Ins().StatusCode, 1);
}

} // namespace
