// Whether SDL can show a window on this machine's display, and SDL's audio muted without one.
#pragma once

#include <iosfwd>

namespace bench {

// Brings up SDL's video for the display the environment names. False, with one line said, when
// there is none to be had, so that the run goes on headless.
bool StartVideo(std::ostream& err);

// Without a window, asked for or possible, SDL's dummy audio driver is chosen: nothing is heard.
void MuteUnlessShown(bool windowWanted);

} // namespace bench
