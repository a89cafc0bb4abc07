// Fuzz target of the scenario file: any text is parsed into steps or refused with one line; a
// refusal leaves the caller's scenario as it was. "press" knows VELDRA's controls (gauge 1,
// from module/VELDRA.controls) and a gauge without a controls file (gauge 2, Ball).
#include "bench_commands.h"
#include "controls_file.h"
#include "fuzz_checks.h"
#include "ins_world.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* Target = "scenario_fuzz";
constexpr const char* Source = "fuzz.scenario";
// A scenario reaches at most a year; a step of "press" adds its spacing per control.
constexpr int64_t MaxTick = int64_t{86400} * 365 * 20 + 1;

void Check(bool condition, const char* what) {
    bench_fuzz::Check(condition, Target, what);
}

bench::ScenarioGauges LoadGauges() {
    std::shared_ptr<const bench::ControlSet> veldra;
    std::string error;
    if (!bench::LoadControlsFile(VELDRA_CONTROLS, veldra, error)) {
        std::fprintf(stderr, "%s: %s\n", Target, error.c_str());
        std::abort();
    }
    return {{"VELDRA", veldra}, {"Ball", nullptr}};
}

void CheckSteps(const bench::Scenario& scenario, size_t lines) {
    for (const bench::ScenarioStep& step : scenario.Steps) {
        Check(step.FirstTick >= 0 && step.FirstTick <= MaxTick, "a step's first tick out of range");
        Check(step.LastTick >= step.FirstTick, "a step that ends before it starts");
        Check(step.LastTick - step.FirstTick <=
                  MaxTick + int64_t{bench::PressSpacingTicks} * static_cast<int64_t>(lines),
              "a step that runs longer than its file can say");
        Check(step.Line >= 1 && static_cast<size_t>(step.Line) <= lines, "a step without its line");
        Check(static_cast<bool>(step.Apply), "a step that does nothing");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bench::ScenarioGauges gauges = LoadGauges();
    static const bench::InsWorld world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    bench::Scenario scenario;
    scenario.Steps.resize(1); // a refusal must leave it so
    std::string error;
    if (bench::ParseScenario(text, Source, scenario, error, gauges, &world)) {
        CheckSteps(scenario, size + 1);
    } else {
        bench_fuzz::CheckErrorLine(error, Source, Target);
        Check(scenario.Steps.size() == 1 && scenario.Steps[0].Line == 0,
              "a refusal changed the scenario");
    }
    return 0;
}
