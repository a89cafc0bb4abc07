// The scenario file reader: times, command words and arguments, checked against the commands
// the bench and its world offer.
#include "scenario.h"

#include "bench_limits.h"
#include "input_file.h"
#include "text_words.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace bench {

namespace {

constexpr double MaxSeconds = 86400.0 * 365;

// "<seconds>" (decimal) or "<ticks>t".
bool ParseTime(const std::string& word, int64_t& tick) {
    if (!word.empty() && word.back() == 't') {
        int64_t ticks = 0;
        if (!ParseInteger(word.substr(0, word.size() - 1), ticks) || ticks < 0 ||
            ticks > MaxSeconds * TicksPerSecond)
            return false;
        tick = ticks;
        return true;
    }
    double seconds = 0.0;
    if (!ParseReal(word, seconds) || !(seconds >= 0.0) || seconds > MaxSeconds)
        return false;
    tick = static_cast<int64_t>(std::ceil(seconds * TicksPerSecond - 1e-9));
    return true;
}

bool ParseStep(const std::vector<std::string>& words, const ScenarioCommandList& commands,
               const ScenarioGauges& gauges, ScenarioStep& step, std::string& reason) {
    if (words.size() < 2 || !ParseTime(words[0], step.FirstTick)) {
        reason = "expected: <seconds or ticks followed by t> <command> <arguments>";
        return false;
    }
    for (const ScenarioCommand& command : commands) {
        if (words[1] != command.Name)
            continue;
        const ScenarioArguments arguments(words.begin() + 2, words.end());
        const int count = static_cast<int>(arguments.size());
        if (command.ArgumentCount >= 0 ? count != command.ArgumentCount
                                       : count < -command.ArgumentCount) {
            reason = std::string("expected: <time> ") + command.Usage;
            return false;
        }
        if (command.MakeForGauges != nullptr)
            return command.MakeForGauges(arguments, gauges, step, reason);
        return command.Make(arguments, step, reason);
    }
    reason = "unknown command '" + words[1] + "'";
    return false;
}

} // namespace

bool MakeLineStep(const std::string& fromWord, const std::string& toWord,
                  const std::string& secondsWord, ScenarioStep& step,
                  std::function<void(ScenarioTarget& target, double value)> setter) {
    double from = 0.0, to = 0.0, seconds = 0.0;
    if (!ParseReal(fromWord, from) || !ParseReal(toWord, to) || !ParseReal(secondsWord, seconds) ||
        !std::isfinite(from) || !std::isfinite(to) || !(seconds > 0.0) || seconds > MaxSeconds)
        return false;
    const int64_t first = step.FirstTick;
    const int64_t ticks = std::max<int64_t>(1, std::llround(seconds * TicksPerSecond));
    step.LastTick = first + ticks;
    step.Apply = [from, to, first, ticks, setter](ScenarioTarget& target, int64_t tick) {
        const double fraction = static_cast<double>(tick - first) / static_cast<double>(ticks);
        setter(target, from + (to - from) * fraction);
    };
    return true;
}

bool ReadScenario(const std::string& text, const std::string& source,
                  const ScenarioCommandList& commands, const ScenarioGauges& gauges,
                  Scenario& scenario, std::string& error) {
    Scenario parsed;
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> words;
    const std::string folder = std::filesystem::path(source).parent_path().string();
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string reason;
        ScenarioStep step;
        step.Line = number;
        step.Folder = folder;
        if (!SplitWords(line, words))
            reason = "unclosed quote";
        else if (!words.empty() && ParseStep(words, commands, gauges, step, reason))
            parsed.Steps.push_back(std::move(step));
        if (!reason.empty()) {
            error = source + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    scenario = std::move(parsed);
    return true;
}

bool ReadScenarioFile(const std::string& path, const ScenarioCommandList& commands,
                      const ScenarioGauges& gauges, Scenario& scenario, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) {
        error = "cannot read scenario file " + path + ": " + error;
        return false;
    }
    return ReadScenario(text, path, commands, gauges, scenario, error);
}

} // namespace bench
