// Great-circle navigation on a spherical earth: distance, courses, cross- and along-track
// distance, destination point. Positions in signed degrees, distances in NM, courses true.
#pragma once

#include <optional>

inline constexpr double EarthRadiusNm = 3440.065; // mean earth radius, 6371.0088 km

// Signed degrees: north and east positive.
struct GeoPoint {
    double Lat = 0;
    double Lon = 0;
};

struct Vec3 {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// Great-circle distance in NM. Accurate for short legs and for nearly antipodal points alike.
double GreatCircleDistance(GeoPoint from, GeoPoint to);

// Course at `from` toward `to`, degrees true in [0, 360). 0 where the course is undefined (equal
// points, or `from` at a pole).
double InitialCourse(GeoPoint from, GeoPoint to);

// The point reached from `from` along the great circle of `course`, after `distanceNm`.
GeoPoint DestinationPoint(GeoPoint from, double course, double distanceNm);

// A leg: the great circle through two points, travelled from From to To. Prepared once so that
// cross-track, along-track and course at any point cost a few products.
struct GreatCircleLeg {
    Vec3 From;   // unit vector of the start
    Vec3 To;     // unit vector of the end
    Vec3 Normal; // unit normal of the circle's plane, on the left of the direction of travel
    Vec3 Ahead;  // unit vector a quarter circle ahead of From: From and Ahead span the plane
    double LengthNm = 0;
};

// The leg from `from` to `to`, or nothing where its direction is undefined: the two points
// coincide or are antipodal (within about 0.03 NM).
std::optional<GreatCircleLeg> MakeLeg(GeoPoint from, GeoPoint to);

// Distance of `point` from the leg's great circle, NM: positive right of the direction of
// travel, negative left.
double CrossTrackDistance(const GreatCircleLeg& leg, GeoPoint point);

// Distance along the leg from its start to the point abeam `point`, NM: negative behind the
// start, more than LengthNm past the end; in (-pi R, pi R].
double AlongTrackDistance(const GreatCircleLeg& leg, GeoPoint point);

// The leg's course, degrees true in [0, 360), at the point `alongNm` from its start.
double CourseAlongLeg(const GreatCircleLeg& leg, double alongNm);

// The leg's course at the point abeam `point`.
double CourseAbeam(const GreatCircleLeg& leg, GeoPoint point);

// The same for a position already turned into its unit vector, which a caller asking several
// questions about one point computes once.
double GreatCircleDistanceOfUnit(Vec3 from, Vec3 to);
double CrossTrackDistanceOfUnit(const GreatCircleLeg& leg, Vec3 point);
double AlongTrackDistanceOfUnit(const GreatCircleLeg& leg, Vec3 point);
double CourseAbeamOfUnit(const GreatCircleLeg& leg, Vec3 point);

// Unit vector of a position, and back.
Vec3 UnitVector(GeoPoint point);
GeoPoint PointOf(Vec3 unit);

// An angle reduced to [0, 360) and to (-180, 180].
double NormalizeCourse(double degrees);
double CourseDifference(double degrees);
