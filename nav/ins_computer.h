// The INS computer: one navigation step from the flight plan and active leg in InsState and the
// aircraft's true state, writing the navigation source's fields of InsState and InsTransfer.
#pragma once

#include "geodesy.h"
#include "ins_state.h"

#include <cstdint>

// StatusCode values (shown as STS). 0 stays what it is in a fresh block: no source has run.
enum InsStatus : int32_t {
    StatusNavigating = 1,      // on a usable leg, before its TO waypoint (or advancing in AUTO)
    StatusHolding = 2,         // HOLD on: the present position shown is frozen, navigation goes on
    StatusPastToWaypoint = 3,  // beyond the TO waypoint and the leg stays (MAN, or no next one)
    StatusLegFromIsTo = 11,    // no usable leg: FROM equals TO
    StatusLegNotSet = 12,      // no usable leg: a waypoint of it never set, or TO is waypoint 0
    StatusUnusableValue = 13,  // no usable leg: an index outside 0-9, a position not a number,
                               // infinite or out of range, a hemisphere flag other than 0 or 1,
                               // or an aircraft state not a number
    StatusLegHasNoCourse = 14, // no usable leg: its ends coincide or are antipodal
    StatusNoAircraftData = 21, // the aircraft source is silent, paused or gone: the fields
                               // stand as its last good data left them
};

inline bool IsUsableLegStatus(int32_t status) {
    return status >= 1 && status <= 3;
}

// The aircraft's true state, as the flight gives it.
struct AircraftFix {
    GeoPoint Position;
    double GroundSpeed = 0; // knots, for turn anticipation
};

// What the INS computer steers by, at full precision (InsState gets the shown values).
struct InsSteering {
    int32_t Status = 0;
    bool LegUsable = false;
    double DesiredTrack = 0;   // degrees true, at the point abeam the aircraft
    double CrossTrack = 0;     // NM, positive right of the leg, negative left
    double DistanceToGo = 0;   // NM to the TO waypoint
    double AlongTrackToGo = 0; // NM along the leg to the point abeam the TO waypoint
    int32_t FromWpt = 0;       // the leg flown, once it is usable
    int32_t ToWpt = 0;
};

// The computer's own memory between steps.
struct InsComputer {
    bool LegSeen = false;
    int32_t LegFrom = 0; // the leg at the previous step
    int32_t LegTo = 0;
    GeoPoint DirectFrom; // present position when a leg from waypoint 0 was set
};

// Rate of turn assumed for turn anticipation, degrees per second.
inline constexpr double AnticipatedTurnRate = 3.0;

// Below this cross-track distance (NM) XtkSide shows no side.
inline constexpr double XtkSideThreshold = 0.05;

// One step. Reads every InsState field it uses once, as a single load; writes only the
// navigation source's fields, and FromWpt/ToWpt when it advances the leg in AUTO or RMT.
InsSteering StepInsComputer(InsComputer& computer, const AircraftFix& aircraft, InsState& ins,
                            InsTransfer& transfer);

// Distance before the TO waypoint at which a turn of `courseChange` degrees begins at 3
// degrees a second and `groundSpeed` knots, so that the aircraft rolls out on the next leg.
double TurnAnticipation(double groundSpeed, double courseChange);
