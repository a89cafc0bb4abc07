// What the window draws over the panel's frame, in plain pixels: the help with every gauge's
// keys, and the side panel of the plugged world's values with recent changes marked.
#pragma once

#include "bench.h"
#include "world.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

inline constexpr int InspectWidth = 236; // the side panel, in frame pixels

// The help's lines: each gauge's controls with their keys, then the window's own keys.
std::vector<std::string> HelpLines(const Bench& bench, double timeScale);

// A window's title: the program, the time scale whenever it is not real time, the help's key.
std::string WindowTitle(double timeScale);

// The help lines in a dark box over the middle of the panel's frame.
void DrawHelp(Frame& display, const Frame& frame, const std::vector<std::string>& lines);

// The side panel: the world's values in two columns, each group under its heading; a value
// that changed in the last second is marked.
class Inspector {
  public:
    explicit Inspector(const World* world) : Source(world) {}

    // The height the side panel needs, in frame pixels.
    int Height() const;
    // Draws the panel with its left edge at `left`, as of `tick`.
    void Draw(Frame& display, int left, int64_t tick);

  private:
    const World* Source;
    std::map<std::string, std::string> LastValues;
    std::map<std::string, int64_t> ChangedAt;
};

} // namespace bench
