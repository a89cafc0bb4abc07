// What the element tables rely on in each picture: sizes, strip frames, masks, the dark and lit
// forms, the knob pointers and the letters.
#include "picture_files.h"
#include "unit_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int Step = unit::PictureStep;

// Picture k of a set.
constexpr int Number(const unit::IconSet& set, int k) {
    // Position k of a set; position 0 is the dark form and position 1 the lit form, which Lit
    // uses.
    return set.First + Step * k;
}

constexpr int Lit(const unit::IconSet& set) {
    return Number(set, 1);
}

// Compares all 256 entries by colour only.
bool SamePalette(const Bitmap8& a, const Bitmap8& b) {
    for (int i = 0; i < 256; ++i)
        if (a.Palette[i].Red != b.Palette[i].Red || a.Palette[i].Green != b.Palette[i].Green ||
            a.Palette[i].Blue != b.Palette[i].Blue)
            return false;
    return true;
}

// Each laid-out picture must match its table size and share the background's palette.
TEST(Pictures, HaveTheSizesOfTheTableAndOnePalette) {
    const Bitmap8& background = Committed(unit::BackgroundPicture);
    for (const unit::PictureSize& size : unit::AllPictures()) {
        SCOPED_TRACE(size.Number);
        const Bitmap8& picture = Committed(size.Number);
        EXPECT_EQ(picture.Width, size.Width);
        EXPECT_EQ(picture.Height, size.Height);
        EXPECT_TRUE(SamePalette(picture, background));
    }
    // Only index 0 may be pure black, or a visible shade would turn see-through.
    int pureBlackEntries = 0;
    // Counts palette entries that are pure black; exactly one may exist, and it must be index 0.
    for (const PaletteColour& colour : background.Palette)
        pureBlackEntries += colour.Red == 0 && colour.Green == 0 && colour.Blue == 0;
    EXPECT_EQ(pureBlackEntries, 1);
    EXPECT_EQ(background.Palette[0].Red + background.Palette[0].Green + background.Palette[0].Blue,
              0);
}

// Sample points at the middle of each segment of a 24 x 36 frame, a to g.
struct Point {
    int X, Y;
};
// These are the same centres as the segment table that draws the strips.
constexpr Point SegmentMiddles[7] = {{12, 4}, {20, 11}, {20, 25}, {12, 32},
                                     {4, 25}, {4, 11},  {12, 18}};
// Lit segment letters for frames 0 to 12: the digits, then blank, L and R.
constexpr const char* FrameSegments[13] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                           "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg",
                                           "",       "def",    "abcefg"};

constexpr int DigitStrips[] = {unit::LeftDigits[0].Strip, unit::FromDigit.Strip,
                               unit::ToDigit.Strip};
constexpr int FrameHeight = unit::DigitHeight;

// Frame k starts k * FrameHeight rows down. For example, segment g of frame 3 is sampled at (12, 3
// * FrameHeight + 18).
TEST(DigitStrips, FrameKAtYEquals36KLightsItsSegments) {
    for (int strip : DigitStrips) {
        const Bitmap8& picture = Committed(strip);
        for (int frame = 0; frame < unit::DigitFrames; ++frame)
            for (int s = 0; s < 7; ++s) {
                const std::string lit = FrameSegments[frame];
                // A segment should be lit exactly when its letter appears in the frame's string.
                const bool expectLit = lit.find(static_cast<char>('a' + s)) != std::string::npos;
                const Rgb colour = ColourAt(picture, SegmentMiddles[s].X,
                                            FrameHeight * frame + SegmentMiddles[s].Y);
                SCOPED_TRACE("strip " + std::to_string(strip) + " frame " + std::to_string(frame) +
                             " segment " + char('a' + s));
                EXPECT_EQ(IsGreen(colour), expectLit);
                if (!expectLit) { // unlit segments stay visible as dark blue
                    // An unlit segment must be blue-dominant, with blue between 20 and 100.
                    EXPECT_TRUE(colour.Blue > colour.Red && colour.Blue > 20 && colour.Blue < 100);
                }
            }
        // Between the segments the strip is the glass colour of the windows.
        EXPECT_EQ(ColourAt(picture, 12, 11), WindowBlue);
        // Frame 12 (R) has the gap at (12, 25) between d and the middle, checked at the strip's
        // last frame.
        EXPECT_EQ(ColourAt(picture, 12, FrameHeight * 12 + 25), WindowBlue);
    }
}

TEST(DigitStrips, ThreeCopiesAreIdentical) {
    EXPECT_TRUE(Committed(DigitStrips[0]).Pixels == Committed(DigitStrips[1]).Pixels);
    EXPECT_TRUE(Committed(DigitStrips[0]).Pixels == Committed(DigitStrips[2]).Pixels);
}

