// Full and damaged-rectangle composition of the gauges' drawn items into the frame.
#include "frame_composer.h"

#include <algorithm>
#include <cstring>

namespace bench {

namespace {

bool IsScaled(const GaugeInstance& gauge) {
    return !gauge.Surface.empty();
}

PixelRect GaugeBounds(const GaugeInstance& gauge, const Frame& frame) {
    return Intersect({gauge.X, gauge.Y, gauge.X + gauge.Width, gauge.Y + gauge.Height},
                     {0, 0, frame.Width, frame.Height});
}

// Draws a scaled gauge's items into its own surface, every pixel it leaves see-through.
void RenderSurface(GaugeInstance& gauge) {
    std::fill(gauge.Surface.begin(), gauge.Surface.end(), 0u);
    const PixelRect whole{0, 0, gauge.PictureWidth, gauge.PictureHeight};
    for (const DrawItem& item : gauge.Drawn)
        DrawItemInto(gauge.Surface.data(), gauge.PictureWidth, item, whole);
}

// Copies a gauge drawn at its picture size into the frame at its drawn size (nearest pixel),
// inside `area` only; pixels the gauge left untouched (alpha 0) keep what lies beneath.
void BlitScaled(const GaugeInstance& gauge, Frame& frame, const PixelRect& area) {
    const PixelRect place = Intersect(GaugeBounds(gauge, frame), area);
    for (int fy = place.Top; fy < place.Bottom; ++fy) {
        const int sy = static_cast<int>(int64_t{fy - gauge.Y} * gauge.PictureHeight / gauge.Height);
        const uint32_t* source =
            gauge.Surface.data() + static_cast<size_t>(sy) * gauge.PictureWidth;
        uint32_t* target = frame.Pixels.data() + static_cast<size_t>(fy) * frame.Width;
        for (int fx = place.Left; fx < place.Right; ++fx) {
            const uint32_t pixel = source[int64_t{fx - gauge.X} * gauge.PictureWidth / gauge.Width];
            if (Alpha(pixel) != 0)
                target[fx] = pixel;
        }
    }
}

// Whether two ticks' items differ; every differing pair, and every item only one of them has,
// is marked through `mark` (its bounds in both ticks).
template <typename Mark>
bool CompareItems(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now,
                  Mark mark) {
    const size_t common = std::min(before.size(), now.size());
    bool differ = before.size() != now.size();
    for (size_t i = 0; i < common; ++i) {
        if (before[i] == now[i])
            continue;
        differ = true;
        mark(ItemBounds(before[i]));
        mark(ItemBounds(now[i]));
    }
    for (size_t i = common; i < before.size(); ++i)
        mark(ItemBounds(before[i]));
    for (size_t i = common; i < now.size(); ++i)
        mark(ItemBounds(now[i]));
    return differ;
}

} // namespace

PixelRect ItemBounds(const DrawItem& item) {
    const int width = item.Mask != nullptr ? item.Mask->Width : item.Picture->Width;
    const int height = item.Mask != nullptr ? item.Mask->Height : item.Picture->Height;
    return Intersect({item.X, item.Y, item.X + width, item.Y + height},
                     {item.ClipLeft, item.ClipTop, item.ClipRight, item.ClipBottom});
}

void DrawItemInto(uint32_t* pixels, int stride, const DrawItem& item, const PixelRect& area) {
    const PixelRect clip = Intersect(ItemBounds(item), area);
    if (clip.Empty())
        return;
    const Canvas canvas{pixels, stride, 0, 0, clip.Left, clip.Top, clip.Right, clip.Bottom};
    if (item.Mask != nullptr)
        DrawMovingImage(canvas, *item.Picture, *item.Mask, item.X, item.Y, item.ShiftX,
                        item.ShiftY);
    else
        DrawPicture(canvas, *item.Picture, item.X, item.Y);
}

void FrameComposer::ComposeFull(GaugeList& gauges, Frame& frame, const Backdrop& background) {
    DrawAll(gauges, frame, background);
    SizeCells(frame);
    IndexGauges(gauges, frame);
}

void FrameComposer::DrawAll(GaugeList& gauges, Frame& frame, const Backdrop& background) {
    ClearUncovered(gauges, frame, background);
    const PixelRect whole{0, 0, frame.Width, frame.Height};
    for (auto& gauge : gauges) {
        if (IsScaled(*gauge)) {
            RenderSurface(*gauge);
            BlitScaled(*gauge, frame, whole);
            continue;
        }
        for (const DrawItem& item : gauge->Drawn)
            DrawItemInto(frame.Pixels.data(), frame.Width, item, whole);
    }
}

// Lays the background only where no opaque picture will be drawn: under a gauge's background
// picture it would be overwritten at once, and those writes were half the cost of a full redraw.
void FrameComposer::ClearUncovered(const GaugeList& gauges, Frame& frame,
                                   const Backdrop& background) {
    const PixelRect whole{0, 0, frame.Width, frame.Height};
    Covers.clear();
    Edges.assign({0, frame.Height});
    for (const auto& gauge : gauges) {
        if (IsScaled(*gauge))
            continue;
        for (const DrawItem& item : gauge->Drawn) {
            if (item.Mask != nullptr || !item.Picture->Opaque)
                continue;
            const PixelRect cover = Intersect(ItemBounds(item), whole);
            if (cover.Empty())
                continue;
            Covers.push_back(cover);
            Edges.push_back(cover.Top);
            Edges.push_back(cover.Bottom);
        }
    }
    std::sort(Edges.begin(), Edges.end());
    Edges.erase(std::unique(Edges.begin(), Edges.end()), Edges.end());
    std::sort(Covers.begin(), Covers.end(),
              [](const PixelRect& a, const PixelRect& b) { return a.Top < b.Top; });
    // Between two successive edges every row meets the same covers: one fill for each gap.
    Active.clear();
    size_t next = 0;
    for (size_t edge = 0; edge + 1 < Edges.size(); ++edge) {
        const int top = Edges[edge], bottom = Edges[edge + 1];
        std::erase_if(Active, [top](const PixelRect& cover) { return cover.Bottom <= top; });
        for (; next < Covers.size() && Covers[next].Top <= top; ++next)
            Active.push_back(Covers[next]);
        std::sort(Active.begin(), Active.end(),
                  [](const PixelRect& a, const PixelRect& b) { return a.Left < b.Left; });
        int x = 0;
        for (const PixelRect& cover : Active) {
            PaintBackdrop(frame, {x, top, cover.Left, bottom}, background);
            x = std::max(x, cover.Right);
        }
        PaintBackdrop(frame, {x, top, frame.Width, bottom}, background);
    }
}

bool FrameComposer::ComposeChanges(GaugeList& gauges, Frame& frame, const Backdrop& background,
                                   std::vector<PixelRect>& redrawn) {
    if (frame.Width != FrameWidth || frame.Height != FrameHeight ||
        GaugesByRow.size() != static_cast<size_t>(Rows)) {
        ComposeFull(gauges, frame, background);
        return false;
    }
    ClearDamage();
    const auto mark = [this](const PixelRect& rect) { MarkCells(rect); };
    for (auto& gauge : gauges) {
        if (!IsScaled(*gauge)) {
            CompareItems(gauge->DrawnBefore, gauge->Drawn, mark);
            continue;
        }
        // A scaled gauge is redrawn whole when anything in it changed.
        if (CompareItems(gauge->DrawnBefore, gauge->Drawn, [](const PixelRect&) {})) {
            RenderSurface(*gauge);
            MarkCells(GaugeBounds(*gauge, frame));
        }
    }
    if (DamagedCells * 2 > Columns * Rows) {
        ComposeFull(gauges, frame, background);
        return false;
    }
    const size_t first = redrawn.size();
    CollectBands(redrawn);
    for (size_t i = first; i < redrawn.size(); ++i)
        RedrawBand(gauges, frame, background, redrawn[i]);
    return true;
}

void FrameComposer::SizeCells(const Frame& frame) {
    FrameWidth = frame.Width;
    FrameHeight = frame.Height;
    Columns = (frame.Width + CellSide - 1) / CellSide;
    Rows = (frame.Height + CellSide - 1) / CellSide;
    Damaged.assign(static_cast<size_t>(Columns) * Rows, 0);
    MarkedInRow.assign(static_cast<size_t>(Rows), {Columns, 0});
    DamagedCells = 0;
    Marked = {Columns, Rows, 0, 0};
}

// Only the marked stretch of each marked row can hold damaged cells: a tick that changes little
// clears and scans little, however large the frame.
void FrameComposer::ClearDamage() {
    for (int row = Marked.Top; row < Marked.Bottom; ++row) {
        const Span span = MarkedInRow[static_cast<size_t>(row)];
        uint8_t* cells = Damaged.data() + static_cast<size_t>(row) * Columns;
        if (span.Left < span.Right)
            std::fill(cells + span.Left, cells + span.Right, uint8_t{0});
        MarkedInRow[static_cast<size_t>(row)] = {Columns, 0};
    }
    DamagedCells = 0;
    Marked = {Columns, Rows, 0, 0};
}

void FrameComposer::MarkCells(const PixelRect& rect) {
    const PixelRect inside = Intersect(rect, {0, 0, FrameWidth, FrameHeight});
    if (inside.Empty())
        return;
    const int right = (inside.Right - 1) / CellSide;
    const int bottom = (inside.Bottom - 1) / CellSide;
    Marked = {std::min(Marked.Left, inside.Left / CellSide),
              std::min(Marked.Top, inside.Top / CellSide), std::max(Marked.Right, right + 1),
              std::max(Marked.Bottom, bottom + 1)};
    for (int row = inside.Top / CellSide; row <= bottom; ++row) {
        uint8_t* cells = Damaged.data() + static_cast<size_t>(row) * Columns;
        Span& span = MarkedInRow[static_cast<size_t>(row)];
        span = {std::min(span.Left, inside.Left / CellSide), std::max(span.Right, right + 1)};
        for (int column = inside.Left / CellSide; column <= right; ++column) {
            DamagedCells += cells[column] == 0 ? 1 : 0;
            cells[column] = 1;
        }
    }
}

// One rectangle for each stretch of damaged cells in a row of cells, cut to the frame.
void FrameComposer::CollectBands(std::vector<PixelRect>& bands) const {
    for (int row = Marked.Top; row < Marked.Bottom; ++row) {
        const Span span = MarkedInRow[static_cast<size_t>(row)];
        const uint8_t* cells = Damaged.data() + static_cast<size_t>(row) * Columns;
        for (int column = span.Left; column < span.Right;) {
            // Stretches of undamaged cells are skipped by the library's byte search.
            const void* found =
                std::memchr(cells + column, 1, static_cast<size_t>(span.Right - column));
            if (found == nullptr)
                break;
            column = static_cast<int>(static_cast<const uint8_t*>(found) - cells);
            const int start = column;
            while (column < span.Right && cells[column] != 0)
                ++column;
            bands.push_back({start * CellSide, row * CellSide,
                             std::min(column * CellSide, FrameWidth),
                             std::min((row + 1) * CellSide, FrameHeight)});
        }
    }
}

// Each row of cells lists the gauges over it in drawing order, so that a band visits only the
// gauges in its row: the cost of a change does not grow with the number of gauges elsewhere.
void FrameComposer::IndexGauges(const GaugeList& gauges, const Frame& frame) {
    GaugesByRow.resize(static_cast<size_t>(Rows)); // the rows' storage is kept between redraws
    for (std::vector<int>& row : GaugesByRow)
        row.clear();
    for (size_t index = 0; index < gauges.size(); ++index) {
        const PixelRect bounds = GaugeBounds(*gauges[index], frame);
        if (bounds.Empty())
            continue;
        for (int row = bounds.Top / CellSide; row <= (bounds.Bottom - 1) / CellSide; ++row)
            GaugesByRow[static_cast<size_t>(row)].push_back(static_cast<int>(index));
    }
}

// The last opaque picture that covers the whole band hides everything drawn before it: drawing
// starts there, without the background, so gauges stacked on one place redraw only the top one.
void FrameComposer::RedrawBand(const GaugeList& gauges, Frame& frame, const Backdrop& background,
                               const PixelRect& band) {
    const std::vector<int>& row = GaugesByRow[static_cast<size_t>(band.Top / CellSide)];
    size_t firstGauge = 0, firstItem = 0;
    bool covered = false;
    for (size_t g = row.size(); g-- > 0 && !covered;) {
        const GaugeInstance& gauge = *gauges[static_cast<size_t>(row[g])];
        if (IsScaled(gauge) || Intersect(GaugeBounds(gauge, frame), band).Empty())
            continue;
        for (size_t i = gauge.Drawn.size(); i-- > 0;) {
            const DrawItem& item = gauge.Drawn[i];
            if (item.Mask == nullptr && item.Picture->Opaque &&
                Intersect(ItemBounds(item), band) == band) {
                firstGauge = g;
                firstItem = i;
                covered = true;
                break;
            }
        }
    }
    if (!covered)
        PaintBackdrop(frame, band, background);
    for (size_t g = firstGauge; g < row.size(); ++g) {
        const GaugeInstance& gauge = *gauges[static_cast<size_t>(row[g])];
        if (Intersect(GaugeBounds(gauge, frame), band).Empty())
            continue;
        if (IsScaled(gauge)) {
            BlitScaled(gauge, frame, band);
            continue;
        }
        for (size_t i = g == firstGauge ? firstItem : 0; i < gauge.Drawn.size(); ++i)
            DrawItemInto(frame.Pixels.data(), frame.Width, gauge.Drawn[i], band);
    }
}

} // namespace bench
