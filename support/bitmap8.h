// An 8-bit palette picture in memory, and its BMP file form (bottom-up rows, padded to 4 bytes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct PaletteColour {
    uint8_t Red, Green, Blue;
};

struct Bitmap8 {
    int Width = 0;
    int Height = 0;
    std::array<PaletteColour, 256> Palette{};
    std::vector<uint8_t> Pixels; // row-major, top row first, Width * Height indices

    Bitmap8() = default;
    Bitmap8(int width, int height, uint8_t fill = 0);

    uint8_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
    // Writes are clipped to the picture, so drawing code may run past an edge.
    void Set(int x, int y, uint8_t index);
    void FillRect(int x, int y, int width, int height, uint8_t index);
};

// The bytes of a BMP file holding the picture: BITMAPFILEHEADER, BITMAPINFOHEADER (40 bytes),
// a 256-entry palette, rows bottom-up.
std::vector<uint8_t> EncodeBmp(const Bitmap8& picture);

// What DecodeBmp made of a file: true when it took it, else the reason it refused it.
struct BmpDecoding {
    const char* Refusal = nullptr; // one line, e.g. "not 8 bits per pixel"
    explicit operator bool() const { return Refusal == nullptr; }
};

// Parses the BMP form written by EncodeBmp (8 bits per pixel, uncompressed, either row order).
// On any malformed or unsupported input, leaves `picture` untouched and says why.
BmpDecoding DecodeBmp(const uint8_t* bytes, size_t size, Bitmap8& picture);
