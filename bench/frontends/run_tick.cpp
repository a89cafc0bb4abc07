// The tick every front end runs, the frames and trace it writes, and the served page's share.
#include "run_tick.h"

#include "png_file.h"
#include "text_words.h"

#include <cstdio>
#include <ostream>

namespace bench {

namespace {

std::string FramePath(const std::string& folder, int64_t second) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04lld.png", static_cast<long long>(second));
    return JoinPath(folder, name);
}

// After a tick: the frame of each whole simulated second into the frames folder, if one was
// asked for.
bool WriteSecondFrame(const RunOptions& options, const Bench& bench, std::string& error) {
    if (options.FramesFolder.empty() || bench.Tick() % TicksPerSecond != 0)
        return true;
    const std::string path = FramePath(options.FramesFolder, bench.Tick() / TicksPerSecond);
    if (WritePng(path, bench.CurrentFrame()))
        return true;
    error = "cannot write frames into " + options.FramesFolder;
    return false;
}

// The trace lines collected since the last call.
void PrintTrace(Bench& bench, std::ostream& out) {
    for (const std::string& line : bench.TakeTrace())
        out << line << "\n";
    out.flush();
}

} // namespace

bool RunGaugeTick(Bench& bench, const RunOptions& options, std::ostream& out, std::string& error,
                  const FrameSink& sink) {
    const int64_t tick = bench.Tick();
    const bool ran = bench.RunTicks(1, error) && WriteSecondFrame(options, bench, error) &&
                     (!sink || sink(bench, tick, error));
    PrintTrace(bench, out);
    return ran;
}

void DeliverServedInput(const RunOptions& options, PanelInputSink& sink) {
    if (options.Outlet != nullptr)
        options.Outlet->DeliverInput(sink);
}

bool TakeShownDamage(Bench& bench, const RunOptions& options, std::vector<PixelRect>& damage) {
    const bool whole = bench.TakeDamage(damage);
    if (options.Outlet != nullptr)
        options.Outlet->Show(bench.CurrentFrame(), whole, damage);
    return whole;
}

bool WriteLastFrame(const Bench& bench, const RunOptions& options, std::ostream& err) {
    if (options.PngPath.empty() || WritePng(options.PngPath, bench.CurrentFrame()))
        return true;
    err << "gaugebench: cannot write " << options.PngPath << "\n";
    return false;
}

} // namespace bench
