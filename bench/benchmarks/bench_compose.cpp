// Speed of the bench: a tick of the default panel with nothing or little changed, a full
// redraw, against SDL's colour-key blits of the same layers and a plain copy of the frame; the
// cost a gauge for 1 to 100 gauges, tiled and stacked; start-up; PNG writing; the demo flight.
// Ratios of these, all from the same run, are printed at the end.
//
// Run from build/native/bin; the gauges come from the gauges folder beside bin:
//     ./bench_compose
// It reaches the bench through its public headers alone.
#include "bench.h"
#include "png_file.h"
#include "scenario.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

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

bool LoadDefaultPanel(const std::string& gaugesFolder, Panel& panel, std::string& error) {
    bench::PanelDescription description;
    if (!bench::ParsePanel(bench::DefaultPanelText, "default panel", gaugesFolder, description,
                           error))
        return false;
    panel.Bench = std::make_unique<bench::Bench>();
    if (!panel.Bench->LoadPanel(description, error))
        return false;
    panel.Background = bench::PackRgba(description.Background[0], description.Background[1],
                                       description.Background[2]);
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

// A tick; `variable` (0: none) alternates between two values, as a digit or needle that moves.
void BM_BenchTick(benchmark::State& state, int32_t variable, double first, double second) {
    std::string error;
    bench::Bench& gauges = *ThePanel->Bench;
    bool flip = false;
    for (auto _ : state) {
        if (variable != 0)
            gauges.SetVariable(variable, (flip = !flip) ? second : first);
        if (!gauges.RunTicks(1, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(gauges.CurrentFrame().Pixels.data());
    }
    // What one such tick redraws.
    std::vector<bench::PixelRect> damage;
    gauges.TakeDamage(damage);
    if (variable != 0)
        gauges.SetVariable(variable, (flip = !flip) ? second : first);
    gauges.RunTicks(1, error);
    state.counters["damaged_px"] = DamagedPixels(gauges);
    if (variable != 0)
        gauges.SetVariable(variable, first);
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

// ---------------------------------------------------------------------------------------------
// The same layers through SDL: pre-converted ARGB8888 surfaces with RLE colour keys
// ---------------------------------------------------------------------------------------------

constexpr uint32_t RgbMask = 0x00FFFFFF;

uint32_t ArgbFromRgba(uint32_t p) {
    return 0xFF000000u | uint32_t{bench::Red(p)} << 16 | uint32_t{bench::Green(p)} << 8 |
           bench::Blue(p);
}

// A colour the picture does not use, so that keying it out hides only the see-through pixels.
uint32_t UnusedColour(const std::vector<uint32_t>& argbPixels) {
    const std::set<uint32_t> used(argbPixels.begin(), argbPixels.end());
    uint32_t key = 0xFF00FF;
    while (used.count(0xFF000000u | key) != 0)
        key = (key + 1) & RgbMask;
    return key;
}

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// An ARGB8888 surface of the given pixels where `keep[i]` is false for see-through ones.
SurfacePointer KeyedSurface(int width, int height, std::vector<uint32_t> argb,
                            const std::vector<bool>& keep) {
    std::vector<uint32_t> opaque;
    for (size_t i = 0; i < argb.size(); ++i)
        if (keep[i])
            opaque.push_back(argb[i]);
    const uint32_t key = UnusedColour(opaque);
    for (size_t i = 0; i < argb.size(); ++i)
        if (!keep[i])
            argb[i] = 0xFF000000u | key;
    SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface == nullptr)
        return surface;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) +
                        static_cast<size_t>(y) * surface->pitch,
                    argb.data() + static_cast<size_t>(y) * width, sizeof(uint32_t) * width);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE); // copy, as the bench does
    SDL_SetColorKey(surface.get(), SDL_TRUE | SDL_RLEACCEL,
                    SDL_MapRGB(surface->format, key >> 16, (key >> 8) & 0xFF, key & 0xFF));
    return surface;
}

SurfacePointer PictureSurface(const bench::RgbaPicture& picture) {
    std::vector<uint32_t> argb(picture.Pixels.size());
    std::vector<bool> keep(picture.Pixels.size());
    for (size_t i = 0; i < argb.size(); ++i) {
        argb[i] = ArgbFromRgba(picture.Pixels[i]);
        keep[i] = bench::Alpha(picture.Pixels[i]) != 0;
    }
    return KeyedSurface(picture.Width, picture.Height, std::move(argb), keep);
}

