// The VELDRA element tree, in drawing order, and the mouse areas of every control, placed by
// the unit's layout.
#include "panel_tables.h"

#include "controls.h"
#include "display_callbacks.h"
#include "keypad.h"
#include "navigation_cycle.h"
#include "panel_builders.h"
#include "unit_layout.h"

constinit const OneConditionList VeldraElementConditions = MakeOneConditionList(1, 2);

namespace {

// Drawing flags. Bits 0 and 1 together (3, 7) let pure black show through: the knobs' corners and
// the all-black dark pictures of the buttons, dots and ALERT lamp need it; the background (1),
// strips and letters, with at most one of the two, are drawn whole, their black included.
constexpr int32_t BackgroundFlags = 1;
constexpr int32_t LetterFlags = 6;
constexpr int32_t KnobFlags = 3;
constexpr int32_t LampFlags = 7;
constexpr int32_t StripFlags = 4;

// An element of the unit: every one belongs to VELDRA and carries the one condition list.
constexpr ElementFields Place(int32_t picture, const unit::Box& at, int32_t flags,
                              ElementRecord** children) {
    return {.Picture = picture,
            .X = at.X,
            .Y = at.Y,
            .DrawingFlags = flags,
            .Gauge = &VeldraGaugeHeader,
            .Children = children,
            .Conditions = VeldraElementConditions.data()};
}

constexpr Icon MakeUnitIcon(const unit::IconSet& set, int32_t flags, int32_t variableId,
                            ElementCallback callback, ElementRecord** children) {
    return MakeIcon(Place(set.First, set.At, flags, children),
                    {.VariableId = variableId, .Callback = callback, .PictureCount = set.Count});
}

// A strip that slides vertically only: value k shows frame k in the window.
constexpr MovingImage MakeStrip(const unit::StripPlace& strip, int32_t variableId,
                                ElementCallback callback, ElementRecord** children) {
    return MakeMovingImage(Place(strip.Strip, strip.At, StripFlags, children), {},
                           {.VariableId = variableId,
                            .Callback = callback,
                            .FirstLimit = 0.0,
                            .SecondLimit = strip.Frames - 1.0});
}

// Each child list names the elements drawn after the parent; defined below the records.
extern ElementRecord* BackgroundChildren[];
extern ElementRecord* EastWestChildren[];
extern ElementRecord* NorthSouthChildren[];
extern ElementRecord* ModeKnobChildren[];
extern ElementRecord* DataKnobChildren[];
extern ElementRecord* InsertChildren[];
extern ElementRecord* TrackChangeChildren[];
extern ElementRecord* HoldChildren[];
extern ElementRecord* AlertChildren[];
extern ElementRecord* LeftUpperDot2Children[];
extern ElementRecord* ToDigitChildren[];
extern ElementRecord* FromDigitChildren[];
extern ElementRecord* WptDigitChildren[];
extern ElementRecord* RightDigit1Children[];
extern ElementRecord* RightDigit2Children[];
extern ElementRecord* RightDigit3Children[];
extern ElementRecord* RightDigit4Children[];
extern ElementRecord* RightDigit5Children[];
extern ElementRecord* RightDigit6Children[];
extern ElementRecord* LeftDigit1Children[];
extern ElementRecord* LeftDigit2Children[];
extern ElementRecord* LeftDigit3Children[];
extern ElementRecord* LeftDigit4Children[];

static_assert(unit::DataKnob.Count == DataSelectorPositions);
static_assert(unit::ModeKnob.Count == ModeSelectorPositions);

// ---------------------------------------------------------------------------------------------
// The element records, in drawing order
// ---------------------------------------------------------------------------------------------

Icon EastWestLetters = MakeUnitIcon(unit::EastWestLetters, LetterFlags, sim::TickCounter,
                                    EastWestLettersCallback, EastWestChildren);
Icon NorthSouthLetters = MakeUnitIcon(unit::NorthSouthLetters, LetterFlags, sim::Heading,
                                      NorthSouthLettersCallback, NorthSouthChildren);
Icon ModeKnob =
    MakeUnitIcon(unit::ModeKnob, KnobFlags, sim::TickCounter, ModeKnobCallback, ModeKnobChildren);
Icon DataKnob = MakeUnitIcon(unit::DataKnob, KnobFlags, sim::Heading, DataSelectorKnobCallback,
                             DataKnobChildren);
Icon InsertButton = MakeUnitIcon(unit::InsertButton, LampFlags, sim::NoVariable,
                                 InsertButtonCallback, InsertChildren);
Icon TrackChangeButton = MakeUnitIcon(unit::TrackChangeButton, LampFlags, sim::NoVariable,
                                      TrackChangeButtonCallback, TrackChangeChildren);
Icon HoldButton =
    MakeUnitIcon(unit::HoldButton, LampFlags, sim::NoVariable, HoldButtonCallback, HoldChildren);
Icon AlertLamp =
    MakeUnitIcon(unit::AlertLamp, LampFlags, sim::TickCounter, AlertLampCallback, AlertChildren);

Icon LeftUpperDot2 = MakeUnitIcon(unit::LeftUpperDot2, LampFlags, sim::NoVariable,
                                  LeftUpperDot2Callback, LeftUpperDot2Children);
MovingImage ToDigit = MakeStrip(unit::ToDigit, sim::Heading, ToDigitCallback, ToDigitChildren);
MovingImage FromDigit =
    MakeStrip(unit::FromDigit, sim::Heading, FromDigitCallback, FromDigitChildren);
MovingImage WptDigit = MakeStrip(unit::WptDigit, sim::Heading, WptDigitCallback, WptDigitChildren);

// Each display from digit 1 to its last, right display first: the blanking relies on it.
MovingImage RightDigit1 =
    MakeStrip(unit::RightDigits[0], sim::NoVariable, RightDigit1Callback, RightDigit1Children);
MovingImage RightDigit2 =
    MakeStrip(unit::RightDigits[1], sim::NoVariable, RightDigit2Callback, RightDigit2Children);
MovingImage RightDigit3 =
    MakeStrip(unit::RightDigits[2], sim::NoVariable, RightDigit3Callback, RightDigit3Children);
MovingImage RightDigit4 =
    MakeStrip(unit::RightDigits[3], sim::NoVariable, RightDigit4Callback, RightDigit4Children);
MovingImage RightDigit5 =
    MakeStrip(unit::RightDigits[4], sim::NoVariable, RightDigit5Callback, RightDigit5Children);
MovingImage RightDigit6 =
    MakeStrip(unit::RightDigits[5], sim::NoVariable, RightDigit6Callback, RightDigit6Children);
MovingImage LeftDigit1 =
    MakeStrip(unit::LeftDigits[0], sim::NoVariable, LeftDigit1Callback, LeftDigit1Children);
MovingImage LeftDigit2 =
    MakeStrip(unit::LeftDigits[1], sim::NoVariable, LeftDigit2Callback, LeftDigit2Children);
MovingImage LeftDigit3 =
    MakeStrip(unit::LeftDigits[2], sim::NoVariable, LeftDigit3Callback, LeftDigit3Children);
MovingImage LeftDigit4 =
    MakeStrip(unit::LeftDigits[3], sim::NoVariable, LeftDigit4Callback, LeftDigit4Children);
MovingImage LeftDigit5 =
    MakeStrip(unit::LeftDigits[4], sim::NoVariable, LeftDigit5Callback, nullptr);

Icon LeftUpperDot5 =
    MakeUnitIcon(unit::LeftUpperDot5, LampFlags, sim::NoVariable, LeftUpperDot5Callback, nullptr);
Icon RightUpperDot3 =
    MakeUnitIcon(unit::RightUpperDot3, LampFlags, sim::NoVariable, RightUpperDot3Callback, nullptr);
Icon RightUpperDot6 =
    MakeUnitIcon(unit::RightUpperDot6, LampFlags, sim::NoVariable, RightUpperDot6Callback, nullptr);
Icon LeftLowerDot3 =
    MakeUnitIcon(unit::LeftLowerDot3, LampFlags, sim::NoVariable, LeftLowerDot3Callback, nullptr);
Icon LeftLowerDot4 =
    MakeUnitIcon(unit::LeftLowerDot4, LampFlags, sim::NoVariable, LeftLowerDot4Callback, nullptr);
Icon RightLowerDot4 =
    MakeUnitIcon(unit::RightLowerDot4, LampFlags, sim::NoVariable, RightLowerDot4Callback, nullptr);
Icon RightLowerDot5 =
    MakeUnitIcon(unit::RightLowerDot5, LampFlags, sim::NoVariable, RightLowerDot5Callback, nullptr);

// ---------------------------------------------------------------------------------------------
// Child lists, each ended by null
// ---------------------------------------------------------------------------------------------

ElementRecord* BackgroundChildren[] = {&EastWestLetters.Header, nullptr};
ElementRecord* EastWestChildren[] = {&NorthSouthLetters.Header, nullptr};
ElementRecord* NorthSouthChildren[] = {&ModeKnob.Header, nullptr};
ElementRecord* ModeKnobChildren[] = {&DataKnob.Header, nullptr};
ElementRecord* DataKnobChildren[] = {&InsertButton.Header, nullptr};
ElementRecord* InsertChildren[] = {&TrackChangeButton.Header, nullptr};
ElementRecord* TrackChangeChildren[] = {&HoldButton.Header, nullptr};
ElementRecord* HoldChildren[] = {&AlertLamp.Header, nullptr};
// The first dot carries the chain of leg, waypoint and display digits; the other seven dots
// come after all of it.
ElementRecord* AlertChildren[] = {
    &LeftUpperDot2.Header,  &LeftUpperDot5.Header,  &RightUpperDot3.Header,
    &RightUpperDot6.Header, &LeftLowerDot3.Header,  &LeftLowerDot4.Header,
    &RightLowerDot4.Header, &RightLowerDot5.Header, nullptr};
ElementRecord* LeftUpperDot2Children[] = {&ToDigit.Header, nullptr};
ElementRecord* ToDigitChildren[] = {&FromDigit.Header, nullptr};
ElementRecord* FromDigitChildren[] = {&WptDigit.Header, nullptr};
ElementRecord* WptDigitChildren[] = {&RightDigit1.Header, nullptr};
ElementRecord* RightDigit1Children[] = {&RightDigit2.Header, nullptr};
ElementRecord* RightDigit2Children[] = {&RightDigit3.Header, nullptr};
ElementRecord* RightDigit3Children[] = {&RightDigit4.Header, nullptr};
ElementRecord* RightDigit4Children[] = {&RightDigit5.Header, nullptr};
ElementRecord* RightDigit5Children[] = {&RightDigit6.Header, nullptr};
ElementRecord* RightDigit6Children[] = {&LeftDigit1.Header, nullptr};
ElementRecord* LeftDigit1Children[] = {&LeftDigit2.Header, nullptr};
ElementRecord* LeftDigit2Children[] = {&LeftDigit3.Header, nullptr};
ElementRecord* LeftDigit3Children[] = {&LeftDigit4.Header, nullptr};
ElementRecord* LeftDigit4Children[] = {&LeftDigit5.Header, nullptr};

// ---------------------------------------------------------------------------------------------
// Mouse areas
// ---------------------------------------------------------------------------------------------

constexpr MouseArea Child(const unit::Box& area, MouseHandler handler) {
    return MakeChildArea(
        {.X = area.X, .Y = area.Y, .Width = area.Width, .Height = area.Height, .Handler = handler});
}

} // namespace

