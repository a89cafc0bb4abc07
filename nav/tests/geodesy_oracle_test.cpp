// The great-circle functions against GeographicLib's WGS84 geodesics, an independent reference.
//
// A sphere and the ellipsoid differ by up to about 0.56 % in distance: a short leg running north
// or south within 10 degrees of the equator (where the meridian's radius of curvature is
// smallest) differs by more than the 0.5 % we hold the table to, so the table's north-south legs
// near the equator are long or oblique. Courses are left out where they are undefined: at a pole.
#include "geodesy.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using GeographicLib::Geodesic;
using GeographicLib::GeodesicLine;

constexpr double MetresPerNm = 1852.0;
constexpr double DistanceTolerance = 0.005; // relative
constexpr double CourseTolerance = 0.5;     // degrees

struct LegCase {
    const char* Name;
    GeoPoint From;
    GeoPoint To;
};

const std::vector<LegCase>& Legs() {
    static const std::vector<LegCase> legs = {
        {"LAX to JFK", {33.95, -118.4}, {40.0 + 38.0 / 60, -(73.0 + 47.0 / 60)}},
        {"short, 1 NM north at 47N", {47.0, 8.0}, {47.0 + 1.0 / 60, 8.0}},
        {"short, 9 NM east at 45N", {45.0, 7.0}, {45.0, 7.18}},
        {"short, 12 NM north-east at 49N", {49.4333, 11.0833}, {49.55, 11.30}},
        {"due north, 300 NM", {40.0, -100.0}, {45.0, -100.0}},
        {"due south, 600 NM", {60.0, 20.0}, {50.0, 20.0}},
        {"due east on the equator", {0.0, 10.0}, {0.0, 40.0}},
        {"due west on the equator", {0.0, -30.0}, {0.0, -60.0}},
        {"due south across the equator, 3600 NM", {30.0, 30.0}, {-30.0, 30.0}},
        {"across the equator, Recife to Dakar", {-8.13, -34.92}, {14.74, -17.49}},
        {"across the equator, Singapore to Sydney", {1.35, 103.99}, {-33.95, 151.18}},
        {"short across the equator", {-0.3, 100.0}, {0.3, 100.8}},
        {"across 180, Auckland to Honolulu", {-37.0, 174.79}, {21.32, -157.92}},
        {"across 180, short", {52.0, 179.5}, {52.4, -179.5}},
        {"across 180, Tokyo to San Francisco", {35.55, 139.78}, {37.62, -122.38}},
        {"5000 NM, Frankfurt to Tokyo", {50.03, 8.57}, {35.55, 139.78}},
        {"5000 NM, Santiago to Auckland", {-33.39, -70.79}, {-37.0, 174.79}},
        {"5000 NM west, Los Angeles to Sydney", {33.95, -118.4}, {-33.95, 151.18}},
        {"above 80N", {81.0, 20.0}, {84.0, -60.0}},
        {"above 80S", {-82.0, 0.0}, {-85.0, 120.0}},
        {"Svalbard to Alert", {78.25, 15.5}, {82.5, -62.3}},
        {"over the pole", {70.0, 0.0}, {70.0, 180.0}},
    };
    return legs;
}

struct Reference {
    double DistanceNm;
    double InitialCourse;
    double FinalCourse;
};

Reference Wgs84(GeoPoint from, GeoPoint to) {
    double metres = 0, azimuth1 = 0, azimuth2 = 0;
    Geodesic::WGS84().Inverse(from.Lat, from.Lon, to.Lat, to.Lon, metres, azimuth1, azimuth2);
    return {metres / MetresPerNm, NormalizeCourse(azimuth1), NormalizeCourse(azimuth2)};
}

double CourseError(double got, double expected) {
    return std::fabs(CourseDifference(got - expected));
}

void ExpectDistance(double got, double expected, const std::string& what) {
    EXPECT_NEAR(got, expected, DistanceTolerance * expected + 1e-6) << what;
}

// Where the course at a point of the leg is defined (not at a pole).
bool CourseDefined(GeoPoint at) {
    return std::fabs(at.Lat) < 89.9;
}

TEST(GeodesyOracle, DistanceAndInitialCourseOfEveryLeg) {
    for (const LegCase& leg : Legs()) {
        const Reference reference = Wgs84(leg.From, leg.To);
        ExpectDistance(GreatCircleDistance(leg.From, leg.To), reference.DistanceNm, leg.Name);
        EXPECT_LE(CourseError(InitialCourse(leg.From, leg.To), reference.InitialCourse),
                  CourseTolerance)
            << leg.Name << ": " << InitialCourse(leg.From, leg.To) << " against "
            << reference.InitialCourse;
    }
}

