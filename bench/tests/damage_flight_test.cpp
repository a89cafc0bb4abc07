// The demo flight on the default panel: at every tick the frame composed from the damaged
// rectangles equals a full redraw of the same tick, pixel for pixel.
#include "bench.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace bench;

// The first pixel where two frames differ, for the failure message.
std::string FirstDifference(const Frame& a, const Frame& b) {
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x)
            if (a.At(x, y) != b.At(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return "none";
}

ScenarioGauges GaugesOf(const Bench& gauges) {
    ScenarioGauges described;
    for (int number = 1; number <= gauges.GaugeCount(); ++number) {
        // The bench keeps the controls alive for as long as the test runs.
        const std::shared_ptr<const ControlSet> controls(std::shared_ptr<void>{},
                                                         gauges.Controls(number));
        described.push_back({gauges.GaugeName(number), controls});
    }
    return described;
}

TEST(DamagedRectangles, EveryTickOfTheDemoFlightEqualsAFullRedraw) {
    Bench gauges;
    std::string error;
    PanelDescription panel;
    ASSERT_TRUE(ParsePanel(DefaultPanelText, "default panel", "gauges", panel, error)) << error;
    ASSERT_TRUE(gauges.LoadPanel(panel, error)) << error;
    Scenario scenario;
    ASSERT_TRUE(LoadScenarioFile(DEMO_SCENARIO, scenario, error, GaugesOf(gauges))) << error;
    ScenarioTarget target{gauges, [&gauges](int x, int y) { gauges.ClickPanel(x, y); },
                          [&gauges](int gauge, const Control& control) {
                              gauges.ClickGauge(gauge, control.X, control.Y);
                          }};

    // Ten simulated minutes: the route keyed, AUTO engaged, the first legs flown.
    constexpr int64_t Ticks = 600 * TicksPerSecond;
    Frame full;
    std::vector<PixelRect> damage;
    int64_t partialTicks = 0;
    for (int64_t tick = 0; tick < Ticks; ++tick) {
        ApplyScenario(scenario, target, tick);
        ASSERT_TRUE(gauges.RunTicks(1, error)) << error;
        const Frame& composed = gauges.CurrentFrame();
        // A colour no picture has, so that a pixel the full redraw leaves out shows.
        full = composed;
        std::fill(full.Pixels.begin(), full.Pixels.end(), PackRgba(1, 2, 3, 4));
        gauges.RedrawInto(full);
        ASSERT_EQ(composed.Pixels, full.Pixels)
            << "tick " << tick << ", first at " << FirstDifference(composed, full);
        damage.clear();
        partialTicks += gauges.TakeDamage(damage) ? 0 : 1;
    }
    // Nearly every tick took the damaged-rectangle path, so the comparison tested it.
    EXPECT_GT(partialTicks, Ticks * 9 / 10);
}

} // namespace
