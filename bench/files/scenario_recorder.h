// Writing what a person did in a front end as scenario lines, which a headless run replays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Scenario lines of presses, clicks and the quit, each at its tick.
class ScenarioRecorder {
  public:
    void Press(int64_t tick, const std::string& gauge, const std::string& control);
    void Click(int64_t tick, int x, int y);
    void Quit(int64_t tick);

    // Writes the lines under a header that says how to replay them, naming the scenario the
    // session also ran (if any). False when the file cannot be written.
    bool Write(const std::string& path, const std::string& scenarioPath) const;

  private:
    std::vector<std::string> Lines;
};

} // namespace bench
