// The window's time scale under a virtual X server: --time-scale sets it, [ and ] halve and
// double it within 0.25 and 64, and a bounded run ends on its tick whatever the scale.
#include "bench.h"
#include "sdl_events.h"
#include "window_sdl.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

void PushKeys(SDL_Keycode key, int count) {
    for (int i = 0; i < count; ++i)
        PushKey(key);
}

TEST(WindowTimeScale, KeysHalveAndDoubleWithinTheRangeAndTheRunEndsOnItsTick) {
    std::map<int64_t, double> scaleAt;
    const bench::WindowTickHook hook = [&](int64_t tick, const bench::WindowView& view) {
        scaleAt[tick] = view.TimeScale();
        if (tick == 2)
            PushKey(SDLK_RIGHTBRACKET); // 2 -> 4
        if (tick == 10)
            PushKeys(SDLK_RIGHTBRACKET, 5); // 4 -> 64, and no further
        if (tick == 40)
            PushKeys(SDLK_LEFTBRACKET, 4); // 64 -> 4
        if (tick == 48)
            PushKeys(SDLK_LEFTBRACKET, 6); // 4 -> 0.25, and no further
    };
    bench::Bench bench;
    std::string error;
    ASSERT_TRUE(bench.AddModule(BENCH_PROBE, 0, 0, 0, error)) << error;
    bench::RunOptions options;
    options.Seconds = 3; // 54 ticks
    options.TimeScale = 2;
    std::ostringstream out, err;
    ASSERT_EQ(bench::RunWindowWithHook(bench, bench::Scenario{}, nullptr, options, out, err, hook),
              0)
        << err.str();
    EXPECT_EQ(bench.Tick(), 54);
    // A key pressed before a tick's hook is handled in that tick; the hook sees it on the next.
    EXPECT_EQ(scaleAt[0], 2.0);
    EXPECT_EQ(scaleAt[5], 4.0);
    EXPECT_EQ(scaleAt[20], 64.0);
    EXPECT_EQ(scaleAt[45], 4.0);
    EXPECT_EQ(scaleAt[53], 0.25);
    bench.Shutdown();
}

} // namespace
