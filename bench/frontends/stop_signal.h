// Stop requests from outside (Ctrl-C, SIGINT, SIGTERM): a flag the front ends poll each tick,
// and a deadline after which the process ends even where nothing polls (a modal message box).
#pragma once

namespace bench {

// How long a stop request waits for the bench to end by itself before the process is ended.
inline constexpr int StopGraceMilliseconds = 500;

// Installs the handlers for the lifetime of the object and restores the previous ones after.
// The flag starts clear.
class StopHandlers {
  public:
    StopHandlers();
    ~StopHandlers();
    StopHandlers(const StopHandlers&) = delete;
    StopHandlers& operator=(const StopHandlers&) = delete;
};

// Whether a stop was requested since the handlers were installed.
bool StopSignalled();

} // namespace bench
