// What a front end beside the bench's own loop sees and gives back: each shown frame with the
// rectangles redrawn since the last, and the person's clicks and keys, which the loop hands to
// the same dispatch as the window's.
#pragma once

#include "bench.h"

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// A mouse area whose cursor is this number shows the hand.
inline constexpr int HandCursorNumber = 5;

// Where the person's input goes: the running loop's own dispatch.
class PanelInputSink {
  public:
    virtual ~PanelInputSink() = default;
    // A click at frame pixel (x, y).
    virtual void Click(int x, int y) = 0;
    // A key by its bench name (controls_file.h), with the pointer at frame pixel (x, y).
    virtual void Key(const std::string& key, int x, int y) = 0;
    // Whether the pointer at frame pixel (x, y) shows the hand.
    virtual bool HandAt(int x, int y) const = 0;
};

// A front end that shows the frame elsewhere (a web page) and collects input there.
class PanelOutlet {
  public:
    virtual ~PanelOutlet() = default;
    // After the frame is composed: `whole` when every pixel may have changed, else `damage`
    // holds the rectangles redrawn since the last call (none: nothing changed).
    virtual void Show(const Frame& frame, bool whole, const std::vector<PixelRect>& damage) = 0;
    // Hands the input that arrived since the last call to `sink`, in order.
    virtual void DeliverInput(PanelInputSink& sink) = 0;
};

// Starts an outlet for `address` ("[ADDR:]PORT"); null with `error` set when it cannot.
using OutletStart = std::unique_ptr<PanelOutlet> (*)(const std::string& address, std::ostream& out,
                                                     std::ostream& err, std::string& error);

// The gauge and control a key presses: the gauge under frame pixel (x, y) if its controls have
// the key, else the only gauge with controls if its have it. Null when the key presses nothing.
const Control* ControlForKey(const Bench& bench, const std::string& key, int x, int y, int& gauge);

// Keeps a loop in real time times `scale`: TicksPerSecond frames a real second, each running
// the ticks due in it (several when faster than real time, one every few frames when slower).
class RealTimePace {
  public:
    explicit RealTimePace(double scale);
    // When the real frame in which `tick` is due begins.
    std::chrono::steady_clock::time_point DueAt(int64_t tick) const;
    // Waits until then.
    void WaitForTick(int64_t tick) const;
    // Whether `tick` is the last of its real frame, after which the frame is shown.
    bool EndsFrame(int64_t tick) const;

  private:
    int64_t FrameOf(int64_t tick) const;
    double Scale;
    std::chrono::steady_clock::time_point Start;
};

// The headless loop's dispatch: clicks and presses straight to the bench.
class BenchInputSink : public PanelInputSink {
  public:
    explicit BenchInputSink(Bench& bench) : Gauges(bench) {}
    void Click(int x, int y) override { Gauges.ClickPanel(x, y); }
    void Key(const std::string& key, int x, int y) override;
    bool HandAt(int x, int y) const override;

  private:
    Bench& Gauges;
};

} // namespace bench
