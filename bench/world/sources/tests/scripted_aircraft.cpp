// The stand-ins' aircraft: turns toward the coupled heading, then moves on.
#include "scripted_aircraft.h"

#include "pilot_notation.h"

#include <cmath>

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

std::optional<ScriptedAircraft> StartScriptedAircraft(const std::string& position,
                                                      const std::string& heading,
                                                      double trueAirspeed,
                                                      const std::string& wind) {
    const auto start = ParsePosition(position);
    const auto course = ParseCourse(heading);
    const auto blowing = ParseWind(wind);
    if (!start || !course || !blowing)
        return std::nullopt;
    ScriptedAircraft aircraft;
    aircraft.Plane.Position = *start;
    aircraft.Plane.Heading = *course;
    aircraft.Plane.TrueAirspeed = trueAirspeed;
    aircraft.Plane.Wind = *blowing;
    SolveWindTriangle(aircraft.Plane);
    return aircraft;
}
