// The gaugebench command line and its headless run.
#include "cli.h"

#include "bench_commands.h"
#include "gif_file.h"
#include "panel_file.h"
#include "run_tick.h"
#include "sim_folder.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <ostream>

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr double DefaultHeadlessSeconds = 5.0;
constexpr double MaxRunSeconds = 86400.0; // the text of FiniteSeconds says so

int RunHeadless(Bench& bench, const Scenario& scenario, World* world, const RunOptions& options,
                std::ostream& out, std::ostream& err) {
    const double seconds = options.Seconds > 0.0 ? options.Seconds : DefaultHeadlessSeconds;
    // A serving run keeps real time and goes on until stopped, unless given its seconds.
    const int64_t ticks = options.Outlet != nullptr && options.Seconds == 0.0
                              ? std::numeric_limits<int64_t>::max()
                              : std::max<int64_t>(1, std::llround(seconds * TicksPerSecond));
    RealTimePace pace(options.TimeScale);
    BenchInputSink served(bench);
    std::vector<PixelRect> damage;
    ScenarioTarget target = DirectTarget(bench, world);
    std::string error;
    GifWriter gif;
    if (!options.GifPath.empty() && !gif.Open(options.GifPath, bench.CurrentFrame().Width,
                                              bench.CurrentFrame().Height, error)) {
        err << "gaugebench: " << error << "\n";
        return 1;
    }
    FrameSink gifSink;
    if (!options.GifPath.empty())
        gifSink = [&gif](const Bench& drawn, int64_t tick, std::string& failure) {
            return tick % GifTickStep != 0 ||
                   gif.Add(drawn.CurrentFrame(), GifFrameCentiseconds(tick / GifTickStep), failure);
        };
    for (int64_t tick = 0; tick < ticks && !StopSignalled() && !target.StopRequested; ++tick) {
        if (options.Outlet != nullptr) {
            pace.WaitForTick(tick);
            DeliverServedInput(options, served);
        }
        ApplyScenario(scenario, target, tick);
        if (target.StopRequested)
            break; // "quit" ends the run before its tick
        if (!RunGaugeTick(bench, options, out, error, gifSink)) {
            err << "gaugebench: " << error << "\n";
            return 1;
        }
        if (options.Outlet != nullptr && pace.EndsFrame(tick))
            TakeShownDamage(bench, options, damage);
    }
    if (!WriteLastFrame(bench, options, err))
        return 1;
    if (!gif.Close(error)) {
        err << "gaugebench: " << options.GifPath << ": " << error << "\n";
        return 1;
    }
    return 0;
}

struct CommandLine {
    std::string PanelPath, PanelSource, Aircraft, GaugePath, ScenarioPath, SimFolder;
    RunOptions Options;
    bool Headless = false;
    bool Verbose = false;
};

// The panel.cfg to read and the name its messages give it: the one given (named as the user
// wrote it), the aircraft's, or the default aircraft's.
bool FindPanelFile(const CommandLine& line, const std::string& simFolder, std::string& path,
                   std::string& source, std::string& error) {
    if (!line.PanelPath.empty()) {
        path = line.PanelPath;
        source = line.PanelSource;
        return true;
    }
    const std::string aircraft = line.Aircraft.empty() ? DefaultAircraft : line.Aircraft;
    if (!FindAircraftPanel(simFolder, aircraft, path, error)) {
        if (line.Aircraft.empty())
            error = "no panel given, and the default aircraft's is missing: " + error;
        return false;
    }
    source = path;
    return true;
}

// The gauges to show: the one module of --gauge, or the panel.cfg's with their modules found in
// the simulator folder's Gauges folder and the windows' pictures in the panel's folder.
bool DescribeGauges(const CommandLine& line, const std::string& simFolder, PanelDescription& panel,
                    std::string& error) {
    if (!line.GaugePath.empty()) {
        panel = PanelDescription{};
        PanelGauge gauge;
        gauge.ModulePath = line.GaugePath;
        panel.Gauges.push_back(gauge);
        return true;
    }
    std::string path, source;
    return FindPanelFile(line, simFolder, path, source, error) &&
           ReadPanelConfig(path, source, simFolder, panel, error);
}

// Each gauge's drawn rectangle, known once it is loaded, must stay inside its window.
bool CheckGaugesInsideWindows(const Bench& bench, const PanelDescription& panel,
                              std::string& error) {
    if (panel.Windows.empty())
        return true;
    for (size_t i = 0; i < panel.Gauges.size(); ++i) {
        const PanelGauge& gauge = panel.Gauges[i];
        const PanelWindow& window = panel.Windows[static_cast<size_t>(gauge.Window)];
        int x = 0, y = 0, width = 0, height = 0;
        bench.GaugeRectangle(static_cast<int>(i) + 1, x, y, width, height);
        if (x + width <= window.X + window.Width && y + height <= window.Y + window.Height)
            continue;
        error = panel.Source + ":" + std::to_string(gauge.Line) + ": " + gauge.Key + ", drawn " +
                std::to_string(width) + " x " + std::to_string(height) + " at " +
                std::to_string(x - window.X) + "," + std::to_string(y - window.Y) +
                ", reaches outside its window [" + window.Name + "], " +
                std::to_string(window.Width) + " x " + std::to_string(window.Height);
        return false;
    }
    return true;
}

