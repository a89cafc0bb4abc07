// Great circles on the sphere, computed with unit vectors where that keeps them well conditioned.
#include "geodesy.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;
constexpr double RadToDeg = 180.0 / std::numbers::pi;

// sin of the smallest angle between the ends of a usable leg (about 0.03 NM on the earth).
constexpr double MinLegSine = 1e-5;

double Dot(Vec3 a, Vec3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

Vec3 Scaled(Vec3 a, double k) {
    return {a.X * k, a.Y * k, a.Z * k};
}

Vec3 Sum(Vec3 a, Vec3 b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}

double Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}

// Course of a direction `heading` (tangent to the sphere) at the unit position `at`.
double CourseOfDirection(Vec3 at, Vec3 heading) {
    const double horizontal = std::hypot(at.X, at.Y);
    if (horizontal < 1e-12)
        return 0; // at a pole every direction is south (or north)
    const Vec3 east{-at.Y / horizontal, at.X / horizontal, 0};
    const Vec3 north = Cross(at, east);
    return NormalizeCourse(std::atan2(Dot(heading, east), Dot(heading, north)) * RadToDeg);
}

// The point of the leg's circle at angle `radians` from its start.
Vec3 PointOnLeg(const GreatCircleLeg& leg, double radians) {
    return Sum(Scaled(leg.From, std::cos(radians)), Scaled(leg.Ahead, std::sin(radians)));
}

double CourseAtAngle(const GreatCircleLeg& leg, double radians) {
    const Vec3 at = PointOnLeg(leg, radians);
    return CourseOfDirection(at, Cross(leg.Normal, at));
}

double AlongAngle(const GreatCircleLeg& leg, Vec3 point) {
    return std::atan2(Dot(point, leg.Ahead), Dot(point, leg.From));
}

} // namespace

Vec3 UnitVector(GeoPoint point) {
    const double lat = point.Lat * DegToRad;
    const double lon = point.Lon * DegToRad;
    const double cosLat = std::cos(lat);
    return {cosLat * std::cos(lon), cosLat * std::sin(lon), std::sin(lat)};
}

GeoPoint PointOf(Vec3 unit) {
    return {std::atan2(unit.Z, std::hypot(unit.X, unit.Y)) * RadToDeg,
            std::atan2(unit.Y, unit.X) * RadToDeg};
}

double NormalizeCourse(double degrees) {
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    return reduced >= 360.0 ? 0.0 : reduced; // -1e-17 + 360 rounds to 360
}

double CourseDifference(double degrees) {
    const double reduced = NormalizeCourse(degrees);
    return reduced > 180.0 ? reduced - 360.0 : reduced;
}

double GreatCircleDistance(GeoPoint from, GeoPoint to) {
    return GreatCircleDistanceOfUnit(UnitVector(from), UnitVector(to));
}

double GreatCircleDistanceOfUnit(Vec3 from, Vec3 to) {
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * EarthRadiusNm;
}

double InitialCourse(GeoPoint from, GeoPoint to) {
    const double lat1 = from.Lat * DegToRad;
    const double lat2 = to.Lat * DegToRad;
    const double dLon = (to.Lon - from.Lon) * DegToRad;
    const double y = std::sin(dLon) * std::cos(lat2);
    const double x =
        std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon);
    if (x == 0 && y == 0)
        return 0;
    return NormalizeCourse(std::atan2(y, x) * RadToDeg);
}

GeoPoint DestinationPoint(GeoPoint from, double course, double distanceNm) {
    const double lat1 = from.Lat * DegToRad;
    const double angle = distanceNm / EarthRadiusNm;
    const double bearing = course * DegToRad;
    const double sinLat2 =
        std::sin(lat1) * std::cos(angle) + std::cos(lat1) * std::sin(angle) * std::cos(bearing);
    const double lat2 = std::asin(std::fmax(-1.0, std::fmin(1.0, sinLat2)));
    const double dLon = std::atan2(std::sin(bearing) * std::sin(angle) * std::cos(lat1),
                                   std::cos(angle) - std::sin(lat1) * sinLat2);
    const double lon2 = CourseDifference(from.Lon + dLon * RadToDeg);
    return {lat2 * RadToDeg, lon2};
}

std::optional<GreatCircleLeg> MakeLeg(GeoPoint from, GeoPoint to) {
    GreatCircleLeg leg;
    leg.From = UnitVector(from);
    leg.To = UnitVector(to);
    const Vec3 normal = Cross(leg.From, leg.To);
    const double sine = Length(normal);
    if (!(sine >= MinLegSine))
        return std::nullopt;
    leg.Normal = Scaled(normal, 1.0 / sine);
    leg.Ahead = Cross(leg.Normal, leg.From);
    leg.LengthNm = std::atan2(sine, Dot(leg.From, leg.To)) * EarthRadiusNm;
    return leg;
}

double CrossTrackDistance(const GreatCircleLeg& leg, GeoPoint point) {
    return CrossTrackDistanceOfUnit(leg, UnitVector(point));
}

double CrossTrackDistanceOfUnit(const GreatCircleLeg& leg, Vec3 point) {
    const double sine = Dot(point, leg.Normal);
    return -std::asin(std::fmax(-1.0, std::fmin(1.0, sine))) * EarthRadiusNm;
}

double AlongTrackDistance(const GreatCircleLeg& leg, GeoPoint point) {
    return AlongTrackDistanceOfUnit(leg, UnitVector(point));
}

double AlongTrackDistanceOfUnit(const GreatCircleLeg& leg, Vec3 point) {
    return AlongAngle(leg, point) * EarthRadiusNm;
}

double CourseAlongLeg(const GreatCircleLeg& leg, double alongNm) {
    return CourseAtAngle(leg, alongNm / EarthRadiusNm);
}

double CourseAbeam(const GreatCircleLeg& leg, GeoPoint point) {
    return CourseAbeamOfUnit(leg, UnitVector(point));
}

double CourseAbeamOfUnit(const GreatCircleLeg& leg, Vec3 point) {
    return CourseAtAngle(leg, AlongAngle(leg, point));
}
