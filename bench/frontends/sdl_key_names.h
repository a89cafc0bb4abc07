// The bench's key names (controls_file.h) of SDL's keys, for the window front end.
#pragma once

#include <SDL_keycode.h>

#include <string>

namespace bench {

// The key's name in the controls files; empty for keys that have none.
std::string KeyName(SDL_Keycode key);

} // namespace bench
