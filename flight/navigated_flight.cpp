// One tick of aircraft, autopilot and INS computer.
#include "navigated_flight.h"

NavigatedFlight StartFlight(GeoPoint position, double heading, double trueAirspeed,
                            WindVelocity wind, AutopilotMode mode) {
    NavigatedFlight flight;
    flight.Plane.Position = position;
    flight.Plane.Heading = NormalizeCourse(heading);
    flight.Plane.TrueAirspeed = trueAirspeed;
    flight.Plane.Wind = wind;
    flight.Pilot.Mode = mode;
    flight.Pilot.SelectedHeading = flight.Plane.Heading;
    SolveWindTriangle(flight.Plane);
    return flight;
}

void StepNavigatedFlight(NavigatedFlight& flight, double seconds, InsState& ins,
                         InsTransfer& transfer) {
    if (!(seconds > 0))
        return;
    const double turn = HeadingChange(flight.Pilot, flight.Plane, flight.Steering, seconds);
    AdvanceAircraft(flight.Plane, turn, seconds);
    flight.Steering = StepInsComputer(flight.Computer,
                                      AircraftFix{flight.Plane.Position, flight.Plane.GroundSpeed},
                                      ins, transfer);
    flight.Seconds += seconds;
}
