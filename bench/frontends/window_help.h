// The help that a window shows over the panel (F1): every controls file's keys and the window's
// own keys, in the bench's pixel font.
#pragma once

#include "bench.h"

#include <string>
#include <vector>

namespace bench {

// The help's lines: a heading, each gauge's controls and their keys, then `windowKeys`.
std::vector<std::string> WindowHelpLines(const Bench& bench,
                                         const std::vector<std::string>& windowKeys);

// Draws the lines in a dark box in the middle of `frame`'s part of `display`.
void DrawWindowHelp(Frame& display, const Frame& frame, const std::vector<std::string>& lines);

} // namespace bench
