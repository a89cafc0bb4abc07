// The Win32 window front end's entry with a hook, for tests that post input to the window and
// read its pixels back.
#pragma once

#include "cli.h"

#include <functional>

namespace bench {

// Called at the start of every tick with the window's handle (an HWND).
using Win32TickHook = std::function<void(int64_t tick, void* window)>;

// Runs the bench in a Win32 window until it closes, the scenario quits or the time is up.
int RunWin32WindowWithHook(Bench& bench, const Scenario& scenario, World* world,
                           const RunOptions& options, std::ostream& out, std::ostream& err,
                           const Win32TickHook& hook);

} // namespace bench
