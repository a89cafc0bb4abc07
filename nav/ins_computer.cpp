// The INS computer's step: read the leg, navigate it, publish the fields, advance in AUTO.
#include "ins_computer.h"

#include "ins_position.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int32_t ModeAuto = 1;
constexpr int32_t ModeRemote = 2;
constexpr double MaxAnticipatedCourseChange = 150.0; // beyond it a turn would start absurdly early
constexpr double MaxAnticipatedGroundSpeed = 2000.0;

bool IsWaypointIndex(int32_t index) {
    return index >= 0 && index < WaypointCount;
}

// The waypoint's four values, each read once.
WaypointContent ReadWaypoint(const InsState& ins, int32_t index, GeoPoint& point) {
    return PositionFromMagnitudes(ReadShared(ins.WptLat[index]), ReadShared(ins.WptNorth[index]),
                                  ReadShared(ins.WptLon[index]), ReadShared(ins.WptEast[index]),
                                  point);
}

int32_t StatusOfWaypoint(WaypointContent content) {
    return content == WaypointContent::NotSet ? StatusLegNotSet : StatusUnusableValue;
}

struct LegRead {
    int32_t Status = 0; // 0 while usable
    GeoPoint To;
    GreatCircleLeg Leg;
};

// The leg FROM -> TO as it stands, or the reason it cannot be flown.
LegRead ReadLeg(InsComputer& computer, const InsState& ins, int32_t from, int32_t to,
                GeoPoint present) {
    LegRead read;
    if (!IsWaypointIndex(from) || !IsWaypointIndex(to)) {
        read.Status = StatusUnusableValue;
        return read;
    }
    const bool legChanged = !computer.LegSeen || computer.LegFrom != from || computer.LegTo != to;
    computer.LegSeen = true;
    computer.LegFrom = from;
    computer.LegTo = to;
    if (from == 0 && legChanged)
        computer.DirectFrom = present; // waypoint 0 follows the aircraft: keep where it was
    if (from == to) {
        read.Status = StatusLegFromIsTo;
        return read;
    }
    if (to == 0) {
        read.Status = StatusLegNotSet;
        return read;
    }
    GeoPoint fromPoint = computer.DirectFrom;
    if (from != 0) {
        const WaypointContent content = ReadWaypoint(ins, from, fromPoint);
        if (content != WaypointContent::Position) {
            read.Status = StatusOfWaypoint(content);
            return read;
        }
    }
    const WaypointContent content = ReadWaypoint(ins, to, read.To);
    if (content != WaypointContent::Position) {
        read.Status = StatusOfWaypoint(content);
        return read;
    }
    const auto leg = MakeLeg(fromPoint, read.To);
    if (!leg) {
        read.Status = StatusLegHasNoCourse;
        return read;
    }
    read.Leg = *leg;
    return read;
}

// The waypoint after `to` (1-9, 9 followed by 1) that holds a position, or -1.
int32_t NextWaypoint(const InsState& ins, int32_t to, GeoPoint& next) {
    const int32_t planSize = WaypointCount - 1;
    for (int32_t step = 1; step < planSize; ++step) {
        const int32_t candidate = (to - 1 + step) % planSize + 1;
        if (ReadWaypoint(ins, candidate, next) == WaypointContent::Position)
            return candidate;
    }
    return -1;
}

InsSteering SteeringOn(const LegRead& read, GeoPoint present, int32_t from, int32_t to) {
    InsSteering steering;
    steering.LegUsable = true;
    steering.Status = StatusNavigating;
    steering.FromWpt = from;
    steering.ToWpt = to;
    const Vec3 at = UnitVector(present);
    steering.DesiredTrack = CourseAbeamOfUnit(read.Leg, at);
    steering.CrossTrack = CrossTrackDistanceOfUnit(read.Leg, at);
    steering.DistanceToGo = GreatCircleDistanceOfUnit(at, read.Leg.To);
    steering.AlongTrackToGo = read.Leg.LengthNm - AlongTrackDistanceOfUnit(read.Leg, at);
    return steering;
}

