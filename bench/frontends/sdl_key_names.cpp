// SDL's keys by the names the controls files give them.
#include "sdl_key_names.h"

#include <map>

namespace bench {

std::string KeyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9)
        return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return "KP_" + std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    if (key >= SDLK_F2 && key <= SDLK_F12)
        return "F" + std::to_string(2 + (key - SDLK_F2));
    static const std::map<SDL_Keycode, const char*> named = {
        {SDLK_KP_0, "KP_0"},
        {SDLK_KP_ENTER, "KP_Enter"},
        {SDLK_KP_PERIOD, "KP_Period"},
        {SDLK_RETURN, "Return"},
        {SDLK_BACKSPACE, "Backspace"},
        {SDLK_DELETE, "Delete"},
        {SDLK_INSERT, "Insert"},
        {SDLK_HOME, "Home"},
        {SDLK_END, "End"},
        {SDLK_LEFT, "Left"},
        {SDLK_RIGHT, "Right"},
        {SDLK_UP, "Up"},
        {SDLK_DOWN, "Down"},
        {SDLK_PAGEUP, "PageUp"},
        {SDLK_PAGEDOWN, "PageDown"},
        {SDLK_SPACE, "Space"},
        {SDLK_TAB, "Tab"},
    };
    const auto found = named.find(key);
    return found != named.end() ? found->second : "";
}

} // namespace bench
