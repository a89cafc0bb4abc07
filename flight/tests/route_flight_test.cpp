// A 35-minute flight over a five-waypoint route with a crosswind, at 18 steps a second: the
// fields in InsState against GeographicLib from the aircraft's true position, cross-track
// settling after each leg change, and AUTO against MAN at the waypoints.
#include "navigated_flight.h"
#include "pilot_notation.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using GeographicLib::Geodesic;
using GeographicLib::GeodesicLine;

constexpr double MetresPerNm = 1852.0;
constexpr double Tick = 1.0 / 18.0;

// Waypoints are numbered 1 to 5 here and in Ins, while this array counts from 0, so RoutePoint(w)
// reads entry w - 1.
const char* const RouteText[] = {"N49 26.0 E011 05.0", "N49 40.0 E011 55.0", "N50 20.0 E012 05.0",
                                 "N50 30.0 E011 10.0", "N49 55.0 E010 40.0"};

GeoPoint RoutePoint(int waypoint) {
    return *ParsePosition(RouteText[waypoint - 1]);
}

class RouteFlight : public ::testing::Test {
  protected:
    InsState Ins{};
    InsTransfer Transfer{};
    NavigatedFlight Flight;

    // Each waypoint is stored as a magnitude plus a hemisphere flag (1.0 north or east, 0.0 south
    // or west); Waypoint() below turns the pair back into a signed point, so a latitude of -12.5
    // would be stored as 12.5 with WptNorth 0.
    void SetUp() override {
        for (int w = 1; w <= 5; ++w) {
            const GeoPoint point = RoutePoint(w);
            Ins.WptLat[w] = std::fabs(point.Lat);
            Ins.WptNorth[w] = point.Lat >= 0 ? 1.0 : 0.0;
            Ins.WptLon[w] = std::fabs(point.Lon);
            Ins.WptEast[w] = point.Lon >= 0 ? 1.0 : 0.0;
        }
        Ins.FromWpt = 1;
        Ins.ToWpt = 2;
        Flight = StartFlight(RoutePoint(1), 70.0, 300.0, *ParseWind("330/45"));
    }

    GeoPoint Waypoint(int index) const {
        // Any flag other than exactly 1.0 reads as south or west.
        return {Ins.WptNorth[index] == 1.0 ? Ins.WptLat[index] : -Ins.WptLat[index],
                Ins.WptEast[index] == 1.0 ? Ins.WptLon[index] : -Ins.WptLon[index]};
    }

    // Every step shares Ins and Transfer with the flight, so the tests read the INS fields
    // straight after each call.
    void Step() { StepNavigatedFlight(Flight, Tick, Ins, Transfer); }
};

// The WGS84 inverse solution gives metres, and 1852 of them make one nautical mile.
double GeodesicDistanceNm(GeoPoint a, GeoPoint b) {
    double metres = 0;
    Geodesic::WGS84().Inverse(a.Lat, a.Lon, b.Lat, b.Lon, metres);
    return metres / MetresPerNm;
}

// The point of the geodesic FROM -> TO nearest the aircraft: its distance and the azimuth there.
struct Abeam {
    double CrossTrackNm;
    double Azimuth;
};

Abeam NearestOnGeodesic(GeoPoint from, GeoPoint to, GeoPoint aircraft) {
    const GeodesicLine line = Geodesic::WGS84().InverseLine(from.Lat, from.Lon, to.Lat, to.Lon);
    // The search runs from 20% before FROM to 20% past TO, so an aircraft short of the leg or
    // beyond its end still finds its nearest point.
    double low = -0.2 * line.Distance(), high = 1.2 * line.Distance();
    const auto miss = [&](double s) {
        double lat = 0, lon = 0;
        line.Position(s, lat, lon);
        return GeodesicDistanceNm(aircraft, {lat, lon});
    };
    for (int k = 0; k < 100; ++k) { // golden section: the distance has one minimum along the leg
        // The probes sit at 38.2% and 61.8% of the bracket, and the side beyond the worse probe is
        // dropped; 100 rounds shrink the bracket by 0.618^100, about 1e-21, well under a metre.
        const double a = high - (high - low) * 0.618034, b = low + (high - low) * 0.618034;
        (miss(a) < miss(b) ? high : low) = miss(a) < miss(b) ? b : a;
    }
    double lat = 0, lon = 0, azimuth = 0;
    // The azimuth is read at the bracket's midpoint and normalized so it can be compared with
    // DesiredTrack through CourseDifference.
    line.Position((low + high) / 2, lat, lon, azimuth);
    return {miss((low + high) / 2), NormalizeCourse(azimuth)};
}