// The mask's draw-over pixels; hidden and show-through ones are keyed out.
SurfacePointer DrawOverSurface(const bench::MaskPicture& mask) {
    std::vector<uint32_t> argb(mask.Pixels.size());
    std::vector<bool> keep(mask.Pixels.size(), false);
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = ArgbFromRgba(mask.Pixels[i]);
    for (int y = 0; y < mask.Height; ++y) {
        for (uint32_t r = mask.RowRuns[y]; r < mask.RowRuns[y + 1]; ++r) {
            const bench::MaskRun run = mask.Runs[r];
            if (run.Action != bench::MaskAction::DrawOver)
                continue;
            for (int x = run.Start; x < run.Start + run.Length; ++x)
                keep[static_cast<size_t>(y) * mask.Width + x] = true;
        }
    }
    return KeyedSurface(mask.Width, mask.Height, std::move(argb), keep);
}

// One blit: a surface with its top left corner at panel (X, Y), clipped to Clip.
struct Layer {
    SDL_Surface* Surface = nullptr;
    int X = 0;
    int Y = 0;
    SDL_Rect Clip{};
};

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    if (SDL_IntersectRect(&a, &b, &result) == SDL_FALSE)
        return SDL_Rect{0, 0, 0, 0};
    return result;
}

// Every picture the panel's last update shows, at the place the bench drew it. A moving image is
// its strip clipped to the mask's window, then the mask's draw-over pixels; the strip also shows
// where the mask hides, which a colour-key blit cannot express (the matching-pixel share shows
// how much that is).
struct SdlPanel {
    std::vector<SurfacePointer> Surfaces;
    std::vector<Layer> Layers;
    SurfacePointer Frame{nullptr, SDL_FreeSurface};
    uint32_t Background = 0;

    SDL_Surface* Keep(SurfacePointer surface) {
        Surfaces.push_back(std::move(surface));
        return Surfaces.back().get();
    }

    void Add(const bench::ShownPicture& shown, const SDL_Rect& frameRect) {
        const SDL_Rect clip =
            Intersection({shown.ClipX, shown.ClipY, shown.ClipWidth, shown.ClipHeight}, frameRect);
        SurfacePointer surface = shown.Picture != nullptr ? PictureSurface(*shown.Picture)
                                                          : DrawOverSurface(*shown.Mask);
        Layers.push_back({Keep(std::move(surface)), shown.X, shown.Y, clip});
    }
};

bool BuildSdlPanel(const Panel& panel, SdlPanel& sdl, std::string& error) {
    const bench::Frame& frame = panel.Bench->CurrentFrame();
    sdl.Frame.reset(
        SDL_CreateRGBSurfaceWithFormat(0, frame.Width, frame.Height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (sdl.Frame == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const uint32_t background = ArgbFromRgba(panel.Background);
    sdl.Background = SDL_MapRGB(sdl.Frame->format, (background >> 16) & 0xFF,
                                (background >> 8) & 0xFF, background & 0xFF);
    const SDL_Rect frameRect{0, 0, frame.Width, frame.Height};
    std::vector<bench::ShownPicture> shown;
    if (!panel.Bench->ShownPictures(shown, error))
        return false;
    for (const bench::ShownPicture& picture : shown)
        sdl.Add(picture, frameRect);
    for (const SurfacePointer& surface : sdl.Surfaces) {
        if (surface == nullptr) {
            error = SDL_GetError();
            return false;
        }
    }
    return true;
}

// How the SDL frame is cleared before the blits. SDL_FillRect writes a whole frame with
// streaming stores that bypass the cache, so every blit after it writes to memory; a plain fill
// leaves the frame cached, as the bench's does, and shows what the blits alone cost.
enum class Clearing { SdlFillRect, PlainFill };

void ClearSdlFrame(SDL_Surface* frame, uint32_t colour, Clearing clearing) {
    if (clearing == Clearing::SdlFillRect) {
        SDL_FillRect(frame, nullptr, colour);
        return;
    }
    for (int y = 0; y < frame->h; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) +
                                                static_cast<size_t>(y) * frame->pitch),
                    frame->w, colour);
}

void ComposeSdlFrame(SdlPanel& sdl, Clearing clearing) {
    SDL_Surface* frame = sdl.Frame.get();
    SDL_SetClipRect(frame, nullptr);
    ClearSdlFrame(frame, sdl.Background, clearing);
    for (const Layer& layer : sdl.Layers) {
        SDL_SetClipRect(frame, &layer.Clip);
        SDL_Rect place{layer.X, layer.Y, 0, 0};
        SDL_BlitSurface(layer.Surface, nullptr, frame, &place);
    }
}

// Share of the SDL frame's pixels that equal the bench's frame.
double MatchingShare(SDL_Surface* frame, const bench::Frame& reference) {
    size_t matching = 0;
    for (int y = 0; y < reference.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(frame->pixels) + static_cast<size_t>(y) * frame->pitch);
        for (int x = 0; x < reference.Width; ++x)
            if ((row[x] & RgbMask) == (ArgbFromRgba(reference.At(x, y)) & RgbMask))
                ++matching;
    }
    return static_cast<double>(matching) / static_cast<double>(reference.Pixels.size());
}