// Each gauge's name and controls, read before any module is loaded so that a scenario's
// presses are checked first.
bool DescribeControls(const PanelDescription& panel, ScenarioGauges& gauges, std::string& error) {
    gauges.clear();
    for (const PanelGauge& gauge : panel.Gauges) {
        ScenarioGauge described;
        described.Name = fs::path(gauge.ModulePath).stem().string();
        if (!LoadControlsBeside(gauge.ModulePath, described.Controls, error))
            return false;
        gauges.push_back(std::move(described));
    }
    return true;
}

bool LoadGauges(Bench& bench, const PanelDescription& panel, bool oneModule, std::string& error) {
    if (oneModule)
        return bench.AddModule(panel.Gauges[0].ModulePath, 0, 0, 0, error);
    return bench.LoadPanel(panel, error);
}

// A path from the command line, made absolute against the folder the user started in, so that
// it still names the same file once the bench stands in the simulator folder.
void MakeAbsolute(std::string& path) {
    if (path.empty())
        return;
    std::error_code failed;
    const fs::path absolute = fs::absolute(fs::path(path), failed);
    if (!failed)
        path = absolute.string();
}

// The simulator folder: the one given, or the one the program's place suggests.
fs::path SimulatorFolder(const std::string& given) {
    std::error_code failed;
    fs::path folder = fs::path(given.empty() ? DefaultSimulatorFolder() : given);
    fs::path canonical = fs::weakly_canonical(fs::absolute(folder, failed), failed);
    return failed ? folder : canonical;
}

// Stands in the simulator folder for the length of a run, then returns to where it started.
class WorkingFolder {
  public:
    bool Enter(const fs::path& folder, std::string& error) {
        std::error_code failed;
        Previous = fs::current_path(failed);
        if (!failed)
            fs::current_path(folder, failed);
        if (failed) {
            error =
                "cannot make " + folder.string() + " the working folder (" + failed.message() + ")";
            Previous.clear();
            return false;
        }
        return true;
    }
    ~WorkingFolder() {
        std::error_code ignored;
        if (!Previous.empty())
            fs::current_path(Previous, ignored);
    }

  private:
    fs::path Previous;
};

// CLI11 accepts "nan" as a number inside any range; the run time must be a real number.
const CLI::Validator FiniteSeconds(
    [](std::string& text) -> std::string {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.0 ||
            value > MaxRunSeconds)
            return "must be a number from 0 to 86400";
        return {};
    },
    "0 to 86400", "FiniteSeconds");

// A time scale is a real number in the window's range, never "nan".
const CLI::Validator TimeScaleRange(
    [](std::string& text) -> std::string {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) ||
            value < MinTimeScale || value > MaxTimeScale)
            return "must be a number from 0.25 to 64";
        return {};
    },
    "0.25 to 64", "TimeScaleRange");

void DescribeOptions(CLI::App& app, CommandLine& line) {
    CLI::Option* panel =
        app.add_option("panel", line.PanelPath,
                       "A panel.cfg, its modules from the simulator folder's Gauges (default: "
                       "the panel of the aircraft VELDRA_Demo)");
    CLI::Option* gauge =
        app.add_option("--gauge", line.GaugePath, "Show this one module file instead of a panel");
    app.add_option("--aircraft", line.Aircraft,
                   "Show the panel of this aircraft: Aircraft/NAME/Panel/panel.cfg in the "
                   "simulator folder")
        ->excludes(panel)
        ->excludes(gauge);
    app.add_option("--scenario", line.ScenarioPath,
                   "Scenario file: timed values, ramps and clicks");
    app.add_option("--sim-folder", line.SimFolder,
                   "The simulator's folder, with Gauges, Sound and Aircraft; the gauges' working "
                   "folder (default: the folder above the program's if it holds Gauges, else "
                   "../lib/veldra from the program, else the current folder)");
    app.add_flag("--headless", line.Headless, "Run without a window or sound, in simulated time");
    app.add_option("--seconds", line.Options.Seconds,
                   "Simulated seconds to run (headless default 5; window: until closed)")
        ->check(FiniteSeconds);
    app.add_option("--zoom", line.Options.Zoom, "Window zoom, a whole factor")
        ->check(CLI::Range(1, 16));
    app.add_option("--time-scale", line.Options.TimeScale,
                   "Window: simulated seconds per real second (keys [ and ] halve and double "
                   "it); headless runs go as fast as they can unless serving")
        ->check(TimeScaleRange);
    app.add_option("--png", line.Options.PngPath, "Write the last frame to this PNG file");
    app.add_option("--frames", line.Options.FramesFolder,
                   "Write one PNG a simulated second into this folder");
    app.add_option("--gif", line.Options.GifPath,
                   "Headless: write the run as an animated GIF, 6 frames a simulated second");
    app.add_option("--record", line.Options.RecordPath,
                   "Window: write what you do (presses, clicks, quit) as a scenario file");
    app.add_flag("--inspect", line.Options.Inspect,
                 "Window: show the shared INS records in a side panel");
    app.add_option("--serve", line.Options.Serve,
                   "Serve the panel as a web page at [ADDR:]PORT (address 127.0.0.1 unless "
                   "given; any other address asks for a token) in real time, until stopped");
    app.add_flag("--verbose", line.Verbose, "List the panel.cfg keys the bench does not use");
    app.add_flag("--trace", line.Options.Trace,
                 "Print every element's callback values and what the host drew, each tick");
    // Options are spelled the same in every build: a path beginning with '/' (as wine passes
    // them) is a path, not a Windows-style option.
    app.allow_windows_style_options(false);
}