TEST_F(RouteFlight, AutoFliesTheRouteAndTheFieldsAgreeWithGeographicLib) {
    Ins.ModeSelector = 1;
    struct LegChange {
        double Seconds;
        int From, To;
        double MissNm; // distance from the old TO waypoint when the leg changed
    };
    std::vector<LegChange> changes;
    double legStart = 0;
    double worstSettledXtk = 0;
    int checks = 0;
    for (int tick = 1; tick <= 35 * 60 * 18; ++tick) {
        const int from = Ins.FromWpt, to = Ins.ToWpt;
        // This is tick 21600, twenty minutes in, so the later legs are flown in a different wind.
        if (tick == 20 * 60 * 18)
            Flight.Plane.Wind = {200.0, 30.0}; // the wind changes in flight
        Step();
        // A leg change shows as a new TO waypoint; MissNm records how far the aircraft still was
        // from the old TO waypoint.
        if (Ins.ToWpt != to) {
            changes.push_back({Flight.Seconds, Ins.FromWpt, Ins.ToWpt,
                               GeodesicDistanceNm(Flight.Plane.Position, Waypoint(to))});
            EXPECT_EQ(Ins.FromWpt, to);
            // Restarting the settling clock gives each new leg three minutes before its
            // cross-track is held to 0.1 NM.
            legStart = Flight.Seconds;
            (void)from;
        }
        // Three minutes after a leg begins the aircraft is on it, until the next turn.
        if (Flight.Seconds - legStart > 180.0 && Flight.Steering.AlongTrackToGo > 3.0) {
            worstSettledXtk = std::fmax(worstSettledXtk, Ins.CrossTrack);
            EXPECT_LT(Ins.CrossTrack, 0.1) << "at " << Flight.Seconds << " s";
        }
        // Every 1080 ticks is once a simulated minute, giving the 35 checks counted at the end.
        if (tick % (18 * 60) == 0) { // once a simulated minute: against GeographicLib
            ++checks;
            const GeoPoint aircraft = Flight.Plane.Position;
            const GeoPoint toPoint = Waypoint(Ins.ToWpt);
            const double reference = GeodesicDistanceNm(aircraft, toPoint);
            // The tolerance is 0.5% of the reference, so 40 NM to go may differ by 0.2 NM.
            EXPECT_NEAR(Ins.DistanceToGo, reference, 0.005 * reference) << Flight.Seconds;
            const Abeam abeam = NearestOnGeodesic(Waypoint(Ins.FromWpt), toPoint, aircraft);
            // Whole degrees: half a degree of rounding on top of the half degree of the earths.
            EXPECT_LE(std::fabs(CourseDifference(Ins.DesiredTrack - abeam.Azimuth)), 1.0)
                << Flight.Seconds;
            // The added 0.01 NM keeps a margin when the reference cross-track is near zero and
            // 0.5% of it is nothing.
            EXPECT_NEAR(Ins.CrossTrack, abeam.CrossTrackNm, 0.005 * abeam.CrossTrackNm + 0.01)
                << Flight.Seconds;
            // Every route point lies north and east, so both present-position flags stay 1.
            EXPECT_EQ(Ins.PresentNorth, 1);
            EXPECT_EQ(Ins.PresentEast, 1);
            EXPECT_DOUBLE_EQ(Ins.PresentLat, aircraft.Lat);
            EXPECT_DOUBLE_EQ(Ins.PresentLon, aircraft.Lon);
            EXPECT_EQ(Ins.StatusCode, StatusNavigating);
        }
    }
    EXPECT_EQ(checks, 35);
    ASSERT_GE(changes.size(), 4u);
    // After leg 5 the route wraps back to waypoint 1, then to waypoint 2.
    const int expectedTo[] = {3, 4, 5, 1, 2};
    for (size_t k = 0; k < changes.size(); ++k) {
        EXPECT_EQ(changes[k].To, expectedTo[k]) << "change " << k;
        EXPECT_LT(changes[k].MissNm, 4.0) << "the turn begins shortly before the waypoint";
    }
    std::printf("leg changes at");
    for (const LegChange& change : changes)
        std::printf(" %.0f s (%d-%d, %.2f NM out)", change.Seconds, change.From, change.To,
                    change.MissNm);
    std::printf("; worst settled cross-track %.3f NM\n", worstSettledXtk);
}

TEST_F(RouteFlight, ManualKeepsTheLegPastTheToWaypoint) {
    // In MAN mode the leg must stay 1 to 2 for all 16200 ticks, even after the aircraft passes
    // waypoint 2.
    Ins.ModeSelector = 0;
    double nearest = 1e9;
    for (int tick = 1; tick <= 15 * 60 * 18; ++tick) {
        Step();
        ASSERT_EQ(Ins.FromWpt, 1);
        ASSERT_EQ(Ins.ToWpt, 2);
        nearest = std::fmin(nearest, Ins.DistanceToGo);
    }
    EXPECT_LT(nearest, 0.2) << "the aircraft flew over waypoint 2";
    EXPECT_EQ(Ins.StatusCode, StatusPastToWaypoint);
    EXPECT_GT(Ins.DistanceToGo, 30.0) << "and on beyond it";
    EXPECT_LT(Ins.CrossTrack, 0.1) << "still on the leg's great circle";
}

TEST_F(RouteFlight, DirectToFromWaypointZeroFliesFromWhereTheLegWasSet) {
    Ins.ModeSelector = 1;
    Flight.Pilot.Mode = AutopilotMode::Heading;
    Flight.Pilot.SelectedHeading = 180.0;
    // Five minutes on heading 180 take the aircraft off the route before the leg is set.
    for (int tick = 0; tick < 5 * 60 * 18; ++tick)
        Step();
    // A FROM waypoint of 0 makes the leg start wherever the aircraft is when the INS computer next
    // runs.
    Ins.FromWpt = 0;
    Ins.ToWpt = 3;
    Flight.Pilot.Mode = AutopilotMode::Nav;
    Step(); // the INS computer sees the new leg after this tick's move
    const GeoPoint setAt = Flight.Plane.Position;
    // DesiredTrack is compared with the initial course rounded to whole degrees, with one degree
    // of slack.
    EXPECT_NEAR(Ins.DesiredTrack, std::lround(InitialCourse(setAt, Waypoint(3))), 1);
    for (int tick = 0; tick < 4 * 60 * 18; ++tick)
        Step();
    EXPECT_EQ(Ins.FromWpt, 0);
    EXPECT_LT(Ins.CrossTrack, 0.1);
    const auto leg = MakeLeg(setAt, Waypoint(3));
    // CrossTrackDistance is signed, so its magnitude is compared; the 1e-9 tolerance requires the
    // INS to measure from exactly the point where the leg was set.
    EXPECT_NEAR(std::fabs(CrossTrackDistance(*leg, Flight.Plane.Position)), Ins.CrossTrack, 1e-9);
}

} // namespace
