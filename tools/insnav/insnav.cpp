// insnav: VELDRA's navigation source as a program of its own. Opens "TORV_VELDRA" and
// "insxferx" by name, flies an aircraft with the INS computer in real time times a scale, and
// prints one status line a second. The aircraft is our own or a simulator's (--source).
#include "command_line.h"
#include "pilot_notation.h"
#include "shared_block.h"
#include "source_options.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

volatile std::sig_atomic_t StopRequested = 0;

extern "C" void RequestStop(int) {
    StopRequested = 1;
}

constexpr double TickSeconds = 1.0 / 18.0;

struct Options {
    std::string InsBlock = InsStateBlockName;
    std::string TransferBlock = InsTransferBlockName;
    std::string Position = "N49 26.0 E011 05.0";
    std::string Heading = "090";
    double TrueAirspeed = 450;
    std::string Wind = "270/35";
    std::string Autopilot = "nav";
    double TimeScale = 1;
    double Seconds = 0; // 0: until Ctrl-C
    SourceChoice Source;
};

bool ParseFlight(const Options& options, SourceOptions& flight) {
    const auto position = ParsePosition(options.Position);
    const auto heading = ParseCourse(options.Heading);
    const auto wind = ParseWind(options.Wind);
    if (!position || !heading || !wind) {
        std::fprintf(stderr, "insnav: cannot read %s\n",
                     !position  ? "the position (e.g. \"N49 26.0 E011 05.0\")"
                     : !heading ? "the heading (e.g. 095)"
                                : "the wind (e.g. 270/35)");
        return false;
    }
    const AutopilotMode mode =
        options.Autopilot == "heading" ? AutopilotMode::Heading : AutopilotMode::Nav;
    flight.Kind = options.Source.Kind;
    flight.Position = *position;
    flight.Heading = *heading;
    flight.TrueAirspeed = options.TrueAirspeed;
    flight.Wind = *wind;
    flight.Mode = mode;
    flight.Listen = options.Source.Listen;
    flight.Port = static_cast<uint16_t>(options.Source.Port);
    return true;
}

void PrintStatus(const AircraftSource& source, const SourcedNavigation& navigation,
                 const SourceChoice& choice, const InsState& ins) {
    const long seconds = static_cast<long>(navigation.Seconds);
    const InsSteering& s = navigation.Steering;
    const AircraftState& plane = navigation.Reading.State;
    std::printf(
        "%02ld:%02ld:%02ld %s%s HDG %03.0f TK %03.0f GS %3.0f | LEG %d-%d DTK %03d XTK %.1f%s "
        "DIS %.1f STS %d\n",
        seconds / 3600, seconds / 60 % 60, seconds % 60,
        SourceStatusText(source, navigation, choice).c_str(),
        FormatPosition(plane.Position).c_str(), plane.TrueHeading, plane.GroundTrack,
        plane.GroundSpeed, ReadShared(ins.FromWpt), ReadShared(ins.ToWpt),
        ReadShared(ins.DesiredTrack), ReadShared(ins.CrossTrack),
        ReadShared(ins.XtkSide) == 1   ? "L"
        : ReadShared(ins.XtkSide) == 2 ? "R"
                                       : "",
        ReadShared(ins.DistanceToGo), s.Status);
    std::fflush(stdout);
}

// Flies until the bounded run ends or a stop is asked for: each real 1/18 s the flight moves on
// by the scaled time, in ticks of at most 1/18 s of simulated time.
void Fly(AircraftSource& source, SourcedNavigation& navigation, const SourceChoice& choice,
         double timeScale, double runSeconds, InsState& ins, InsTransfer& transfer) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto frame = std::chrono::duration<double>(TickSeconds);
    double owed = 0;
    long frames = 0;
    long lastPrinted = -1;
    while (StopRequested == 0) {
        const double realSeconds = frames * TickSeconds;
        if (runSeconds > 0 && realSeconds >= runSeconds)
            break;
        owed += TickSeconds * timeScale;
        while (owed > 1e-9) {
            const double step = owed < TickSeconds ? owed : TickSeconds;
            StepSourcedNavigation(navigation, source, step, ins, transfer);
            owed -= step;
        }
        if (static_cast<long>(realSeconds) != lastPrinted) {
            lastPrinted = static_cast<long>(realSeconds);
            PrintStatus(source, navigation, choice, ins);
        }
        ++frames;
        std::this_thread::sleep_until(start +
                                      std::chrono::duration_cast<Clock::duration>(frame * frames));
    }
    PrintStatus(source, navigation, choice, ins);
}

int Run(int argc, char** argv) {
    CLI::App app{"VELDRA's navigation source: flies an aircraft with the INS computer and keeps "
                 "the shared INS records current. Ctrl-C ends it.",
                 "insnav"};
    Options options;
    app.add_option("--aircraft", options.Position, "Start position, e.g. \"N49 26.0 E011 05.0\"")
        ->capture_default_str();
    app.add_option("--heading", options.Heading, "True heading, e.g. 095")->capture_default_str();
    app.add_option("--tas", options.TrueAirspeed, "True airspeed, knots")
        ->check(CLI::Range(0.0, 2000.0))
        ->capture_default_str();
    app.add_option("--wind", options.Wind, "Wind from/speed, e.g. 270/35")->capture_default_str();
    app.add_option("--autopilot", options.Autopilot,
                   "nav: fly the INS's desired track; heading: hold --heading")
        ->check(CLI::IsMember({"nav", "heading"}))
        ->capture_default_str();
    app.add_option("--time-scale", options.TimeScale, "Simulated seconds per real second")
        ->check(CLI::Range(0.01, 1000.0))
        ->capture_default_str();
    app.add_option("--seconds", options.Seconds, "Stop after this many real seconds (0: never)")
        ->check(CLI::Range(0.0, 1e7))
        ->capture_default_str();
    AddSourceOptions(app, options.Source);
    app.add_option("--ins-block", options.InsBlock, "Name of the InsState block")
        ->capture_default_str();
    app.add_option("--transfer-block", options.TransferBlock, "Name of the InsTransfer block")
        ->capture_default_str();
    if (const auto code = ParseCommandLine(app, argc, argv))
        return *code;

    SourceOptions flight;
    if (!ParseFlight(options, flight))
        return 1;
    std::string error;
    const auto source = MakeAircraftSource(flight, error);
    if (!source) {
        std::fprintf(stderr, "insnav: %s\n", error.c_str());
        return 1;
    }
    SourcedNavigation navigation;
    navigation.Couple = options.Source.Couple;
    void* insView = MapSharedBlock(CreateSharedBlock(sizeof(InsState), options.InsBlock.c_str()));
    void* transferView =
        MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), options.TransferBlock.c_str()));
    if (insView == nullptr || transferView == nullptr) {
        std::fprintf(stderr, "insnav: cannot open the shared blocks \"%s\" and \"%s\"\n",
                     options.InsBlock.c_str(), options.TransferBlock.c_str());
        return 1;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const double timeScale = FliesInRealTime(options.Source) ? 1.0 : options.TimeScale;
    Fly(*source, navigation, options.Source, timeScale, options.Seconds,
        *static_cast<InsState*>(insView), *static_cast<InsTransfer*>(transferView));
    UnmapSharedBlock(insView);
    UnmapSharedBlock(transferView);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("insnav", Run, argc, argv);
}
