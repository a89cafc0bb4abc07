// The messages between the bench and its page: frame updates out (binary), the page's clicks,
// pointer moves and keys in (short text lines, untrusted).
//
// A frame update, all numbers little-endian:
//     'F', u16 frame width, u16 frame height, u16 rectangle count,
//     count x (u16 left, u16 top, u16 width, u16 height),
//     one zlib stream of every rectangle's pixels in turn, row by row, 4 bytes a pixel (RGBA).
// Input from the page: "c X Y" a click, "m X Y" the pointer moved, "k NAME" a key (bench key
// names, controls_file.h), X and Y in frame pixels. Out to one page: "h1" or "h0", whether the
// pointer shows the hand.
#pragma once

#include "compose.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bench::web {

// The longest input line the page sends; anything longer is not read.
inline constexpr size_t MaxInputLength = 32;

// The update carrying the rectangles of `frame` (each inside the frame, at most 65535 of them).
std::vector<uint8_t> EncodeFrameUpdate(const Frame& frame, const std::vector<PixelRect>& rects);

// The whole frame as one rectangle.
std::vector<uint8_t> EncodeWholeFrame(const Frame& frame);

struct PageInput {
    enum class Kind { Click, Move, Key };
    Kind What = Kind::Click;
    int X = 0, Y = 0;
    std::string Key;
};

// Reads one input line. False for anything else: unknown kinds, numbers out of 0-65535, key
// names that are not letters, digits and '_' (up to 16), extra text.
bool ParsePageInput(std::string_view text, PageInput& input);

} // namespace bench::web
