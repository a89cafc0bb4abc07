// Whether SDL can show a window on this machine's display, and SDL's audio muted without one.
#include "sdl_display.h"

#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace bench {

namespace {

bool Configured(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool DisplayConfigured() {
    return Configured("DISPLAY") || Configured("WAYLAND_DISPLAY");
}

// Only drivers that show a window on a screen count: SDL may otherwise fall back to one that
// draws nowhere, and the bench would run unseen until killed.
bool ShowsOnScreen(const char* driver) {
    const std::string name = driver != nullptr ? driver : "";
    return name == "x11" || name == "wayland" || name == "windows" || name == "cocoa";
}

} // namespace

// Brings up SDL's video for the display the environment names. False, with one line said, when
// there is none to be had, so that the run goes on headless.
bool StartVideo(std::ostream& err) {
    if (!DisplayConfigured())
        return false;
    // The bench's own SIGINT and SIGTERM handlers stay in place.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only the systems the environment names are tried, so a stale DISPLAY does not lead SDL
    // on to a Wayland attempt and its complaints.
    if (!Configured("SDL_VIDEODRIVER"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                Configured("WAYLAND_DISPLAY") ? "wayland,x11" : "x11",
                                SDL_HINT_OVERRIDE);
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        err << "gaugebench: cannot open a window (" << SDL_GetError() << "); running headless\n";
        return false;
    }
    if (!ShowsOnScreen(SDL_GetCurrentVideoDriver())) {
        err << "gaugebench: cannot open a window (video driver " << SDL_GetCurrentVideoDriver()
            << " shows nothing); running headless\n";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// Without a window, asked for or possible (no display is named: a run over ssh), SDL's dummy
// audio driver opens no device, so nothing is heard and no audio thread is waited for at exit.
// An audio driver the environment names (say "disk") is kept.
void MuteUnlessShown(bool windowWanted) {
    if ((!windowWanted || !DisplayConfigured()) && !Configured("SDL_AUDIODRIVER"))
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace bench
