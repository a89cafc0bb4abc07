// insnav: VELDRA's navigation source as a program of its own. Opens "TORV_VELDRA" and
// "insxferx" by name, flies an aircraft with the INS computer in real time times a scale, and
// prints one status line a second. With a flight plan it is the aircraft's data entry unit too:
// it loads the plan into the unit and refills it as the legs are flown; or it saves what is
// keyed in the unit as a plan. The aircraft is our own or a simulator's (--source).
#include "command_line.h"
#include "data_entry_unit.h"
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
    std::string PlanFile;
    std::string SavePlanFile;
    bool AircraftGiven = false;
    bool HeadingGiven = false;
    SourceChoice Source;
};

// Without --aircraft the flight starts at the plan's first waypoint, without --heading toward
// its second.
bool ParseFlight(const Options& options, const FlightPlan* plan, SourceOptions& flight) {
    auto position = ParsePosition(options.Position);
    auto heading = ParseCourse(options.Heading);
    if (plan != nullptr && !options.AircraftGiven)
        position = plan->Waypoints[0].Position;
    if (plan != nullptr && position && !options.HeadingGiven)
        heading = InitialCourse(*position, plan->Waypoints[1].Position);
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

// Where the aircraft is and what the INS and the data entry unit make of it.
struct Navigator {
    AircraftSource& Source;
    SourcedNavigation Navigation;
    SourceChoice Choice;
    DataEntryUnit Unit;
};

void PrintStatus(const Navigator& navigator, const InsState& ins) {
    const SourcedNavigation& navigation = navigator.Navigation;
    const DataEntryUnit& unit = navigator.Unit;
    const long seconds = static_cast<long>(navigation.Seconds);
    const InsSteering& s = navigation.Steering;
    const AircraftState& plane = navigation.Reading.State;
    std::printf(
        "%02ld:%02ld:%02ld %s%s HDG %03.0f TK %03.0f GS %3.0f | LEG %d-%d DTK %03d XTK %.1f%s "
        "DIS %.1f STS %d%s%s\n",
        seconds / 3600, seconds / 60 % 60, seconds % 60,
        SourceStatusText(navigator.Source, navigation, navigator.Choice).c_str(),
        FormatPosition(plane.Position).c_str(), plane.TrueHeading, plane.GroundTrack,
        plane.GroundSpeed, ReadShared(ins.FromWpt), ReadShared(ins.ToWpt),
        ReadShared(ins.DesiredTrack), ReadShared(ins.CrossTrack),
        ReadShared(ins.XtkSide) == 1   ? "L"
        : ReadShared(ins.XtkSide) == 2 ? "R"
                                       : "",
        ReadShared(ins.DistanceToGo), s.Status, unit.State == DataEntryState::NoPlan ? "" : " | ",
        DataEntryStatus(unit).c_str());
    std::fflush(stdout);
}

// Flies until the bounded run ends or a stop is asked for: each real 1/18 s the flight moves on
// by the scaled time, in ticks of at most 1/18 s of simulated time; the data entry unit looks
// after each.
void Fly(Navigator& navigator, double timeScale, double runSeconds, InsState& ins,
         InsTransfer& transfer) {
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
            StepSourcedNavigation(navigator.Navigation, navigator.Source, step, ins, transfer);
            StepDataEntryUnit(navigator.Unit, ins);
            owed -= step;
        }
        if (static_cast<long>(realSeconds) != lastPrinted) {
            lastPrinted = static_cast<long>(realSeconds);
            PrintStatus(navigator, ins);
        }
        ++frames;
        std::this_thread::sleep_until(start +
                                      std::chrono::duration_cast<Clock::duration>(frame * frames));
    }
    PrintStatus(navigator, ins);
}

