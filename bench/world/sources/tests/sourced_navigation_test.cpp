// The INS step on a source: our own aircraft flies exactly as the navigated flight always has;
// a silent, paused or gone simulator leaves the fields standing with the "no aircraft data"
// status and navigation resumes by itself; a jump is followed at once; coupling sends the
// heading that makes good the commanded track.
#include "ins_position.h"
#include "navigated_flight.h"
#include "own_source.h"
#include "sourced_navigation.h"

#include "byte_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void SetWaypoint(InsState& ins, int index, GeoPoint point) {
    const InsPosition keyed = ToInsPosition(point);
    ins.WptLat[index] = keyed.LatMagnitude;
    ins.WptNorth[index] = keyed.North;
    ins.WptLon[index] = keyed.LonMagnitude;
    ins.WptEast[index] = keyed.East;
}

// Three waypoints in AUTO, leg 1 -> 2.
InsState ThreeWaypointRoute() {
    InsState ins{};
    SetWaypoint(ins, 1, {49.4333, 11.0833});
    SetWaypoint(ins, 2, {49.5, 11.6});
    SetWaypoint(ins, 3, {49.9, 11.9});
    ins.FromWpt = 1;
    ins.ToWpt = 2;
    ins.ModeSelector = 1;
    return ins;
}

GeoPoint Published(const InsState& ins) {
    return {ins.PresentNorth == 1 ? ins.PresentLat : -ins.PresentLat,
            ins.PresentEast == 1 ? ins.PresentLon : -ins.PresentLon};
}

// A simulator whose every step is scripted.
class ScriptedSource : public AircraftSource {
  public:
    SourceReading Next;
    std::vector<double> CoupledHeadings;

    SourceReading Step(double, const InsSteering&) override { return Next; }
    void Couple(double trueHeading, double) override { CoupledHeadings.push_back(trueHeading); }
    std::string Describe() const override { return "SCRIPTED"; }
};

AircraftState StateAt(GeoPoint position, double heading = 80, double track = 75) {
    AircraftState state;
    state.Position = position;
    state.TrueHeading = heading;
    state.GroundTrack = track;
    state.GroundSpeed = 450;
    state.TrueAirspeed = 450;
    return state;
}

TEST(OwnSource, FliesTheRouteExactlyAsTheNavigatedFlight) {
    InsState viaFlight = ThreeWaypointRoute();
    InsState viaSource = viaFlight;
    InsTransfer transferFlight{};
    InsTransfer transferSource{};
    const GeoPoint start{49.4333, 11.0833};
    const WindVelocity wind{270, 35};
    NavigatedFlight flight = StartFlight(start, 90, 450, wind);
    OwnSource own(start, 90, 450, wind);
    SourcedNavigation navigation;
    bool changedLeg = false;
    for (int tick = 0; tick < 18 * 60 * 8; ++tick) {
        StepNavigatedFlight(flight, 1.0 / 18.0, viaFlight, transferFlight);
        StepSourcedNavigation(navigation, own, 1.0 / 18.0, viaSource, transferSource);
        ASSERT_EQ(BytesOf(viaSource), BytesOf(viaFlight)) << "tick " << tick;
        ASSERT_EQ(BytesOf(transferSource), BytesOf(transferFlight)) << "tick " << tick;
        changedLeg = changedLeg || viaSource.ToWpt == 3;
    }
    EXPECT_TRUE(changedLeg) << "the route's leg change in AUTO was not flown";
    const auto variables = SourceVariables(navigation.Reading.State);
    const auto expected = FlightVariables(flight.Plane);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(variables[i].Id, expected[i].Id);
        EXPECT_EQ(variables[i].Value, expected[i].Value) << "variable " << expected[i].Id;
    }
}

struct HealthCase {
    const char* Name;
    SourceHealth Health;
    bool HasState;
};

TEST(SourcedNavigation, WithoutFreshDataTheFieldsStandAndTheStatusSaysSo) {
    const HealthCase cases[] = {
        {"silent for two seconds", SourceHealth::Silent, true},
        {"paused", SourceHealth::Paused, true},
        {"window gone", SourceHealth::Gone, true},
        {"nothing yet", SourceHealth::Waiting, false},
        {"fresh but never a state", SourceHealth::Fresh, false},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(c.Name);
        InsState ins = ThreeWaypointRoute();
        InsTransfer transfer{};
        ScriptedSource source;
        SourcedNavigation navigation;
        navigation.Couple = true;
        source.Next = {SourceHealth::Fresh, true, StateAt({49.45, 11.3})};
        StepSourcedNavigation(navigation, source, 0.1, ins, transfer);
        ASSERT_EQ(ins.StatusCode, StatusNavigating);
        InsState before = ins;
        before.StatusCode = StatusNoAircraftData;
        const std::size_t coupledBefore = source.CoupledHeadings.size();

        source.Next = {c.Health, c.HasState, StateAt({49.46, 11.4})};
        StepSourcedNavigation(navigation, source, 0.1, ins, transfer);
        EXPECT_EQ(BytesOf(ins), BytesOf(before)) << "only StatusCode may change";
        EXPECT_EQ(navigation.Steering.Status, StatusNoAircraftData);
        EXPECT_FALSE(navigation.Steering.LegUsable);
        EXPECT_EQ(source.CoupledHeadings.size(), coupledBefore) << "coupled on stale data";

        source.Next = {SourceHealth::Fresh, true, StateAt({49.47, 11.45})};
        StepSourcedNavigation(navigation, source, 0.1, ins, transfer);
        EXPECT_EQ(ins.StatusCode, StatusNavigating) << "navigation did not resume";
        EXPECT_NEAR(Published(ins).Lon, 11.45, 1e-12);
    }
}

