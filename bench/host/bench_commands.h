// The bench's own scenario commands (set, ramp, click, click-gauge, press, quit), what their
// steps act on, and one tick of a scenario: its steps due then, then the plugged world's step.
#pragma once

#include "controls_file.h"
#include "scenario.h"

#include <cstdint>
#include <functional>
#include <string>

namespace bench {

class Bench;
class World;

// What a scenario step acts on. Clicks go through ClickPanel so that a front end can deliver
// them its own way (the window turns them into mouse events); Stop ends the run.
struct ScenarioTarget {
    Bench& Gauges;
    std::function<void(int x, int y)> ClickPanel;
    // Presses a named control of gauge `gauge`: a click at the control's background pixel.
    std::function<void(int gauge, const Control& control)> Press{};
    bool StopRequested = false;
    // The world plugged into the run, stepped every tick; null: none.
    World* Plugged = nullptr;
};

// A target whose clicks and presses go straight to the bench, as in a run without a window.
ScenarioTarget DirectTarget(Bench& bench, World* world);

// A scenario's "press" steps pause this many ticks between one control and the next.
inline constexpr int PressSpacingTicks = 5;

// The bench's own commands, and those with the world's after them.
const ScenarioCommandList& BenchCommands();
ScenarioCommandList ScenarioCommands(const World* world);

// Reads a scenario with the bench's commands and the world's (if one is given); on failure sets
// `error` to "<source>:<line>: <reason>". `gauges` names the gauges that "press" may use.
bool ParseScenario(const std::string& text, const std::string& source, Scenario& scenario,
                   std::string& error, const ScenarioGauges& gauges = {},
                   const World* world = nullptr);
bool LoadScenarioFile(const std::string& path, Scenario& scenario, std::string& error,
                      const ScenarioGauges& gauges = {}, const World* world = nullptr);

// Runs every step due at `tick`, in the order of the file, then the plugged world's step.
void ApplyScenario(const Scenario& scenario, ScenarioTarget& target, int64_t tick);

} // namespace bench
