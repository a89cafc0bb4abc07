// Conversion between signed degrees and InsState's magnitude and hemisphere form.
#include "ins_position.h"

#include <cmath>

InsPosition ToInsPosition(GeoPoint point) {
    const double lon = CourseDifference(point.Lon); // (-180, 180]
    InsPosition position;
    position.LatMagnitude = std::fmin(std::fabs(point.Lat), 90.0);
    position.LonMagnitude = std::fabs(lon);
    position.North = point.Lat >= 0 ? 1 : 0;
    position.East = lon >= 0 ? 1 : 0;
    return position;
}

namespace {

bool IsFlag(double value) {
    return value == 0.0 || value == 1.0;
}

bool InRange(double value, double limit) {
    return value >= 0.0 && value <= limit;
}

} // namespace

WaypointContent PositionFromMagnitudes(double latMagnitude, double north, double lonMagnitude,
                                       double east, GeoPoint& point) {
    if (latMagnitude == 0.0 && lonMagnitude == 0.0 && north == 0.0 && east == 0.0)
        return WaypointContent::NotSet;
    // NaN fails every comparison, infinities and huge values fail the ranges.
    if (!InRange(latMagnitude, 90.0) || !InRange(lonMagnitude, 180.0) || !IsFlag(north) ||
        !IsFlag(east))
        return WaypointContent::Unusable;
    point.Lat = north == 1.0 ? latMagnitude : -latMagnitude;
    point.Lon = east == 1.0 ? lonMagnitude : -lonMagnitude;
    return WaypointContent::Position;
}
