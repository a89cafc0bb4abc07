// Our own flight as an aircraft source: the autopilot steers by the last INS output, then the
// aircraft moves; the same order as the navigated flight's tick.
#include "own_source.h"

OwnSource::OwnSource(GeoPoint position, double heading, double trueAirspeed, WindVelocity wind,
                     AutopilotMode mode) {
    Flying.Position = position;
    Flying.Heading = NormalizeCourse(heading);
    Flying.TrueAirspeed = trueAirspeed;
    Flying.Wind = wind;
    Pilot.Mode = mode;
    Pilot.SelectedHeading = Flying.Heading;
    SolveWindTriangle(Flying);
}

SourceReading OwnSource::Step(double seconds, const InsSteering& steering) {
    if (seconds > 0)
        AdvanceAircraft(Flying, HeadingChange(Pilot, Flying, steering, seconds), seconds);
    return SourceReading{SourceHealth::Fresh, true, StateOfAircraft(Flying)};
}

AircraftState StateOfAircraft(const Aircraft& aircraft) {
    AircraftState state;
    state.Position = aircraft.Position;
    state.TrueHeading = aircraft.Heading;
    state.GroundTrack = aircraft.GroundTrack;
    state.GroundSpeed = aircraft.GroundSpeed;
    state.TrueAirspeed = aircraft.TrueAirspeed;
    state.Wind = aircraft.Wind;
    state.TurnRate = aircraft.TurnRate;
    state.Sideslip = aircraft.Sideslip;
    return state;
}
