// The glyphs of the bench's pixel font and the drawing of text and rectangles.
#include "pixel_font.h"

#include "picture.h"

#include <algorithm>
#include <cctype>

namespace bench {

namespace {

struct Glyph {
    char Character;
    const char* Rows[GlyphHeight]; // '#' set, anything else clear
};

// clang-format off
constexpr Glyph Glyphs[] = {
    {' ', {"...", "...", "...", "...", "..."}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'.', {"...", "...", "...", "...", ".#."}}, {',', {"...", "...", "...", ".#.", "#.."}},
    {':', {"...", ".#.", "...", ".#.", "..."}}, {';', {"...", ".#.", "...", ".#.", "#.."}},
    {'-', {"...", "...", "###", "...", "..."}}, {'+', {"...", ".#.", "###", ".#.", "..."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}}, {'(', {".#.", "#..", "#..", "#..", ".#."}},
    {')', {".#.", "..#", "..#", "..#", ".#."}}, {'[', {"##.", "#..", "#..", "#..", "##."}},
    {']', {".##", "..#", "..#", "..#", ".##"}}, {'=', {"...", "###", "...", "###", "..."}},
    {'<', {"..#", ".#.", "#..", ".#.", "..#"}}, {'>', {"#..", ".#.", "..#", ".#.", "#.."}},
    {'\'', {".#.", ".#.", "...", "...", "..."}}, {'"', {"#.#", "#.#", "...", "...", "..."}},
    {'_', {"...", "...", "...", "...", "###"}}, {'?', {"##.", "..#", ".#.", "...", ".#."}},
    {'!', {".#.", ".#.", ".#.", "...", ".#."}}, {'#', {"#.#", "###", "#.#", "###", "#.#"}},
    {'%', {"#.#", "..#", ".#.", "#..", "#.#"}}, {'*', {"...", "#.#", ".#.", "#.#", "..."}},
    {'|', {".#.", ".#.", ".#.", ".#.", ".#."}}, {'^', {".#.", "#.#", "...", "...", "..."}},
};
// clang-format on

constexpr Glyph Missing = {'\0', {"###", "#.#", "#.#", "#.#", "###"}};

const Glyph& GlyphFor(char c) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& glyph : Glyphs)
        if (glyph.Character == wanted)
            return glyph;
    return Missing;
}

uint8_t Mix(uint8_t under, uint8_t over, uint8_t alpha) {
    return static_cast<uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
}

} // namespace

void FillRect(Frame& frame, int x, int y, int width, int height, uint32_t colour, uint8_t alpha) {
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(frame.Width, x + width), bottom = std::min(frame.Height, y + height);
    for (int py = top; py < bottom; ++py)
        for (int px = left; px < right; ++px) {
            uint32_t& pixel = frame.Pixels[static_cast<size_t>(py) * frame.Width + px];
            pixel = alpha == 255 ? colour
                                 : PackRgba(Mix(Red(pixel), Red(colour), alpha),
                                            Mix(Green(pixel), Green(colour), alpha),
                                            Mix(Blue(pixel), Blue(colour), alpha));
        }
}

void OutlineRect(Frame& frame, int x, int y, int width, int height, uint32_t colour,
                 int thickness) {
    FillRect(frame, x, y, width, thickness, colour);
    FillRect(frame, x, y + height - thickness, width, thickness, colour);
    FillRect(frame, x, y, thickness, height, colour);
    FillRect(frame, x + width - thickness, y, thickness, height, colour);
}

void DrawText(Frame& frame, int x, int y, const std::string& text, uint32_t colour, int scale) {
    int penX = x;
    for (char c : text) {
        if (c == '\n') {
            penX = x;
            y += LineAdvance * scale;
            continue;
        }
        const Glyph& glyph = GlyphFor(c);
        for (int row = 0; row < GlyphHeight; ++row)
            for (int column = 0; column < GlyphWidth; ++column)
                if (glyph.Rows[row][column] == '#')
                    FillRect(frame, penX + column * scale, y + row * scale, scale, scale, colour);
        penX += GlyphAdvance * scale;
    }
}

int TextWidth(const std::string& text, int scale) {
    return text.empty() ? 0 : (static_cast<int>(text.size()) * GlyphAdvance - 1) * scale;
}

} // namespace bench
