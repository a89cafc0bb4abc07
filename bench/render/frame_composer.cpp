// Full and damaged-rectangle composition of the gauges' drawn items into the frame.
#include "frame_composer.h"

#include <algorithm>
#include <cstring>

namespace bench {

namespace {

bool IsScaled(const DrawnGauge& gauge) {
    return !gauge.Surface.empty();
}

PixelRect GaugeBounds(const DrawnGauge& gauge, const Frame& frame) {
    return Intersect({gauge.X, gauge.Y, gauge.X + gauge.Width, gauge.Y + gauge.Height},
                     {0, 0, frame.Width, frame.Height});
}

// Draws a scaled gauge's items into its own surface, every pixel it leaves see-through.
void RenderSurface(DrawnGauge& gauge) {
    std::fill(gauge.Surface.begin(), gauge.Surface.end(), 0u);
    const PixelRect whole{0, 0, gauge.PictureWidth, gauge.PictureHeight};
    for (const DrawItem& item : gauge.Drawn)
        DrawItemInto(gauge.Surface.data(), gauge.PictureWidth, item, whole);
}

// Copies a gauge drawn at its picture size into the frame at its drawn size (nearest pixel),
// inside `area` only; pixels the gauge left untouched (alpha 0) keep what lies beneath.
void BlitScaled(const DrawnGauge& gauge, Frame& frame, const PixelRect& area) {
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

// The pixels are written through the canvas, which clang-tidy does not follow.
void DrawItemInto(uint32_t* pixels, // NOLINT(readability-non-const-parameter)
                  int stride, const DrawItem& item, const PixelRect& area) {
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
    if (frame.Width != FrameWidth || frame.Height != FrameHeight || BlockStarts.empty()) {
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
    MarksInRow.resize(static_cast<size_t>(Rows)); // the rows' storage is kept between redraws
    for (std::vector<PixelRect>& marks : MarksInRow)
        marks.clear();
    DamagedCells = 0;
    Marked = {Columns, Rows, 0, 0};
}

// Only the cells marked can be damaged: a tick that changes little clears little, however large
// the frame and however far apart its changes.
void FrameComposer::ClearDamage() {
    for (int row = Marked.Top; row < Marked.Bottom; ++row) {
        std::vector<PixelRect>& marks = MarksInRow[static_cast<size_t>(row)];
        uint8_t* cells = Damaged.data() + static_cast<size_t>(row) * Columns;
        for (const PixelRect& mark : marks)
            std::fill(cells + mark.Left / CellSide, cells + (mark.Right - 1) / CellSide + 1,
                      uint8_t{0});
        marks.clear();
    }
    DamagedCells = 0;
    Marked = {Columns, Rows, 0, 0};
}

void FrameComposer::MarkCells(const PixelRect& rect) {
    const PixelRect inside = Intersect(rect, {0, 0, FrameWidth, FrameHeight});
    if (inside.Empty())
        return;
    const int left = inside.Left / CellSide;
    const int right = (inside.Right - 1) / CellSide + 1;
    const int top = inside.Top / CellSide;
    const int bottom = (inside.Bottom - 1) / CellSide + 1;
    Marked = {std::min(Marked.Left, left), std::min(Marked.Top, top), std::max(Marked.Right, right),
              std::max(Marked.Bottom, bottom)};
    for (int row = top; row < bottom; ++row) {
        uint8_t* cells = Damaged.data() + static_cast<size_t>(row) * Columns;
        MarksInRow[static_cast<size_t>(row)].push_back(
            Intersect(inside, {0, row * CellSide, FrameWidth, (row + 1) * CellSide}));
        for (int column = left; column < right; ++column) {
            DamagedCells += cells[column] == 0 ? 1 : 0;
            cells[column] = 1;
        }
    }
}

// One rectangle for each stretch of damaged cells in a row of cells: the row's marks in order,
// those whose cells overlap or touch joined, cut to what they cover. Pixels of a damaged cell
// that no mark covers did not change: not redrawing them spares the gauges' edges that end
// inside a cell. A stretch over the same columns as one of the row above that reaches down to
// it continues that rectangle: a gauge that changed all over is redrawn as one rectangle, not
// row by row of cells.
void FrameComposer::CollectBands(std::vector<PixelRect>& bands) {
    OpenBands.clear();
    for (int row = Marked.Top; row < Marked.Bottom; ++row) {
        std::vector<PixelRect>& marks = MarksInRow[static_cast<size_t>(row)];
        if (marks.empty()) {
            OpenBands.clear();
            continue;
        }
        std::sort(marks.begin(), marks.end(),
                  [](const PixelRect& a, const PixelRect& b) { return a.Left < b.Left; });
        // The stretches come left to right, as the open rectangles of the row above lie.
        ContinuedBands.clear();
        size_t above = 0;
        const auto add = [&](const PixelRect& stretch) {
            while (above < OpenBands.size() && bands[OpenBands[above]].Left < stretch.Left)
                ++above;
            if (above < OpenBands.size()) {
                PixelRect& band = bands[OpenBands[above]];
                if (band.Left == stretch.Left && band.Right == stretch.Right &&
                    band.Bottom == stretch.Top) {
                    band.Bottom = stretch.Bottom;
                    ContinuedBands.push_back(OpenBands[above]);
                    return;
                }
            }
            bands.push_back(stretch);
            ContinuedBands.push_back(bands.size() - 1);
        };
        PixelRect stretch = marks.front();
        for (const PixelRect& mark : marks) {
            if (mark.Left / CellSide > (stretch.Right - 1) / CellSide + 1) {
                add(stretch);
                stretch = mark;
            }
            stretch = {stretch.Left, std::min(stretch.Top, mark.Top),
                       std::max(stretch.Right, mark.Right), std::max(stretch.Bottom, mark.Bottom)};
        }
        add(stretch);
        OpenBands.swap(ContinuedBands);
    }
}

// Each block of cells lists the gauges over it in drawing order, with their bounds, so that a
// band visits only the gauges near it: the cost of a change does not grow with the number of
// gauges elsewhere, in its row or not.
void FrameComposer::IndexGauges(const GaugeList& gauges, const Frame& frame) {
    BlockColumns = (Columns + BlockCellsWide - 1) / BlockCellsWide;
    const int blockRows = (Rows + BlockCellsHigh - 1) / BlockCellsHigh;
    constexpr int BlockWidth = BlockCellsWide * CellSide, BlockHeight = BlockCellsHigh * CellSide;
    const auto forEachBlock = [&](const PixelRect& bounds, auto visit) {
        for (int by = bounds.Top / BlockHeight; by <= (bounds.Bottom - 1) / BlockHeight; ++by)
            for (int bx = bounds.Left / BlockWidth; bx <= (bounds.Right - 1) / BlockWidth; ++bx)
                visit(static_cast<size_t>(by) * BlockColumns + bx);
    };
    // Counted first, then filled in drawing order: one array for all blocks.
    BlockStarts.assign(static_cast<size_t>(BlockColumns) * blockRows + 1, 0);
    for (const auto& gauge : gauges) {
        const PixelRect bounds = GaugeBounds(*gauge, frame);
        if (!bounds.Empty())
            forEachBlock(bounds, [this](size_t block) { ++BlockStarts[block + 1]; });
    }
    for (size_t block = 1; block < BlockStarts.size(); ++block)
        BlockStarts[block] += BlockStarts[block - 1];
    BlockGauges.resize(BlockStarts.back());
    std::vector<uint32_t> filled(BlockStarts.begin(), BlockStarts.end() - 1);
    for (size_t index = 0; index < gauges.size(); ++index) {
        const PixelRect bounds = GaugeBounds(*gauges[index], frame);
        if (bounds.Empty())
            continue;
        forEachBlock(bounds, [&](size_t block) {
            BlockGauges[filled[block]++] = {static_cast<int>(index), bounds};
        });
    }
}

// A band is redrawn block by block, each piece with the gauges of its block.
void FrameComposer::RedrawBand(const GaugeList& gauges, Frame& frame, const Backdrop& background,
                               const PixelRect& band) {
    constexpr int BlockWidth = BlockCellsWide * CellSide, BlockHeight = BlockCellsHigh * CellSide;
    for (int by = band.Top / BlockHeight; by <= (band.Bottom - 1) / BlockHeight; ++by) {
        const size_t blockRow = static_cast<size_t>(by) * BlockColumns;
        for (int bx = band.Left / BlockWidth; bx <= (band.Right - 1) / BlockWidth; ++bx) {
            const size_t block = blockRow + static_cast<size_t>(bx);
            const PixelRect piece =
                Intersect(band, {bx * BlockWidth, by * BlockHeight, (bx + 1) * BlockWidth,
                                 (by + 1) * BlockHeight});
            RedrawPiece(gauges, frame, background, piece, BlockGauges.data() + BlockStarts[block],
                        BlockGauges.data() + BlockStarts[block + 1]);
        }
    }
}

// The last opaque picture that covers the whole piece hides everything drawn before it: drawing
// starts there, without the background, so gauges stacked on one place redraw only the top one.
void FrameComposer::RedrawPiece(const GaugeList& gauges, Frame& frame, const Backdrop& background,
                                const PixelRect& piece, const Placed* first, const Placed* last) {
    const auto overlaps = [&piece](const Placed& placed) {
        return placed.Bounds.Left < piece.Right && piece.Left < placed.Bounds.Right &&
               placed.Bounds.Top < piece.Bottom && piece.Top < placed.Bounds.Bottom;
    };
    const Placed* from = first;
    size_t firstItem = 0;
    bool covered = false;
    for (const Placed* placed = last; placed-- != first && !covered;) {
        const DrawnGauge& gauge = *gauges[static_cast<size_t>(placed->Gauge)];
        if (!overlaps(*placed) || IsScaled(gauge))
            continue;
        for (size_t i = gauge.Drawn.size(); i-- > 0;) {
            const DrawItem& item = gauge.Drawn[i];
            if (item.Mask == nullptr && item.Picture->Opaque &&
                Intersect(ItemBounds(item), piece) == piece) {
                from = placed;
                firstItem = i;
                covered = true;
                break;
            }
        }
    }
    if (!covered)
        PaintBackdrop(frame, piece, background);
    for (const Placed* placed = from; placed != last; ++placed) {
        if (!overlaps(*placed))
            continue;
        const DrawnGauge& gauge = *gauges[static_cast<size_t>(placed->Gauge)];
        if (IsScaled(gauge)) {
            BlitScaled(gauge, frame, piece);
            continue;
        }
        for (size_t i = placed == from ? firstItem : 0; i < gauge.Drawn.size(); ++i)
            DrawItemInto(frame.Pixels.data(), frame.Width, gauge.Drawn[i], piece);
    }
}

} // namespace bench
