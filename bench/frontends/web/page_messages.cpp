// Frame updates for the page, deflated by zlib, and the reading of the page's input lines.
#include "page_messages.h"

#include "picture.h"

#include <zlib.h>

#include <cctype>

namespace bench::web {

namespace {

constexpr size_t MaxKeyName = 16;
constexpr int DeflateLevel = 1; // a tick's few rectangles: speed matters more than size

void PutU16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

std::vector<uint8_t> RectPixels(const Frame& frame, const std::vector<PixelRect>& rects) {
    size_t size = 0;
    for (const PixelRect& rect : rects)
        size += static_cast<size_t>(rect.Right - rect.Left) * (rect.Bottom - rect.Top) * 4;
    std::vector<uint8_t> pixels;
    pixels.reserve(size);
    for (const PixelRect& rect : rects)
        for (int y = rect.Top; y < rect.Bottom; ++y)
            for (int x = rect.Left; x < rect.Right; ++x) {
                const uint32_t pixel = frame.At(x, y);
                pixels.insert(pixels.end(), {Red(pixel), Green(pixel), Blue(pixel), Alpha(pixel)});
            }
    return pixels;
}

void AppendDeflated(std::vector<uint8_t>& out, const std::vector<uint8_t>& data) {
    const size_t start = out.size();
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    out.resize(start + size);
    if (compress2(out.data() + start, &size, data.data(), static_cast<uLong>(data.size()),
                  DeflateLevel) != Z_OK)
        size = 0; // only on allocation failure: the page then shows an empty update
    out.resize(start + size);
}

// A whole number from 0 to 65535, all digits; moves `text` past it.
bool ReadNumber(std::string_view& text, int& value) {
    size_t digits = 0;
    value = 0;
    while (digits < text.size() && digits < 5 &&
           std::isdigit(static_cast<unsigned char>(text[digits]))) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    text.remove_prefix(digits);
    return digits > 0 && value <= 65535 && (text.empty() || text.front() == ' ');
}

bool ReadPoint(std::string_view text, PageInput& input) {
    if (text.empty() || text.front() != ' ')
        return false;
    text.remove_prefix(1);
    if (!ReadNumber(text, input.X) || text.empty())
        return false;
    text.remove_prefix(1);
    return ReadNumber(text, input.Y) && text.empty();
}

bool ReadKey(std::string_view text, PageInput& input) {
    if (text.size() < 2 || text.front() != ' ' || text.size() - 1 > MaxKeyName)
        return false;
    for (char c : text.substr(1))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    input.Key = std::string(text.substr(1));
    return true;
}

} // namespace

std::vector<uint8_t> EncodeFrameUpdate(const Frame& frame, const std::vector<PixelRect>& rects) {
    std::vector<uint8_t> out{'F'};
    PutU16(out, frame.Width);
    PutU16(out, frame.Height);
    PutU16(out, static_cast<int>(rects.size()));
    for (const PixelRect& rect : rects) {
        PutU16(out, rect.Left);
        PutU16(out, rect.Top);
        PutU16(out, rect.Right - rect.Left);
        PutU16(out, rect.Bottom - rect.Top);
    }
    AppendDeflated(out, RectPixels(frame, rects));
    return out;
}

std::vector<uint8_t> EncodeWholeFrame(const Frame& frame) {
    return EncodeFrameUpdate(frame, {PixelRect{0, 0, frame.Width, frame.Height}});
}

bool ParsePageInput(std::string_view text, PageInput& input) {
    if (text.empty() || text.size() > MaxInputLength)
        return false;
    PageInput read;
    const char kind = text.front();
    text.remove_prefix(1);
    bool good = false;
    if (kind == 'c' || kind == 'm') {
        read.What = kind == 'c' ? PageInput::Kind::Click : PageInput::Kind::Move;
        good = ReadPoint(text, read);
    } else if (kind == 'k') {
        read.What = PageInput::Kind::Key;
        good = ReadKey(text, read);
    }
    if (good)
        input = read;
    return good;
}

} // namespace bench::web
