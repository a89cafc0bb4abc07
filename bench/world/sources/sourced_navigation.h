// The INS computer stepped on an aircraft source: the source moves, the computer navigates on
// what it gives, and with coupling on the heading it steers goes to the simulator's autopilot.
// A source without fresh data leaves the navigation fields as they stand and says so in
// StatusCode.
#pragma once

#include "aircraft_source.h"
#include "ins_state.h"

#include <array>

struct SourcedNavigation {
    InsComputer Computer;
    InsSteering Steering; // the INS computer's output of the last step
    SourceReading Reading;
    bool Couple = false;  // send the steered heading to the simulator's autopilot
    bool Coupled = false; // a heading went out at the last step
    double Seconds = 0;   // time stepped
};

// One step of `seconds`. Nothing happens for a step that is not a positive number of seconds.
void StepSourcedNavigation(SourcedNavigation& navigation, AircraftSource& source, double seconds,
                           InsState& ins, InsTransfer& transfer);

// The true heading that puts the ground track on the track the autopilot wants (the desired
// track turned toward the leg by the intercept), corrected for the wind as the aircraft now
// drifts: the heading minus the track it makes good.
double CoupledHeading(const InsSteering& steering, const AircraftState& state);

// The simulator variables the gauges read, from a source's state: heading, track, wind,
// sideslip and airspeed. Without a sideslip of its own the ball follows the turn rate by the
// flight's law, steady (without its lag).
std::array<SimulatorValue, 6> SourceVariables(const AircraftState& state);
