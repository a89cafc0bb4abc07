// The list of VELDRA pictures: each control's dark and lit forms, the strips and the knobs.
#include "pictures.h"

#include "controls.h"
#include "palette.h"
#include "segments.h"
#include "unit_layout.h"

#include <algorithm>

namespace {

constexpr const char* DataKnobNames[8] = {"tk-gs", "hdg-da",   "xtk-tke", "pos",
                                          "wpt",   "dis-time", "wind",    "dsr-tk-sts"};
constexpr const char* ModeKnobNames[3] = {"man", "auto", "rmt"};
constexpr const char* LetterNames[3] = {"s-lit", "n-lit", "unlit"}; // lower lit, upper lit, neither

// Smaller pictures keep the knob's centre, so the knob does not wobble between positions.
Bitmap8 DrawDataKnob(int position) {
    // Picture side length comes from DataKnobPictureSize for this position. The centre comes from
    // the set's box width instead, so it is the same for every position.
    const int size = unit::DataKnobPictureSize(position);
    const double centre = unit::DataKnob.At.Width / 2.0;
    // Everything DrawKnob leaves untouched stays ink::Black. The tests read pure black as
    // see-through, so the area around the round knob lets the background show.
    Bitmap8 picture = MakePicture(size, size, ink::Black);
    // DataKnobAngles is indexed with no bounds check. AddSet only passes positions 0 to Count - 1.
    DrawKnob(picture, centre, centre, {29, 19, 6, 27.5, 1.5}, DataKnobAngles[position]);
    return picture;
}

Bitmap8 DrawModeKnob(int position) {
    // Every mode-knob position uses the whole box and its midpoint, so all three pictures share
    // one size and one centre.
    const unit::Box& box = unit::ModeKnob.At;
    Bitmap8 picture = MakePicture(box.Width, box.Height, ink::Black);
    DrawKnob(picture, box.Width / 2.0, box.Height / 2.0, {15, 10, 2.5, 14, 1.2},
             ModeKnobAngles[position]);
    return picture;
}

// The picture is exactly the button's box, drawn from (0, 0). The background test compares its
// three-pixel rim with the background at the box position, so both must stay the same size. `face`
// chooses the button or lamp look.
Bitmap8 DrawLitButton(const unit::IconSet& button, const char* caption, Face face) {
    const unit::Box& box = button.At;
    Bitmap8 picture = MakePicture(box.Width, box.Height, ink::Black);
    DrawButton(picture, 0, 0, box.Width, box.Height, caption, face);
    return picture;
}

// A 5 x 5 dot with see-through corners.
Bitmap8 DrawLitDot() {
    // The size comes from the dot's layout box. The whole picture starts in the edge ink, so a
    // ring of SegmentEdge is left around the lit middle.
    const unit::Box& box = unit::LeftUpperDot2.At;
    Bitmap8 picture = MakePicture(box.Width, box.Height, ink::SegmentEdge);
    picture.FillRect(1, 1, 3, 3, ink::SegmentOn);
    // The four corners are set to black, so the dot has exactly four see-through pixels. The
    // content test counts them.
    for (int x : {0, 4})
        for (int y : {0, 4})
            picture.Set(x, y, ink::Black);
    return picture;
}

// A control's two pictures: all black (so the background shows) and lit.
void AddDarkAndLit(std::vector<Picture>& pictures, const unit::IconSet& set,
                   const std::string& name, Bitmap8 lit) {
    // The dark picture takes the lit picture's size and is all black, so it is fully see-through.
    // It gets number `set.First`, and the lit one gets the next number, First + PictureStep.
    pictures.push_back({set.First, name + "-dark", MakePicture(lit.Width, lit.Height, ink::Black)});
    // `lit` is moved into the list. The caller's bitmap is no longer used after this.
    pictures.push_back({set.First + unit::PictureStep, name + "-lit", std::move(lit)});
}

// Adds a strip and its mask. The mask is sized to one frame window (place.At), not to the whole
// strip, and is numbered one PictureStep after the strip.
void AddStrip(std::vector<Picture>& pictures, const unit::StripPlace& place,
              const std::string& name, const Bitmap8& strip) {
    // The strip is copied, so one bitmap can be added under several numbers.
    pictures.push_back({place.Strip, name, strip});
    pictures.push_back({place.Strip + unit::PictureStep, name + "-mask",
                        DrawStripMask(place.At.Width, place.At.Height)});
}

// The pictures of a set, in order, named <set>-<position>.
template <typename Draw>
void AddSet(std::vector<Picture>& pictures, const unit::IconSet& set, const std::string& name,
            const char* const* positionNames, Draw draw) {
    // Position k gets number First + PictureStep * k; for example, k = 2 gives First + 2 *
    // PictureStep. positionNames must hold at least Count entries.
    for (int k = 0; k < set.Count; ++k)
        pictures.push_back(
            {set.First + unit::PictureStep * k, name + "-" + positionNames[k], draw(k)});
}

} // namespace

