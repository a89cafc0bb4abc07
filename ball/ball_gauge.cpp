// The Ball gauge's tables: a light ball that slides sideways in a black field.
#include "ball_gauge.h"

namespace ball {
namespace {

ElementRecord* FieldChildren[] = {&Ball.Header, nullptr};

constexpr OneConditionList FieldConditions = MakeOneConditionList(1, 3);

constexpr int32_t FieldDrawingFlags = 21;
constexpr int32_t BallDrawingFlags = 7;
constexpr int32_t BallLeft = 17;
constexpr int32_t BallTop = 5;
constexpr double PixelsPerSideslipUnit = 0.2;
constexpr int32_t FieldHelpId = 41995;

} // namespace

// The ball slides on x only; its y axis has no variable and no callback.
constinit SlidingImage Ball = MakeSlidingImage(
    {.Picture = BallPicture,
     .X = BallLeft,
     .Y = BallTop,
     .DrawingFlags = BallDrawingFlags,
     .Gauge = &Gauge},
    {.VariableId = sim::Sideslip, .Callback = BallCallback, .Scale = PixelsPerSideslipUnit});

constinit StaticImage Field = MakeStaticImage({.Picture = FieldPicture,
                                               .DrawingFlags = FieldDrawingFlags,
                                               .Gauge = &Gauge,
                                               .Children = FieldChildren,
                                               .Conditions = FieldConditions.data()});

ElementRecord* Elements[2] = {&Field.Header, nullptr};

// A parent area over the whole gauge and no child areas: no click reaches the module.
constinit MouseArea MouseAreas[2] = {
    MakeBoundaryArea(MouseAreaParent, FieldHelpId),
    MakeBoundaryArea(MouseAreaEnd),
};

constinit const GaugeParts Parts = {.Header = &Gauge, .Root = &Field, .MouseAreas = MouseAreas};

constinit GaugeHeader Gauge = MakeGaugeHeader<Parts>("Plumbline", Elements, 50);

} // namespace ball