// Each frame needs bright top-left and bottom-right corners, more than ten dark pixels (brightness
// below 60), and pixel indices different from every earlier frame.
TEST(WptWheelStrip, TenDistinctDarkDigitsOnWhite) {
    const Bitmap8& strip = Committed(unit::WptDigit.Strip);
    const int width = unit::WptDigit.At.Width, height = unit::WptDigit.At.Height;
    std::vector<std::vector<uint8_t>> frames;
    for (int frame = 0; frame < unit::WptDigit.Frames; ++frame) {
        SCOPED_TRACE(frame);
        std::vector<uint8_t> pixels;
        int ink = 0;
        for (int y = height * frame; y < height * (frame + 1); ++y)
            for (int x = 0; x < width; ++x) {
                pixels.push_back(strip.At(x, y));
                ink += ColourAt(strip, x, y).Brightness() < 60;
            }
        EXPECT_GT(ColourAt(strip, 0, height * frame).Brightness(), 200); // white wheel face
        EXPECT_GT(ColourAt(strip, width - 1, height * (frame + 1) - 1).Brightness(), 200);
        EXPECT_GT(ink, 10);
        // Each frame is compared with all the frames before it, so any two matching frames fail.
        for (const auto& earlier : frames)
            EXPECT_NE(pixels, earlier) << "two frames alike";
        frames.push_back(pixels);
    }
}

// Each mask must be one colour that is not pure black and has no channel above 8. ASSERT_EQ ends
// the test at the first off pixel.
TEST(StripMasks, AreOneSolidNearBlackWindowThatShowsTheStrip) {
    for (const unit::StripPlace& place : unit::Strips) {
        const int mask = place.Strip + Step;
        SCOPED_TRACE(mask);
        const Bitmap8& picture = Committed(mask);
        ASSERT_FALSE(picture.Pixels.empty());
        const Rgb first = ColourAt(picture, 0, 0);
        EXPECT_FALSE(first.IsPureBlack()) << "pure black would hide the strip";
        EXPECT_LE(std::max({first.Red, first.Green, first.Blue}), 8);
        for (int y = 0; y < picture.Height; ++y)
            for (int x = 0; x < picture.Width; ++x)
                ASSERT_EQ(ColourAt(picture, x, y), first) << x << "," << y;
    }
}

int CountPureBlack(const Bitmap8& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            count += ColourAt(picture, x, y).IsPureBlack();
    return count;
}

// Dark forms must be pure black everywhere, so they are wholly see-through.
TEST(ButtonsLampsAndDots, DarkPicturesAreEntirelySeeThrough) {
    for (int dark : {unit::InsertButton.First, unit::TrackChangeButton.First,
                     unit::HoldButton.First, unit::LeftUpperDot2.First, unit::AlertLamp.First}) {
        SCOPED_TRACE(dark);
        const Bitmap8& picture = Committed(dark);
        ASSERT_FALSE(picture.Pixels.empty());
        EXPECT_EQ(CountPureBlack(picture), picture.Width * picture.Height);
    }
}

// Lit forms must have no pure black pixels, a bright pixel at (width / 2, 6), and more than four
// dark pixels along the middle row.
TEST(ButtonsLampsAndDots, LitPicturesCoverTheirControlWithABrightFace) {
    for (int lit : {Lit(unit::InsertButton), Lit(unit::TrackChangeButton), Lit(unit::HoldButton),
                    Lit(unit::AlertLamp)}) {
        SCOPED_TRACE(lit);
        const Bitmap8& picture = Committed(lit);
        ASSERT_FALSE(picture.Pixels.empty());
        // Not one see-through pixel: the dark caption must show on the lit face too.
        EXPECT_EQ(CountPureBlack(picture), 0);
        const Rgb face = ColourAt(picture, picture.Width / 2, 6);
        EXPECT_GT(std::max({face.Red, face.Green, face.Blue}), 200) << "face not bright";
        int caption = 0;
        for (int x = 0; x < picture.Width; ++x)
            caption += ColourAt(picture, x, picture.Height / 2).Brightness() < 60;
        EXPECT_GT(caption, 4) << "no dark caption across the middle";
    }
    // The lit dot must have pure black only at its four corners, with a green centre.
    const Bitmap8& dot = Committed(Lit(unit::LeftUpperDot2));
    EXPECT_EQ(CountPureBlack(dot), 4);
    for (Point corner : {Point{0, 0}, Point{4, 0}, Point{0, 4}, Point{4, 4}})
        EXPECT_TRUE(ColourAt(dot, corner.X, corner.Y).IsPureBlack());
    EXPECT_TRUE(IsGreen(ColourAt(dot, 2, 2)));
}

// Direction of a knob's white index line, degrees clockwise from straight up.
double PointerAngle(const Bitmap8& knob, double centre) {
    // Averages the offset, from the centre, of near-white pixels (every channel above 200).
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = 0; y < knob.Height; ++y)
        for (int x = 0; x < knob.Width; ++x) {
            const Rgb colour = ColourAt(knob, x, y);
            if (std::min({colour.Red, colour.Green, colour.Blue}) > 200) {
                sumX += x + 0.5 - centre, sumY += y + 0.5 - centre, ++count;
            }
        }
    // This is only EXPECT: with no white pixels the sums are zero and atan2 returns 0.
    EXPECT_GT(count, 10) << "no index line";
    // Image y grows downward, so -sumY points up. Pixels to the right give 90, to the left -90,
    // and straight down 180.
    return std::atan2(sumX, -sumY) * 180 / std::numbers::pi;
}

