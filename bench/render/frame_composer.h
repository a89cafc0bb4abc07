// Composing the frame from what every gauge drew: a full redraw, or only the rectangles where
// something changed since the last tick, which give the same pixels.
#pragma once

#include "compose.h"
#include "drawn_gauge.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bench {

class FrameComposer {
  public:
    // Side of the square cells in which damage is kept: a change redraws the cells it touches.
    static constexpr int CellSide = 8;

    // Clears the frame and draws every gauge's Drawn items, in order.
    void ComposeFull(GaugeList& gauges, Frame& frame, const Backdrop& background);

    // The same pixels as ComposeFull, leaving the damage bookkeeping alone: for a second frame.
    void DrawAll(GaugeList& gauges, Frame& frame, const Backdrop& background);

    // Redraws, on the frame that holds the last tick, the cells where an item differs from the
    // tick before (DrawnBefore): cleared, then every item over them drawn again in order and
    // clipped to them. Appends the redrawn rectangles; returns false instead, having drawn
    // everything, when more than half the frame changed. The frame must hold the last tick and
    // its size and the gauges' places must be those of the last ComposeFull.
    bool ComposeChanges(GaugeList& gauges, Frame& frame, const Backdrop& background,
                        std::vector<PixelRect>& redrawn);

  private:
    // A gauge as the index lists it: its number in drawing order and its bounds in the frame.
    struct Placed {
        int Gauge = 0;
        PixelRect Bounds;
    };
    // Gauges are indexed by blocks of cells this wide and high, so that a band visits only the
    // gauges near it, however many share its row.
    static constexpr int BlockCellsWide = 16;
    static constexpr int BlockCellsHigh = 8;

    void ClearUncovered(const GaugeList& gauges, Frame& frame, const Backdrop& background);
    void SizeCells(const Frame& frame);
    void MarkCells(const PixelRect& rect);
    void ClearDamage();
    void CollectBands(std::vector<PixelRect>& bands);
    void IndexGauges(const GaugeList& gauges, const Frame& frame);
    void RedrawBand(const GaugeList& gauges, Frame& frame, const Backdrop& background,
                    const PixelRect& band);
    void RedrawPiece(const GaugeList& gauges, Frame& frame, const Backdrop& background,
                     const PixelRect& piece, const Placed* first, const Placed* last);

    int Columns = 0;
    int Rows = 0;
    int FrameWidth = 0;
    int FrameHeight = 0;
    std::vector<uint8_t> Damaged; // one flag a cell, row by row
    int DamagedCells = 0;
    PixelRect Marked; // in cells: every damaged cell lies inside
    // Each row's marks as made, in pixels cut to the row, unsorted: clearing and collecting visit
    // what was marked, not the whole width between the leftmost and rightmost mark.
    std::vector<std::vector<PixelRect>> MarksInRow;
    // The gauges over each block, in drawing order: those of block b are
    // BlockGauges[BlockStarts[b]] up to BlockGauges[BlockStarts[b + 1]].
    int BlockColumns = 0;
    std::vector<uint32_t> BlockStarts;
    std::vector<Placed> BlockGauges;
    // Scratch of ClearUncovered, kept to spare allocations: opaque pictures' rectangles, their
    // top and bottom edges, and those over the rows being cleared.
    std::vector<PixelRect> Covers;
    std::vector<int> Edges;
    std::vector<PixelRect> Active;
    // Scratch of CollectBands: the rectangles that reach the bottom of the row above, left to
    // right, as indices into its list, and those of the row being collected.
    std::vector<size_t> OpenBands;
    std::vector<size_t> ContinuedBands;
};

// Where a drawn item can change pixels: its picture or window, cut to its clip rectangle.
PixelRect ItemBounds(const DrawItem& item);

// Draws the item into the frame-sized pixels, only inside `area`.
void DrawItemInto(uint32_t* pixels, int stride, const DrawItem& item, const PixelRect& area);

} // namespace bench
