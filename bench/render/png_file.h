// PNG files of bench frames: written for --png and --frames, read back by tests.
#pragma once

#include "compose.h"

#include <string>

namespace bench {

// How hard the writer compresses: zlib's level (1 fast to 9 small) and the row filter (0 to 4),
// or -1 to try every filter on every row and keep the smallest. The pixels are the same.
struct PngEffort {
    int Level = 1;
    int Filter = 0; // none: bench frames are long runs of one colour, which zlib finds as they are
};

bool WritePng(const std::string& path, const Frame& frame, PngEffort effort = {});
bool ReadPng(const std::string& path, Frame& frame);

} // namespace bench