int RunLengthEncoded(const SdlPanel& sdl) {
    int count = 0;
    for (const SurfacePointer& surface : sdl.Surfaces)
        if ((surface->flags & SDL_RLEACCEL) != 0)
            ++count;
    return count;
}

void BM_SdlRleBlit(benchmark::State& state, Clearing clearing) {
    const bench::Frame& reference = ThePanel->Bench->CurrentFrame();
    SdlPanel sdl;
    std::string error;
    if (!BuildSdlPanel(*ThePanel, sdl, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    ComposeSdlFrame(sdl, clearing); // the first blit of each surface encodes its runs
    if (RunLengthEncoded(sdl) != static_cast<int>(sdl.Surfaces.size())) {
        state.SkipWithError("SDL did not run-length encode every surface");
        return;
    }
    for (auto _ : state) {
        ComposeSdlFrame(sdl, clearing);
        benchmark::DoNotOptimize(sdl.Frame->pixels);
        benchmark::ClobberMemory();
    }
    state.counters["layers"] = static_cast<double>(sdl.Layers.size());
    state.counters["matching"] = MatchingShare(sdl.Frame.get(), reference);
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

std::string GaugesFolder;

bench::PanelDescription ManyGauges(int count, bool tiled) {
    const char* modules[] = {"VELDRA.gau", "Ball.gau", "skytape.gau"};
    constexpr int CellWidth = 400, CellHeight = 320; // each module fits one cell
    const int columns = std::min(10, static_cast<int>(std::ceil(std::sqrt(count))));
    bench::PanelDescription panel;
    for (int i = 0; i < count; ++i) {
        bench::PanelGauge gauge;
        gauge.ModulePath = bench::JoinPath(GaugesFolder, modules[i % 3]);
        gauge.X = tiled ? (i % columns) * CellWidth : 0;
        gauge.Y = tiled ? (i / columns) * CellHeight : 0;
        panel.Gauges.push_back(gauge);
    }
    return panel;
}

// A full redraw tick of `count` gauges; the time divided by the count is the cost a gauge.
void BM_ManyGauges(benchmark::State& state, bool tiled) {
    const int count = static_cast<int>(state.range(0));
    bench::Bench gauges;
    std::string error;
    if (!gauges.LoadPanel(ManyGauges(count, tiled), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (const VariableSetting& setting : PanelVariables)
        gauges.SetVariable(setting.Id, setting.Value);
    for (auto _ : state) {
        gauges.RedrawFully();
        if (!gauges.RunTicks(1, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(gauges.CurrentFrame().Pixels.data());
    }
    state.counters["gauges"] = count;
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

void BM_WritePng(benchmark::State& state, bench::PngEffort effort) {
    for (auto _ : state)
        if (!bench::WritePng(ScratchPng, PanelFrame, effort))
            state.SkipWithError("cannot write the PNG");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ScratchPng));
}

// The demo scenario flown headless for `seconds` on the default panel, as ./run.sh flies it,
// optionally writing a PNG of every simulated second.
void BM_HeadlessFlight(benchmark::State& state, bool pngs, bench::PngEffort effort) {
    constexpr int Seconds = 200;
    std::string error;
    for (auto _ : state) {
        bench::Bench gauges;
        bench::PanelDescription panel;
        bench::Scenario scenario;
        bench::ScenarioGauges named;
        if (!bench::ParsePanel(bench::DefaultPanelText, "default panel", GaugesFolder, panel,
                               error) ||
            !gauges.LoadPanel(panel, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (int n = 1; n <= gauges.GaugeCount(); ++n)
            named.push_back({gauges.GaugeName(n),
                             std::shared_ptr<const bench::ControlSet>(std::shared_ptr<void>{},
                                                                      gauges.Controls(n))});
        if (!bench::LoadScenarioFile(DemoScenario, scenario, error, named)) {
            state.SkipWithError(error.c_str());
            break;
        }
        bench::ScenarioTarget target{gauges, [&gauges](int x, int y) { gauges.ClickPanel(x, y); },
                                     [&gauges](int gauge, const bench::Control& control) {
                                         gauges.ClickGauge(gauge, control.X, control.Y);
                                     }};
        for (int64_t tick = 0; tick < Seconds * bench::TicksPerSecond; ++tick) {
            bench::ApplyScenario(scenario, target, tick);
            gauges.RunTicks(1, error);
            if (pngs && tick % bench::TicksPerSecond == 0)
                bench::WritePng(ScratchPng, gauges.CurrentFrame(), effort);
        }
    }
    state.counters["simulated_s"] = Seconds;
}

// ---------------------------------------------------------------------------------------------
// Ratios of the run's own figures
// ---------------------------------------------------------------------------------------------

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                Nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nRatios in this run:\n");
        Ratio("tick, nothing changed / memcpy of the frame", "TickUnchanged", "FrameMemcpy");
        Ratio("tick, one small change / memcpy of the frame", "TickSmallChange", "FrameMemcpy");
        Ratio("full redraw / memcpy of the frame", "FullRedraw", "FrameMemcpy");
        Ratio("full redraw / SDL's best blits", "FullRedraw", "SdlRleBlitPlainFill");
        for (const char* layout : {"Tiled", "Stacked"})
            for (int count : {10, 30, 100})
                PerGauge(layout, count);
        Ratio("start-up of 100 gauges / 10 gauges (10: linear)", "StartUp/100", "StartUp/10");
        Ratio("PNG writing, thorough / low effort", "WritePngThorough", "WritePng");
        Ratio("flight with a PNG a second, thorough / none", "FlightPngsThorough", "Flight");
        Ratio("flight with a PNG a second, low effort / none", "FlightPngs", "Flight");
    }

  private:
    void Ratio(const char* what, const std::string& top, const std::string& bottom) const {
        const auto a = Nanoseconds.find(top), b = Nanoseconds.find(bottom);
        if (a != Nanoseconds.end() && b != Nanoseconds.end() && b->second > 0)
            std::printf("  %-58s %7.2f\n", what, a->second / b->second);
    }
    void PerGauge(const std::string& layout, int count) const {
        const auto one = Nanoseconds.find(layout + "/1");
        const auto many = Nanoseconds.find(layout + "/" + std::to_string(count));
        if (one == Nanoseconds.end() || many == Nanoseconds.end())
            return;
        std::printf("  %-58s %7.2f\n",
                    (layout + ": cost a gauge at " + std::to_string(count) + " / at 1").c_str(),
                    many->second / count / one->second);
    }

    std::map<std::string, double> Nanoseconds;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_compose: %s\n", SDL_GetError());
        return 1;
    }
    Panel panel;
    std::string error;
    const std::string gauges = bench::JoinPath(bench::FolderOf(argv[0]), "../gauges");
    GaugesFolder = gauges;
    ScratchPng = (std::filesystem::temp_directory_path() /
                  ("bench_compose_" + std::to_string(::getpid()) + ".png"))
                     .string();
    if (!LoadDefaultPanel(gauges, panel, error)) {
        std::fprintf(stderr, "bench_compose: %s\n", error.c_str());
        SDL_Quit();
        return 1;
    }
    ThePanel = &panel;
    PanelFrame = panel.Bench->CurrentFrame();
    RatioReporter reporter;
    benchmark::RegisterBenchmark("TickUnchanged", BM_BenchTick, 0, 0.0, 0.0);
    // The ball one step across: a change about the size of a digit.
    benchmark::RegisterBenchmark("TickSmallChange", BM_BenchTick, 0x45, 10.0, 12.0);
    benchmark::RegisterBenchmark("FullRedraw", BM_BenchCompose);
    benchmark::RegisterBenchmark("SdlRleBlit", BM_SdlRleBlit, Clearing::SdlFillRect);
    benchmark::RegisterBenchmark("SdlRleBlitPlainFill", BM_SdlRleBlit, Clearing::PlainFill);
    benchmark::RegisterBenchmark("FrameMemcpy", BM_FrameMemcpy);
    benchmark::RegisterBenchmark("WritePngThorough", BM_WritePng, bench::ThoroughPng);
    benchmark::RegisterBenchmark("WritePng", BM_WritePng, bench::PngEffort{});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ThePanel = nullptr;
    panel.Bench.reset(); // kills the gauges and unloads the modules: one bench at a time

    benchmark::ClearRegisteredBenchmarks();
    for (const bool tiled : {true, false})
        benchmark::RegisterBenchmark(tiled ? "Tiled" : "Stacked", BM_ManyGauges, tiled)
            ->Arg(1)
            ->Arg(10)
            ->Arg(30)
            ->Arg(100);
    benchmark::RegisterBenchmark("StartUp", BM_StartUp)->Arg(10)->Arg(100);
    benchmark::RegisterBenchmark("Flight", BM_HeadlessFlight, false, bench::PngEffort{})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FlightPngsThorough", BM_HeadlessFlight, true, bench::ThoroughPng)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FlightPngs", BM_HeadlessFlight, true, bench::PngEffort{})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::filesystem::remove(ScratchPng);
    SDL_Quit();
    return 0;
}