TEST(GeodesyOracle, TableHoldsShortAndLongLegs) {
    double shortest = 1e9, longest = 0;
    for (const LegCase& leg : Legs()) {
        const double distance = Wgs84(leg.From, leg.To).DistanceNm;
        shortest = std::fmin(shortest, distance);
        longest = std::fmax(longest, distance);
    }
    EXPECT_LT(shortest, 2.0);
    EXPECT_GT(longest, 5000.0);
}

TEST(GeodesyOracle, CourseAlongTheLeg) {
    for (const LegCase& leg : Legs()) {
        const GeodesicLine line =
            Geodesic::WGS84().InverseLine(leg.From.Lat, leg.From.Lon, leg.To.Lat, leg.To.Lon);
        const auto ours = MakeLeg(leg.From, leg.To);
        ASSERT_TRUE(ours.has_value()) << leg.Name;
        for (double fraction : {0.0, 0.3, 0.7, 1.0}) {
            double lat = 0, lon = 0, azimuth = 0;
            line.Position(fraction * line.Distance(), lat, lon, azimuth);
            if (!CourseDefined({lat, lon}))
                continue;
            const double course = CourseAlongLeg(*ours, fraction * ours->LengthNm);
            EXPECT_LE(CourseError(course, NormalizeCourse(azimuth)), CourseTolerance)
                << leg.Name << " at " << fraction << ": " << course << " against " << azimuth;
        }
    }
}

// A point off the leg: `offsetNm` to the right (negative: left) of the geodesic at `fraction`.
GeoPoint OffsetPoint(const GeodesicLine& line, double fraction, double offsetNm, double& alongNm) {
    double lat = 0, lon = 0, azimuth = 0;
    alongNm = fraction * line.Distance() / MetresPerNm;
    line.Position(fraction * line.Distance(), lat, lon, azimuth);
    double offLat = 0, offLon = 0;
    Geodesic::WGS84().Direct(lat, lon, azimuth + (offsetNm >= 0 ? 90.0 : -90.0),
                             std::fabs(offsetNm) * MetresPerNm, offLat, offLon);
    return {offLat, offLon};
}

TEST(GeodesyOracle, CrossAndAlongTrackOfPointsBesideTheLeg) {
    for (const LegCase& leg : Legs()) {
        const GeodesicLine line =
            Geodesic::WGS84().InverseLine(leg.From.Lat, leg.From.Lon, leg.To.Lat, leg.To.Lon);
        const auto ours = MakeLeg(leg.From, leg.To);
        ASSERT_TRUE(ours.has_value()) << leg.Name;
        const double legNm = line.Distance() / MetresPerNm;
        for (double fraction : {0.1, 0.5, 0.9}) {
            for (double offset : {-0.2, 0.05, 3.0, -25.0}) {
                if (std::fabs(offset) > legNm)
                    continue; // the offset would dwarf the leg: a different question
                double alongNm = 0;
                const GeoPoint point = OffsetPoint(line, fraction, offset, alongNm);
                const std::string what = std::string(leg.Name) + " at " + std::to_string(fraction) +
                                         ", " + std::to_string(offset);
                // The geodesic and the great circle part by up to 0.5 % of the leg's length
                // mid-leg; allow that beside the 0.5 % of the offset itself.
                EXPECT_NEAR(CrossTrackDistance(*ours, point), offset,
                            DistanceTolerance * std::fabs(offset) + 0.001 * legNm)
                    << what;
                EXPECT_NEAR(AlongTrackDistance(*ours, point), alongNm,
                            DistanceTolerance * legNm + 0.01)
                    << what;
            }
        }
    }
}

TEST(GeodesyOracle, DestinationPoint) {
    for (const LegCase& leg : Legs()) {
        const Reference reference = Wgs84(leg.From, leg.To);
        const double course = reference.InitialCourse;
        const GeoPoint ours = DestinationPoint(leg.From, course, reference.DistanceNm);
        double lat = 0, lon = 0;
        Geodesic::WGS84().Direct(leg.From.Lat, leg.From.Lon, course,
                                 reference.DistanceNm * MetresPerNm, lat, lon);
        // Ours lands within 0.5 % of the distance flown from the reference's end point; the
        // course difference of the two earths adds its sine times the distance.
        const double missNm = Wgs84(ours, {lat, lon}).DistanceNm;
        EXPECT_LE(missNm, 2 * DistanceTolerance * reference.DistanceNm + 0.001) << leg.Name;
    }
}

} // namespace