std::vector<Picture> MakeVeldraPictures() {
    std::vector<Picture> pictures;
    // The background is pushed first, but the sort at the end fixes the final order.
    pictures.push_back({unit::BackgroundPicture, "background", DrawBackground()});

    // The digit strip is drawn once. The three places get byte-identical copies, which the
    // ThreeCopiesAreIdentical test relies on.
    const Bitmap8 digits = DrawDigitStrip();
    // Only the strip number of LeftDigits[0] gets a picture here.
    AddStrip(pictures, unit::LeftDigits[0], "display-digits", digits);
    AddStrip(pictures, unit::FromDigit, "from-digit", digits);
    AddStrip(pictures, unit::ToDigit, "to-digit", digits);
    AddStrip(pictures, unit::WptDigit, "wpt-digit", DrawWheelStrip());

    AddSet(pictures, unit::DataKnob, "data-knob", DataKnobNames, DrawDataKnob);
    AddSet(pictures, unit::ModeKnob, "mode-knob", ModeKnobNames, DrawModeKnob);
    // Position 0 lights the lower S, position 1 the upper N, and position 2 neither, matching
    // LetterNames.
    AddSet(pictures, unit::NorthSouthLetters, "ns", LetterNames,
           [](int k) { return DrawLetterPair('N', k == 1, 'S', k == 0); });
    // The unit's "neither" picture of the E/W pair is the unlit N/S pair.
    constexpr const char* EastWestNames[3] = {"w-lit", "e-lit", "unlit"};
    // Position 2 draws the unlit N/S pair, so its pixels match the N/S "unlit" picture, as the
    // letter test checks.
    AddSet(pictures, unit::EastWestLetters, "ew", EastWestNames, [](int k) {
        return k == 2 ? DrawLetterPair('N', false, 'S', false)
                      : DrawLetterPair('E', k == 1, 'W', k == 0);
    });

    AddDarkAndLit(pictures, unit::InsertButton, "insert",
                  DrawLitButton(unit::InsertButton, "INSERT", Face::Lit));
    AddDarkAndLit(pictures, unit::TrackChangeButton, "tk-chg",
                  DrawLitButton(unit::TrackChangeButton, "TK CHG", Face::Lit));
    AddDarkAndLit(pictures, unit::HoldButton, "hold",
                  DrawLitButton(unit::HoldButton, "HOLD", Face::Lit));
    AddDarkAndLit(pictures, unit::LeftUpperDot2, "dot", DrawLitDot());
    // Only the alert lamp uses the LampLit face; the three buttons use Lit.
    AddDarkAndLit(pictures, unit::AlertLamp, "alert",
                  DrawLitButton(unit::AlertLamp, "ALERT", Face::LampLit));

    // Orders the list by resource number, whatever order the pictures were added in. std::sort is
    // not stable, so pictures with equal numbers would come out in no set order.
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.Number < b.Number; });
    return pictures;
}
