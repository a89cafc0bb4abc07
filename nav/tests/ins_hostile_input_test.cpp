// The INS computer against whatever another process may leave in the shared record: it never
// crashes, never writes a NaN or an index outside 0-9, and reports why a leg cannot be flown.
#include "nav_fixture.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

const GeoPoint Start{49.5, 11.0};
const GeoPoint End{49.6, 11.8};

// Everything the computer wrote is something the unit can show.
void ExpectPublishable(const InsState& ins, const InsTransfer& transfer, const char* what) {
    EXPECT_TRUE(std::isfinite(ins.DistanceToGo)) << what;
    EXPECT_TRUE(std::isfinite(ins.CrossTrack)) << what;
    EXPECT_GE(ins.CrossTrack, 0.0) << what;
    EXPECT_TRUE(ins.XtkSide >= 0 && ins.XtkSide <= 2) << what;
    EXPECT_TRUE(ins.DesiredTrack >= 0 && ins.DesiredTrack <= 359) << what;
    EXPECT_EQ(transfer.TkeReference, ins.DesiredTrack) << what;
    EXPECT_TRUE(ins.StatusCode >= 1 && ins.StatusCode <= 14) << what;
}

struct HostileCase {
    const char* Name;
    std::function<void(InsState&)> Spoil;
    int32_t ExpectedStatus;
};

class HostileInputTest : public NavFixture {
  protected:
    void SetUp() override {
        SetWaypoint(1, Start);
        SetWaypoint(2, End);
        SetLeg(1, 2, 1); // AUTO: the computer may write FromWpt/ToWpt, which must stay sane
    }
};

TEST_F(HostileInputTest, EachSpoiledValueGivesItsNoUsableLegStatus) {
    const HostileCase cases[] = {
        {"NaN latitude of TO", [](InsState& s) { s.WptLat[2] = Nan; }, StatusUnusableValue},
        {"infinite longitude of FROM", [](InsState& s) { s.WptLon[1] = Inf; }, StatusUnusableValue},
        {"-infinite latitude", [](InsState& s) { s.WptLat[1] = -Inf; }, StatusUnusableValue},
        {"huge longitude", [](InsState& s) { s.WptLon[2] = 1e308; }, StatusUnusableValue},
        {"latitude beyond the pole", [](InsState& s) { s.WptLat[2] = 91.0; }, StatusUnusableValue},
        {"negative magnitude", [](InsState& s) { s.WptLon[2] = -11.8; }, StatusUnusableValue},
        {"NaN hemisphere flag", [](InsState& s) { s.WptNorth[2] = Nan; }, StatusUnusableValue},
        {"hemisphere flag 2", [](InsState& s) { s.WptEast[1] = 2.0; }, StatusUnusableValue},
        {"FROM -1", [](InsState& s) { s.FromWpt = -1; }, StatusUnusableValue},
        {"TO 10", [](InsState& s) { s.ToWpt = 10; }, StatusUnusableValue},
        {"FROM most negative", [](InsState& s) { s.FromWpt = INT32_MIN; }, StatusUnusableValue},
        {"TO largest", [](InsState& s) { s.ToWpt = INT32_MAX; }, StatusUnusableValue},
        {"FROM = TO", [](InsState& s) { s.FromWpt = s.ToWpt = 2; }, StatusLegFromIsTo},
        {"fresh block: 0 to 0", [](InsState& s) { s.FromWpt = s.ToWpt = 0; }, StatusLegFromIsTo},
        {"TO never set", [](InsState& s) { s.ToWpt = 5; }, StatusLegNotSet},
        {"FROM never set", [](InsState& s) { s.FromWpt = 7; }, StatusLegNotSet},
        {"TO is waypoint 0", [](InsState& s) { s.ToWpt = 0; }, StatusLegNotSet},
        {"antipodal ends",
         [](InsState& s) {
             s.WptLat[2] = 49.5, s.WptNorth[2] = 0.0, s.WptLon[2] = 169.0, s.WptEast[2] = 0.0;
         },
         StatusLegHasNoCourse},
        {"equal ends", [](InsState& s) { s.WptLat[2] = s.WptLat[1], s.WptLon[2] = s.WptLon[1]; },
         StatusLegHasNoCourse},
    };
    for (const HostileCase& c : cases) {
        Ins = InsState{};
        Computer = InsComputer{};
        SetUp();
        c.Spoil(Ins);
        const int32_t from = Ins.FromWpt, to = Ins.ToWpt;
        const InsSteering steering = Step({49.55, 11.4});
        EXPECT_EQ(Ins.StatusCode, c.ExpectedStatus) << c.Name;
        EXPECT_FALSE(steering.LegUsable) << c.Name;
        EXPECT_EQ(Ins.DistanceToGo, 0.0) << c.Name;
        EXPECT_EQ(Ins.XtkSide, 0) << c.Name;
        EXPECT_EQ(Ins.FromWpt, from) << c.Name << ": the leg is the crew's to mend";
        EXPECT_EQ(Ins.ToWpt, to) << c.Name;
        EXPECT_NEAR(Ins.PresentLat, 49.55, 1e-12) << c.Name << ": the position goes on";
        ExpectPublishable(Ins, Transfer, c.Name);
    }
}

TEST_F(HostileInputTest, AnUnknownModeNavigatesButNeverMovesTheLeg) {
    Ins.ModeSelector = 77;
    Step(DestinationPoint(End, 80.0, 1.0)); // past the TO waypoint
    EXPECT_EQ(Ins.StatusCode, StatusPastToWaypoint);
    EXPECT_EQ(Ins.FromWpt, 1);
    EXPECT_EQ(Ins.ToWpt, 2);
}

TEST_F(HostileInputTest, AnAircraftStateNotANumberWritesNoPosition) {
    Step(Start);
    Step({Nan, 11.0}, Nan);
    EXPECT_EQ(Ins.StatusCode, StatusUnusableValue);
    EXPECT_EQ(Ins.PresentLat, Start.Lat);
    ExpectPublishable(Ins, Transfer, "aircraft NaN");
    Step({Start.Lat, Inf}, 450.0);
    EXPECT_EQ(Ins.StatusCode, StatusUnusableValue);
}

TEST_F(HostileInputTest, RandomBitPatternsEverywhere) {
    // Every byte of the record random, with the indices drawn near 0-9 half the time so that
    // the waypoint values behind them are read too.
    std::mt19937_64 random(11);
    for (int round = 0; round < 20000; ++round) {
        unsigned char* bytes = reinterpret_cast<unsigned char*>(&Ins);
        for (size_t k = 0; k < sizeof(Ins); ++k)
            bytes[k] = static_cast<unsigned char>(random());
        if (round % 2 == 0) {
            Ins.FromWpt = static_cast<int32_t>(random() % 12) - 1;
            Ins.ToWpt = static_cast<int32_t>(random() % 12) - 1;
            for (int w = 0; w < WaypointCount; ++w) {
                if (random() % 2 == 0)
                    SetWaypoint(w, {static_cast<double>(random() % 180) - 90.0,
                                    static_cast<double>(random() % 360) - 180.0});
            }
        }
        const int32_t from = Ins.FromWpt, to = Ins.ToWpt;
        Step({49.55, 11.4});
        ExpectPublishable(Ins, Transfer, "random record");
        if (Ins.FromWpt != from || Ins.ToWpt != to) {
            EXPECT_TRUE(Ins.FromWpt >= 1 && Ins.FromWpt <= 9);
            EXPECT_TRUE(Ins.ToWpt >= 1 && Ins.ToWpt <= 9);
        }
        if (HasFailure())
            break;
    }
}

} // namespace