// The four corners, and the points three pixels inside them, must be see-through; a point just
// below the centre must not be.
void ExpectRoundOnSeeThroughCorners(const Bitmap8& knob) {
    ASSERT_FALSE(knob.Pixels.empty());
    const int w = knob.Width, h = knob.Height;
    for (Point corner : {Point{0, 0}, Point{w - 1, 0}, Point{0, h - 1}, Point{w - 1, h - 1},
                         Point{3, 3}, Point{w - 4, 3}, Point{3, h - 4}, Point{w - 4, h - 4}})
        EXPECT_TRUE(ColourAt(knob, corner.X, corner.Y).IsPureBlack())
            << corner.X << "," << corner.Y;
    EXPECT_FALSE(ColourAt(knob, w / 2, h / 2 + 3).IsPureBlack());
}

TEST(Knobs, DataSelectorPointsClockwiseFromLowerLeftOverTheTopToLowerRight) {
    // Starting at -180, each position must be more than 20 degrees past the last. atan2's range
    // ends at 180, so the sweep cannot wrap past straight down.
    double previous = -180;
    for (int k = 0; k < unit::DataKnob.Count; ++k) {
        SCOPED_TRACE("position " + std::to_string(k));
        const Bitmap8& knob = Committed(Number(unit::DataKnob, k));
        ExpectRoundOnSeeThroughCorners(knob);
        // This is the same full-box centre DrawDataKnob draws around, even for the smaller
        // pictures.
        const double angle = PointerAngle(knob, unit::DataKnob.At.Width / 2.0);
        EXPECT_GT(angle, previous + 20) << "not clockwise";
        previous = angle;
        if (k == 0) {
            EXPECT_TRUE(angle < -95 && angle > -175) << angle; // lower left
        }
        if (k == 4) {
            EXPECT_NEAR(angle, 0, 8); // WPT at the top
        }
        if (k == 7) {
            EXPECT_TRUE(angle > 95 && angle < 175) << angle; // lower right
        }
    }
}

TEST(Knobs, ModeSelectorPointsUpUpLeftAndUpRight) {
    // Positions in order: straight up, 45 degrees left, 45 degrees right, each within 10 degrees.
    constexpr double Expected[3] = {0, -45, 45};
    for (int k = 0; k < unit::ModeKnob.Count; ++k) {
        SCOPED_TRACE("position " + std::to_string(k));
        const Bitmap8& knob = Committed(Number(unit::ModeKnob, k));
        ExpectRoundOnSeeThroughCorners(knob);
        EXPECT_NEAR(PointerAngle(knob, unit::ModeKnob.At.Width / 2.0), Expected[k], 10);
    }
}

// Counts green pixels in rows [top, bottom).
int CountGreen(const Bitmap8& picture, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture.Width; ++x)
            count += IsGreen(ColourAt(picture, x, y));
    return count;
}

TEST(Letters, PicturesLightTheUpperTheLowerOrNeitherLetter) {
    struct Case {
        int Number;
        bool UpperLit, LowerLit;
    };
    const unit::IconSet& ns = unit::NorthSouthLetters;
    const unit::IconSet& ew = unit::EastWestLetters;
    // Position 0 lights only the lower letter, position 1 only the upper one, and position 2
    // neither.
    const Case Cases[] = {{Number(ns, 0), false, true},  {Number(ns, 1), true, false},
                          {Number(ns, 2), false, false}, {Number(ew, 0), false, true},
                          {Number(ew, 1), true, false},  {Number(ew, 2), false, false}};
    // DrawLetterPair puts the upper letter at row 1 and the lower letter at row 21, so halving the
    // height separates them.
    const int half = ns.At.Height / 2, height = ns.At.Height;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Number);
        const Bitmap8& picture = Committed(c.Number);
        // A lit letter needs more than 20 green pixels; an unlit one must have none.
        EXPECT_EQ(CountGreen(picture, 0, half) > 20, c.UpperLit);
        EXPECT_EQ(CountGreen(picture, half, height) > 20, c.LowerLit);
        EXPECT_EQ(CountGreen(picture, 0, half) == 0, !c.UpperLit);
        EXPECT_EQ(CountGreen(picture, half, height) == 0, !c.LowerLit);
        // Drawn whole on the glass colour, never see-through.
        EXPECT_EQ(CountPureBlack(picture), 0);
        // (6, 0) lies above the upper letter's strokes, on the glass.
        EXPECT_EQ(ColourAt(picture, 6, 0), WindowBlue);
    }
    // The unlit E/W picture must equal the unlit N/S one; the lit E/W forms must not.
    EXPECT_TRUE(Committed(Number(ew, 2)).Pixels == Committed(Number(ns, 2)).Pixels);
    EXPECT_FALSE(Committed(Number(ew, 0)).Pixels == Committed(Number(ns, 0)).Pixels)
        << "E/W drawn as N/S";
}

} // namespace
