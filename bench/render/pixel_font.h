// The bench's own pixel font: 3 x 5 capitals, digits and signs, for text the window draws over
// the frame (help, the INS side panel). Lower case is drawn as capitals.
#pragma once

#include "compose.h"

#include <cstdint>
#include <string>

namespace bench {

inline constexpr int GlyphWidth = 3;
inline constexpr int GlyphHeight = 5;
inline constexpr int GlyphAdvance = 4; // one column between characters
inline constexpr int LineAdvance = 7;  // two rows between lines

// Draws `text` with its top left at (x, y), each font pixel a square of `scale` frame pixels,
// clipped to the frame. Characters the font lacks are drawn as a small box.
void DrawText(Frame& frame, int x, int y, const std::string& text, uint32_t colour, int scale = 1);

// Width in frame pixels of `text` drawn at `scale`.
int TextWidth(const std::string& text, int scale = 1);

// Fills a rectangle, clipped to the frame; `alpha` 255 covers, lower values blend.
void FillRect(Frame& frame, int x, int y, int width, int height, uint32_t colour,
              uint8_t alpha = 255);

// A rectangle's outline, `thickness` pixels inside its edge.
void OutlineRect(Frame& frame, int x, int y, int width, int height, uint32_t colour,
                 int thickness = 1);

} // namespace bench