// Parses the command line. Returns -1 to go on, else the exit code: 0 after --help, 1 after an
// error, which is one line.
int ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::ostream& out,
                     std::ostream& err) {
    CLI::App app{"gaugebench: loads gauge modules and drives them as the simulator's panel "
                 "system would, in a window or headless.",
                 "gaugebench"};
    DescribeOptions(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        for (char& c : message)
            if (c == '\n' || c == '\r')
                c = ' ';
        err << "gaugebench: " << message << " (see --help)\n";
        return 1;
    }
    return -1;
}

int RunCommandLine(const CommandLine& line, const FrontEnd& frontEnd, World* world,
                   std::ostream& out, std::ostream& err) {
    PanelDescription panel;
    ScenarioGauges gauges;
    Scenario scenario;
    std::string error;
    if (!DescribeGauges(line, fs::current_path().string(), panel, error) ||
        !DescribeControls(panel, gauges, error) ||
        (!line.ScenarioPath.empty() &&
         !LoadScenarioFile(line.ScenarioPath, scenario, error, gauges, world))) {
        err << "gaugebench: " << error << "\n";
        return 1;
    }
    if (line.Verbose)
        for (const UnusedKey& unused : panel.Unused)
            err << "gaugebench: " << DescribeUnusedKey(panel.Source, unused) << "\n";
    const bool windowed =
        !line.Headless && frontEnd.Window != nullptr && line.Options.GifPath.empty();
    const bool serving = !line.Options.Serve.empty();
    if (serving && frontEnd.Serve == nullptr) {
        err << "gaugebench: this build cannot serve the panel; run it without --serve\n";
        return 1;
    }
    if (frontEnd.MuteUnlessShown != nullptr)
        frontEnd.MuteUnlessShown(windowed || serving); // a served panel's clicks sound here
    Bench bench;
    bench.EnableTrace(line.Options.Trace);
    if (!LoadGauges(bench, panel, !line.GaugePath.empty(), error) ||
        !CheckGaugesInsideWindows(bench, panel, error)) {
        err << "gaugebench: " << error << "\n";
        return 1;
    }
    // Made only once the input is known good: a refused run leaves no trace.
    if (!line.Options.FramesFolder.empty()) {
        std::error_code ignored;
        fs::create_directories(line.Options.FramesFolder, ignored);
    }
    RunOptions options = line.Options;
    std::unique_ptr<PanelOutlet> outlet;
    if (serving && !(outlet = frontEnd.Serve(options.Serve, out, err, error))) {
        err << "gaugebench: " << error << "\n";
        return 1;
    }
    options.Outlet = outlet.get();
    int code = WindowUnavailable;
    if (windowed)
        code = frontEnd.Window(bench, scenario, world, options, out, err);
    if (code == WindowUnavailable)
        code = RunHeadless(bench, scenario, world, options, out, err);
    bench.Shutdown();
    return code;
}

} // namespace

int RunGaugeBench(int argc, const char* const* argv, const FrontEnd& frontEnd, World* world,
                  std::ostream& out, std::ostream& err) {
    CommandLine line;
    const int parsed = ParseCommandLine(argc, argv, line, out, err);
    if (parsed >= 0)
        return parsed;
    StopHandlers stopHandlers;
    line.PanelSource = line.PanelPath;
    for (std::string* path :
         {&line.PanelPath, &line.GaugePath, &line.ScenarioPath, &line.Options.PngPath,
          &line.Options.FramesFolder, &line.Options.GifPath, &line.Options.RecordPath})
        MakeAbsolute(*path);
    line.Options.ScenarioPath = line.ScenarioPath;
    // The gauges find their files (".\Sound\...") relative to the simulator's folder.
    WorkingFolder workingFolder;
    std::string error;
    if (!workingFolder.Enter(SimulatorFolder(line.SimFolder), error)) {
        err << "gaugebench: " << error << "\n";
        return 1;
    }
    return RunCommandLine(line, frontEnd, world, out, err);
}

} // namespace bench
