// The gaugebench command line: options, headless runs and the hand-over to a window front end.
#pragma once

#include "bench.h"
#include "panel_outlet.h"
#include "scenario.h"
#include "stop_signal.h"
#include "world.h"

#include <iosfwd>

namespace bench {

struct RunOptions {
    double Seconds = 0.0; // 0: until the window closes (window) or 5 seconds (headless)
    int Zoom = 1;
    bool Trace = false;
    std::string FramesFolder;      // absolute, or empty
    std::string PngPath;           // absolute, or empty
    std::string GifPath;           // headless: an animated GIF of the run; absolute, or empty
    std::string RecordPath;        // window: what the person did, as a scenario; absolute, or empty
    std::string ScenarioPath;      // the scenario the run follows, for the recording's header
    bool Inspect = false;          // window: a side panel with the shared INS records
    double TimeScale = 1.0;        // window: simulated seconds per real second
    std::string Serve;             // "[ADDR:]PORT" to serve the panel as a web page, or empty
    PanelOutlet* Outlet = nullptr; // the web front end while serving, fed by the loop
};

// The window's time scales; its keys halve and double within them.
inline constexpr double MinTimeScale = 0.25;
inline constexpr double MaxTimeScale = 64.0;

// A window front end: runs the bench until the window closes, the scenario quits or the time is
// up. Returns the exit code, or WindowUnavailable when no display can be opened.
inline constexpr int WindowUnavailable = -1;
using WindowRun = int (*)(Bench& bench, const Scenario& scenario, World* world,
                          const RunOptions& options, std::ostream& out, std::ostream& err);

// What a build offers beyond headless runs; a member is null where it offers nothing.
struct FrontEnd {
    WindowRun Window = nullptr;
    // Called before the gauges load, with whether the run asks for a window: a run that will
    // have none goes faster than real time and nobody listens, so its sounds are not played.
    void (*MuteUnlessShown)(bool windowWanted) = nullptr;
    // Serves the panel beside the window or the headless run (--serve).
    OutletStart Serve = nullptr;
};

// Runs gaugebench with the given arguments; `world` (null: none) adds its scenario commands and
// its step to every run.
int RunGaugeBench(int argc, const char* const* argv, const FrontEnd& frontEnd, World* world,
                  std::ostream& out, std::ostream& err);

} // namespace bench
