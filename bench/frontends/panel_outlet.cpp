// The key dispatch that every front end shares, and the headless loop's input sink.
#include "panel_outlet.h"

#include <cmath>
#include <thread>

namespace bench {

const Control* ControlForKey(const Bench& bench, const std::string& key, int x, int y, int& gauge) {
    if (key.empty())
        return nullptr;
    gauge = bench.HitPanel(x, y).Gauge;
    const ControlSet* under = bench.Controls(gauge);
    if (under != nullptr && under->ForKey(key) != nullptr)
        return under->ForKey(key);
    int only = 0;
    for (int number = 1; number <= bench.GaugeCount(); ++number)
        if (bench.Controls(number) != nullptr)
            only = only == 0 ? number : -1;
    if (only <= 0)
        return nullptr;
    gauge = only;
    return bench.Controls(only)->ForKey(key);
}

RealTimePace::RealTimePace(double scale)
    : Scale(scale > 0.0 ? scale : 1.0), Start(std::chrono::steady_clock::now()) {}

int64_t RealTimePace::FrameOf(int64_t tick) const {
    return static_cast<int64_t>(std::floor(static_cast<double>(tick) / Scale));
}

std::chrono::steady_clock::time_point RealTimePace::DueAt(int64_t tick) const {
    return Start +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
               std::chrono::duration<double>(static_cast<double>(FrameOf(tick)) / TicksPerSecond));
}

void RealTimePace::WaitForTick(int64_t tick) const {
    std::this_thread::sleep_until(DueAt(tick));
}

bool RealTimePace::EndsFrame(int64_t tick) const {
    return FrameOf(tick + 1) != FrameOf(tick);
}

void BenchInputSink::Key(const std::string& key, int x, int y) {
    int gauge = 0;
    if (const Control* control = ControlForKey(Gauges, key, x, y, gauge))
        Gauges.ClickGauge(gauge, control->X, control->Y);
}

bool BenchInputSink::HandAt(int x, int y) const {
    return Gauges.HitPanel(x, y).Cursor == HandCursorNumber;
}

} // namespace bench
