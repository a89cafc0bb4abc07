// Fuzz target of panel.cfg: any text is parsed into a panel the bench can show or refused with
// one line; a refusal leaves the caller's panel as it was.
#include "bench_limits.h"
#include "fuzz_checks.h"
#include "panel_file.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* Target = "panel_file_fuzz";
constexpr const char* Source = "panel.cfg";

void Check(bool condition, const char* what) {
    bench_fuzz::Check(condition, Target, what);
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}

// The windows stand side by side from the frame's left edge and fill its width.
void CheckWindows(const bench::PanelDescription& panel) {
    Check(!panel.Windows.empty(), "a panel without a window");
    int left = 0;
    for (const bench::PanelWindow& window : panel.Windows) {
        Check(window.X == left && window.Y == 0, "a window out of its place");
        Check(Within(window.Width, 1, bench::MaxFrameSide) &&
                  Within(window.Height, 1, panel.Height),
              "a window side out of range");
        Check(window.PictureFile.empty() || PlainName(window.PictureFile),
              "a background picture outside the Panel folder");
        left += window.Width;
    }
    Check(panel.Width == left && Within(panel.Width, 1, bench::MaxFrameSide) &&
              Within(panel.Height, 1, bench::MaxFrameSide),
          "a frame that does not fit its windows");
}

void CheckGauges(const bench::PanelDescription& panel) {
    Check(!panel.Gauges.empty() && panel.Gauges.size() <= bench::MaxGauges,
          "a gauge count out of range");
    for (const bench::PanelGauge& gauge : panel.Gauges) {
        Check(Within(gauge.Window, 0, static_cast<int>(panel.Windows.size()) - 1),
              "a gauge without its window");
        if (!Within(gauge.Window, 0, static_cast<int>(panel.Windows.size()) - 1))
            continue;
        const bench::PanelWindow& window = panel.Windows[static_cast<size_t>(gauge.Window)];
        Check(gauge.X >= window.X && gauge.Y >= window.Y && gauge.X < window.X + window.Width &&
                  gauge.Y < window.Y + window.Height,
              "a gauge outside its window");
        Check(Within(gauge.Width, 0, bench::MaxFrameSide) &&
                  Within(gauge.Height, 0, bench::MaxFrameSide) &&
                  gauge.X + gauge.Width <= window.X + window.Width &&
                  gauge.Y + gauge.Height <= window.Y + window.Height,
              "a gauge size reaching outside its window");
        Check(gauge.Line >= 1, "a gauge without its line");
        Check(PlainName(gauge.Module), "a module name that leaves the Gauges folder");
        Check(gauge.ModulePath.empty(), "a module path set before the lookup");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bench::PanelDescription panel;
    panel.Width = -1; // a refusal must leave it so
    std::string error;
    if (bench::ParsePanel(text, Source, panel, error)) {
        CheckWindows(panel);
        CheckGauges(panel);
        Check(panel.Source == Source, "a panel without its source");
    } else {
        bench_fuzz::CheckErrorLine(error, Source, Target);
        for (char c : error)
            Check(static_cast<unsigned char>(c) >= 0x20, "a control character in a refusal");
        Check(panel.Width == -1 && panel.Gauges.empty() && panel.Windows.empty(),
              "a refusal changed the panel");
    }
    return 0;
}
