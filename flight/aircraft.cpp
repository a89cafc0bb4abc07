// The aircraft's motion: wind triangle, turn, and a step along the great circle of its track.
#include "aircraft.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;

double Finite(double value) {
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

void SolveWindTriangle(Aircraft& aircraft) {
    const double heading = aircraft.Heading * DegToRad;
    const double windTo = (aircraft.Wind.FromDirection + 180.0) * DegToRad;
    const double north =
        aircraft.TrueAirspeed * std::cos(heading) + aircraft.Wind.Speed * std::cos(windTo);
    const double east =
        aircraft.TrueAirspeed * std::sin(heading) + aircraft.Wind.Speed * std::sin(windTo);
    aircraft.GroundSpeed = Finite(std::hypot(north, east));
    aircraft.GroundTrack = aircraft.GroundSpeed > 0
                               ? NormalizeCourse(std::atan2(east, north) / DegToRad)
                               : NormalizeCourse(Finite(aircraft.Heading));
}

void AdvanceAircraft(Aircraft& aircraft, double headingChange, double seconds) {
    if (!(seconds > 0))
        return;
    aircraft.Heading = NormalizeCourse(aircraft.Heading + Finite(headingChange));
    aircraft.TurnRate = Finite(headingChange) / seconds;
    const double lag = std::fmin(1.0, seconds / SideslipLagSeconds);
    aircraft.Sideslip += (SideslipPerTurnRate * aircraft.TurnRate - aircraft.Sideslip) * lag;
    SolveWindTriangle(aircraft);
    aircraft.Position = DestinationPoint(aircraft.Position, aircraft.GroundTrack,
                                         aircraft.GroundSpeed * seconds / 3600.0);
}

std::array<SimulatorValue, 6> FlightVariables(const Aircraft& aircraft) {
    return {{{sim::Heading, aircraft.Heading},
             {sim::Track, aircraft.GroundTrack},
             {sim::WindSpeed, aircraft.Wind.Speed},
             {sim::WindDirection, aircraft.Wind.FromDirection},
             {sim::Sideslip, aircraft.Sideslip},
             {sim::Airspeed, aircraft.TrueAirspeed}}};
}
