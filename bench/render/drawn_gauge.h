// What one gauge drew, in the form the frame composer takes: its place, its own surface when it
// is drawn scaled, and the pictures its draw asked for this tick and the tick before.
#pragma once

#include "compose.h"

#include <cstdint>
#include <vector>

namespace bench {

// One picture a gauge's draw asked for, in the coordinates of the gauge's target (the frame, or
// its own surface when scaled), already clipped: what the composition draws and compares.
struct DrawItem {
    const RgbaPicture* Picture = nullptr; // the picture, or a moving image's strip
    const MaskPicture* Mask = nullptr;    // moving images only: the window
    int X = 0, Y = 0;                     // top left corner of the picture or window
    int ShiftX = 0, ShiftY = 0;           // moving images: the strip's offset in the window
    int ClipLeft = 0, ClipTop = 0, ClipRight = 0, ClipBottom = 0;

    bool operator==(const DrawItem&) const = default;
};

struct DrawnGauge {
    int X = 0, Y = 0;                        // panel position
    int Width = 0, Height = 0;               // drawn size
    int PictureWidth = 0, PictureHeight = 0; // background picture size
    std::vector<uint32_t> Surface;           // drawn here first when the gauge is scaled
    std::vector<DrawItem> Drawn;             // what this tick's draw asked for, in order
    std::vector<DrawItem> DrawnBefore;       // the same of the tick before, on the frame now
};

// The gauges of a frame in drawing order.
using GaugeList = std::vector<DrawnGauge*>;

} // namespace bench
