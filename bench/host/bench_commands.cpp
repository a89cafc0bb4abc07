// The bench's own scenario commands and the tick of a scenario.
#include "bench_commands.h"

#include "bench.h"
#include "text_words.h"
#include "world.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bench {

namespace {

bool VariableId(const std::string& word, int32_t& id) {
    int64_t value = 0;
    if (!ParseInteger(word, value) || value < INT32_MIN || value > INT32_MAX)
        return false;
    id = static_cast<int32_t>(value);
    return true;
}

bool MakeSet(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
    int32_t id = 0;
    double value = 0.0;
    if (!VariableId(arguments[0], id) || !ParseReal(arguments[1], value)) {
        reason = "set needs a variable id and a number";
        return false;
    }
    step.LastTick = step.FirstTick;
    step.Apply = [id, value](ScenarioTarget& target, int64_t) {
        target.Gauges.SetVariable(id, value);
    };
    return true;
}

bool MakeRamp(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
    int32_t id = 0;
    if (!VariableId(arguments[0], id) ||
        !MakeLineStep(
            arguments[1], arguments[2], arguments[3], step,
            [id](ScenarioTarget& target, double value) { target.Gauges.SetVariable(id, value); })) {
        reason = "ramp needs a variable id, two finite numbers and a duration above 0 seconds";
        return false;
    }
    return true;
}

bool MakeClick(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
    int64_t x = 0, y = 0;
    if (!ParseInteger(arguments[0], x) || !ParseInteger(arguments[1], y) || x < -100000 ||
        x > 100000 || y < -100000 || y > 100000) {
        reason = "click needs panel coordinates x and y (whole pixels)";
        return false;
    }
    step.LastTick = step.FirstTick;
    step.Apply = [x, y](ScenarioTarget& target, int64_t) {
        target.ClickPanel(static_cast<int>(x), static_cast<int>(y));
    };
    return true;
}

bool MakeGaugeClick(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
    int64_t gauge = 0;
    double x = 0.0, y = 0.0;
    if (!ParseInteger(arguments[0], gauge) || gauge < 1 || gauge > 1000 ||
        !ParseReal(arguments[1], x) || !ParseReal(arguments[2], y) || !std::isfinite(x) ||
        !std::isfinite(y)) {
        reason = "click-gauge needs a gauge number (1 = first) and its picture coordinates";
        return false;
    }
    step.LastTick = step.FirstTick;
    step.Apply = [gauge, x, y](ScenarioTarget& target, int64_t) {
        target.Gauges.ClickGauge(static_cast<int>(gauge), x, y);
    };
    return true;
}

// The gauge a press names, by name (any case) or number; -1 with `reason` set when there is none.
int PressedGauge(const std::string& word, const ScenarioGauges& gauges, std::string& reason) {
    int64_t number = 0;
    if (ParseInteger(word, number)) {
        if (number >= 1 && number <= static_cast<int64_t>(gauges.size()))
            return static_cast<int>(number);
    } else {
        for (size_t i = 0; i < gauges.size(); ++i)
            if (SameWordAnyCase(gauges[i].Name, word))
                return static_cast<int>(i) + 1;
    }
    std::string names;
    for (size_t i = 0; i < gauges.size(); ++i)
        names += (i == 0 ? "" : ", ") + std::to_string(i + 1) + " " + gauges[i].Name;
    reason = "no gauge '" + word + "' (gauges: " + (names.empty() ? "none" : names) + ")";
    return -1;
}

bool MakePress(const ScenarioArguments& arguments, const ScenarioGauges& gauges, ScenarioStep& step,
               std::string& reason) {
    const int gauge = PressedGauge(arguments[0], gauges, reason);
    if (gauge < 0)
        return false;
    const std::shared_ptr<const ControlSet> controls =
        gauges[static_cast<size_t>(gauge) - 1].Controls;
    if (controls == nullptr) {
        reason = "gauge " + arguments[0] + " has no controls file";
        return false;
    }
    std::vector<Control> pressed;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const Control* control = controls->Find(arguments[i]);
        if (control == nullptr) {
            reason = "unknown control '" + arguments[i] + "' of " + arguments[0] +
                     " (controls: " + controls->Names() + ")";
            return false;
        }
        pressed.push_back(*control);
    }
    const int64_t first = step.FirstTick;
    step.LastTick = first + static_cast<int64_t>(pressed.size() - 1) * PressSpacingTicks;
    step.Apply = [gauge, pressed, first](ScenarioTarget& target, int64_t tick) {
        if ((tick - first) % PressSpacingTicks == 0 && target.Press)
            target.Press(gauge, pressed[static_cast<size_t>((tick - first) / PressSpacingTicks)]);
    };
    return true;
}

bool MakeQuit(const ScenarioArguments&, ScenarioStep& step, std::string&) {
    step.LastTick = step.FirstTick;
    step.Apply = [](ScenarioTarget& target, int64_t) { target.StopRequested = true; };
    return true;
}

} // namespace

const ScenarioCommandList& BenchCommands() {
    static const ScenarioCommandList commands = {
        {"set", "set <variable> <value>", 2, MakeSet},
        {"ramp", "ramp <variable> <from> <to> <seconds>", 4, MakeRamp},
        {"click", "click <x> <y>", 2, MakeClick},
        {"click-gauge", "click-gauge <gauge> <x> <y>", 3, MakeGaugeClick},
        {"press", "press <gauge> <control> ...", -2, nullptr, MakePress},
        {"quit", "quit", 0, MakeQuit},
    };
    return commands;
}

ScenarioCommandList ScenarioCommands(const World* world) {
    ScenarioCommandList all = BenchCommands();
    if (world != nullptr)
        all.insert(all.end(), world->Commands().begin(), world->Commands().end());
    return all;
}

ScenarioTarget DirectTarget(Bench& bench, World* world) {
    ScenarioTarget target{bench, [&bench](int x, int y) { bench.ClickPanel(x, y); },
                          [&bench](int gauge, const Control& control) {
                              bench.ClickGauge(gauge, control.X, control.Y);
                          }};
    target.Plugged = world;
    return target;
}

bool ParseScenario(const std::string& text, const std::string& source, Scenario& scenario,
                   std::string& error, const ScenarioGauges& gauges, const World* world) {
    return ReadScenario(text, source, ScenarioCommands(world), gauges, scenario, error);
}

bool LoadScenarioFile(const std::string& path, Scenario& scenario, std::string& error,
                      const ScenarioGauges& gauges, const World* world) {
    return ReadScenarioFile(path, ScenarioCommands(world), gauges, scenario, error);
}

void ApplyScenario(const Scenario& scenario, ScenarioTarget& target, int64_t tick) {
    for (const ScenarioStep& step : scenario.Steps)
        if (tick >= step.FirstTick && tick <= step.LastTick)
            step.Apply(target, tick);
    if (target.Plugged != nullptr)
        target.Plugged->Step(target.Gauges);
}

} // namespace bench
