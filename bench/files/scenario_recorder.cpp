// Scenario lines of a session in a window, in the form the scenario reader takes.
#include "scenario_recorder.h"

#include <fstream>

namespace bench {

namespace {

std::string Time(int64_t tick) {
    return std::to_string(tick) + "t";
}

std::string Quoted(const std::string& word) {
    return word.find_first_of(" \t#") == std::string::npos ? word : "\"" + word + "\"";
}

} // namespace

void ScenarioRecorder::Press(int64_t tick, const std::string& gauge, const std::string& control) {
    Lines.push_back(Time(tick) + " press " + Quoted(gauge) + " " + control);
}

void ScenarioRecorder::Click(int64_t tick, int x, int y) {
    Lines.push_back(Time(tick) + " click " + std::to_string(x) + " " + std::to_string(y));
}

void ScenarioRecorder::Quit(int64_t tick) {
    Lines.push_back(Time(tick) + " quit");
}

bool ScenarioRecorder::Write(const std::string& path, const std::string& scenarioPath) const {
    std::ofstream file(path, std::ios::binary);
    file << "# Recorded by gaugebench in a window: presses by control name, clicks by panel\n"
            "# pixel, at their ticks. Replay: gaugebench --headless --scenario <this file>\n";
    if (!scenarioPath.empty())
        file << "# The session also ran the scenario " << scenarioPath << "\n";
    for (const std::string& line : Lines)
        file << line << "\n";
    return static_cast<bool>(file);
}

} // namespace bench
