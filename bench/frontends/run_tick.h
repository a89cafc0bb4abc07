// One tick of a run, the same in every front end: the gauges' update, generate and draw after
// the scenario's steps, then what the run writes of it and what a served page is shown and sends.
#pragma once

#include "cli.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace bench {

// A front end's own use of each tick's frame (a GIF, a page's update): false with `error` set
// when it fails. `tick` is the tick just drawn.
using FrameSink = std::function<bool(const Bench& bench, int64_t tick, std::string& error)>;

// Runs the gauges' tick, writes the frame of each whole simulated second into the frames folder
// (if one was asked for), hands the frame to `sink` (if any) and prints the trace lines. False
// with `error` set when the tick or a write failed.
bool RunGaugeTick(Bench& bench, const RunOptions& options, std::ostream& out, std::string& error,
                  const FrameSink& sink = {});

// The input a served page sent since the last call, handed to the front end's own dispatch;
// nothing when the run serves no page.
void DeliverServedInput(const RunOptions& options, PanelInputSink& sink);

// When a front end shows a frame: the rectangles the bench redrew since the last call into
// `damage`, and the frame with them to the served page if there is one. True when every pixel
// may have changed.
bool TakeShownDamage(Bench& bench, const RunOptions& options, std::vector<PixelRect>& damage);

// At the end of a run: the last frame into the PNG file asked for. False, with one line said,
// when it cannot be written.
bool WriteLastFrame(const Bench& bench, const RunOptions& options, std::ostream& err);

} // namespace bench
