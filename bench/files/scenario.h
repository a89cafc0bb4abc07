// Scenarios: timed simulator-variable values, ramps and clicks that drive a bench run. Each line
// is "<time> <command> <arguments>"; the commands are rows of one table (scenario.cpp).
#pragma once

#include "controls_file.h"
#include "navigated_flight.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bench {

class Bench;

// What a scenario step acts on. Clicks go through ClickPanel so that a front end can deliver
// them its own way (the window turns them into mouse events); Stop ends the run.
struct ScenarioTarget {
    Bench& Gauges;
    std::function<void(int x, int y)> ClickPanel;
    // Presses a named control of gauge `gauge`: a click at the control's background pixel.
    std::function<void(int gauge, const Control& control)> Press{};
    bool StopRequested = false;
    // The flight, once an "aircraft" command has started one; the wind and autopilot settings
    // are kept here too, so that they may come before the aircraft.
    std::optional<NavigatedFlight> Flight{};
    WindVelocity Wind{};
    Autopilot Pilot{};
};

// A scenario's "press" steps pause this many ticks between one control and the next.
inline constexpr int PressSpacingTicks = 5;

// The gauges a scenario may press controls of, in panel order (gauge 1 first), known before
// they are loaded: each one's name and its controls (null without a controls file).
struct ScenarioGauge {
    std::string Name;
    std::shared_ptr<const ControlSet> Controls;
};
using ScenarioGauges = std::vector<ScenarioGauge>;

struct ScenarioStep {
    int64_t FirstTick = 0;
    int64_t LastTick = 0; // the step runs on every tick from FirstTick to LastTick
    int Line = 0;
    std::function<void(ScenarioTarget& target, int64_t tick)> Apply;
};

struct Scenario {
    std::vector<ScenarioStep> Steps;
};

// One scenario command. `Make` turns the words after the command name into a step whose
// FirstTick is already set; on failure it sets `reason`. A negative ArgumentCount is the least
// number of words the command takes. Commands that name gauges' controls have MakeForGauges.
struct ScenarioCommand {
    const char* Name;
    const char* Usage;
    int ArgumentCount;
    bool (*Make)(const std::vector<std::string>& arguments, ScenarioStep& step,
                 std::string& reason);
    bool (*MakeForGauges)(const std::vector<std::string>& arguments, const ScenarioGauges& gauges,
                          ScenarioStep& step, std::string& reason) = nullptr;
};

const std::vector<ScenarioCommand>& ScenarioCommands();

// Parses scenario text; on failure sets `error` to "<source>:<line>: <reason>".
// `gauges` names the gauges that "press" may use.
bool ParseScenario(const std::string& text, const std::string& source, Scenario& scenario,
                   std::string& error, const ScenarioGauges& gauges = {});
bool LoadScenarioFile(const std::string& path, Scenario& scenario, std::string& error,
                      const ScenarioGauges& gauges = {});

// Runs every step due at `tick`, in the order of the file, then moves the flight (if one has
// been started) on by one tick.
void ApplyScenario(const Scenario& scenario, ScenarioTarget& target, int64_t tick);

} // namespace bench
