// The VELDRA unit's layout: the resource number, place and size of every picture, element and
// control on the background. The panel tables, the picture generator and the tests read it.
#pragma once

#include <array>
#include <cstdint>

namespace unit {

// Background pixels: x to the right, y down, from the background's top left.
struct Box {
    int32_t X, Y, Width, Height;
};

// A picture set: Count pictures of one size, numbered First, First + 3, ...; an icon element
// shows one of them with its top left at the box's.
struct IconSet {
    int32_t First;
    int32_t Count;
    Box At;
};

// A strip of Frames frames stacked downwards, shown one frame at a time through a mask the size
// of one frame (picture Strip + 3); the box is that window at its element position.
struct StripPlace {
    int32_t Strip;
    int32_t Frames;
    Box At;
};

inline constexpr int32_t PictureStep = 3; // next picture of a set; a strip's mask

inline constexpr int32_t BackgroundPicture = 4096;
inline constexpr Box Background{0, 0, 401, 316};

// ---------------------------------------------------------------------------------------------
// Icons
// ---------------------------------------------------------------------------------------------

inline constexpr IconSet NorthSouthLetters{9984, 3, {164, 16, 13, 42}}; // S lit, N lit, neither
inline constexpr IconSet EastWestLetters{10240, 3, {353, 16, 13, 42}};  // W lit, E lit, neither
inline constexpr IconSet ModeKnob{9728, 3, {52, 177, 34, 34}};          // MAN, AUTO, RMT
inline constexpr IconSet DataKnob{9472, 8, {58, 230, 80, 80}};          // TK GS ... DSR TK STS
// Dark, then lit. The lit pictures lie exactly over the buttons that the background prints.
inline constexpr IconSet InsertButton{10496, 2, {128, 177, 50, 40}};
inline constexpr IconSet TrackChangeButton{12288, 2, {92, 126, 50, 40}};
inline constexpr IconSet HoldButton{12800, 2, {203, 259, 46, 40}};
inline constexpr IconSet AlertLamp{13568, 2, {201, 74, 57, 40}};

// The data selector's pictures 1, 2, 4 and 7 are one pixel smaller; each keeps the knob's
// centre, so that the knob does not wobble between positions.
constexpr int32_t DataKnobPictureSize(int32_t position) {
    return position == 1 || position == 2 || position == 4 || position == 7 ? 79 : 80;
}

// The decimal points, named for the display (left or right), the row (upper or lower) and the
// digit they follow.
constexpr IconSet Dot(int32_t x, int32_t y) {
    return {13056, 2, {x, y, 5, 5}};
}
inline constexpr int32_t UpperDotRow = 11;
inline constexpr int32_t LowerDotRow = 51;
inline constexpr IconSet LeftUpperDot2 = Dot(88, UpperDotRow);
inline constexpr IconSet LeftUpperDot5 = Dot(159, UpperDotRow);
inline constexpr IconSet RightUpperDot3 = Dot(266, UpperDotRow);
inline constexpr IconSet RightUpperDot6 = Dot(342, UpperDotRow);
inline constexpr IconSet LeftLowerDot3 = Dot(110, LowerDotRow);
inline constexpr IconSet LeftLowerDot4 = Dot(135, LowerDotRow);
inline constexpr IconSet RightLowerDot4 = Dot(283, LowerDotRow);
inline constexpr IconSet RightLowerDot5 = Dot(310, LowerDotRow);

// ---------------------------------------------------------------------------------------------
// Strips
// ---------------------------------------------------------------------------------------------

inline constexpr int32_t DigitFrames = 13; // 0-9, blank, L, R
inline constexpr int32_t DigitWidth = 24, DigitHeight = 36;
inline constexpr int32_t DisplayDigitRow = 17;

constexpr StripPlace DisplayDigit(int32_t x) {
    return {5632, DigitFrames, {x, DisplayDigitRow, DigitWidth, DigitHeight}};
}
inline constexpr StripPlace LeftDigits[5] = {DisplayDigit(40), DisplayDigit(65), DisplayDigit(90),
                                             DisplayDigit(115), DisplayDigit(140)};
inline constexpr StripPlace RightDigits[6] = {DisplayDigit(190), DisplayDigit(215),
                                              DisplayDigit(240), DisplayDigit(265),
                                              DisplayDigit(290), DisplayDigit(315)};
inline constexpr StripPlace FromDigit{8960, DigitFrames, {92, 87, DigitWidth, DigitHeight}};
inline constexpr StripPlace ToDigit{9216, DigitFrames, {115, 87, DigitWidth, DigitHeight}};
inline constexpr StripPlace WptDigit{8704, 10, {48, 112, 12, 18}}; // printed digits 0-9

// ---------------------------------------------------------------------------------------------
// Parts that only the background shows
// ---------------------------------------------------------------------------------------------

// Display glass. The letters and the FROM/TO digits reach a little past the printed windows,
// so the glass covers them too.
inline constexpr Box LeftWindow{40, 8, 137, 50};   // x 40-174 plus the N/S letters to 176
inline constexpr Box RightWindow{188, 8, 179, 50}; // y 8-56 plus the E/W letters' last row, 57
inline constexpr Box FromToWindow{92, 84, 48, 39}; // x 94-139, y 84-121 plus the FROM overhang

inline constexpr Box WptWheelSlot{64, 86, 15, 65};
inline constexpr Box DimWheelSlot{152, 86, 15, 65};
inline constexpr Box WarnButton{296, 75, 40, 40};

// ---------------------------------------------------------------------------------------------
// Controls: the mouse area of each
// ---------------------------------------------------------------------------------------------

inline constexpr Box WptWheelUpArea{40, 80, 42, 34};
inline constexpr Box WptWheelDownArea{40, 120, 42, 34};
inline constexpr Box DataSelectorLeftArea{19, 220, 75, 100};
inline constexpr Box DataSelectorRightArea{105, 220, 75, 100};
inline constexpr Box ModeSelectorLeftArea{10, 172, 60, 40};
inline constexpr Box ModeSelectorRightArea{70, 172, 60, 40};
inline constexpr Box HoldArea{200, 250, 50, 45};
inline constexpr Box InsertArea = InsertButton.At;
inline constexpr Box TrackChangeArea{89, 125, 50, 40};
inline constexpr Box WarnArea = WarnButton;
// By digit. The background prints each key inside its area.
inline constexpr Box KeyAreas[10] = {
    {257, 260, 40, 40}, {204, 121, 40, 40}, {257, 121, 40, 40}, {312, 121, 40, 40},
    {204, 165, 40, 40}, {257, 165, 40, 40}, {312, 165, 40, 40}, {204, 205, 40, 40},
    {257, 205, 40, 40}, {312, 205, 40, 40},
};
inline constexpr Box ClearArea{312, 260, 40, 50};

// Every control by the short name that tests press it by.
struct NamedControl {
    const char* Name;
    Box Area;
};
inline constexpr NamedControl Controls[] = {
    {"UP", WptWheelUpArea},
    {"DN", WptWheelDownArea},
    {"DSL", DataSelectorLeftArea},
    {"DSR", DataSelectorRightArea},
    {"MSL", ModeSelectorLeftArea},
    {"MSR", ModeSelectorRightArea},
    {"HOLD", HoldArea},
    {"INS", InsertArea},
    {"TK", TrackChangeArea},
    {"WARN", WarnArea},
    {"1", KeyAreas[1]},
    {"2", KeyAreas[2]},
    {"3", KeyAreas[3]},
    {"4", KeyAreas[4]},
    {"5", KeyAreas[5]},
    {"6", KeyAreas[6]},
    {"7", KeyAreas[7]},
    {"8", KeyAreas[8]},
    {"9", KeyAreas[9]},
    {"0", KeyAreas[0]},
    {"CLR", ClearArea},
};

// ---------------------------------------------------------------------------------------------
// Every picture and its size
// ---------------------------------------------------------------------------------------------

struct PictureSize {
    int32_t Number, Width, Height;
};

// Each picture set once: the dots share one, the display digits another.
inline constexpr IconSet IconSets[] = {NorthSouthLetters, EastWestLetters, ModeKnob,
                                       DataKnob,          InsertButton,    TrackChangeButton,
                                       HoldButton,        AlertLamp,       LeftUpperDot2};
inline constexpr StripPlace Strips[] = {LeftDigits[0], FromDigit, ToDigit, WptDigit};

constexpr int32_t CountPictures() {
    int32_t count = 1 + 2 * static_cast<int32_t>(std::size(Strips));
    for (const IconSet& set : IconSets)
        count += set.Count;
    return count;
}

// The background, every strip and its mask, and every picture of every set.
constexpr std::array<PictureSize, CountPictures()> AllPictures() {
    std::array<PictureSize, CountPictures()> all{};
    std::size_t next = 0;
    all[next++] = {BackgroundPicture, Background.Width, Background.Height};
    for (const StripPlace& strip : Strips) {
        all[next++] = {strip.Strip, strip.At.Width, strip.At.Height * strip.Frames};
        all[next++] = {strip.Strip + PictureStep, strip.At.Width, strip.At.Height};
    }
    for (const IconSet& set : IconSets)
        for (int32_t k = 0; k < set.Count; ++k) {
            const int32_t number = set.First + PictureStep * k;
            if (set.First == DataKnob.First)
                all[next++] = {number, DataKnobPictureSize(k), DataKnobPictureSize(k)};
            else
                all[next++] = {number, set.At.Width, set.At.Height};
        }
    return all;
}

} // namespace unit
