// Great-circle functions: the textbook leg, signs and conventions, round trips, the InsState form.
#include "geodesy.h"
#include "ins_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const GeoPoint Lax{33.0 + 57.0 / 60, -(118.0 + 24.0 / 60)};
const GeoPoint Jfk{40.0 + 38.0 / 60, -(73.0 + 47.0 / 60)};

TEST(Geodesy, LaxToJfkIsTheTextbookLeg) {
    EXPECT_NEAR(GreatCircleDistance(Lax, Jfk), 2144.0, 2144.0 * 0.002);
    EXPECT_NEAR(InitialCourse(Lax, Jfk), 66.0, 0.5);
}

TEST(Geodesy, CrossTrackIsPositiveRightOfTheDirectionOfTravel) {
    // Eastbound along the equator: north is left, south is right. Westbound: the opposite.
    const auto east = MakeLeg({0, 0}, {0, 10});
    const auto west = MakeLeg({0, 10}, {0, 0});
    ASSERT_TRUE(east && west);
    EXPECT_NEAR(CrossTrackDistance(*east, {-0.5, 5}), 30.02, 0.01);
    EXPECT_NEAR(CrossTrackDistance(*east, {0.5, 5}), -30.02, 0.01);
    EXPECT_NEAR(CrossTrackDistance(*west, {0.5, 5}), 30.02, 0.01);
}

TEST(Geodesy, AlongTrackIsNegativeBehindAndBeyondTheLengthPastTheEnd) {
    const auto leg = MakeLeg({10, 20}, {10, 21});
    ASSERT_TRUE(leg);
    EXPECT_NEAR(AlongTrackDistance(*leg, {10, 20}), 0.0, 1e-9);
    EXPECT_NEAR(AlongTrackDistance(*leg, {10, 21}), leg->LengthNm, 1e-9);
    EXPECT_LT(AlongTrackDistance(*leg, {10, 19.5}), -29.0);
    EXPECT_GT(AlongTrackDistance(*leg, {10, 21.5}), leg->LengthNm + 29.0);
}

TEST(Geodesy, DestinationPointReturnsAlongTheCourseFlown) {
    const struct {
        GeoPoint From;
        double Course;
        double Distance;
    } cases[] = {{Lax, 66.0, 2144.0},
                 {{52, 179.5}, 80.0, 60.0},
                 {{-0.2, 10}, 180.0, 30.0},
                 {{81, 20}, 300.0, 400.0},
                 {{45, 7}, 0.0, 0.5}};
    for (const auto& c : cases) {
        const GeoPoint end = DestinationPoint(c.From, c.Course, c.Distance);
        EXPECT_NEAR(GreatCircleDistance(c.From, end), c.Distance, 1e-6);
        EXPECT_NEAR(CourseDifference(InitialCourse(c.From, end) - c.Course), 0.0, 1e-6);
        EXPECT_GT(end.Lon, -180.0);
        EXPECT_LE(end.Lon, 180.0);
    }
}

TEST(Geodesy, LegWithoutACourseIsRefused) {
    EXPECT_FALSE(MakeLeg({49.5, 11.0}, {49.5, 11.0}));
    EXPECT_FALSE(MakeLeg({10, 20}, {-10, -160}));      // antipodal
    EXPECT_FALSE(MakeLeg({10, 20}, {-10, -160.0001})); // within a few metres of it
    EXPECT_TRUE(MakeLeg({10, 20}, {-10, -159.9}));     // 6 NM off the antipode: a long leg
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(MakeLeg({nan, 0}, {10, 10}));
}

TEST(Geodesy, CoursesAreReducedToACircle) {
    EXPECT_EQ(NormalizeCourse(-90.0), 270.0);
    EXPECT_EQ(NormalizeCourse(720.0), 0.0);
    EXPECT_EQ(NormalizeCourse(-1e-17), 0.0);
    EXPECT_EQ(CourseDifference(350.0), -10.0);
    EXPECT_EQ(CourseDifference(180.0), 180.0);
    EXPECT_EQ(CourseDifference(-180.0), 180.0);
}

TEST(InsPositionForm, SignedDegreesBecomeMagnitudesAndFlags) {
    const struct {
        GeoPoint Point;
        InsPosition Expected;
    } cases[] = {
        {{49.5, 11.25}, {49.5, 11.25, 1, 1}},
        {{-33.95, -118.4}, {33.95, 118.4, 0, 0}},
        {{0.0, 0.0}, {0.0, 0.0, 1, 1}},
        {{10.0, 190.0}, {10.0, 170.0, 1, 0}},  // longitudes wrap into the half circles
        {{10.0, -180.0}, {10.0, 180.0, 1, 1}}, // the 180th meridian reads east
    };
    for (const auto& c : cases) {
        const InsPosition got = ToInsPosition(c.Point);
        EXPECT_DOUBLE_EQ(got.LatMagnitude, c.Expected.LatMagnitude);
        EXPECT_DOUBLE_EQ(got.LonMagnitude, c.Expected.LonMagnitude);
        EXPECT_EQ(got.North, c.Expected.North);
        EXPECT_EQ(got.East, c.Expected.East);
    }
}

TEST(InsPositionForm, WaypointValuesAreCheckedBeforeTheyBecomeAPosition) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* Name;
        double Lat, North, Lon, East;
        WaypointContent Expected;
    } cases[] = {
        {"keyed south-west", 33.95, 0.0, 118.4, 0.0, WaypointContent::Position},
        {"never set", 0.0, 0.0, 0.0, 0.0, WaypointContent::NotSet},
        {"zero keyed north-east", 0.0, 1.0, 0.0, 1.0, WaypointContent::Position},
        {"pole and 180", 90.0, 1.0, 180.0, 0.0, WaypointContent::Position},
        {"latitude NaN", nan, 1.0, 10.0, 1.0, WaypointContent::Unusable},
        {"longitude infinite", 10.0, 1.0, inf, 1.0, WaypointContent::Unusable},
        {"latitude huge", 1e300, 1.0, 10.0, 1.0, WaypointContent::Unusable},
        {"latitude past the pole", 90.5, 1.0, 10.0, 1.0, WaypointContent::Unusable},
        {"negative magnitude", -10.0, 1.0, 10.0, 1.0, WaypointContent::Unusable},
        {"flag one half", 10.0, 0.5, 10.0, 1.0, WaypointContent::Unusable},
        {"flag NaN", 10.0, 1.0, 10.0, nan, WaypointContent::Unusable},
    };
    for (const auto& c : cases) {
        GeoPoint point{-1, -1};
        EXPECT_EQ(PositionFromMagnitudes(c.Lat, c.North, c.Lon, c.East, point), c.Expected)
            << c.Name;
        if (c.Expected != WaypointContent::Position) {
            EXPECT_EQ(point.Lat, -1) << c.Name << ": untouched";
        }
    }
    GeoPoint point;
    ASSERT_EQ(PositionFromMagnitudes(33.95, 0.0, 118.4, 0.0, point), WaypointContent::Position);
    EXPECT_EQ(point.Lat, -33.95);
    EXPECT_EQ(point.Lon, -118.4);
}

} // namespace
