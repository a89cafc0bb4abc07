// The INS world's scenario commands, its per-tick flight and data entry unit, and its side-panel
// values.
#include "ins_world.h"

#include "bench.h"
#include "bench_commands.h"
#include "ins_source.h"
#include "ins_view.h"
#include "pilot_notation.h"
#include "text_words.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace bench {

namespace {

constexpr double MaxTrueAirspeed = 2000.0; // knots
constexpr double MaxWindSpeed = 300.0;     // knots

std::string JoinWords(ScenarioArguments::const_iterator first,
                      ScenarioArguments::const_iterator last) {
    std::string joined;
    for (auto word = first; word != last; ++word)
        joined += (joined.empty() ? "" : " ") + *word;
    return joined;
}

bool ReadAirspeed(const std::string& word, double& knots) {
    return ParseReal(word, knots) && knots >= 0.0 && knots <= MaxTrueAirspeed;
}

const FieldRef* InsFieldNamed(const std::string& name, std::string& reason) {
    const FieldRef* field = FindField(name);
    if (field == nullptr)
        reason = "unknown INS field \"" + name + "\" (for example DistanceToGo, PresentLat, " +
                 "WptLat[3], TkeReference)";
    return field;
}

void WriteIns(const FieldRef* field, double value) {
    if (!WriteInsField(*field, value))
        std::fprintf(stderr, "gaugebench: cannot open the shared INS records\n");
}

bool MakeIns(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
    const FieldRef* field = InsFieldNamed(arguments[0], reason);
    double value = 0.0;
    if (field == nullptr)
        return false;
    if (!ParseReal(arguments[1], value)) {
        reason = "ins needs a field name and a number";
        return false;
    }
    step.LastTick = step.FirstTick;
    step.Apply = [field, value](ScenarioTarget&, int64_t) { WriteIns(field, value); };
    return true;
}

bool MakeInsRamp(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
    const FieldRef* field = InsFieldNamed(arguments[0], reason);
    if (field == nullptr)
        return false;
    if (!MakeLineStep(arguments[1], arguments[2], arguments[3], step,
                      [field](ScenarioTarget&, double value) { WriteIns(field, value); })) {
        reason = "ins-ramp needs a field name, two finite numbers and a duration above 0 seconds";
        return false;
    }
    return true;
}

} // namespace

InsWorld::InsWorld() {
    Own = {
        {"ins", "ins <field> <value>", 2, MakeIns},
        {"ins-ramp", "ins-ramp <field> <from> <to> <seconds>", 4, MakeInsRamp},
        {"aircraft", "aircraft <position> heading <degrees> tas <knots>", -6,
         [this](const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
             return MakeAircraft(arguments, step, reason);
         }},
        {"wind", "wind <from>/<knots>", -1,
         [this](const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
             return MakeWind(arguments, step, reason);
         }},
        {"autopilot", "autopilot nav | autopilot heading <degrees>", -1,
         [this](const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
             return MakeAutopilot(arguments, step, reason);
         }},
        {"plan", "plan <file> (.PLN, GPX or a text list)", 1,
         [this](const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason) {
             return MakePlan(arguments, step, reason);
         }},
    };
}

// aircraft <position> heading <degrees> tas <knots>, e.g.
// "aircraft N49 26.0 E011 05.0 heading 095 tas 450". Starts the flight afresh.
bool InsWorld::MakeAircraft(const ScenarioArguments& arguments, ScenarioStep& step,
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
    step.Apply = [this, start = *position, course = *heading, trueAirspeed](ScenarioTarget&,
                                                                            int64_t) {
        Flying = StartFlight(start, course, trueAirspeed, Wind);
        Flying->Pilot = Pilot;
    };
    return true;
}

// wind <from>/<speed> or wind <from> <speed>: changes the wind of the flight, now or when it
// starts.
bool InsWorld::MakeWind(const ScenarioArguments& arguments, ScenarioStep& step,
                        std::string& reason) {
    const auto wind = ParseWind(JoinWords(arguments.begin(), arguments.end()));
    if (arguments.empty() || arguments.size() > 2 || !wind || wind->Speed > MaxWindSpeed) {
        reason = "wind needs the direction it blows from and its speed, e.g. \"wind 270 35\" or "
                 "\"wind 270/35\" (at most 300 knots)";
        return false;
    }
    step.LastTick = step.FirstTick;
    step.Apply = [this, velocity = *wind](ScenarioTarget&, int64_t) {
        Wind = velocity;
        if (Flying)
            Flying->Plane.Wind = velocity;
    };
    return true;
}

// autopilot nav | autopilot heading <degrees>.
bool InsWorld::MakeAutopilot(const ScenarioArguments& arguments, ScenarioStep& step,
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
    step.Apply = [this, pilot](ScenarioTarget&, int64_t) {
        Pilot = pilot;
        if (Flying)
            Flying->Pilot = pilot;
    };
    return true;
}

// plan <file>: the plan is read when the scenario is, so that a plan that cannot be flown stops
// the run before anything is written; at the step's time it is loaded into waypoints 1-9 and the
// leg 1-2. A relative path is taken from the scenario file's folder.
bool InsWorld::MakePlan(const ScenarioArguments& arguments, ScenarioStep& step,
                        std::string& reason) {
    const std::filesystem::path given(arguments[0]);
    PlanRead read = ReadPlanFile(given.is_relative() && !step.Folder.empty()
                                     ? (std::filesystem::path(step.Folder) / given).string()
                                     : given.string());
    if (!read.Ok) {
        reason = "plan: " + read.Error;
        return false;
    }
    step.LastTick = step.FirstTick;
    step.Apply = [this, plan = std::move(read.Plan)](ScenarioTarget&, int64_t) {
        InsState* ins = nullptr;
        InsTransfer* transfer = nullptr;
        if (!SharedInsRecords(ins, transfer)) {
            std::fprintf(stderr,
                         "gaugebench: cannot open the shared INS records; no plan loaded\n");
            return;
        }
        LoadPlan(Loader, plan, *ins);
    };
    return true;
}

void InsWorld::Step(Bench& bench) {
    if (!Flying && Loader.State != DataEntryState::Following)
        return;
    InsState* ins = nullptr;
    InsTransfer* transfer = nullptr;
    if (!SharedInsRecords(ins, transfer)) {
        std::fprintf(stderr, "gaugebench: cannot open the shared INS records; the flight stops\n");
        Flying.reset();
        Loader = DataEntryUnit{};
        return;
    }
    if (Flying) {
        StepNavigatedFlight(*Flying, 1.0 / TicksPerSecond, *ins, *transfer);
        for (const SimulatorValue& variable : FlightVariables(Flying->Plane))
            bench.SetVariable(variable.Id, variable.Value);
    }
    // After the INS computer, which may just have sequenced the leg.
    StepDataEntryUnit(Loader, *ins);
}

bool InsWorld::Inspect(std::vector<InspectedValue>& values, std::string& unavailable) const {
    values.clear();
    std::vector<InsFieldValue> fields;
    if (!ReadInsFields(fields)) {
        unavailable = "NO SHARED INS RECORDS";
        return false;
    }
    if (Loader.State != DataEntryState::NoPlan)
        values.push_back({"DATA ENTRY UNIT", "PLAN", DataEntryStatus(Loader)});
    for (bool source : {true, false})
        for (const InsFieldValue& field : fields)
            if (field.NavigationSource == source)
                values.push_back({source ? "NAVIGATION SOURCE" : "CREW AND UNIT", field.Name,
                                  FormatInsValue(field.Value)});
    return true;
}

} // namespace bench
