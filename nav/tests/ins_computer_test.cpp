// The INS computer: the fields it publishes on a leg, HOLD, direct-to, and how AUTO and MAN
// treat the TO waypoint.
#include "nav_fixture.h"

#include <cmath>
#include <numbers>

namespace {

const GeoPoint Nuremberg{49.0 + 26.0 / 60, 11.0 + 5.0 / 60};
const GeoPoint EastOfIt{49.0 + 26.0 / 60, 12.0};
const GeoPoint NorthEast{50.0, 12.5};
const GeoPoint NorthWest{50.2, 11.2};

using InsComputerTest = NavFixture;

// The point `alongNm` out on the leg from `from` toward `to`, then `leftNm` to its left.
GeoPoint Beside(GeoPoint from, GeoPoint to, double alongNm, double leftNm) {
    const GeoPoint onLeg = DestinationPoint(from, InitialCourse(from, to), alongNm);
    return DestinationPoint(onLeg, InitialCourse(onLeg, to) - 90.0, leftNm);
}

TEST_F(InsComputerTest, PublishesPositionDistanceTrackAndCrossTrackOnALeg) {
    SetWaypoint(1, Nuremberg);
    SetWaypoint(2, EastOfIt);
    SetLeg(1, 2);
    const auto leg = MakeLeg(Nuremberg, EastOfIt);
    ASSERT_TRUE(leg);
    const GeoPoint aircraft = Beside(Nuremberg, EastOfIt, 10.0, 1.5);

    const InsSteering steering = Step(aircraft);

    EXPECT_EQ(Ins.StatusCode, StatusNavigating);
    EXPECT_EQ(Ins.PresentNorth, 1);
    EXPECT_EQ(Ins.PresentEast, 1);
    EXPECT_DOUBLE_EQ(Ins.PresentLat, aircraft.Lat);
    EXPECT_DOUBLE_EQ(Ins.PresentLon, aircraft.Lon);
    EXPECT_DOUBLE_EQ(Ins.DistanceToGo, GreatCircleDistance(aircraft, EastOfIt));
    EXPECT_EQ(Ins.DesiredTrack, std::lround(CourseAbeam(*leg, aircraft)));
    EXPECT_EQ(Transfer.TkeReference, Ins.DesiredTrack);
    EXPECT_NEAR(Ins.CrossTrack, 1.5, 0.01);
    EXPECT_EQ(Ins.XtkSide, 1) << "north of an eastbound leg is left";
    EXPECT_NEAR(steering.CrossTrack, -1.5, 0.01);

    Step(Beside(Nuremberg, EastOfIt, 10.0, -1.5));
    EXPECT_EQ(Ins.XtkSide, 2);
    Step(Beside(Nuremberg, EastOfIt, 10.0, 0.03));
    EXPECT_EQ(Ins.XtkSide, 0) << "under 0.05 NM shows no side";
    EXPECT_LT(Ins.CrossTrack, 0.05);
}

TEST_F(InsComputerTest, DesiredTrackIsTheCourseAbeamInWholeDegrees) {
    // A long leg whose course turns from 66 to about 98 degrees: the track follows the abeam
    // point, and 359.6 reads 0.
    SetWaypoint(1, {33.95, -118.4});
    SetWaypoint(2, {40.63, -73.78});
    SetLeg(1, 2);
    Step({38.0, -95.0});
    EXPECT_GT(Ins.DesiredTrack, 70);
    EXPECT_LT(Ins.DesiredTrack, 90);

    SetWaypoint(3, {10.0, 20.0});
    SetWaypoint(4, {11.0, 19.993});
    SetLeg(3, 4);
    Step({10.5, 20.0});
    EXPECT_EQ(Ins.DesiredTrack, 0);
    EXPECT_EQ(Transfer.TkeReference, 0);
}

TEST_F(InsComputerTest, HoldFreezesThePresentPositionWhileNavigationGoesOn) {
    SetWaypoint(1, Nuremberg);
    SetWaypoint(2, EastOfIt);
    SetLeg(1, 2);
    const GeoPoint first = DestinationPoint(Nuremberg, 90.0, 5.0);
    const GeoPoint later = DestinationPoint(Nuremberg, 90.0, 8.0);
    Step(first);
    Ins.HoldActive = 1;
    Step(later);
    EXPECT_EQ(Ins.StatusCode, StatusHolding);
    EXPECT_DOUBLE_EQ(Ins.PresentLon, first.Lon);
    EXPECT_DOUBLE_EQ(Ins.DistanceToGo, GreatCircleDistance(later, EastOfIt));
    Ins.HoldActive = 0;
    Step(later);
    EXPECT_EQ(Ins.StatusCode, StatusNavigating);
    EXPECT_DOUBLE_EQ(Ins.PresentLon, later.Lon);
}

TEST_F(InsComputerTest, DirectToStartsWhereTheAircraftWasWhenTheLegWasSet) {
    SetWaypoint(2, EastOfIt);
    SetLeg(0, 2);
    Step(Nuremberg);
    EXPECT_EQ(Ins.StatusCode, StatusNavigating);
    EXPECT_EQ(Ins.DesiredTrack, std::lround(InitialCourse(Nuremberg, EastOfIt)));

    // Flown well north of the line, the leg stays the one from the start point.
    const GeoPoint offTrack = Beside(Nuremberg, EastOfIt, 10.0, 4.0);
    Ins.WptLat[0] = offTrack.Lat; // the unit copies the present position into waypoint 0
    Ins.WptLon[0] = offTrack.Lon;
    Ins.WptNorth[0] = Ins.WptEast[0] = 1.0;
    const InsSteering steering = Step(offTrack);
    EXPECT_NEAR(steering.CrossTrack, -4.0, 0.05);
    EXPECT_EQ(Ins.XtkSide, 1);

    // Keying the direct-to again starts a new leg from where the aircraft is now.
    SetLeg(0, 3);
    SetWaypoint(3, NorthEast);
    Step(offTrack);
    SetLeg(0, 2);
    const InsSteering again = Step(offTrack);
    EXPECT_NEAR(again.CrossTrack, 0.0, 1e-6);
    EXPECT_EQ(Ins.DesiredTrack, std::lround(InitialCourse(offTrack, EastOfIt)));
}

TEST(TurnAnticipation, GrowsWithSpeedAndCourseChange) {
    // 450 kt at 3 degrees a second: a turn radius of 2.387 NM; a 90-degree turn starts one
    // radius before the waypoint.
    EXPECT_NEAR(TurnAnticipation(450.0, 90.0), 2.387, 0.001);
    EXPECT_NEAR(TurnAnticipation(450.0, -90.0), 2.387, 0.001);
    EXPECT_NEAR(TurnAnticipation(450.0, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(TurnAnticipation(225.0, 60.0), 2.387 / 2 * std::tan(std::numbers::pi / 6), 0.001);
    EXPECT_LT(TurnAnticipation(450.0, 179.0), 10.0) << "a hairpin is capped";
    EXPECT_EQ(TurnAnticipation(-5.0, 90.0), 0.0);
    EXPECT_EQ(TurnAnticipation(std::nan(""), 90.0), 0.0);
}

// Flies the aircraft along the active leg's desired track in steps of 0.1 NM.
class LegSequenceTest : public NavFixture {
  protected:
    GeoPoint Aircraft;
    InsSteering Last;

    void FlyAlongLeg(int steps, double stepNm = 0.1) {
        for (int k = 0; k < steps; ++k) {
            Aircraft = DestinationPoint(Aircraft, Last.DesiredTrack, stepNm);
            Last = Step(Aircraft);
        }
    }

    void SetRoute() {
        SetWaypoint(1, Nuremberg);
        SetWaypoint(2, EastOfIt);
        SetWaypoint(4, NorthEast); // 3 and 5-8 never set
        SetWaypoint(9, NorthWest);
        Aircraft = Nuremberg;
    }
};

TEST_F(LegSequenceTest, AutoAndRemoteAdvanceToTheNextWaypointThatHoldsAPosition) {
    for (int mode : {1, 2}) {
        Ins = InsState{};
        Computer = InsComputer{};
        SetRoute();
        SetLeg(1, 2, mode);
        Last = Step(Aircraft);
        const auto leg12 = MakeLeg(Nuremberg, EastOfIt);
        // Turn from about 90 to about 37 degrees at 450 kt: it begins about 1.2 NM early.
        const double lead =
            TurnAnticipation(450.0, CourseDifference(InitialCourse(EastOfIt, NorthEast) -
                                                     CourseAlongLeg(*leg12, leg12->LengthNm)));
        double toGoAtChange = -1;
        for (int k = 0; k < 400 && Ins.ToWpt == 2; ++k) {
            FlyAlongLeg(1);
            if (Ins.ToWpt != 2)
                toGoAtChange = AlongTrackDistance(*leg12, Aircraft);
        }
        ASSERT_EQ(Ins.FromWpt, 2) << "mode " << mode;
        ASSERT_EQ(Ins.ToWpt, 4) << "3 was never set";
        EXPECT_NEAR(leg12->LengthNm - toGoAtChange, lead, 0.11) << "mode " << mode;
        EXPECT_EQ(Ins.StatusCode, StatusNavigating);
        EXPECT_NEAR(Ins.DistanceToGo, GreatCircleDistance(Aircraft, NorthEast), 1e-9)
            << "the fields describe the new leg in the step that changed it";

        SetLeg(4, 9, mode);
        FlyAlongLeg(1);
        Aircraft = NorthWest;
        FlyAlongLeg(1);
        EXPECT_EQ(Ins.FromWpt, 9);
        EXPECT_EQ(Ins.ToWpt, 1) << "9 is followed by 1";
    }
}

TEST_F(LegSequenceTest, ManualKeepsTheLegAndReportsPassingTheToWaypoint) {
    SetRoute();
    SetLeg(1, 2, 0);
    Last = Step(Aircraft);
    FlyAlongLeg(390); // the leg is 36 NM; this ends 3 NM past waypoint 2
    const double pastDistance = Ins.DistanceToGo;
    FlyAlongLeg(20);
    EXPECT_EQ(Ins.FromWpt, 1);
    EXPECT_EQ(Ins.ToWpt, 2);
    EXPECT_EQ(Ins.StatusCode, StatusPastToWaypoint);
    EXPECT_GT(Ins.DistanceToGo, pastDistance) << "the distance grows beyond the TO waypoint";
}

TEST_F(LegSequenceTest, AutoWithoutAnotherWaypointKeepsTheLeg) {
    SetWaypoint(1, Nuremberg);
    SetWaypoint(2, EastOfIt);
    SetLeg(0, 2, 1);
    Aircraft = Nuremberg;
    Last = Step(Aircraft);
    // Once waypoint 1 is cleared no other waypoint holds a position: nothing to advance to.
    Ins.WptLat[1] = Ins.WptLon[1] = Ins.WptNorth[1] = Ins.WptEast[1] = 0.0;
    FlyAlongLeg(400);
    EXPECT_EQ(Ins.FromWpt, 0);
    EXPECT_EQ(Ins.ToWpt, 2);
    EXPECT_EQ(Ins.StatusCode, StatusPastToWaypoint);
}

TEST_F(InsComputerTest, StatusHoldingOutranksPastTheToWaypoint) {
    SetWaypoint(1, Nuremberg);
    SetWaypoint(2, EastOfIt);
    SetLeg(1, 2);
    Ins.HoldActive = 1;
    Step(DestinationPoint(EastOfIt, 90.0, 5.0));
    EXPECT_EQ(Ins.StatusCode, StatusHolding);
}

} // namespace
