// Frame updates decode to the frame's own pixels; the page's input lines are read strictly.
#include "page_messages.h"
#include "picture.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using bench::Frame;
using bench::PixelRect;
using bench::web::PageInput;

Frame Pattern(int width, int height) {
    Frame frame{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.Pixels.push_back(bench::PackRgba(static_cast<uint8_t>(x * 7),
                                                   static_cast<uint8_t>(y * 13),
                                                   static_cast<uint8_t>(x ^ y), 255));
    return frame;
}

int U16(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

// Applies an update to `shown` as the page does: header, rectangles, one zlib stream.
void Apply(const std::vector<uint8_t>& update, Frame& shown) {
    ASSERT_GE(update.size(), 7u);
    ASSERT_EQ(update[0], 'F');
    const int width = U16(update, 1), height = U16(update, 3), count = U16(update, 5);
    if (shown.Width != width || shown.Height != height)
        shown = Frame{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    const size_t header = 7 + static_cast<size_t>(count) * 8;
    size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += static_cast<size_t>(U16(update, 7 + i * 8 + 4)) * U16(update, 7 + i * 8 + 6) * 4;
    std::vector<uint8_t> pixels(total);
    uLongf size = static_cast<uLongf>(total);
    ASSERT_EQ(uncompress(pixels.data(), &size, update.data() + header,
                         static_cast<uLong>(update.size() - header)),
              Z_OK);
    ASSERT_EQ(size, total);
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        const size_t r = 7 + static_cast<size_t>(i) * 8;
        const int left = U16(update, r), top = U16(update, r + 2);
        for (int y = top; y < top + U16(update, r + 6); ++y)
            for (int x = left; x < left + U16(update, r + 4); ++x, at += 4)
                shown.Pixels[static_cast<size_t>(y) * width + x] =
                    bench::PackRgba(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
    }
}

TEST(FrameUpdate, WholeFrameThenRectanglesGiveTheSamePixels) {
    Frame frame = Pattern(37, 23);
    Frame shown;
    Apply(bench::web::EncodeWholeFrame(frame), shown);
    EXPECT_EQ(shown.Pixels, frame.Pixels);

    // Two changed places, one at the frame's corner, one overlapping it.
    const std::vector<PixelRect> changed = {{30, 16, 37, 23}, {0, 0, 5, 3}, {2, 1, 9, 4}};
    for (const PixelRect& rect : changed)
        bench::FillRect(frame, rect, bench::PackRgba(1, 2, 3));
    Apply(bench::web::EncodeFrameUpdate(frame, changed), shown);
    EXPECT_EQ(shown.Pixels, frame.Pixels);
}

TEST(FrameUpdate, ASmallChangeSendsAboutItsOwnPixels) {
    const Frame frame = Pattern(400, 300);
    const size_t whole = bench::web::EncodeWholeFrame(frame).size();
    const size_t digit = bench::web::EncodeFrameUpdate(frame, {{100, 100, 108, 116}}).size();
    EXPECT_LT(digit, 8u * 16 * 4 + 64); // header and deflated pixels, never more than raw
    EXPECT_LT(digit * 20, whole);
}

TEST(PageInputLine, ReadsClicksMovesAndKeys) {
    const struct {
        const char* Text;
        PageInput::Kind What;
        int X, Y;
        const char* Key;
    } cases[] = {
        {"c 277 185", PageInput::Kind::Click, 277, 185, ""},
        {"m 0 0", PageInput::Kind::Move, 0, 0, ""},
        {"c 65535 65535", PageInput::Kind::Click, 65535, 65535, ""},
        {"k 5", PageInput::Kind::Key, 0, 0, "5"},
        {"k KP_Enter", PageInput::Kind::Key, 0, 0, "KP_Enter"},
    };
    for (const auto& c : cases) {
        PageInput input;
        ASSERT_TRUE(bench::web::ParsePageInput(c.Text, input)) << c.Text;
        EXPECT_EQ(input.What, c.What) << c.Text;
        EXPECT_EQ(input.X, c.X) << c.Text;
        EXPECT_EQ(input.Y, c.Y) << c.Text;
        EXPECT_EQ(input.Key, c.Key) << c.Text;
    }
}

TEST(PageInputLine, RefusesEverythingElseAndLeavesTheInputAlone) {
    const std::string nul("k A\0B", 5);
    for (const std::string& text : {std::string(),
                                    std::string("c"),
                                    std::string("c 1"),
                                    std::string("c 1 "),
                                    std::string("c  1 2"),
                                    std::string("c 1 2 3"),
                                    std::string("c -1 2"),
                                    std::string("c 65536 1"),
                                    std::string("c 1 99999"),
                                    std::string("c 1 2x"),
                                    std::string("c 0x10 1"),
                                    std::string("x 1 2"),
                                    std::string("k"),
                                    std::string("k "),
                                    std::string("k ../x"),
                                    std::string("k A B"),
                                    std::string("k ABCDEFGHIJKLMNOPQ"),
                                    std::string("k Ä"),
                                    nul,
                                    std::string(33, 'k'),
                                    std::string("C 1 2")}) {
        PageInput input;
        input.X = 9;
        input.Key = "kept";
        EXPECT_FALSE(bench::web::ParsePageInput(text, input)) << text;
        EXPECT_EQ(input.X, 9) << text;
        EXPECT_EQ(input.Key, "kept") << text;
    }
}

} // namespace
