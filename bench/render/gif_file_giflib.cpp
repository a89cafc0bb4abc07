// Animated GIF output through giflib: a looping animation, each frame the rectangle that changed,
// with an exact palette when it has at most 256 colours and giflib's quantizer otherwise.
#include "gif_file.h"

#include "picture.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace bench {

struct GifWriter::State {
    std::FILE* Output = nullptr; // opened here, so the file gets the usual permissions
    GifFileType* File = nullptr;
    int Width = 0, Height = 0;
    std::vector<uint32_t> Written; // what the viewer shows after the frames written so far
    std::vector<uint32_t> Pending; // the frame not yet written, and how long it shows
    int PendingCentiseconds = 0;
    bool HavePending = false;
};

namespace {

struct Rectangle {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The smallest rectangle holding every pixel that differs; the whole frame for the first one.
Rectangle ChangedRectangle(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                           int width, int height) {
    if (before.empty())
        return {0, 0, width, height};
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (before[i] == after[i])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0)
        return {0, 0, 1, 1}; // unchanged: one pixel keeps the frame's timing
    return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangle's pixels as palette indices, with the palette.
bool Index(const std::vector<uint32_t>& pixels, int stride, const Rectangle& r,
           std::vector<GifByteType>& indices, std::vector<GifColorType>& palette) {
    const size_t count = static_cast<size_t>(r.Width) * r.Height;
    indices.assign(count, 0);
    palette.clear();
    std::unordered_map<uint32_t, GifByteType> exact;
    bool fits = true;
    for (int y = 0; y < r.Height && fits; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(r.Top + y) * stride + r.Left + x];
            const uint32_t rgb = p | 0xff000000u; // alpha plays no part
            auto found = exact.find(rgb);
            if (found == exact.end()) {
                if (exact.size() == 256) {
                    fits = false;
                    break;
                }
                found = exact.emplace(rgb, static_cast<GifByteType>(exact.size())).first;
                palette.push_back({Red(p), Green(p), Blue(p)});
            }
            indices[static_cast<size_t>(y) * r.Width + x] = found->second;
        }
    if (fits)
        return true;
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(r.Top + y) * stride + r.Left + x];
            const size_t i = static_cast<size_t>(y) * r.Width + x;
            red[i] = Red(p);
            green[i] = Green(p);
            blue[i] = Blue(p);
        }
    int size = 256;
    palette.assign(256, GifColorType{});
    return GifQuantizeBuffer(static_cast<unsigned>(r.Width), static_cast<unsigned>(r.Height), &size,
                             red.data(), green.data(), blue.data(), indices.data(),
                             palette.data()) == GIF_OK;
}

// A palette of a power of two entries, as the format needs.
ColorMapObject* MakePalette(std::vector<GifColorType> palette) {
    size_t size = 2;
    while (size < palette.size())
        size *= 2;
    palette.resize(size, GifColorType{});
    return GifMakeMapObject(static_cast<int>(size), palette.data());
}

int WriteBytes(GifFileType* file, const GifByteType* bytes, int count) {
    auto* output = static_cast<std::FILE*>(file->UserData);
    return static_cast<int>(std::fwrite(bytes, 1, static_cast<size_t>(count), output));
}

bool WriteLoop(GifFileType* file) {
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                              'P', 'E', '2', '.', '0'};
    static const GifByteType forever[] = {1, 0, 0};
    return EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(file, sizeof application, application) == GIF_OK &&
           EGifPutExtensionBlock(file, sizeof forever, forever) == GIF_OK &&
           EGifPutExtensionTrailer(file) == GIF_OK;
}

bool WriteFrame(GifWriter::State& s, std::string& error) {
    const Rectangle r = ChangedRectangle(s.Written, s.Pending, s.Width, s.Height);
    std::vector<GifByteType> indices;
    std::vector<GifColorType> palette;
    if (!Index(s.Pending, s.Width, r, indices, palette)) {
        error = "cannot reduce a frame to 256 colours";
        return false;
    }
    GraphicsControlBlock timing{};
    timing.DisposalMode = DISPOSE_DO_NOT;
    timing.DelayTime = std::min(s.PendingCentiseconds, 65535);
    timing.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&timing, extension);
    ColorMapObject* map = MakePalette(palette);
    bool ok = map != nullptr &&
              EGifPutExtension(s.File, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
              EGifPutImageDesc(s.File, r.Left, r.Top, r.Width, r.Height, false, map) == GIF_OK;
    for (int y = 0; ok && y < r.Height; ++y)
        ok = EGifPutLine(s.File, indices.data() + static_cast<size_t>(y) * r.Width, r.Width) ==
             GIF_OK;
    GifFreeMapObject(map);
    if (!ok) {
        error = "cannot write the GIF";
        return false;
    }
    s.Written = s.Pending;
    return true;
}

} // namespace

GifWriter::GifWriter() = default;

GifWriter::~GifWriter() {
    std::string ignored;
    Close(ignored);
}

bool GifWriter::Open(const std::string& path, int width, int height, std::string& error) {
    auto state = std::make_unique<State>();
    int code = 0;
    state->Output = std::fopen(path.c_str(), "wb");
    if (state->Output != nullptr)
        state->File = EGifOpen(state->Output, WriteBytes, &code);
    state->Width = width;
    state->Height = height;
    if (state->File == nullptr) {
        if (state->Output != nullptr)
            std::fclose(state->Output);
        error = "cannot write " + path;
        return false;
    }
    EGifSetGifVersion(state->File, true);
    if (EGifPutScreenDesc(state->File, width, height, 8, 0, nullptr) != GIF_OK ||
        !WriteLoop(state->File)) {
        EGifCloseFile(state->File, &code);
        std::fclose(state->Output);
        error = "cannot write " + path;
        return false;
    }
    Open_ = std::move(state);
    return true;
}

bool GifWriter::Add(const Frame& frame, int centiseconds, std::string& error) {
    if (Open_ == nullptr || frame.Width != Open_->Width || frame.Height != Open_->Height) {
        error = "the GIF's frames must keep one size";
        return false;
    }
    State& s = *Open_;
    if (s.HavePending && s.Pending == frame.Pixels) {
        s.PendingCentiseconds += centiseconds;
        return true;
    }
    if (s.HavePending && !WriteFrame(s, error))
        return false;
    s.Pending = frame.Pixels;
    s.PendingCentiseconds = centiseconds;
    s.HavePending = true;
    return true;
}

bool GifWriter::Close(std::string& error) {
    if (Open_ == nullptr)
        return true;
    bool ok = !Open_->HavePending || WriteFrame(*Open_, error);
    int code = 0;
    if (EGifCloseFile(Open_->File, &code) != GIF_OK && ok) {
        error = "cannot finish the GIF";
        ok = false;
    }
    if (std::fclose(Open_->Output) != 0 && ok) {
        error = "cannot finish the GIF";
        ok = false;
    }
    Open_.reset();
    return ok;
}

} // namespace bench
