// Window tests: SDL events pushed onto the queue, as a person's keys would arrive.
#pragma once

#include <SDL.h>

inline void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}
