// The Win32 window under wine on a virtual X server: its pixels, read back from the window,
// equal the bench's frame at the zoom; keys and a click posted to it key a waypoint that
// insprobe.exe reads in another process; the hand shows over a key; [ and ] set the time
// scale the title names; Escape closes it.
#include "bench.h"
#include "ins_world.h"
#include "shared_block.h"
#include "window_win32.h"

#include "ins_state.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Zoom = 2;

std::string RunCommand(std::string command) {
    for (char& c : command)
        if (c == '/')
            c = '\\';
    std::string output;
    FILE* pipe = _popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    _pclose(pipe);
    std::erase(output, '\r');
    return output;
}

// The window's client area as GDI holds it, one RGBA pixel per frame pixel (the middle of each
// zoomed pixel).
bench::Frame ReadWindow(HWND window, int width, int height) {
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width * Zoom;
    info.bmiHeader.biHeight = -height * Zoom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width * Zoom, height * Zoom, screen, 0, 0, SRCCOPY);
    GdiFlush();
    bench::Frame frame{width, height, {}};
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p =
                pixels[static_cast<size_t>(y * Zoom + 1) * width * Zoom + x * Zoom + 1];
            frame.Pixels.push_back(bench::PackRgba(static_cast<uint8_t>(p >> 16),
                                                   static_cast<uint8_t>(p >> 8),
                                                   static_cast<uint8_t>(p)));
        }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return frame;
}

LPARAM At(int x, int y) {
    return MAKELPARAM(x * Zoom + 1, y * Zoom + 1);
}

int CountDifferences(const bench::Frame& shown, const bench::Frame& frame) {
    int differences = 0;
    for (size_t i = 0; i < frame.Pixels.size() && i < shown.Pixels.size(); ++i)
        differences += shown.Pixels[i] != (frame.Pixels[i] | 0xFF000000u);
    return differences;
}

TEST(Win32Window, ShowsTheFrameAndKeysAWaypoint) {
    auto* ins = static_cast<InsState*>(
        MapSharedBlock(CreateSharedBlock(sizeof(InsState), InsStateBlockName)));
    auto* transfer = static_cast<InsTransfer*>(
        MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), InsTransferBlockName)));
    ASSERT_NE(ins, nullptr);
    ASSERT_NE(transfer, nullptr);
    *ins = InsState{};
    *transfer = InsTransfer{};

    // Up turns the WPT wheel to 1; N 4 9 3 0 from the keyboard, 5 by a click, Return inserts.
    const WPARAM keys[] = {VK_UP, 'N', '4', '9', '3', '0'};
    int shownDifferences = -1, helpDifferences = -1;
    bool handOverKey = false, arrowOverDisplay = false;
    std::string doubledTitle, restoredTitle;
    const auto titleOf = [](HWND window) {
        char title[64] = {};
        GetWindowTextA(window, title, sizeof title);
        return std::string(title);
    };
    const auto cursorIs = [](HWND window, LPCSTR cursor) {
        SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor() == LoadCursor(nullptr, cursor);
    };
    bench::Bench bench;
    const bench::Win32TickHook hook = [&](int64_t tick, void* handle) {
        const HWND window = static_cast<HWND>(handle);
        const bench::Frame& frame = bench.CurrentFrame();
        if (tick == 2)
            PostMessageA(window, WM_KEYDOWN, VK_OEM_6, 1); // ] doubles the time scale
        if (tick == 3) {
            doubledTitle = titleOf(window);
            PostMessageA(window, WM_KEYDOWN, VK_OEM_4, 1); // [ halves it again
        }
        if (tick == 4)
            restoredTitle = titleOf(window);
        if (tick == 6)
            shownDifferences =
                CountDifferences(ReadWindow(window, frame.Width, frame.Height), frame);
        const int64_t key = (tick - 8) / 2;
        if (tick >= 8 && tick % 2 == 0 && key < static_cast<int64_t>(std::size(keys)))
            PostMessageA(window, WM_KEYDOWN, keys[key], 1);
        if (tick == 22)
            PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, At(277, 185)); // key 5
        if (tick == 24)
            PostMessageA(window, WM_KEYDOWN, VK_RETURN, 1);
        if (tick == 26) {
            PostMessageA(window, WM_MOUSEMOVE, 0, At(277, 185));
            PostMessageA(window, WM_KEYDOWN, VK_F1, 1);
        }
        if (tick == 27) {
            handOverKey = cursorIs(window, IDC_HAND);
            PostMessageA(window, WM_MOUSEMOVE, 0, At(100, 30)); // the left display
        }
        if (tick == 28) {
            arrowOverDisplay = cursorIs(window, IDC_ARROW);
            helpDifferences =
                CountDifferences(ReadWindow(window, frame.Width, frame.Height), frame);
            PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 1);
        }
    };
    std::string error;
    ASSERT_TRUE(bench.AddModule(VELDRA_MODULE, 0, 0, 0, error)) << error;
    bench::RunOptions options;
    options.Seconds = 30; // a safety stop; Escape ends the session at tick 28
    options.Zoom = Zoom;
    std::ostringstream out, err;
    bench::InsWorld world;
    ASSERT_EQ(
        bench::RunWin32WindowWithHook(bench, bench::Scenario{}, &world, options, out, err, hook), 0)
        << err.str();
    EXPECT_EQ(bench.Tick(), 28) << "Escape did not close the window";
    EXPECT_EQ(shownDifferences, 0) << "the window's pixels differ from the frame";
    EXPECT_GT(helpDifferences, 1000) << "no help over the frame";
    EXPECT_TRUE(handOverKey);
    EXPECT_TRUE(arrowOverDisplay);
    EXPECT_EQ(doubledTitle, "gaugebench x2 (F1: keys)");
    EXPECT_EQ(restoredTitle, "gaugebench (F1: keys)");
    bench.Shutdown();

    const std::string values =
        RunCommand(std::string(INSPROBE) + " get WptIndex WptLat[1] WptNorth[1]");
    EXPECT_EQ(values, "1\n49.508333333333333\n1\n") << values;
}

} // namespace
