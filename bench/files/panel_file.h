// The panel file, the simulator's panel.cfg: its [WindowNN] sections laid out side by side in one
// frame, and the gauges on them.
#pragma once

#include "bitmap8.h"
#include "text_words.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

struct PanelGauge {
    std::string ModulePath; // the module file (set by ResolvePanelModules for a panel.cfg)
    int X = 0;              // frame pixels
    int Y = 0;
    int Width = 0;         // 0: the gauge's picture's own width
    int Height = 0;        // 0: the drawn width's share of the picture's height
    std::string GaugeName; // the gauge in the module; empty: its first
    int Line = 0;
    std::string Key;    // "gauge00" as written
    std::string Module; // "VELDRA" as written
    int Window = 0;     // index into PanelDescription::Windows
};

// A shown window: its place and size in the frame, its colour and its background picture.
struct PanelWindow {
    std::string Name; // "Window00" as written
    int Line = 0;     // its section's line
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    uint8_t Background[3] = {0, 0, 0};
    std::string PictureFile; // background=, a file of the Panel folder; empty: none
    int PictureLine = 0;
    std::shared_ptr<const Bitmap8> Picture; // read by LoadWindowPictures
};

// A key (or, with Key empty, a whole section) that the bench reads past.
struct UnusedKey {
    int Line = 0;
    std::string Section;
    std::string Key;
};

struct PanelDescription {
    std::string Source; // the file's name for messages ("panel.cfg"); empty: none
    int Width = 0;      // 0: the frame fits the gauges
    int Height = 0;
    uint8_t Background[3] = {0, 0, 0}; // the frame beside and below shorter windows
    std::vector<PanelWindow> Windows;  // shown, left to right
    std::vector<PanelGauge> Gauges;    // of the shown windows, in file order
    std::vector<UnusedKey> Unused;     // each key once, in file order
};

// Parses panel.cfg text. Windows with visible=0 are left out unless no window is visible; the
// shown ones stand left to right from the frame's top left corner. Module paths are left empty
// (ResolvePanelModules finds them). On failure sets `error` to "<source>:<line>: <reason>" and
// leaves `panel` as it was.
bool ParsePanel(const std::string& text, const std::string& source, PanelDescription& panel,
                std::string& error);

// The line --verbose prints for a key the bench reads past.
std::string DescribeUnusedKey(const std::string& source, const UnusedKey& unused);

} // namespace bench
