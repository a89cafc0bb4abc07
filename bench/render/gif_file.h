// Animated GIF output of a run: one frame every few ticks, each written as the rectangle that
// changed since the frame before, with its own palette.
#pragma once

#include "compose.h"

#include <memory>
#include <string>

namespace bench {

// A headless run adds a frame every GifTickStep ticks: 6 frames a simulated second.
inline constexpr int GifTickStep = 3;

class GifWriter {
  public:
    GifWriter();
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // False with `error` set when the file cannot be made or this build writes no GIF.
    bool Open(const std::string& path, int width, int height, std::string& error);
    // Adds a frame shown for `centiseconds`; a frame equal to the one before lengthens it.
    bool Add(const Frame& frame, int centiseconds, std::string& error);
    // Writes the last frame and closes the file.
    bool Close(std::string& error);

    struct State;

  private:
    std::unique_ptr<State> Open_;
};

// How long frame `index` (0, 1, ...) shows so that the frames keep 6 a second in whole
// centiseconds: 17, 17, 16, 17, 17, 16, ...
int GifFrameCentiseconds(int64_t index);

} // namespace bench