// What is keyed in the unit, as a plain text plan that --plan reads back.
int SavePlan(const InsState& ins, const std::string& path) {
    size_t count = 0;
    std::string error;
    if (!SaveKeyedPlan(ins, path, count, error)) {
        std::fprintf(stderr, "insnav: %s\n", error.c_str());
        return 1;
    }
    std::printf("insnav: %zu waypoints saved to %s\n", count, path.c_str());
    return 0;
}

int Run(int argc, char** argv) {
    CLI::App app{"VELDRA's navigation source: flies an aircraft with the INS computer and keeps "
                 "the shared INS records current. Ctrl-C ends it.",
                 "insnav"};
    Options options;
    auto* aircraft = app.add_option("--aircraft", options.Position,
                                    "Start position, e.g. \"N49 26.0 E011 05.0\" (with --plan: "
                                    "its first waypoint)")
                         ->capture_default_str();
    auto* heading = app.add_option("--heading", options.Heading,
                                   "True heading, e.g. 095 (with --plan: toward its second "
                                   "waypoint)")
                        ->capture_default_str();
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
    app.add_option("--ins-block", options.InsBlock, "Name of the InsState block")
        ->capture_default_str();
    app.add_option("--transfer-block", options.TransferBlock, "Name of the InsTransfer block")
        ->capture_default_str();
    AddSourceOptions(app, options.Source);
    auto* plan = app.add_option("--plan", options.PlanFile,
                                "Load a flight plan into waypoints 1-9 and leg 1-2 and refill "
                                "the unit as it is flown: FSX/P3D/MSFS or FS2004 .PLN, GPX, or "
                                "text (N49 30.0 E011 20.0 [NAME] a line, # comments)");
    app.add_option("--save-plan", options.SavePlanFile,
                   "Write waypoints 1-9 as keyed in the unit to a text plan, and end")
        ->excludes(plan);
    if (const auto code = ParseCommandLine(app, argc, argv))
        return *code;
    options.AircraftGiven = aircraft->count() > 0;
    options.HeadingGiven = heading->count() > 0;

    // The plan is read and checked before a block is opened: a bad one changes nothing.
    PlanRead read;
    if (!options.PlanFile.empty()) {
        read = ReadPlanFile(options.PlanFile);
        if (!read.Ok) {
            std::fprintf(stderr, "insnav: %s\n", read.Error.c_str());
            return 1;
        }
    }
    SourceOptions flight;
    if (!ParseFlight(options, read.Ok ? &read.Plan : nullptr, flight))
        return 1;
    std::string error;
    const auto source = MakeAircraftSource(flight, error);
    if (!source) {
        std::fprintf(stderr, "insnav: %s\n", error.c_str());
        return 1;
    }
    void* insView = MapSharedBlock(CreateSharedBlock(sizeof(InsState), options.InsBlock.c_str()));
    void* transferView =
        MapSharedBlock(CreateSharedBlock(sizeof(InsTransfer), options.TransferBlock.c_str()));
    if (insView == nullptr || transferView == nullptr) {
        std::fprintf(stderr, "insnav: cannot open the shared blocks \"%s\" and \"%s\"\n",
                     options.InsBlock.c_str(), options.TransferBlock.c_str());
        return 1;
    }
    InsState& ins = *static_cast<InsState*>(insView);
    if (!options.SavePlanFile.empty()) {
        const int code = SavePlan(ins, options.SavePlanFile);
        UnmapSharedBlock(insView);
        UnmapSharedBlock(transferView);
        return code;
    }
    Navigator navigator{*source, {}, options.Source, {}};
    navigator.Navigation.Couple = options.Source.Couple;
    if (read.Ok)
        LoadPlan(navigator.Unit, std::move(read.Plan), ins);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const double timeScale = FliesInRealTime(options.Source) ? 1.0 : options.TimeScale;
    Fly(navigator, timeScale, options.Seconds, ins, *static_cast<InsTransfer*>(transferView));
    UnmapSharedBlock(insView);
    UnmapSharedBlock(transferView);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("insnav", Run, argc, argv);
}
