// Speed of the bench: a tick of the default panel with nothing or little changed, a full
// redraw, against SDL's colour-key blits of the same layers and a plain copy of the frame; the
// cost a gauge for 1 to 100 gauges, tiled and stacked; start-up; PNG writing; the demo flight.
// Ratios of these, all from the same run, are printed at the end.
//
// Run from build/native/bin; the panel and its gauges come from the simulator folder above bin:
//     ./bench_compose
// It reaches the bench through its public headers alone.
#include "bench.h"
#include "bench_commands.h"
#include "ins_fields.h"
#include "ins_source.h"
#include "ins_world.h"
#include "png_file.h"
#include "ratio_reporter.h"
#include "sdl_layers.h"
#include "sim_folder.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

// stb's PNG writer as the bench used it before, deflating with stb's own compressor at its
// default effort: the reference that PNG writing is measured against. Static: the bench's copy
// hands its deflating to zlib.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using bench_sdl::Clearing;
using bench_sdl::SdlPanel;

// Simulator variables that put the needles somewhere other than their rest positions.
struct VariableSetting {
    int32_t Id;
    double Value;
};
constexpr VariableSetting PanelVariables[] = {
    {0x45, 10.0}, // ball deflection
    {0x51, 94.0}, // heading
    {0x56, 90.0}, // track
    {0x3D, 60.0}, // ALERT gate
};

// The default panel, loaded once.
struct Panel {
    std::unique_ptr<bench::Bench> Bench;
    uint32_t Background = 0;
};

Panel* ThePanel = nullptr;

std::string SimFolder;    // the build folder: gauges/, Sound/ and Aircraft/
std::string GaugesFolder; // its gauges

// The default aircraft's panel.cfg of the simulator folder, its modules from the folder's Gauges.
bool ReadDefaultPanel(const std::string& simFolder, bench::PanelDescription& description,
                      std::string& error) {
    std::string path;
    return bench::FindAircraftPanel(simFolder, bench::DefaultAircraft, path, error) &&
           bench::ReadPanelConfig(path, path, simFolder, description, error);
}

bool LoadDefaultPanel(const std::string& simFolder, Panel& panel, std::string& error) {
    bench::PanelDescription description;
    if (!ReadDefaultPanel(simFolder, description, error))
        return false;
    panel.Bench = std::make_unique<bench::Bench>();
    if (!panel.Bench->LoadPanel(description, error))
        return false;
    // The one window covers the frame: its colour is what SDL clears to.
    const uint8_t* colour =
        description.Windows.empty() ? description.Background : description.Windows[0].Background;
    panel.Background = bench::PackRgba(colour[0], colour[1], colour[2]);
    for (const VariableSetting& setting : PanelVariables)
        panel.Bench->SetVariable(setting.Id, setting.Value);
    return panel.Bench->RunTicks(1, error);
}

// ---------------------------------------------------------------------------------------------
// The bench's own composition
// ---------------------------------------------------------------------------------------------

const char* DemoScenario = DEMO_SCENARIO;

bench::Frame EmptyFrameLike(const bench::Frame& model) {
    bench::Frame frame;
    frame.Width = model.Width;
    frame.Height = model.Height;
    frame.Pixels.assign(model.Pixels.size(), 0);
    return frame;
}

// Damaged pixels a tick, as the bench reports them.
double DamagedPixels(bench::Bench& gauges) {
    std::vector<bench::PixelRect> damage;
    if (gauges.TakeDamage(damage))
        return static_cast<double>(gauges.CurrentFrame().Pixels.size());
    double pixels = 0;
    for (const bench::PixelRect& rect : damage)
        pixels += double{1} * (rect.Right - rect.Left) * (rect.Bottom - rect.Top);
    return pixels;
}

// What a benchmarked tick changes before it runs: `flip` alternates between two states.
using TickChange = void (*)(bench::Bench& gauges, bool flip);

void NothingChanges(bench::Bench&, bool) {}

// The ball one pixel across (five units a pixel).
void BallSteps(bench::Bench& gauges, bool flip) {
    gauges.SetVariable(0x45, flip ? 15.0 : 10.0);
}

// VELDRA's right display shows the status code with the data selector at DSR TK STS: one digit
// changes between 1 and 2. The records are written as a navigation source writes them, through
// the blocks under their usual names, which the module file opens too.
void VeldraDigitChanges(bench::Bench&, bool flip) {
    static const FieldRef* const Status = FindField("StatusCode");
    bench::WriteInsField(*Status, flip ? 2.0 : 1.0);
}

