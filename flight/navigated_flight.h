// A flight and the INS computer stepped together, once per tick in simulated time: what the
// bench and insnav run.
#pragma once

#include "aircraft.h"
#include "autopilot.h"
#include "ins_computer.h"
#include "ins_state.h"

struct NavigatedFlight {
    Aircraft Plane;
    Autopilot Pilot;
    InsComputer Computer;
    InsSteering Steering; // the INS computer's output of the last step
    double Seconds = 0;   // simulated time flown
};

// Starts a flight: position, heading, TAS and wind; the wind triangle solved, nothing flown.
NavigatedFlight StartFlight(GeoPoint position, double heading, double trueAirspeed,
                            WindVelocity wind, AutopilotMode mode = AutopilotMode::Nav);

// One tick of `seconds` (1/18 in the bench): the autopilot steers by the last INS output, the
// aircraft moves, then the INS computer reads the flight plan and publishes into `ins` and
// `transfer`. Afterwards FlightVariables(flight.Plane) are the simulator variables of the tick.
void StepNavigatedFlight(NavigatedFlight& flight, double seconds, InsState& ins,
                         InsTransfer& transfer);
