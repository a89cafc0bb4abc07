// Fuzz target of the panel file: any text is parsed into a panel the bench can show or refused
// with one line; a refusal leaves the caller's panel as it was.
#include "bench.h"
#include "fuzz_checks.h"
#include "panel_file.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* Target = "panel_file_fuzz";
constexpr const char* Source = "fuzz.panel";
constexpr const char* BaseFolder = "panels";

void Check(bool condition, const char* what) {
    bench_fuzz::Check(condition, Target, what);
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

void CheckPanel(const bench::PanelDescription& panel) {
    Check(panel.Width == 0 ? panel.Height == 0 : panel.Height != 0, "a window with one side only");
    Check(Within(panel.Width, 0, bench::MaxFrameSide) &&
              Within(panel.Height, 0, bench::MaxFrameSide),
          "a window side out of range");
    Check(!panel.Gauges.empty() && panel.Gauges.size() <= bench::MaxGauges,
          "a gauge count out of range");
    for (const bench::PanelGauge& gauge : panel.Gauges) {
        Check(Within(gauge.X, -bench::MaxFrameSide, bench::MaxFrameSide) &&
                  Within(gauge.Y, -bench::MaxFrameSide, bench::MaxFrameSide),
              "a gauge placed out of range");
        Check(Within(gauge.Width, 0, bench::MaxFrameSide), "a gauge width out of range");
        Check(gauge.Line >= 1, "a gauge without its line");
        Check(!gauge.ModulePath.empty(), "a gauge without a module path");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bench::PanelDescription panel;
    panel.Width = -1; // a refusal must leave it so
    std::string error;
    if (bench::ParsePanel(text, Source, BaseFolder, panel, error)) {
        CheckPanel(panel);
    } else {
        bench_fuzz::CheckErrorLine(error, Source, Target);
        Check(panel.Width == -1 && panel.Gauges.empty(), "a refusal changed the panel");
    }
    return 0;
}