TEST(SourcedNavigation, AJumpIsFollowedAtOnceNotSmoothed) {
    InsState ins = ThreeWaypointRoute();
    ins.ModeSelector = 0; // MAN: the leg stays 1 -> 2 wherever the aircraft lands
    InsTransfer transfer{};
    ScriptedSource source;
    SourcedNavigation navigation;
    source.Next = {SourceHealth::Fresh, true, StateAt({49.45, 11.3})};
    StepSourcedNavigation(navigation, source, 1.0 / 18, ins, transfer);
    const GeoPoint slewedTo{-33.95, 151.18}; // the other side of the world
    source.Next = {SourceHealth::Fresh, true, StateAt(slewedTo)};
    StepSourcedNavigation(navigation, source, 1.0 / 18, ins, transfer);
    EXPECT_NEAR(Published(ins).Lat, slewedTo.Lat, 1e-12);
    EXPECT_NEAR(Published(ins).Lon, slewedTo.Lon, 1e-12);
    EXPECT_NEAR(ins.DistanceToGo, GreatCircleDistance(slewedTo, {49.5, 11.6}), 1e-6);
}

TEST(SourcedNavigation, CouplesOnlyWhenAskedAndOnAUsableLeg) {
    struct Case {
        const char* Name;
        bool Couple;
        int32_t ToWpt;
        bool Expected;
    };
    const Case cases[] = {
        {"coupling off", false, 2, false},
        {"coupled on a usable leg", true, 2, true},
        {"coupled without a usable leg (FROM equals TO)", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InsState ins = ThreeWaypointRoute();
        ins.ToWpt = c.ToWpt;
        InsTransfer transfer{};
        ScriptedSource source;
        SourcedNavigation navigation;
        navigation.Couple = c.Couple;
        source.Next = {SourceHealth::Fresh, true, StateAt({49.45, 11.3})};
        StepSourcedNavigation(navigation, source, 0.1, ins, transfer);
        EXPECT_EQ(navigation.Coupled, c.Expected);
        EXPECT_EQ(source.CoupledHeadings.size(), c.Expected ? 1u : 0u);
    }
}

TEST(CoupledHeading, MakesGoodTheCommandedTrackWithTheDrift) {
    struct Case {
        const char* Name;
        double DesiredTrack;
        double CrossTrack; // NM, right positive
        double Heading;
        double Track;
        double Expected;
    };
    const Case cases[] = {
        {"on the leg, no wind", 90, 0, 90, 90, 90},
        {"on the leg, drifting 5 right: steer 5 left of the track", 90, 0, 85, 90, 85},
        {"1 NM right of the leg: a 20 degree intercept", 90, 1.0, 90, 90, 70},
        {"far left: the intercept stops at 30", 90, -5.0, 90, 90, 120},
        {"across north, drift 4 left", 358, 0, 2, 358, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InsSteering steering;
        steering.LegUsable = true;
        steering.DesiredTrack = c.DesiredTrack;
        steering.CrossTrack = c.CrossTrack;
        EXPECT_NEAR(CoupledHeading(steering, StateAt({}, c.Heading, c.Track)), c.Expected, 1e-9);
    }
}

TEST(SimulatorFeed, TwoSecondsWithoutDataIsSilence) {
    SimulatorFeed feed;
    EXPECT_EQ(feed.Health(), SourceHealth::Waiting);
    EXPECT_FALSE(feed.Reading().HasState);
    feed.Take(StateAt({1, 2}), false);
    feed.Advance(1.9);
    EXPECT_EQ(feed.Health(), SourceHealth::Fresh);
    feed.Advance(0.1);
    EXPECT_EQ(feed.Health(), SourceHealth::Silent);
    EXPECT_TRUE(feed.Reading().HasState) << "silence forgot the last good state";
    EXPECT_EQ(feed.Reading().State.Position.Lon, 2);
    feed.Take(StateAt({1, 3}), true);
    EXPECT_EQ(feed.Health(), SourceHealth::Paused);
    feed.SetGone(true);
    EXPECT_EQ(feed.Health(), SourceHealth::Gone);
    feed.Refuse();
    EXPECT_EQ(feed.Counters().Accepted, 2);
    EXPECT_EQ(feed.Counters().Rejected, 1);
}

TEST(SourceVariables, WithoutASideslipTheBallFollowsTheTurnRate) {
    AircraftState state = StateAt({}, 10, 12);
    state.TurnRate = 3.0;
    EXPECT_EQ(SourceVariables(state)[4].Value, SideslipPerTurnRate * 3.0);
    state.TurnRate.reset();
    EXPECT_EQ(SourceVariables(state)[4].Value, 0.0);
    state.Sideslip = -7.0;
    EXPECT_EQ(SourceVariables(state)[4].Value, -7.0);
}

} // namespace
