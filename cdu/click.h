// The click that every control of the unit plays before it acts.
#pragma once

// Plays the click through the module's steps (module_state.h), which the module fills with its
// sound; nothing while no module is connected. A test connects a counting click of its own.
void PlayClick();
