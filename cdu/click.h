// The click that every control of the unit plays before it acts.
#pragma once

// Plays ClickSoundHandle (module_state.h), which the module's first initialize sets up; nothing
// while there is no sound.
void PlayClick();
