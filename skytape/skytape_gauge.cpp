// The skytape gauge's tables: a heading scale sliding behind a fixed window.
#include "skytape_gauge.h"

namespace skytape {
namespace {

ElementRecord* WindowChildren[] = {&Tape.Header, nullptr};

constexpr OneConditionList TapeConditions = MakeOneConditionList(1, 3);

constexpr int32_t WindowDrawingFlags = 3;
constexpr int32_t TapeDrawingFlags = 7;
constexpr double FullCircle = 360.0;

} // namespace

// At x value 360 (heading 0) the strip's start shows at the window's start, at 0 (heading 360)
// its end at the window's end. The y axis has equal limits: the strip never moves vertically.
constinit MovingImage Tape = MakeMovingImage(
    {.Picture = ScalePicture,
     .DrawingFlags = TapeDrawingFlags,
     .Gauge = &Gauge,
     .Conditions = TapeConditions.data()},
    {.VariableId = sim::Heading, .Callback = TapeCallback, .FirstLimit = FullCircle},
    {.Callback = PassThroughCallback});

constinit StaticImage Window = MakeStaticImage({.Picture = WindowPicture,
                                                .DrawingFlags = WindowDrawingFlags,
                                                .Gauge = &Gauge,
                                                .Children = WindowChildren});

ElementRecord* Elements[2] = {&Window.Header, nullptr};

constinit const GaugeParts Parts = {.Header = &Gauge, .Root = &Window, .MouseAreas = nullptr};

constinit GaugeHeader Gauge = MakeGaugeHeader<Parts>("skytape", Elements, 57);

double PANEL_CALL TapeCallback(HostVariable* variable) {
    if (variable == nullptr)
        return 0.0;
    const double heading = variable->Value;
    const double value = FullCircle - heading;
    // Written so that a value that is not a number fails the test and gives 0.
    if (!(value >= 0.0) || value > FullCircle)
        return 0.0;
    return value;
}

} // namespace skytape
