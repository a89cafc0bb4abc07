// The INS world's aircraft from a simulator: the "source" command, the step that navigates on
// what the simulator sends and the side panel's lines about it.
#include "ins_world.h"

#include "bench.h"
#include "ins_source.h"
#include "source_factory.h"
#include "sourced_navigation.h"

#include <charconv>
#include <string>

namespace bench {

// A simulator source and the INS computer stepped on it.
struct SimulatorLink {
    std::shared_ptr<AircraftSource> Source;
    SourcedNavigation Navigation;
};

namespace {

constexpr const char* SourceUsage =
    "source needs \"own\", \"flightgear [port N] [listen ADDR] [couple]\" or \"fsuipc [couple]\"";

bool ReadPort(const std::string& word, uint16_t& port) {
    unsigned value = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (fault != std::errc{} || end != word.data() + word.size() || value < 1 || value > 65534)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}

// Reads the words after the kind: "port N", "listen ADDR" (flightgear only) and "couple".
bool ReadSourceWords(const ScenarioArguments& words, SourceOptions& options, bool& couple,
                     std::string& reason) {
    const bool flightgear = options.Kind == "flightgear";
    for (size_t at = 1; at < words.size(); ++at) {
        const std::string& word = words[at];
        const bool hasValue = at + 1 < words.size();
        if (word == "couple") {
            couple = true;
        } else if (flightgear && word == "port" && hasValue) {
            if (!ReadPort(words[++at], options.Port)) {
                reason = "source flightgear: the port is a whole number from 1 to 65534 (the "
                         "coupling goes to the next one), not \"" +
                         words[at] + "\"";
                return false;
            }
        } else if (flightgear && word == "listen" && hasValue) {
            options.Listen = words[++at];
        } else {
            reason = std::string(SourceUsage) + "; \"" + word + "\" is none of these";
            return false;
        }
    }
    return true;
}

// The source that `words` name, opened now so that one that cannot be had is refused with the
// factory's reason; nothing (and no reason) for our own aircraft.
bool OpenSource(const ScenarioArguments& words, std::shared_ptr<AircraftSource>& source,
                bool& couple, std::string& reason) {
    if (words.empty()) {
        reason = SourceUsage;
        return false;
    }
    SourceOptions options;
    options.Kind = words[0];
    couple = false;
    source.reset();
    if (options.Kind == "own") {
        if (words.size() == 1)
            return true;
        reason = "source own takes nothing more: the aircraft, wind and autopilot commands fly it";
        return false;
    }
    if (options.Kind != "flightgear" && options.Kind != "fsuipc") {
        reason = std::string(SourceUsage) + "; there is no source \"" + options.Kind + "\"";
        return false;
    }
    if (!ReadSourceWords(words, options, couple, reason))
        return false;
    std::string error;
    source = MakeAircraftSource(options, error);
    if (!source)
        reason = "source " + options.Kind + ": " + error;
    return source != nullptr;
}

// The link to `source`, or none for our own aircraft.
std::shared_ptr<SimulatorLink> LinkTo(const std::shared_ptr<AircraftSource>& source, bool couple) {
    if (!source)
        return nullptr;
    auto link = std::make_shared<SimulatorLink>();
    link->Source = source;
    link->Navigation.Couple = couple;
    return link;
}

std::string HealthLine(const SimulatorLink& link) {
    std::string text = HealthText(link.Navigation.Reading.Health);
    if (link.Navigation.Coupled)
        text += " COUPLED";
    return text;
}

} // namespace

bool InsWorld::UseSource(const ScenarioArguments& words, std::string& reason) {
    std::shared_ptr<AircraftSource> source;
    bool couple = false;
    if (!OpenSource(words, source, couple, reason))
        return false;
    Simulator = LinkTo(source, couple);
    return true;
}

// source own | source flightgear [port N] [listen ADDR] [couple] | source fsuipc [couple]. The
// simulator's end is opened when the scenario is read, so that a port in use or a platform
// without the interface stops the run with the reason; from the step's time on the aircraft is
// the simulator's until "source own" gives it back to our own flight.
bool InsWorld::MakeSource(const ScenarioArguments& arguments, ScenarioStep& step,
                          std::string& reason) {
    std::shared_ptr<AircraftSource> source;
    bool couple = false;
    if (!OpenSource(arguments, source, couple, reason))
        return false;
    step.LastTick = step.FirstTick;
    step.Apply = [this, source, couple](ScenarioTarget&, int64_t) {
        Simulator = LinkTo(source, couple);
    };
    return true;
}

// The INS computer on the simulator's aircraft; the gauges' variables follow its last good
// state and stand while it is silent.
void InsWorld::StepSimulator(Bench& bench, InsState& ins, InsTransfer& transfer) {
    SourcedNavigation& navigation = Simulator->Navigation;
    StepSourcedNavigation(navigation, *Simulator->Source, 1.0 / TicksPerSecond, ins, transfer);
    if (!navigation.Reading.HasState)
        return;
    for (const SimulatorValue& variable : SourceVariables(navigation.Reading.State))
        bench.SetVariable(variable.Id, variable.Value);
}

void InsWorld::InspectSource(std::vector<InspectedValue>& values) const {
    if (!Simulator)
        return;
    constexpr const char* Group = "AIRCRAFT SOURCE";
    values.push_back({Group, "SOURCE", Simulator->Source->Describe()});
    values.push_back({Group, "HEALTH", HealthLine(*Simulator)});
    // Lines or replies thrown away as garbage.
    values.push_back({Group, "REFUSED", std::to_string(Simulator->Source->Counters().Rejected)});
}

} // namespace bench
