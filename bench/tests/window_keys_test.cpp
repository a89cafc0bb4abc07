// The window under a virtual X server, driven through SDL's event queue: keys of VELDRA.controls
// key a waypoint and a leg that insprobe reads in another process, a click is outlined and
// recorded by control name, the pointer over a key is the hand, and the recorded session
// replayed headless ends on the same frame and the same INS records.
#include "bench.h"
#include "byte_order.h"
#include "ins_world.h"
#include "png_file.h"
#include "sdl_events.h"
#include "shared_block.h"
#include "window_sdl.h"

#include "ins_state.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr int Zoom = 2;

struct Blocks {
    InsState* Ins = nullptr;
    InsTransfer* Transfer = nullptr;
};

Blocks OpenBlocks() {
    return {static_cast<InsState*>(
                MapSharedBlock(CreateSharedBlock(sizeof(InsState), InsStateBlockName))),
            static_cast<InsTransfer*>(
                MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), InsTransferBlockName)))};
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x * Zoom;
        event.motion.y = y * Zoom;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.clicks = 1;
        event.button.x = x * Zoom + 1;
        event.button.y = y * Zoom + 1;
    }
    SDL_PushEvent(&event);
}

std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    pclose(pipe);
    return output;
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The window shows the frame with its marks: the side panel beside it, help over it, and the
// clicked HOLD area outlined; the frame itself keeps what the gauge drew.
void ExpectWindowMarks(const bench::Frame& frame, const bench::Frame& help,
                       const bench::Frame& click) {
    ASSERT_GT(click.Width, frame.Width); // the INS side panel
    ASSERT_GE(click.Height, frame.Height);
    ASSERT_EQ(help.Width, click.Width);
    const auto at = [](const bench::Frame& f, int x, int y) { return f.At(x, y); };
    const uint32_t outline = bench::PackRgba(255, 214, 64);
    EXPECT_EQ(at(click, 200, 260), outline); // HOLD's area: x 200-249, y 250-294
    EXPECT_EQ(at(click, 249, 260), outline);
    EXPECT_NE(at(frame, 200, 260), outline);
    int helpPixels = 0;
    for (int y = 0; y < frame.Height; ++y)
        for (int x = 0; x < frame.Width; ++x)
            helpPixels += at(help, x, y) != at(click, x, y);
    EXPECT_GT(helpPixels, 1000) << "no help over the frame";
    bench::WritePng("window-keys-test/help-shown.png", help); // to look at
}

TEST(WindowKeys, KeysAWaypointAndALegRecordedAndReplayed) {
    const std::string folder = std::filesystem::absolute("window-keys-test").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Blocks blocks = OpenBlocks();
    ASSERT_NE(blocks.Ins, nullptr);
    ASSERT_NE(blocks.Transfer, nullptr);
    *blocks.Ins = InsState{};
    *blocks.Transfer = InsTransfer{};

    // Up turns the WPT wheel to 1; N 4 9 3 0 5 Return keys N 49 30.5; T 1 2 KP_Enter the leg.
    const SDL_Keycode keys[] = {SDLK_UP, SDLK_n,      SDLK_4, SDLK_9, SDLK_3,    SDLK_0,
                                SDLK_5,  SDLK_RETURN, SDLK_t, SDLK_1, SDLK_KP_2, SDLK_KP_ENTER};
    std::map<std::string, bool> seen;
    bench::Frame helpShown, clickShown;
    const bench::WindowTickHook hook = [&](int64_t tick, const bench::WindowView& view) {
        const int64_t key = (tick - 2) / 2;
        if (tick >= 2 && tick % 2 == 0 && key < static_cast<int64_t>(std::size(keys)))
            PushKey(keys[key]);
        if (tick == 26)
            PushKey(SDLK_F1);
        if (tick == 27) {
            helpShown = view.ShownFrame();
            PushKey(SDLK_F1);
        }
        if (tick == 28)
            PushMouse(SDL_MOUSEBUTTONDOWN, 225, 272); // HOLD
        if (tick == 29)
            clickShown = view.ShownFrame();
        if (tick == 30)
            PushMouse(SDL_MOUSEMOTION, 277, 185); // key 5
        if (tick == 31) {
            seen["hand over key 5"] = view.ShowsHandCursor();
            PushMouse(SDL_MOUSEMOTION, 100, 30); // the left display: no control
        }
        if (tick == 32)
            seen["arrow over the display"] = !view.ShowsHandCursor();
        if (tick == 34)
            PushKey(SDLK_ESCAPE);
    };

    const std::string recording = folder + "/session.scenario";
    const std::string windowPng = folder + "/window.png";
    InsState afterWindow{};
    {
        bench::Bench bench;
        std::string error;
        ASSERT_TRUE(bench.AddModule(VELDRA_MODULE, 0, 0, 0, error)) << error;
        bench::RunOptions options;
        options.Seconds = 30; // a safety stop; Escape ends the session at tick 34
        options.Zoom = Zoom;
        options.RecordPath = recording;
        options.PngPath = windowPng;
        options.Inspect = true;
        std::ostringstream out, err;
        bench::InsWorld world;
        const int code =
            bench::RunWindowWithHook(bench, bench::Scenario{}, &world, options, out, err, hook);
        ASSERT_EQ(code, 0) << err.str();
        EXPECT_EQ(bench.Tick(), 34);
        ExpectWindowMarks(bench.CurrentFrame(), helpShown, clickShown);
        afterWindow = *blocks.Ins;
        bench.Shutdown();
    }
    EXPECT_TRUE(seen["hand over key 5"]);
    EXPECT_TRUE(seen["arrow over the display"]);

    // Another process reads what the keys entered.
    const std::string values =
        RunCommand(std::string(INSPROBE) + " get WptIndex 'WptLat[1]' 'WptNorth[1]' FromWpt ToWpt "
                                           "HoldActive InsertActive");
    EXPECT_EQ(values, "1\n49.508333333333333\n1\n1\n2\n1\n0\n");

    // Presses by control name, the mouse click on HOLD among them, and the quit.
    const std::string recorded = ReadText(recording);
    for (const char* line : {"\n2t press VELDRA WPT+\n", "\n4t press VELDRA N\n",
                             "\n16t press VELDRA INSERT\n", "\n18t press VELDRA TKCHG\n",
                             "\n22t press VELDRA 2\n", "\n28t press VELDRA HOLD\n", "\n34t quit\n"})
        EXPECT_NE(recorded.find(line), std::string::npos) << line << "\n" << recorded;

    // Replayed headless from the same start: the same final frame and the same records.
    *blocks.Ins = InsState{};
    *blocks.Transfer = InsTransfer{};
    const std::string replayPng = folder + "/replay.png";
    const std::string replay =
        RunCommand(std::string(GAUGEBENCH) + " --headless --gauge " + VELDRA_MODULE +
                   " --scenario " + recording + " --seconds 60 --png " + replayPng + " 2>&1");
    bench::Frame windowFrame, replayFrame;
    ASSERT_TRUE(bench::ReadPng(windowPng, windowFrame));
    ASSERT_TRUE(bench::ReadPng(replayPng, replayFrame)) << replay;
    EXPECT_TRUE(windowFrame.Width == replayFrame.Width &&
                windowFrame.Height == replayFrame.Height &&
                windowFrame.Pixels == replayFrame.Pixels)
        << "the replay's last frame differs from the window's";
    EXPECT_EQ(BytesOf(*blocks.Ins), BytesOf(afterWindow));
}

} // namespace
