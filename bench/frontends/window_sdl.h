// The SDL window front end's entry with a hook, for tests that drive the window through SDL's
// event queue and look at what it shows.
#pragma once

#include "cli.h"

#include <functional>

namespace bench {

// What a hook may ask of the running window.
class WindowView {
  public:
    virtual ~WindowView() = default;
    virtual bool ShowsHandCursor() const = 0;
    virtual int Zoom() const = 0;
    // Simulated seconds a real second, as --time-scale and the [ and ] keys set it.
    virtual double TimeScale() const = 0;
    // What the window showed last: the frame with the window's own marks, help and side panel.
    virtual const Frame& ShownFrame() const = 0;
};

// Called at the start of every tick, before the window handles its events.
using WindowTickHook = std::function<void(int64_t tick, const WindowView& view)>;

// RunWindow with a hook (may be empty).
int RunWindowWithHook(Bench& bench, const Scenario& scenario, World* world,
                      const RunOptions& options, std::ostream& out, std::ostream& err,
                      const WindowTickHook& hook);

} // namespace bench
