// The bench's flight: scenario commands that start and change an aircraft flown by the INS
// computer, and the step that moves it on by one tick of simulated time before the gauges update.
#pragma once

#include "navigated_flight.h"
#include "scenario.h"

#include <vector>

namespace bench {

// "aircraft", "wind" and "autopilot", as pilots write them (README: scenario commands).
const std::vector<ScenarioCommand>& FlightCommands();

// One tick (1/18 s) of the target's flight, if one has been started: autopilot, aircraft and INS
// computer over the shared INS records, then the simulator variables the gauges read.
void StepFlight(ScenarioTarget& target);

} // namespace bench
