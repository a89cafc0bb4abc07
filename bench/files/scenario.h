// Scenarios: timed steps that drive a bench run. Each line is "<time> <command> <arguments>"; the
// commands are rows of tables that the bench and the world plugged into it hand to the reader.
#pragma once

#include "controls_file.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// What a scenario step acts on: the bench and its front end (host/bench_commands.h).
struct ScenarioTarget;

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
    // The folder of the scenario file, from which the files its commands name are found; empty
    // for a scenario that came from no file.
    std::string Folder;
    std::function<void(ScenarioTarget& target, int64_t tick)> Apply;
};

struct Scenario {
    std::vector<ScenarioStep> Steps;
};

using ScenarioArguments = std::vector<std::string>;

// One scenario command. `Make` turns the words after the command name into a step whose
// FirstTick is already set; on failure it sets `reason`. A negative ArgumentCount is the least
// number of words the command takes. Commands that name gauges' controls have MakeForGauges.
struct ScenarioCommand {
    const char* Name;
    const char* Usage;
    int ArgumentCount;
    std::function<bool(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason)>
        Make;
    std::function<bool(const ScenarioArguments& arguments, const ScenarioGauges& gauges,
                       ScenarioStep& step, std::string& reason)>
        MakeForGauges = nullptr;
};
using ScenarioCommandList = std::vector<ScenarioCommand>;

// Reads scenario text with the given commands; on failure sets `error` to
// "<source>:<line>: <reason>". `gauges` names the gauges that a command may press controls of.
bool ReadScenario(const std::string& text, const std::string& source,
                  const ScenarioCommandList& commands, const ScenarioGauges& gauges,
                  Scenario& scenario, std::string& error);
bool ReadScenarioFile(const std::string& path, const ScenarioCommandList& commands,
                      const ScenarioGauges& gauges, Scenario& scenario, std::string& error);

// A straight line from `from` to `to` over `seconds`, handed to `setter` on every tick of the
// step: false when a word is not a finite number or the time is not above 0 seconds.
bool MakeLineStep(const std::string& fromWord, const std::string& toWord,
                  const std::string& secondsWord, ScenarioStep& step,
                  std::function<void(ScenarioTarget& target, double value)> setter);

} // namespace bench
