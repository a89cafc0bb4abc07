// The demo flight on the default panel: at every tick the frame composed from the damaged
// rectangles equals a full redraw of the same tick, pixel for pixel.
#include "bench.h"
#include "bench_commands.h"
#include "bitmap8.h"
#include "ins_world.h"
#include "sim_folder.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// Flies the demo scenario on the panel.cfg at `path` (modules from the build folder, which is
// the simulator folder) and compares, at every tick, the frame composed from the damaged
// rectangles with a full redraw of the same tick.
void FlyComparingEveryTick(const std::string& path, int64_t seconds) {
    Bench gauges;
    std::string error;
    PanelDescription panel;
    ASSERT_TRUE(ReadPanelConfig(path, path, ".", panel, error)) << error;
    ASSERT_TRUE(gauges.LoadPanel(panel, error)) << error;
    Scenario scenario;
    InsWorld world;
    ASSERT_TRUE(LoadScenarioFile(DEMO_SCENARIO, scenario, error, GaugesOf(gauges), &world))
        << error;
    ScenarioTarget target = DirectTarget(gauges, &world);

    const int64_t ticks = seconds * TicksPerSecond;
    Frame full;
    std::vector<PixelRect> damage;
    int64_t partialTicks = 0;
    for (int64_t tick = 0; tick < ticks; ++tick) {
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
    EXPECT_GT(partialTicks, ticks * 9 / 10);
}

// Ten simulated minutes on the example aircraft: the route keyed, AUTO engaged, legs flown.
TEST(DamagedRectangles, EveryTickOfTheDemoFlightEqualsAFullRedraw) {
    std::string path, error;
    ASSERT_TRUE(FindAircraftPanel(".", DefaultAircraft, path, error)) << error;
    FlyComparingEveryTick(path, 600);
}

// Two windows, the first with a background picture stretched under two gauges: what a changed
// gauge uncovers is the picture again, never the frame's colour.
TEST(DamagedRectangles, WindowPicturesShowThroughWhatIsRedrawn) {
    const std::filesystem::path folder = "test-folders/bench_damage_flight_windows";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Bitmap8 picture(4, 4);
    picture.Palette[1] = {90, 60, 30};
    picture.Palette[2] = {30, 90, 60};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.Set(x, y, static_cast<uint8_t>(1 + (x + y) % 2));
    ASSERT_TRUE(WriteFile((folder / "stripes.bmp").string(), EncodeBmp(picture)));
    const std::string panel = "[Window00]\nsize_mm=150,120\nbackground=stripes.bmp\n"
                              "gauge00=skytape!skytape, 30, 6, 90\n"
                              "gauge01=Ball!Plumbline, 50, 60, 50\n"
                              "[Window01]\nsize_mm=417,392\nBACKGROUND_COLOR=40,20,10\n"
                              "gauge00=VELDRA!VELDRA, 8, 68, 401\n";
    const std::string path = (folder / "panel.cfg").string();
    ASSERT_TRUE(WriteFile(path, std::vector<uint8_t>(panel.begin(), panel.end())));
    FlyComparingEveryTick(path, 120);
}

} // namespace