// In AUTO and RMT: moves the leg on once the turn toward the next one is due. True if it did.
bool AdvanceLeg(InsComputer& computer, InsState& ins, const LegRead& read,
                const InsSteering& steering, double groundSpeed) {
    if (steering.AlongTrackToGo > TurnAnticipation(groundSpeed, MaxAnticipatedCourseChange))
        return false; // not yet near enough for any turn: spare the search for the next leg
    GeoPoint next;
    const int32_t nextIndex = NextWaypoint(ins, steering.ToWpt, next);
    if (nextIndex < 0)
        return false;
    const double courseChange = CourseDifference(InitialCourse(read.To, next) -
                                                 CourseAlongLeg(read.Leg, read.Leg.LengthNm));
    if (steering.AlongTrackToGo > TurnAnticipation(groundSpeed, courseChange))
        return false;
    WriteShared(ins.FromWpt, steering.ToWpt);
    WriteShared(ins.ToWpt, nextIndex);
    computer.LegFrom = steering.ToWpt;
    computer.LegTo = nextIndex;
    return true;
}

void PublishPresentPosition(InsState& ins, GeoPoint present) {
    const InsPosition position = ToInsPosition(present);
    WriteShared(ins.PresentLat, position.LatMagnitude);
    WriteShared(ins.PresentLon, position.LonMagnitude);
    WriteShared(ins.PresentNorth, position.North);
    WriteShared(ins.PresentEast, position.East);
}

int32_t WholeDegrees(double course) {
    const int32_t rounded = static_cast<int32_t>(std::lround(NormalizeCourse(course)));
    return rounded >= 360 ? 0 : rounded;
}

void PublishSteering(InsState& ins, InsTransfer& transfer, const InsSteering& steering) {
    const double crossTrack = std::fabs(steering.CrossTrack);
    int32_t side = 0;
    if (crossTrack >= XtkSideThreshold)
        side = steering.CrossTrack < 0 ? 1 : 2;
    const int32_t desiredTrack = steering.LegUsable ? WholeDegrees(steering.DesiredTrack) : 0;
    WriteShared(ins.DistanceToGo, steering.DistanceToGo);
    WriteShared(ins.CrossTrack, crossTrack);
    WriteShared(ins.XtkSide, side);
    WriteShared(ins.DesiredTrack, desiredTrack);
    WriteShared(ins.StatusCode, steering.Status);
    WriteShared(transfer.TkeReference, desiredTrack);
}

bool IsFinitePosition(GeoPoint point) {
    return std::isfinite(point.Lat) && std::isfinite(point.Lon) && std::fabs(point.Lat) <= 90.0;
}

InsSteering NoUsableLeg(int32_t status) {
    InsSteering steering;
    steering.Status = status;
    return steering;
}

} // namespace

double TurnAnticipation(double groundSpeed, double courseChange) {
    if (!(groundSpeed > 0))
        return 0;
    const double speed = std::fmin(groundSpeed, MaxAnticipatedGroundSpeed);
    const double change = std::fmin(std::fabs(courseChange), MaxAnticipatedCourseChange);
    const double turnRadius = speed / 3600.0 / (AnticipatedTurnRate * std::numbers::pi / 180.0);
    return turnRadius * std::tan(change * std::numbers::pi / 360.0);
}

InsSteering StepInsComputer(InsComputer& computer, const AircraftFix& aircraft, InsState& ins,
                            InsTransfer& transfer) {
    const int32_t from = ReadShared(ins.FromWpt);
    const int32_t to = ReadShared(ins.ToWpt);
    const int32_t mode = ReadShared(ins.ModeSelector);
    const bool holding = ReadShared(ins.HoldActive) == 1;

    const GeoPoint present = aircraft.Position;
    if (!IsFinitePosition(present)) {
        const InsSteering steering = NoUsableLeg(StatusUnusableValue);
        PublishSteering(ins, transfer, steering);
        return steering;
    }
    if (!holding)
        PublishPresentPosition(ins, present);

    LegRead read = ReadLeg(computer, ins, from, to, present);
    if (read.Status != 0) {
        const InsSteering steering = NoUsableLeg(read.Status);
        PublishSteering(ins, transfer, steering);
        return steering;
    }
    InsSteering steering = SteeringOn(read, present, from, to);
    if ((mode == ModeAuto || mode == ModeRemote) &&
        AdvanceLeg(computer, ins, read, steering, aircraft.GroundSpeed)) {
        read = ReadLeg(computer, ins, computer.LegFrom, computer.LegTo, present);
        if (read.Status != 0) {
            steering = NoUsableLeg(read.Status);
            PublishSteering(ins, transfer, steering);
            return steering;
        }
        steering = SteeringOn(read, present, computer.LegFrom, computer.LegTo);
    }
    if (steering.AlongTrackToGo < 0)
        steering.Status = StatusPastToWaypoint;
    if (holding)
        steering.Status = StatusHolding;
    PublishSteering(ins, transfer, steering);
    return steering;
}