StaticImage VeldraBackground = MakeStaticImage(
    Place(unit::BackgroundPicture, unit::Background, BackgroundFlags, BackgroundChildren));

ElementRecord* VeldraElementList[2] = {&VeldraBackground.Header, nullptr};

// A click tests the child areas in this order and calls the first hit: where the right mode
// selector area and INSERT overlap (x 128-129), the mode selector takes the click.
MouseArea VeldraMouseAreas[VeldraMouseAreaCount] = {
    MakeBoundaryArea(MouseAreaParent),
    Child(unit::WptWheelUpArea, WptWheelUpHandler),
    Child(unit::WptWheelDownArea, WptWheelDownHandler),
    Child(unit::DataSelectorLeftArea, DataSelectorLeftHandler),
    Child(unit::DataSelectorRightArea, DataSelectorRightHandler),
    Child(unit::ModeSelectorLeftArea, ModeSelectorLeftHandler),
    Child(unit::ModeSelectorRightArea, ModeSelectorRightHandler),
    Child(unit::HoldArea, HoldHandler),
    Child(unit::InsertArea, InsertHandler),
    Child(unit::TrackChangeArea, TrackChangeHandler),
    Child(unit::WarnArea, WarnHandler),
    Child(unit::KeyAreas[1], Key1Handler),
    Child(unit::KeyAreas[2], Key2Handler),
    Child(unit::KeyAreas[3], Key3Handler),
    Child(unit::KeyAreas[4], Key4Handler),
    Child(unit::KeyAreas[5], Key5Handler),
    Child(unit::KeyAreas[6], Key6Handler),
    Child(unit::KeyAreas[7], Key7Handler),
    Child(unit::KeyAreas[8], Key8Handler),
    Child(unit::KeyAreas[9], Key9Handler),
    Child(unit::KeyAreas[0], Key0Handler),
    Child(unit::ClearArea, ClearHandler),
    MakeBoundaryArea(MouseAreaEnd),
};
