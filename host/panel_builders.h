// Named builders of the panel records, so that a gauge's tables say which field is which; every
// field a builder does not name stays 0.
#pragma once

#include "panel.h"

#include <array>
#include <cstdint>

// A condition list of one (condition, reaction) pair, ended by condition 0. The closing pair is
// whole, so that a reader taking two words at a time stays inside the list.
using OneConditionList = std::array<int32_t, 4>;

constexpr OneConditionList MakeOneConditionList(int32_t condition, int32_t reaction) {
    return {condition, reaction, 0, 0};
}

// The callback of an axis that follows its variable's value as it is, whatever it holds; 0
// without a variable.
inline double PANEL_CALL ValueAsItIs(HostVariable* variable) {
    if (variable == nullptr)
        return 0.0;
    return variable->Value;
}

// What every element header carries besides its kind.
struct ElementFields {
    int32_t Picture = 0; // resource number
    int32_t X = 0;
    int32_t Y = 0;
    int32_t DrawingFlags = 0;
    GaugeHeader* Gauge = nullptr;
    ElementRecord** Children = nullptr;  // null-ended, or null for a leaf
    const int32_t* Conditions = nullptr; // (condition, reaction) pairs up to condition 0, or null
};

struct SlidingAxisFields {
    int32_t VariableId = 0;
    ElementCallback Callback = nullptr;
    double Scale = 0.0; // pixels per unit
};

struct IconFields {
    int32_t VariableId = 0;
    ElementCallback Callback = nullptr;
    int32_t PictureCount = 0; // value k shows picture + 3k
};

struct MovingAxisFields {
    int32_t VariableId = 0;
    ElementCallback Callback = nullptr;
    double FirstLimit = 0.0;
    double SecondLimit = 0.0;
};

// Mouse-area words the host gives a meaning to.
inline constexpr int32_t NoCursor = -1;
inline constexpr int32_t HandCursor = 5;
inline constexpr int32_t ClickEvents = 0x20000000;

struct ChildAreaFields {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    MouseHandler Handler = nullptr;
    int32_t Cursor = HandCursor;
    int32_t EventMask = ClickEvents;
};

constexpr HostVariable MakeVariable(int32_t id) {
    HostVariable variable{};
    variable.Id = id;
    return variable;
}

constexpr ElementRecord MakeElementHeader(ElementKind kind, const ElementFields& fields) {
    ElementRecord header{};
    header.Kind = kind;
    header.Picture = fields.Picture;
    header.X = fields.X;
    header.Y = fields.Y;
    header.Gauge = fields.Gauge;
    header.Children = fields.Children;
    header.Conditions = fields.Conditions;
    header.DrawingFlags = fields.DrawingFlags;
    return header;
}

// The host stores the loaded picture at install; it starts null.
constexpr StaticImage MakeStaticImage(const ElementFields& fields) {
    StaticImage image{};
    image.Header = MakeElementHeader(ElementStaticImage, fields);
    return image;
}

constexpr SlidingAxis MakeSlidingAxis(const SlidingAxisFields& fields) {
    SlidingAxis axis{};
    axis.Variable = MakeVariable(fields.VariableId);
    axis.Callback = fields.Callback;
    axis.Scale = fields.Scale;
    return axis;
}

// An axis left out has no variable, no callback and scale 0: the image never moves on it.
constexpr SlidingImage MakeSlidingImage(const ElementFields& fields, const SlidingAxisFields& x,
                                        const SlidingAxisFields& y = {}) {
    SlidingImage image{};
    image.Header = MakeElementHeader(ElementSlidingImage, fields);
    image.AxisX = MakeSlidingAxis(x);
    image.AxisY = MakeSlidingAxis(y);
    return image;
}

constexpr Icon MakeIcon(const ElementFields& fields, const IconFields& icon) {
    Icon record{};
    record.Header = MakeElementHeader(ElementIcon, fields);
    record.Variable = MakeVariable(icon.VariableId);
    record.Callback = icon.Callback;
    record.Unit = 1.0;
    record.PictureCount = icon.PictureCount;
    return record;
}

constexpr MovingAxis MakeMovingAxis(const MovingAxisFields& fields) {
    MovingAxis axis{};
    axis.Variable = MakeVariable(fields.VariableId);
    axis.Callback = fields.Callback;
    axis.FirstLimit = fields.FirstLimit;
    axis.SecondLimit = fields.SecondLimit;
    return axis;
}

// The mask that frames the strip is picture + 3. Equal limits hold the strip still on an axis.
constexpr MovingImage MakeMovingImage(const ElementFields& fields, const MovingAxisFields& x,
                                      const MovingAxisFields& y) {
    MovingImage image{};
    image.Header = MakeElementHeader(ElementMovingImage, fields);
    image.AxisX = MakeMovingAxis(x);
    image.AxisY = MakeMovingAxis(y);
    return image;
}

// A parent area (over the whole gauge) or the end of a list: no position, no handler.
constexpr MouseArea MakeBoundaryArea(MouseAreaType type, int32_t helpId = 0) {
    MouseArea area{};
    area.Type = type;
    area.Cursor = NoCursor;
    area.HelpId = helpId;
    return area;
}

constexpr MouseArea MakeChildArea(const ChildAreaFields& fields) {
    MouseArea area{};
    area.Type = MouseAreaChild;
    area.X = fields.X;
    area.Y = fields.Y;
    area.Width = fields.Width;
    area.Height = fields.Height;
    area.Cursor = fields.Cursor;
    area.EventMask = fields.EventMask;
    area.Handler = fields.Handler;
    return area;
}
