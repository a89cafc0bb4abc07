// The bench's panel as SDL would draw it: pre-converted ARGB8888 surfaces with RLE colour keys,
// blitted in the bench's order, for the benchmark to hold the bench's composition against.
#include "sdl_layers.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace bench_sdl {

namespace {

constexpr uint32_t RgbMask = 0x00FFFFFF;

uint32_t ArgbFromRgba(uint32_t p) {
    return 0xFF000000u | uint32_t{bench::Red(p)} << 16 | uint32_t{bench::Green(p)} << 8 |
           bench::Blue(p);
}

// A colour the picture does not use, so that keying it out hides only the see-through pixels.
uint32_t UnusedColour(const std::vector<uint32_t>& argbPixels) {
    const std::set<uint32_t> used(argbPixels.begin(), argbPixels.end());
    uint32_t key = 0xFF00FF;
    while (used.count(0xFF000000u | key) != 0)
        key = (key + 1) & RgbMask;
    return key;
}

// An ARGB8888 surface of the given pixels where `keep[i]` is false for see-through ones.
SurfacePointer KeyedSurface(int width, int height, std::vector<uint32_t> argb,
                            const std::vector<bool>& keep) {
    std::vector<uint32_t> opaque;
    for (size_t i = 0; i < argb.size(); ++i)
        if (keep[i])
            opaque.push_back(argb[i]);
    const uint32_t key = UnusedColour(opaque);
    for (size_t i = 0; i < argb.size(); ++i)
        if (!keep[i])
            argb[i] = 0xFF000000u | key;
    SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface == nullptr)
        return surface;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) +
                        static_cast<size_t>(y) * surface->pitch,
                    argb.data() + static_cast<size_t>(y) * width, sizeof(uint32_t) * width);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE); // copy, as the bench does
    SDL_SetColorKey(surface.get(), SDL_TRUE | SDL_RLEACCEL,
                    SDL_MapRGB(surface->format, key >> 16, (key >> 8) & 0xFF, key & 0xFF));
    return surface;
}

SurfacePointer PictureSurface(const bench::RgbaPicture& picture) {
    std::vector<uint32_t> argb(picture.Pixels.size());
    std::vector<bool> keep(picture.Pixels.size());
    for (size_t i = 0; i < argb.size(); ++i) {
        argb[i] = ArgbFromRgba(picture.Pixels[i]);
        keep[i] = bench::Alpha(picture.Pixels[i]) != 0;
    }
    return KeyedSurface(picture.Width, picture.Height, std::move(argb), keep);
}

// The mask's draw-over pixels; hidden and show-through ones are keyed out.
SurfacePointer DrawOverSurface(const bench::MaskPicture& mask) {
    std::vector<uint32_t> argb(mask.Pixels.size());
    std::vector<bool> keep(mask.Pixels.size(), false);
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = ArgbFromRgba(mask.Pixels[i]);
    for (int y = 0; y < mask.Height; ++y) {
        for (uint32_t r = mask.RowRuns[y]; r < mask.RowRuns[y + 1]; ++r) {
            const bench::MaskRun run = mask.Runs[r];
            if (run.Action != bench::MaskAction::DrawOver)
                continue;
            for (int x = run.Start; x < run.Start + run.Length; ++x)
                keep[static_cast<size_t>(y) * mask.Width + x] = true;
        }
    }
    return KeyedSurface(mask.Width, mask.Height, std::move(argb), keep);
}

// One blit: a surface with its top left corner at panel (X, Y), clipped to Clip.

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    if (SDL_IntersectRect(&a, &b, &result) == SDL_FALSE)
        return SDL_Rect{0, 0, 0, 0};
    return result;
}

} // namespace

void SdlPanel::Add(const bench::ShownPicture& shown, const SDL_Rect& frameRect) {
    const SDL_Rect clip =
        Intersection({shown.ClipX, shown.ClipY, shown.ClipWidth, shown.ClipHeight}, frameRect);
    SurfacePointer surface =
        shown.Picture != nullptr ? PictureSurface(*shown.Picture) : DrawOverSurface(*shown.Mask);
    Layers.push_back({Keep(std::move(surface)), shown.X, shown.Y, clip});
}

bool BuildSdlPanel(const bench::Bench& bench, uint32_t panelBackground, SdlPanel& sdl,
                   std::string& error) {
    const bench::Frame& frame = bench.CurrentFrame();
    sdl.Frame.reset(
        SDL_CreateRGBSurfaceWithFormat(0, frame.Width, frame.Height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (sdl.Frame == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const uint32_t background = ArgbFromRgba(panelBackground);
    sdl.Background = SDL_MapRGB(sdl.Frame->format, (background >> 16) & 0xFF,
                                (background >> 8) & 0xFF, background & 0xFF);
    const SDL_Rect frameRect{0, 0, frame.Width, frame.Height};
    std::vector<bench::ShownPicture> shown;
    if (!bench.ShownPictures(shown, error))
        return false;
    for (const bench::ShownPicture& picture : shown)
        sdl.Add(picture, frameRect);
    for (const SurfacePointer& surface : sdl.Surfaces) {
        if (surface == nullptr) {
            error = SDL_GetError();
            return false;
        }
    }
    return true;
}

void ClearSdlFrame(SDL_Surface* frame, uint32_t colour, Clearing clearing) {
    if (clearing == Clearing::SdlFillRect) {
        SDL_FillRect(frame, nullptr, colour);
        return;
    }
    for (int y = 0; y < frame->h; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) +
                                                static_cast<size_t>(y) * frame->pitch),
                    frame->w, colour);
}

void ComposeSdlFrame(SdlPanel& sdl, Clearing clearing) {
    SDL_Surface* frame = sdl.Frame.get();
    SDL_SetClipRect(frame, nullptr);
    ClearSdlFrame(frame, sdl.Background, clearing);
    for (const Layer& layer : sdl.Layers) {
        SDL_SetClipRect(frame, &layer.Clip);
        SDL_Rect place{layer.X, layer.Y, 0, 0};
        SDL_BlitSurface(layer.Surface, nullptr, frame, &place);
    }
}

// Share of the SDL frame's pixels that equal the bench's frame.
double MatchingShare(SDL_Surface* frame, const bench::Frame& reference) {
    size_t matching = 0;
    for (int y = 0; y < reference.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(frame->pixels) + static_cast<size_t>(y) * frame->pitch);
        for (int x = 0; x < reference.Width; ++x)
            if ((row[x] & RgbMask) == (ArgbFromRgba(reference.At(x, y)) & RgbMask))
                ++matching;
    }
    return static_cast<double>(matching) / static_cast<double>(reference.Pixels.size());
}

int RunLengthEncoded(const SdlPanel& sdl) {
    int count = 0;
    for (const SurfacePointer& surface : sdl.Surfaces)
        if ((surface->flags & SDL_RLEACCEL) != 0)
            ++count;
    return count;
}

} // namespace bench_sdl
