// The stand-ins' aircraft: turns toward the coupled heading, then moves on.
#include "scripted_aircraft.h"

#include "pilot_notation.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double TurnRate = 3.0; // degrees a second of simulated time

} // namespace

void ScriptedAircraft::Fly(double seconds) {
    double change = 0;
    if (SteerTo >= 0) {
        const double limit = TurnRate * seconds;
        change = std::fmax(-limit, std::fmin(limit, CourseDifference(SteerTo - Plane.Heading)));
    }
    AdvanceAircraft(Plane, change, seconds);
    Seconds += seconds;
}

void AddAircraftScriptOptions(CLI::App& app, AircraftScript& script) {
    app.add_option("--start", script.Start, "Start position")->capture_default_str();
    app.add_option("--heading", script.Heading, "True heading at the start")->capture_default_str();
    app.add_option("--tas", script.TrueAirspeed, "True airspeed, knots")
        ->check(CLI::Range(0.0, 2000.0));
    app.add_option("--wind", script.Wind, "Wind from/speed")->capture_default_str();
    app.add_option("--variation", script.Variation, "Magnetic variation, east positive");
    app.add_option("--time-scale", script.TimeScale, "Simulated seconds a real second")
        ->check(CLI::Range(0.1, 100.0));
    app.add_option("--seconds", script.Seconds, "Real seconds to run")
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--trace", script.Trace, "File of where the aircraft truly was");
}

std::optional<ScriptedAircraft> StartScriptedAircraft(const AircraftScript& script) {
    const auto start = ParsePosition(script.Start);
    const auto course = ParseCourse(script.Heading);
    const auto blowing = ParseWind(script.Wind);
    if (!start || !course || !blowing) {
        std::fprintf(stderr, "cannot read the start position, heading or wind\n");
        return std::nullopt;
    }
    ScriptedAircraft aircraft;
    aircraft.Plane.Position = *start;
    aircraft.Plane.Heading = *course;
    aircraft.Plane.TrueAirspeed = script.TrueAirspeed;
    aircraft.Plane.Wind = *blowing;
    SolveWindTriangle(aircraft.Plane);
    return aircraft;
}
