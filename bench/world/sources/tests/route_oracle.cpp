// route_oracle: checks what insnav published against GeographicLib's WGS84 geodesics, an
// independent reference. Arguments, all in signed degrees and NM:
//   truth LAT LON  from LAT LON  to LAT LON  published LAT LON DIS DTK XTK SIDE
// where truth is where the simulator's aircraft was at its last line, and from/to the leg.
// Prints each comparison; exits 1 if any is off. A sphere and the ellipsoid differ by up to
// about 0.5 % in distance, so distances are held to 0.5 % and a little.
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using GeographicLib::Geodesic;
using GeographicLib::GeodesicLine;

constexpr double MetresPerNm = 1852.0;

struct Point {
    double Lat;
    double Lon;
};

double DistanceNm(Point a, Point b) {
    double metres = 0;
    Geodesic::WGS84().Inverse(a.Lat, a.Lon, b.Lat, b.Lon, metres);
    return metres / MetresPerNm;
}

double Azimuth(Point a, Point b) {
    double azi1 = 0;
    double azi2 = 0;
    Geodesic::WGS84().Inverse(a.Lat, a.Lon, b.Lat, b.Lon, azi1, azi2);
    return azi1;
}

double Difference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

// Signed distance from the geodesic from -> to (right positive), and the course of the
// geodesic at the point abeam: the nearest point found by a golden-section search along it.
void CrossTrack(Point from, Point to, Point at, double& crossNm, double& courseAbeam) {
    const GeodesicLine line = Geodesic::WGS84().InverseLine(from.Lat, from.Lon, to.Lat, to.Lon);
    const double length = line.Distance();
    auto distanceAt = [&](double s) {
        double lat = 0;
        double lon = 0;
        line.Position(s, lat, lon);
        return DistanceNm({lat, lon}, at);
    };
    double low = -0.5 * length;
    double high = 1.5 * length;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const double a = high - ratio * (high - low);
        const double b = low + ratio * (high - low);
        if (distanceAt(a) < distanceAt(b))
            high = b;
        else
            low = a;
    }
    double lat = 0;
    double lon = 0;
    double azimuth = 0;
    line.Position((low + high) / 2, lat, lon, azimuth);
    courseAbeam = std::fmod(azimuth + 360.0, 360.0);
    const double toPoint = Azimuth({lat, lon}, at);
    crossNm = DistanceNm({lat, lon}, at) * (Difference(toPoint, azimuth) > 0 ? 1 : -1);
}

bool Report(const char* what, double got, double expected, double tolerance) {
    const bool good = std::fabs(got - expected) <= tolerance;
    std::printf("%s %s: published %.4f, GeographicLib %.4f, tolerance %.4f\n",
                good ? "ok  " : "FAIL", what, got, expected, tolerance);
    return good;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 13) {
        std::fprintf(stderr, "usage: route_oracle TRUTH_LAT TRUTH_LON FROM_LAT FROM_LON TO_LAT "
                             "TO_LON PUB_LAT PUB_LON DIS DTK XTK SIDE\n");
        return 2;
    }
    double v[12];
    for (int i = 0; i < 12; ++i)
        v[i] = std::strtod(argv[i + 1], nullptr);
    const Point truth{v[0], v[1]};
    const Point from{v[2], v[3]};
    const Point to{v[4], v[5]};
    const Point published{v[6], v[7]};
    const double distanceToGo = v[8];
    const double desiredTrack = v[9];
    const double crossTrack = v[10] * (v[11] == 1 ? -1 : 1); // side 1 left, 2 right

    double crossNm = 0;
    double courseAbeam = 0;
    CrossTrack(from, to, truth, crossNm, courseAbeam);
    const double toGo = DistanceNm(truth, to);
    bool good = Report("position (NM from the simulator's)", DistanceNm(published, truth), 0, 0.05);
    good &= Report("distance to go (NM)", distanceToGo, toGo, 0.005 * toGo + 0.05);
    good &= Report("desired track (deg, whole)", Difference(desiredTrack, courseAbeam), 0, 1.0);
    good &= Report("cross track (NM, right positive)", crossTrack, crossNm,
                   0.005 * std::fabs(crossNm) + 0.06);
    return good ? 0 : 1;
}