void ShowStatusCode() {
    constexpr int DsrTkSts = 7;
    bench::WriteInsField(*FindField("DataSelector"), DsrTkSts);
    bench::WriteInsField(*FindField("InsertActive"), 0);
    bench::WriteInsField(*FindField("StatusCode"), 1);
}

// Runs untimed ticks until the next one is the first of a second: VELDRA formats its displays
// once a second, so a digit can change only on such a tick.
bool ReachSecond(bench::Bench& gauges, std::string& error) {
    const int64_t left =
        (bench::TicksPerSecond - gauges.Tick() % bench::TicksPerSecond) % bench::TicksPerSecond;
    return gauges.RunTicks(static_cast<int>(left), error);
}

// A tick after `change`; with `onSecond` only the first tick of each second is timed.
void BM_BenchTick(benchmark::State& state, TickChange change, bool onSecond) {
    std::string error;
    bench::Bench& gauges = *ThePanel->Bench;
    bool flip = false;
    change(gauges, flip);
    gauges.RunTicks(1, error);
    for (auto _ : state) {
        if (onSecond) {
            state.PauseTiming();
            ReachSecond(gauges, error);
            state.ResumeTiming();
        }
        change(gauges, flip = !flip);
        if (!gauges.RunTicks(1, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(gauges.CurrentFrame().Pixels.data());
    }
    // What one such tick redraws.
    if (onSecond)
        ReachSecond(gauges, error);
    std::vector<bench::PixelRect> damage;
    gauges.TakeDamage(damage);
    change(gauges, flip = !flip);
    gauges.RunTicks(1, error);
    state.counters["damaged_px"] = DamagedPixels(gauges);
    change(gauges, false);
    gauges.RunTicks(bench::TicksPerSecond, error);
}

void BM_BenchCompose(benchmark::State& state) {
    bench::Frame frame = EmptyFrameLike(ThePanel->Bench->CurrentFrame());
    ThePanel->Bench->RedrawInto(frame);
    if (frame.Pixels != ThePanel->Bench->CurrentFrame().Pixels) {
        state.SkipWithError("composing alone gives another frame than the last tick");
        return;
    }
    for (auto _ : state) {
        ThePanel->Bench->RedrawInto(frame);
        benchmark::DoNotOptimize(frame.Pixels.data());
        benchmark::ClobberMemory();
    }
}

void BM_SdlRleBlit(benchmark::State& state, Clearing clearing) {
    const bench::Frame& reference = ThePanel->Bench->CurrentFrame();
    SdlPanel sdl;
    std::string error;
    if (!bench_sdl::BuildSdlPanel(*ThePanel->Bench, ThePanel->Background, sdl, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    bench_sdl::ComposeSdlFrame(sdl, clearing); // the first blit of each surface encodes its runs
    if (bench_sdl::RunLengthEncoded(sdl) != static_cast<int>(sdl.Surfaces.size())) {
        state.SkipWithError("SDL did not run-length encode every surface");
        return;
    }
    for (auto _ : state) {
        bench_sdl::ComposeSdlFrame(sdl, clearing);
        benchmark::DoNotOptimize(sdl.Frame->pixels);
        benchmark::ClobberMemory();
    }
    state.counters["layers"] = static_cast<double>(sdl.Layers.size());
    state.counters["matching"] = bench_sdl::MatchingShare(sdl.Frame.get(), reference);
}

// ---------------------------------------------------------------------------------------------
// The floor: copying a finished frame
// ---------------------------------------------------------------------------------------------

void BM_FrameMemcpy(benchmark::State& state) {
    const bench::Frame& source = ThePanel->Bench->CurrentFrame();
    std::vector<uint32_t> copy(source.Pixels.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), source.Pixels.data(), source.Pixels.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// ---------------------------------------------------------------------------------------------
// Many gauges: the three modules in turn, tiled in a grid or stacked on one place
// ---------------------------------------------------------------------------------------------

// Gauge i is module (first + i) % 3.
bench::PanelDescription ManyGauges(int count, bool tiled, int first = 0) {
    const char* modules[] = {"VELDRA.gau", "Ball.gau", "skytape.gau"};
    constexpr int CellWidth = 400, CellHeight = 320; // each module fits one cell
    const int columns = std::min(10, static_cast<int>(std::ceil(std::sqrt(count))));
    bench::PanelDescription panel;
    for (int i = 0; i < count; ++i) {
        bench::PanelGauge gauge;
        gauge.ModulePath = bench::JoinPath(GaugesFolder, modules[(first + i) % 3]);
        gauge.X = tiled ? (i % columns) * CellWidth : 0;
        gauge.Y = tiled ? (i / columns) * CellHeight : 0;
        panel.Gauges.push_back(gauge);
    }
    return panel;
}

// Every gauge changes a little: the ball steps, the tape turns a degree, VELDRA's digit turns.
void EveryGaugeChanges(bench::Bench& gauges, bool flip) {
    BallSteps(gauges, flip);
    gauges.SetVariable(0x51, flip ? 95.0 : 94.0);
    VeldraDigitChanges(gauges, flip);
}

bool LoadManyGauges(bench::Bench& gauges, int count, bool tiled, std::string& error,
                    int first = 0) {
    if (!gauges.LoadPanel(ManyGauges(count, tiled, first), error))
        return false;
    for (const VariableSetting& setting : PanelVariables)
        gauges.SetVariable(setting.Id, setting.Value);
    return gauges.RunTicks(1, error);
}

// A tick of `count` gauges (the first of them module range(1)) in which every gauge changes, as
// in flight: the time divided by the count is the cost a gauge, which for one gauge is the mean
// of the three modules alone. With `fullRedraw` every tick redraws the whole frame instead, whose
// cost is that of its pixels (compare with BM_ManyGaugesMemcpy).
void BM_ManyGauges(benchmark::State& state, bool tiled, bool fullRedraw) {
    const int count = static_cast<int>(state.range(0));
    bench::Bench gauges;
    std::string error;
    if (!LoadManyGauges(gauges, count, tiled, error, static_cast<int>(state.range(1)))) {
        state.SkipWithError(error.c_str());
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        EveryGaugeChanges(gauges, flip = !flip);
        if (fullRedraw)
            gauges.RedrawFully();
        if (!gauges.RunTicks(1, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(gauges.CurrentFrame().Pixels.data());
    }
    // The ticks timed must give the pixels of a full redraw.
    bench::Frame full = EmptyFrameLike(gauges.CurrentFrame());
    gauges.RedrawInto(full);
    if (full.Pixels != gauges.CurrentFrame().Pixels)
        state.SkipWithError("the last tick differs from a full redraw of it");
    EveryGaugeChanges(gauges, false);
    state.counters["gauges"] = count;
    state.counters["frame_px"] = static_cast<double>(gauges.CurrentFrame().Pixels.size());
}

// A memcpy of the frame of `count` gauges: the floor of a full redraw of that frame.
void BM_ManyGaugesMemcpy(benchmark::State& state, bool tiled) {
    const int count = static_cast<int>(state.range(0));
    std::vector<uint32_t> source, copy;
    {
        bench::Bench gauges;
        std::string error;
        if (!LoadManyGauges(gauges, count, tiled, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        source = gauges.CurrentFrame().Pixels;
    }
    copy.resize(source.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), source.data(), source.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.counters["frame_px"] = static_cast<double>(source.size());
}

// Loading `count` gauges, their first tick, and shutting them down.
void BM_StartUp(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bench::PanelDescription panel = ManyGauges(count, false); // one frame size for all
    std::string error;
    for (auto _ : state) {
        bench::Bench gauges;
        if (!gauges.LoadPanel(panel, error) || !gauges.RunTicks(1, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["gauges"] = count;
}

// ---------------------------------------------------------------------------------------------
// PNG files and the headless demo flight
// ---------------------------------------------------------------------------------------------

bench::Frame PanelFrame;
std::string ScratchPng;

// Writes a frame to a PNG file.
using PngWriter = bool (*)(const std::string& path, const bench::Frame& frame);

bool WritePngAsBefore(const std::string& path, const bench::Frame& frame) {
    return stbi_write_png(path.c_str(), frame.Width, frame.Height, 4, frame.Pixels.data(),
                          frame.Width * 4) != 0;
}

bool WritePngNow(const std::string& path, const bench::Frame& frame) {
    return bench::WritePng(path, frame);
}

void BM_WritePng(benchmark::State& state, PngWriter write) {
    for (auto _ : state)
        if (!write(ScratchPng, PanelFrame))
            state.SkipWithError("cannot write the PNG");
    bench::Frame back;
    if (!bench::ReadPng(ScratchPng, back) || back.Pixels != PanelFrame.Pixels)
        state.SkipWithError("the PNG does not hold the frame's pixels");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ScratchPng));
}

// The demo scenario flown headless for `seconds` on the default panel, as ./run.sh flies it,
// optionally writing a PNG of every simulated second.
void BM_HeadlessFlight(benchmark::State& state, PngWriter write) {
    constexpr int Seconds = 200;
    std::string error;
    for (auto _ : state) {
        bench::Bench gauges;
        bench::PanelDescription panel;
        bench::Scenario scenario;
        bench::ScenarioGauges named;
        if (!ReadDefaultPanel(SimFolder, panel, error) || !gauges.LoadPanel(panel, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (int n = 1; n <= gauges.GaugeCount(); ++n)
            named.push_back({gauges.GaugeName(n),
                             std::shared_ptr<const bench::ControlSet>(std::shared_ptr<void>{},
                                                                      gauges.Controls(n))});
        bench::InsWorld world;
        if (!bench::LoadScenarioFile(DemoScenario, scenario, error, named, &world)) {
            state.SkipWithError(error.c_str());
            break;
        }
        bench::ScenarioTarget target = bench::DirectTarget(gauges, &world);
        for (int64_t tick = 0; tick < Seconds * bench::TicksPerSecond; ++tick) {
            bench::ApplyScenario(scenario, target, tick);
            gauges.RunTicks(1, error);
            if (write != nullptr && tick % bench::TicksPerSecond == 0)
                write(ScratchPng, gauges.CurrentFrame());
        }
    }
    state.counters["simulated_s"] = Seconds;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments = WithDefaultRepetitions(argc, argv);
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Headless: nothing is shown and nothing is heard.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_compose: %s\n", SDL_GetError());
        return 1;
    }
    Panel panel;
    std::string error;
    const std::string simFolder = bench::JoinPath(bench::FolderOf(argv[0]), "..");
    SimFolder = simFolder;
    GaugesFolder = bench::JoinPath(simFolder, "gauges");
    ScratchPng = (std::filesystem::temp_directory_path() /
                  ("bench_compose_" + std::to_string(::getpid()) + ".png"))
                     .string();
    ShowStatusCode();
    if (!LoadDefaultPanel(simFolder, panel, error)) {
        std::fprintf(stderr, "bench_compose: %s\n", error.c_str());
        SDL_Quit();
        return 1;
    }
    ThePanel = &panel;
    PanelFrame = panel.Bench->CurrentFrame();
    RatioReporter reporter;
    benchmark::RegisterBenchmark("TickUnchanged", BM_BenchTick, NothingChanges, false);
    benchmark::RegisterBenchmark("TickUnchangedOnSecond", BM_BenchTick, NothingChanges, true);
    benchmark::RegisterBenchmark("TickDigitChange", BM_BenchTick, VeldraDigitChanges, true);
    benchmark::RegisterBenchmark("TickBallStep", BM_BenchTick, BallSteps, false);
    benchmark::RegisterBenchmark("FullRedraw", BM_BenchCompose);
    benchmark::RegisterBenchmark("SdlRleBlit", BM_SdlRleBlit, Clearing::SdlFillRect);
    benchmark::RegisterBenchmark("SdlRleBlitPlainFill", BM_SdlRleBlit, Clearing::PlainFill);
    benchmark::RegisterBenchmark("FrameMemcpy", BM_FrameMemcpy);
    benchmark::RegisterBenchmark("WritePngBefore", BM_WritePng, WritePngAsBefore);
    benchmark::RegisterBenchmark("WritePng", BM_WritePng, WritePngNow);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ThePanel = nullptr;
    panel.Bench.reset(); // kills the gauges and unloads the modules: one bench at a time

    benchmark::ClearRegisteredBenchmarks();
    for (const bool tiled : {true, false}) {
        const std::string layout = tiled ? "Tiled" : "Stacked";
        for (const bool full : {false, true})
            benchmark::RegisterBenchmark((layout + (full ? "FullRedraw" : "")).c_str(),
                                         BM_ManyGauges, tiled, full)
                ->Args({1, 0})
                ->Args({1, 1})
                ->Args({1, 2})
                ->Args({10, 0})
                ->Args({30, 0})
                ->Args({100, 0});
    }
    benchmark::RegisterBenchmark("TiledMemcpy", BM_ManyGaugesMemcpy, true)->Arg(1)->Arg(100);
    benchmark::RegisterBenchmark("StartUp", BM_StartUp)->Arg(10)->Arg(100);
    benchmark::RegisterBenchmark("Flight", BM_HeadlessFlight, nullptr)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FlightPngsBefore", BM_HeadlessFlight, WritePngAsBefore)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FlightPngs", BM_HeadlessFlight, WritePngNow)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::filesystem::remove(ScratchPng);
    SDL_Quit();
    return 0;
}
