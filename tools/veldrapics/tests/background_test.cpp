// The background draws each part where the unit's layout puts it.
#include "picture_files.h"
#include "unit_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A test-local box that carries a label for failure messages. It is separate from unit::Box.
struct Box {
    const char* Name;
    int X, Y, Width, Height;
};

Box Named(const char* name, const unit::Box& box) {
    return {name, box.X, box.Y, box.Width, box.Height};
}

// Committed caches each loaded picture, so calling this in every test reads the file once.
const Bitmap8& Background() {
    return Committed(unit::BackgroundPicture);
}

// Counts every mismatching pixel and reports once per box, so one failure names the box instead of
// flooding the log. A box reaching past the picture counts as wrong, because ColourAt returns -1
// components there.
void ExpectFilled(const Bitmap8& picture, const Box& box, Rgb colour) {
    int wrong = 0;
    for (int y = box.Y; y < box.Y + box.Height; ++y)
        for (int x = box.X; x < box.X + box.Width; ++x)
            wrong += !(ColourAt(picture, x, y) == colour);
    EXPECT_EQ(wrong, 0) << box.Name;
}

TEST(Background, DisplayWindowsAreNearBlackBlueGlass) {
    const Box Windows[] = {Named("left display", unit::LeftWindow),
                           Named("right display", unit::RightWindow),
                           Named("FROM/TO", unit::FromToWindow)};
    for (const Box& window : Windows)
        ExpectFilled(Background(), window, WindowBlue);
}

TEST(Background, WptDigitSitsInASmallWhiteWindow) {
    // The WPT window must be this exact off-white throughout.
    ExpectFilled(Background(), Named("WPT digit window", unit::WptDigit.At), {244, 244, 236});
}

struct Counts {
    int PureBlack = 0;
    int Light = 0;
    int Total = 0;
};

// "Light" means brightness above 150. Total is the box area, which the key test halves.
Counts CountIn(const Bitmap8& picture, const Box& box) {
    Counts counts;
    for (int y = box.Y; y < box.Y + box.Height; ++y)
        for (int x = box.X; x < box.X + box.Width; ++x) {
            const Rgb colour = ColourAt(picture, x, y);
            counts.PureBlack += colour.IsPureBlack();
            counts.Light += colour.Brightness() > 150;
            ++counts.Total;
        }
    return counts;
}

// Labels 2, 4, 6 and 8 also carry their compass letter. Each key area must be more than half light
// and hold more than 12 pure black caption pixels.
TEST(Background, KeysAreLightSquaresWithPureBlackCaptionsInTheirMouseAreas) {
    const char* const names[10] = {"0", "1", "2 N", "3", "4 W", "5", "6 E", "7", "8 S", "9"};
    std::vector<Box> keys;
    for (int digit = 0; digit < 10; ++digit)
        keys.push_back(Named(names[digit], unit::KeyAreas[digit]));
    keys.push_back(Named("CLEAR", unit::ClearArea));
    const Bitmap8& background = Background();
    for (const Box& key : keys) {
        SCOPED_TRACE(key.Name);
        const Counts counts = CountIn(background, key);
        EXPECT_GT(counts.Light, counts.Total / 2) << "no light key face here";
        EXPECT_GT(counts.PureBlack, 12) << "no pure black caption";
    }
}

// WARN is a plain box rather than an icon set and has no lit picture, so only its caption is
// checked here.
TEST(Background, ButtonsUnderTheirElementsHavePureBlackCaptions) {
    const Box Buttons[] = {Named("INSERT", unit::InsertButton.At),
                           Named("TK CHG", unit::TrackChangeButton.At),
                           Named("HOLD", unit::HoldButton.At), Named("WARN", unit::WarnButton),
                           Named("ALERT", unit::AlertLamp.At)};
    for (const Box& button : Buttons) {
        SCOPED_TRACE(button.Name);
        EXPECT_GT(CountIn(Background(), button).PureBlack, 12);
    }
}

// A lit picture is drawn over the button the background prints: its rim must be the
// background's rim at the element position, or the lit button would jump.
TEST(Background, LitPicturesLieExactlyOverTheirButtons) {
    const Bitmap8& background = Background();
    for (const unit::IconSet& button :
         {unit::InsertButton, unit::TrackChangeButton, unit::HoldButton, unit::AlertLamp}) {
        // The lit form is the picture one PictureStep after the set's first number.
        const int number = button.First + unit::PictureStep;
        SCOPED_TRACE(number);
        const Bitmap8& lit = Committed(number);
        const unit::Box& c = button.At;
        int differing = 0;
        for (int y = 0; y < lit.Height; ++y)
            for (int x = 0; x < lit.Width; ++x) {
                // The rim is the outer three pixels on each side; for a 40-wide picture, columns
                // 0-2 and 37-39. The inner face may differ from the background.
                const bool rim = x < 3 || y < 3 || x >= lit.Width - 3 || y >= lit.Height - 3;
                if (rim)
                    differing += !(ColourAt(lit, x, y) == ColourAt(background, c.X + x, c.Y + y));
            }
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
