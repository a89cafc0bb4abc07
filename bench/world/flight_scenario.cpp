// Scenario commands of the bench's flight and its per-tick step.
#include "flight_scenario.h"

#include "bench.h"
#include "ins_source.h"
#include "pilot_notation.h"

#include <cstdio>
#include <string>

namespace bench {

namespace {

constexpr double MaxTrueAirspeed = 2000.0; // knots
constexpr double MaxWindSpeed = 300.0;     // knots

std::string JoinWords(std::vector<std::string>::const_iterator first,
                      std::vector<std::string>::const_iterator last) {
    std::string joined;
    for (auto word = first; word != last; ++word)
        joined += (joined.empty() ? "" : " ") + *word;
    return joined;
}

bool ReadAirspeed(const std::string& word, double& knots) {
    return ParseReal(word, knots) && knots >= 0.0 && knots <= MaxTrueAirspeed;
}

// aircraft <position> heading <degrees> tas <knots>, e.g.
// "aircraft N49 26.0 E011 05.0 heading 095 tas 450". Starts the flight afresh.
bool MakeAircraft(const std::vector<std::string>& arguments, ScenarioStep& step,
                  std::string& reason) {
    reason = "aircraft needs a position, heading and TAS, e.g. "
             "\"aircraft N49 26.0 E011 05.0 heading 095 tas 450\"";
    const size_t count = arguments.size();
    if (count < 6 || arguments[count - 4] != "heading" || arguments[count - 2] != "tas")
        return false;
    const auto position = ParsePosition(JoinWords(arguments.begin(), arguments.end() - 4));
    const auto heading = ParseCourse(arguments[count - 3]);
    double trueAirspeed = 0.0;
    if (!position || !heading || !ReadAirspeed(arguments[count - 1], trueAirspeed))
        return false;
    reason.clear();
    step.LastTick = step.FirstTick;
    step.Apply = [start = *position, course = *heading, trueAirspeed](ScenarioTarget& target,
                                                                      int64_t) {
        target.Flight = StartFlight(start, course, trueAirspeed, target.Wind);
        target.Flight->Pilot = target.Pilot;
    };
    return true;
}

// wind <from>/<speed> or wind <from> <speed>: changes the wind of the flight, now or when it
// starts.
bool MakeWind(const std::vector<std::string>& arguments, ScenarioStep& step, std::string& reason) {
    const auto wind = ParseWind(JoinWords(arguments.begin(), arguments.end()));
    if (arguments.empty() || arguments.size() > 2 || !wind || wind->Speed > MaxWindSpeed) {
        reason = "wind needs the direction it blows from and its speed, e.g. \"wind 270 35\" or "
                 "\"wind 270/35\" (at most 300 knots)";
        return false;
    }
    step.LastTick = step.FirstTick;
    step.Apply = [velocity = *wind](ScenarioTarget& target, int64_t) {
        target.Wind = velocity;
        if (target.Flight)
            target.Flight->Plane.Wind = velocity;
    };
    return true;
}

// autopilot nav | autopilot heading <degrees>.
bool MakeAutopilot(const std::vector<std::string>& arguments, ScenarioStep& step,
                   std::string& reason) {
    Autopilot pilot;
    if (arguments.size() == 1 && arguments[0] == "nav") {
        pilot.Mode = AutopilotMode::Nav;
    } else if (arguments.size() == 2 && arguments[0] == "heading" && ParseCourse(arguments[1])) {
        pilot.Mode = AutopilotMode::Heading;
        pilot.SelectedHeading = *ParseCourse(arguments[1]);
    } else {
        reason = "autopilot needs \"nav\" (fly the INS's desired track) or \"heading <degrees>\"";
        return false;
    }
    step.LastTick = step.FirstTick;
    step.Apply = [pilot](ScenarioTarget& target, int64_t) {
        target.Pilot = pilot;
        if (target.Flight)
            target.Flight->Pilot = pilot;
    };
    return true;
}

} // namespace

const std::vector<ScenarioCommand>& FlightCommands() {
    static const std::vector<ScenarioCommand> commands = {
        {"aircraft", "aircraft <position> heading <degrees> tas <knots>", -6, MakeAircraft},
        {"wind", "wind <from>/<knots>", -1, MakeWind},
        {"autopilot", "autopilot nav | autopilot heading <degrees>", -1, MakeAutopilot},
    };
    return commands;
}

void StepFlight(ScenarioTarget& target) {
    if (!target.Flight)
        return;
    InsState* ins = nullptr;
    InsTransfer* transfer = nullptr;
    if (!SharedInsRecords(ins, transfer)) {
        std::fprintf(stderr, "gaugebench: cannot open the shared INS records; the flight stops\n");
        target.Flight.reset();
        return;
    }
    StepNavigatedFlight(*target.Flight, 1.0 / TicksPerSecond, *ins, *transfer);
    for (const SimulatorValue& variable : FlightVariables(target.Flight->Plane))
        target.Gauges.SetVariable(variable.Id, variable.Value);
}

} // namespace bench
