// Composition of pictures and moving images into a canvas, and element placement rules.
#include "compose.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bench {

void ClearFrame(Frame& frame, uint32_t colour) {
    if (frame.Width <= 0 || frame.Height <= 0)
        return;
    const size_t width = static_cast<size_t>(frame.Width);
    if (frame.Pixels.size() < width * static_cast<size_t>(frame.Height))
        return;
    uint32_t* first = frame.Pixels.data();
    std::fill(first, first + width, colour);
    for (size_t row = 1; row < static_cast<size_t>(frame.Height); ++row)
        std::memcpy(first + row * width, first, width * sizeof(uint32_t));
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

void FillRect(Frame& frame, const PixelRect& rect, uint32_t colour) {
    if (rect.Empty())
        return;
    uint32_t* first = frame.Pixels.data() + static_cast<size_t>(rect.Top) * frame.Width;
    std::fill(first + rect.Left, first + rect.Right, colour);
    const size_t bytes = static_cast<size_t>(rect.Right - rect.Left) * sizeof(uint32_t);
    for (int row = rect.Top + 1; row < rect.Bottom; ++row)
        std::memcpy(frame.Pixels.data() + static_cast<size_t>(row) * frame.Width + rect.Left,
                    first + rect.Left, bytes);
}

void PaintBackdrop(Frame& frame, const PixelRect& rect, const Backdrop& backdrop) {
    const Frame* windows = backdrop.Windows;
    if (windows == nullptr || windows->Width != frame.Width || windows->Height != frame.Height ||
        windows->Pixels.size() != frame.Pixels.size()) {
        FillRect(frame, rect, backdrop.Colour);
        return;
    }
    if (rect.Empty())
        return;
    const size_t bytes = static_cast<size_t>(rect.Right - rect.Left) * sizeof(uint32_t);
    for (int row = rect.Top; row < rect.Bottom; ++row) {
        const size_t at = static_cast<size_t>(row) * frame.Width + rect.Left;
        std::memcpy(frame.Pixels.data() + at, windows->Pixels.data() + at, bytes);
    }
}

Canvas WholeFrameCanvas(Frame& frame) {
    return {frame.Pixels.data(), frame.Width, 0, 0, 0, 0, frame.Width, frame.Height};
}

void DrawPicture(const Canvas& canvas, const RgbaPicture& picture, int x, int y) {
    const int left = x + canvas.OriginX;
    const int top = y + canvas.OriginY;
    const int firstRow = std::max(0, canvas.ClipTop - top);
    const int endRow = std::min(picture.Height, canvas.ClipBottom - top);
    for (int row = firstRow; row < endRow; ++row) {
        uint32_t* target = canvas.Pixels + static_cast<size_t>(top + row) * canvas.Stride;
        const uint32_t* source = picture.Row(row);
        for (uint32_t r = picture.RowRuns[row]; r < picture.RowRuns[row + 1]; ++r) {
            const Run run = picture.Runs[r];
            const int start = std::max(run.Start, canvas.ClipLeft - left);
            const int end = std::min(run.Start + run.Length, canvas.ClipRight - left);
            if (start < end)
                std::memcpy(target + left + start, source + start,
                            static_cast<size_t>(end - start) * sizeof(uint32_t));
        }
    }
}

namespace {

// Copies the strip's opaque runs in row `stripRow` that fall under window columns [start, end)
// of the row at `window` (window column 0); strip column c lies under window column c + shiftX.
void ShowStripRuns(uint32_t* window, const RgbaPicture& strip, int stripRow, int shiftX, int start,
                   int end) {
    const int from = start - shiftX; // in strip columns
    const int to = end - shiftX;
    if (strip.Opaque) { // a digit strip: one run a row, no search
        const int first = std::max(0, from);
        const int stop = std::min(strip.Width, to);
        if (first < stop)
            std::memcpy(window + first + shiftX, strip.Row(stripRow) + first,
                        static_cast<size_t>(stop - first) * sizeof(uint32_t));
        return;
    }
    const Run* run = strip.Runs.data() + strip.RowRuns[stripRow];
    const Run* last = strip.Runs.data() + strip.RowRuns[stripRow + 1];
    run = std::partition_point(run, last,
                               [from](const Run& r) { return r.Start + r.Length <= from; });
    const uint32_t* source = strip.Row(stripRow);
    for (; run != last && run->Start < to; ++run) {
        const int first = std::max(run->Start, from);
        const int stop = std::min(run->Start + run->Length, to);
        std::memcpy(window + first + shiftX, source + first,
                    static_cast<size_t>(stop - first) * sizeof(uint32_t));
    }
}

} // namespace

void DrawMovingImage(const Canvas& canvas, const RgbaPicture& strip, const MaskPicture& mask, int x,
                     int y, int shiftX, int shiftY) {
    const int left = x + canvas.OriginX;
    const int top = y + canvas.OriginY;
    const int firstRow = std::max(0, canvas.ClipTop - top);
    const int endRow = std::min(mask.Height, canvas.ClipBottom - top);
    for (int row = firstRow; row < endRow; ++row) {
        uint32_t* target = canvas.Pixels + static_cast<size_t>(top + row) * canvas.Stride + left;
        const int stripRow = row - shiftY;
        const bool stripHasRow = stripRow >= 0 && stripRow < strip.Height;
        for (uint32_t r = mask.RowRuns[row]; r < mask.RowRuns[row + 1]; ++r) {
            const MaskRun run = mask.Runs[r];
            const int start = std::max(run.Start, canvas.ClipLeft - left);
            const int end = std::min(run.Start + run.Length, canvas.ClipRight - left);
            if (start >= end)
                continue;
            if (run.Action == MaskAction::DrawOver)
                std::memcpy(target + start, mask.Row(row) + start,
                            static_cast<size_t>(end - start) * sizeof(uint32_t));
            else if (stripHasRow)
                ShowStripRuns(target, strip, stripRow, shiftX, start, end);
        }
    }
}

int RoundToPixel(double value) {
    constexpr double Limit = 16777216.0; // 2^24
    if (std::isnan(value))
        return 0;
    value = std::clamp(value, -Limit, Limit);
    return static_cast<int>(std::floor(value + 0.5));
}

int SlidingPosition(int base, double scale, double value) {
    const double offset = scale * value;
    return base + RoundToPixel(std::isnan(offset) ? 0.0 : offset);
}

int MovingShift(double value, double first, double second, int windowSize, int stripSize) {
    const double span = second - first;
    if (!(span != 0.0) || !std::isfinite(span))
        return 0;
    double fraction = (value - first) / span;
    if (std::isnan(fraction))
        return 0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    return RoundToPixel(fraction * (windowSize - stripSize));
}

int IconIndex(double value, int count) {
    if (!(value >= 0.0) || !(value < static_cast<double>(count)))
        return -1;
    return static_cast<int>(value); // truncates toward zero
}

} // namespace bench
