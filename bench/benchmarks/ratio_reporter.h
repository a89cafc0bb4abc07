// The benchmark program's reporting: ratios of the run's own figures printed at the end, and the
// repetitions every benchmark runs unless the command line says otherwise.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Ratios of the run's own figures
// ---------------------------------------------------------------------------------------------

// Ratios of CPU times: on a shared machine the wall time also counts the turns of other
// processes, which differ from one benchmark to the next. With repetitions a benchmark stands for
// the median of its repetitions, which one disturbed repetition does not move: Google Benchmark
// reports a benchmark's aggregates after all its repetitions, so the median replaces them.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || run.run_type == Run::RT_Iteration)
                Nanoseconds[Name(run.run_name.str())] = run.GetAdjustedCPUTime();
            SawMedians = SawMedians || median;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nRatios of CPU times in this run%s:\n",
                    SawMedians ? " (medians of the repetitions)" : "");
        Ratio("tick, nothing changed / memcpy of the frame", "TickUnchanged", "FrameMemcpy");
        Ratio("first tick of a second, nothing changed / memcpy", "TickUnchangedOnSecond",
              "FrameMemcpy");
        Ratio("first tick of a second, one VELDRA digit changes / memcpy", "TickDigitChange",
              "FrameMemcpy");
        Ratio("tick, the ball one pixel across / memcpy of the frame", "TickBallStep",
              "FrameMemcpy");
        Ratio("full redraw / memcpy of the frame", "FullRedraw", "FrameMemcpy");
        Ratio("full redraw / SDL's blits, SDL_FillRect", "FullRedraw", "SdlRleBlit");
        Ratio("full redraw / SDL's best blits (plain fill)", "FullRedraw", "SdlRleBlitPlainFill");
        for (const char* layout : {"Tiled", "Stacked", "TiledFullRedraw", "StackedFullRedraw"})
            for (int count : {10, 30, 100})
                PerGaugeOverOne(layout, count);
        Ratio("full redraw of Tiled/1/0 (VELDRA) / memcpy of its frame", "TiledFullRedraw/1/0",
              "TiledMemcpy/1");
        Ratio("full redraw of Tiled/100 / memcpy of its frame", "TiledFullRedraw/100/0",
              "TiledMemcpy/100");
        Ratio("memcpy of Tiled/100's frame (101 x larger) / 100 / Tiled/1's", "TiledMemcpy/100",
              "TiledMemcpy/1", 100);
        PerGauge("StartUp", 100, 10);
        Ratio("PNG writing, before / now", "WritePngBefore", "WritePng");
        Ratio("flight with a PNG a second, before / none", "FlightPngsBefore", "Flight");
        Ratio("flight with a PNG a second, now / none", "FlightPngs", "Flight");
    }

  private:
    // "Flight/iterations:1" and "Flight/iterations:1/repeats:5" are "Flight".
    static std::string Name(const std::string& name) {
        return name.substr(0, std::min(name.find("/iterations:"), name.find("/repeats:")));
    }
    void Ratio(const char* what, const std::string& top, const std::string& bottom,
               double topCount = 1) const {
        const auto a = Nanoseconds.find(top), b = Nanoseconds.find(bottom);
        if (a != Nanoseconds.end() && b != Nanoseconds.end() && b->second > 0)
            std::printf("  %-60s %7.2f\n", what, a->second / topCount / b->second);
    }
    // The cost a gauge with `count` gauges over the mean cost of each module alone.
    void PerGaugeOverOne(const std::string& layout, int count) const {
        double alone = 0;
        for (const char* first : {"/1/0", "/1/1", "/1/2"}) {
            const auto one = Nanoseconds.find(layout + first);
            if (one == Nanoseconds.end())
                return;
            alone += one->second / 3;
        }
        const auto many = Nanoseconds.find(layout + "/" + std::to_string(count) + "/0");
        if (many == Nanoseconds.end())
            return;
        const std::string what =
            layout + ": cost a gauge at " + std::to_string(count) + " / each module alone";
        std::printf("  %-60s %7.2f\n", what.c_str(), many->second / count / alone);
    }
    // The cost a gauge with `count` gauges over that with `base` gauges.
    void PerGauge(const std::string& layout, int count, int base) const {
        const auto few = Nanoseconds.find(layout + "/" + std::to_string(base));
        const auto many = Nanoseconds.find(layout + "/" + std::to_string(count));
        if (few == Nanoseconds.end() || many == Nanoseconds.end())
            return;
        const std::string what =
            layout + ": cost a gauge at " + std::to_string(count) + " / at " + std::to_string(base);
        std::printf("  %-60s %7.2f\n", what.c_str(), (many->second / count) / (few->second / base));
    }

    std::map<std::string, double> Nanoseconds;
    bool SawMedians = false;
};

// Unless the command line says otherwise, every benchmark runs five times, the repetitions of
// all benchmarks shuffled together, so that a spell of load on a shared machine falls on a
// repetition of one or another figure rather than on all of one figure; the console shows the
// aggregates.
inline std::vector<char*> WithDefaultRepetitions(int argc, char** argv) {
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_display_aggregates_only=true";
    std::vector<char*> arguments(argv, argv + argc);
    const auto given = [&](const char* flag) {
        return std::any_of(arguments.begin(), arguments.end(), [flag](const char* argument) {
            return std::strncmp(argument, flag, std::strlen(flag)) == 0;
        });
    };
    if (!given("--benchmark_repetitions"))
        arguments.push_back(repetitions);
    if (!given("--benchmark_enable_random_interleaving"))
        arguments.push_back(interleaving);
    if (!given("--benchmark_display_aggregates_only"))
        arguments.push_back(aggregates);
    arguments.push_back(nullptr);
    return arguments;
}
