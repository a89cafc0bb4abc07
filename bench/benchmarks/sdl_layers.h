// The bench's panel as SDL would draw it, for the benchmark: every picture the last tick showed as
// a colour-keyed surface, blitted in drawing order into an SDL frame.
#pragma once

#include "bench.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench_sdl {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Layer {
    SDL_Surface* Surface = nullptr;
    int X = 0;
    int Y = 0;
    SDL_Rect Clip{};
};

// Every picture the panel's last update shows, at the place the bench drew it. A moving image is
// its strip clipped to the mask's window, then the mask's draw-over pixels; the strip also shows
// where the mask hides, which a colour-key blit cannot express (the matching-pixel share shows
// how much that is).
struct SdlPanel {
    std::vector<SurfacePointer> Surfaces;
    std::vector<Layer> Layers;
    SurfacePointer Frame{nullptr, SDL_FreeSurface};
    uint32_t Background = 0;

    SDL_Surface* Keep(SurfacePointer surface) {
        Surfaces.push_back(std::move(surface));
        return Surfaces.back().get();
    }

    void Add(const bench::ShownPicture& shown, const SDL_Rect& frameRect);
};

bool BuildSdlPanel(const bench::Bench& bench, uint32_t panelBackground, SdlPanel& sdl,
                   std::string& error);

// How the SDL frame is cleared before the blits. SDL_FillRect writes a whole frame with
// streaming stores that bypass the cache, so every blit after it writes to memory; a plain fill
// leaves the frame cached, as the bench's does, and shows what the blits alone cost.
enum class Clearing { SdlFillRect, PlainFill };

void ComposeSdlFrame(SdlPanel& sdl, Clearing clearing);

// Share of the SDL frame's pixels that equal the bench's frame.
double MatchingShare(SDL_Surface* frame, const bench::Frame& reference);

// How many of the panel's surfaces SDL run-length encoded.
int RunLengthEncoded(const SdlPanel& sdl);

} // namespace bench_sdl
