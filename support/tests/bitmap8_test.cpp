// The 8-bit BMP reader and writer: a picture survives the round trip, and every refusal leaves
// the caller's picture untouched and names its reason.
#include "bitmap8.h"
#include "byte_order.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

Bitmap8 SmallPicture() {
    Bitmap8 picture(3, 2, 1);
    picture.Set(2, 0, 7);
    picture.Palette[7] = {10, 20, 30};
    return picture;
}

TEST(Bitmap8, RoundTripKeepsPixelsAndPalette) {
    Bitmap8 decoded;
    ASSERT_TRUE(
        DecodeBmp(EncodeBmp(SmallPicture()).data(), EncodeBmp(SmallPicture()).size(), decoded));
    EXPECT_EQ(decoded.Width, 3);
    EXPECT_EQ(decoded.Height, 2);
    EXPECT_EQ(decoded.At(2, 0), 7);
    EXPECT_EQ(decoded.At(0, 1), 1);
    EXPECT_EQ(decoded.Palette[7].Blue, 30);
}

struct RefusalCase {
    const char* Name;
    std::function<void(std::vector<uint8_t>&)> Spoil;
    std::string Reason;
};

const RefusalCase RefusalCases[] = {
    {"cut inside the headers", [](auto& f) { f.resize(40); }, "shorter than the BMP headers"},
    {"no BM", [](auto& f) { f[0] = 'X'; }, "not a BMP file (no \"BM\")"},
    {"short info header", [](auto& f) { StoreLittle32(&f[14], 12); },
     "info header shorter than 40 bytes"},
    {"two planes", [](auto& f) { f[26] = 2; }, "not one plane"},
    {"24 bits per pixel", [](auto& f) { f[28] = 24; }, "not 8 bits per pixel"},
    {"run-length compressed", [](auto& f) { f[30] = 1; }, "compressed"},
    {"zero width", [](auto& f) { StoreLittle32(&f[18], 0); }, "width or height out of range"},
    {"huge height", [](auto& f) { StoreLittle32(&f[22], 70000); }, "width or height out of range"},
    {"palette cut off", [](auto& f) { f.resize(14 + 40 + 100); },
     "palette past the end of the file"},
    {"rows cut off", [](auto& f) { f.pop_back(); }, "pixel rows past the end of the file"},
    {"pixels past the end", [](auto& f) { StoreLittle32(&f[10], 0xFFFFFFF0u); },
     "pixel rows past the end of the file"},
};

TEST(Bitmap8, EveryRefusalSaysWhyAndLeavesThePictureAlone) {
    for (const RefusalCase& c : RefusalCases) {
        std::vector<uint8_t> file = EncodeBmp(SmallPicture());
        c.Spoil(file);
        Bitmap8 picture(1, 1, 9);
        const BmpDecoding decoded = DecodeBmp(file.data(), file.size(), picture);
        EXPECT_FALSE(decoded) << c.Name;
        EXPECT_EQ(decoded.Refusal == nullptr ? "" : decoded.Refusal, c.Reason) << c.Name;
        EXPECT_EQ(picture.Width, 1) << c.Name;
        EXPECT_EQ(picture.At(0, 0), 9) << c.Name;
    }
}

TEST(Bitmap8, NoBytesAtAllIsRefused) {
    Bitmap8 picture;
    EXPECT_FALSE(DecodeBmp(nullptr, 1000, picture));
}

} // namespace
