// The background picture: the front of the unit with its captions and every control but the
// two knobs, all unlit.
#include "pictures.h"

#include "controls.h"
#include "draw.h"
#include "font.h"
#include "palette.h"
#include "unit_layout.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

using unit::Box;

void DrawPanel(Bitmap8& picture) {
    const Box& panel = unit::Background;
    OutlineRect(picture, 0, 0, panel.Width, panel.Height, ink::Bezel);
    BevelRect(picture, 1, 1, panel.Width - 2, panel.Height - 2, 2, ink::PanelLight,
              ink::PanelShadow);
    for (double x : {9.5, 391.5})
        for (double y : {9.5, 306.5})
            DrawScrew(picture, x, y);
}

// A window of glass sunk into the panel behind a dark bezel.
void DrawWindow(Bitmap8& picture, const Box& glass) {
    BevelRect(picture, glass.X - 4, glass.Y - 4, glass.Width + 8, glass.Height + 8, 1,
              ink::PanelShadow, ink::PanelLight);
    picture.FillRect(glass.X - 3, glass.Y - 3, glass.Width + 6, glass.Height + 6, ink::Bezel);
    picture.FillRect(glass.X, glass.Y, glass.Width, glass.Height, ink::Window);
}

void DrawStackedLetters(Bitmap8& picture, int x, int centreY, const char* letters) {
    const int count = 3, pitch = GlyphHeight + 2;
    int y = centreY - (count * pitch - 2) / 2;
    for (int i = 0; i < count; ++i, y += pitch) {
        const char letter[2] = {letters[i], 0};
        DrawText(picture, x, y, letter, ink::Caption);
    }
}

void DrawWheels(Bitmap8& picture) {
    using unit::DimWheelSlot, unit::WptWheelSlot;
    DrawThumbwheel(picture, WptWheelSlot.X, WptWheelSlot.Y, WptWheelSlot.Width,
                   WptWheelSlot.Height);
    const Box& digit = unit::WptDigit.At;
    picture.FillRect(digit.X - 2, digit.Y - 2, digit.Width + 4, digit.Height + 4, ink::Bezel);
    picture.FillRect(digit.X, digit.Y, digit.Width, digit.Height, ink::Paper);
    DrawStackedLetters(picture, 38, digit.Y + digit.Height / 2, "WPT");

    DrawThumbwheel(picture, DimWheelSlot.X, DimWheelSlot.Y, DimWheelSlot.Width,
                   DimWheelSlot.Height);
    DrawStackedLetters(picture, DimWheelSlot.X + DimWheelSlot.Width + 5,
                       DimWheelSlot.Y + DimWheelSlot.Height / 2, "DIM");
}

void DrawTick(Bitmap8& picture, double centreX, double centreY, double angleDegrees, double inner,
              double outer) {
    const double angle = angleDegrees * std::numbers::pi / 180;
    const double ux = std::sin(angle), uy = -std::cos(angle);
    StrokeLine(picture, centreX + ux * inner, centreY + uy * inner, centreX + ux * outer,
               centreY + uy * outer, 0.7, ink::Caption);
}

struct KnobCaption {
    const char* Text;
    int X, Y; // top left of the caption
};

void DrawModeSelectorPlace(Bitmap8& picture) {
    const Box& knob = unit::ModeKnob.At;
    const double centreX = knob.X + knob.Width / 2.0, centreY = knob.Y + knob.Height / 2.0;
    for (double angle : ModeKnobAngles)
        DrawTick(picture, centreX, centreY, angle, 17.5, 21);
    constexpr KnobCaption Captions[] = {{"MAN", 61, 162}, {"AUTO", 24, 170}, {"RMT", 90, 170}};
    for (const KnobCaption& caption : Captions)
        DrawText(picture, caption.X, caption.Y, caption.Text, ink::Caption);
}

void DrawDataSelectorPlace(Bitmap8& picture) {
    const Box& knob = unit::DataKnob.At;
    const double centreX = knob.X + knob.Width / 2.0, centreY = knob.Y + knob.Height / 2.0;
    for (double angle : DataKnobAngles)
        DrawTick(picture, centreX, centreY, angle, 32.5, 37);
    constexpr KnobCaption Captions[] = {
        {"TK GS", 41, 297}, {"HDG DA", 24, 276},    {"XTK TKE", 19, 251}, {"POS", 58, 231},
        {"WPT", 90, 222},   {"DIS TIME", 126, 235}, {"WIND", 139, 267},   {"DSR TK STS", 127, 297},
    };
    for (const KnobCaption& caption : Captions)
        DrawText(picture, caption.X, caption.Y, caption.Text, ink::Caption);
}

// The keys in the order they are drawn, each with the hemisphere letter it also carries.
struct KeyCaption {
    int Digit;
    const char* Letter;
};
constexpr KeyCaption KeyCaptions[] = {{1, ""},  {2, "N"}, {3, ""},  {4, "W"}, {5, ""},
                                      {6, "E"}, {7, ""},  {8, "S"}, {9, ""},  {0, ""}};

void DrawButtons(Bitmap8& picture) {
    auto button = [&](const Box& box, const char* caption, Face face) {
        DrawButton(picture, box.X, box.Y, box.Width, box.Height, caption, face);
    };
    button(unit::TrackChangeButton.At, "TK CHG", Face::Unlit);
    button(unit::InsertButton.At, "INSERT", Face::Unlit);
    button(unit::HoldButton.At, "HOLD", Face::Unlit);
    button(unit::WarnButton, "WARN", Face::Unlit);
    button(unit::AlertLamp.At, "ALERT", Face::LampUnlit);
    for (const KeyCaption& key : KeyCaptions) {
        const Box& area = unit::KeyAreas[key.Digit];
        DrawKey(picture, area.X, area.Y, area.Width, area.Height, std::to_string(key.Digit),
                key.Letter);
    }
    const Box& clear = unit::ClearArea;
    DrawKey(picture, clear.X, clear.Y, clear.Width, clear.Height, "", "");
    DrawTextCentred(picture, clear.X + clear.Width / 2, clear.Y + clear.Height / 2, "CLEAR",
                    ink::Black);
}

void DrawDisplays(Bitmap8& picture) {
    DrawWindow(picture, unit::LeftWindow);
    DrawWindow(picture, unit::RightWindow);
    DrawWindow(picture, unit::FromToWindow);
    DrawTextCentred(picture, unit::FromDigit.At.X + 12, 78, "FROM", ink::Caption);
    DrawTextCentred(picture, unit::ToDigit.At.X + 13, 78, "TO", ink::Caption);
    DrawText(picture, 331, 63, "VELDRA", ink::Grey(36));
}

} // namespace

Bitmap8 DrawBackground() {
    Bitmap8 picture = MakePicture(unit::Background.Width, unit::Background.Height, ink::Panel);
    DrawPanel(picture);
    DrawDisplays(picture);
    DrawWheels(picture);
    DrawModeSelectorPlace(picture);
    DrawDataSelectorPlace(picture);
    DrawButtons(picture);
    return picture;
}
