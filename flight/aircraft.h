// The aircraft of a flight: true position, heading, airspeed and wind, the ground vector from
// the wind triangle, and the simulator variables the gauges read.
#pragma once

#include "geodesy.h"
#include "sim_variables.h"

#include <array>
#include <cstdint>

struct WindVelocity {
    double FromDirection = 0; // degrees true the wind blows from
    double Speed = 0;         // knots
};

struct Aircraft {
    GeoPoint Position;
    double Heading = 0;      // degrees true
    double TrueAirspeed = 0; // knots
    WindVelocity Wind;
    // Derived each step.
    double GroundTrack = 0; // degrees true
    double GroundSpeed = 0; // knots
    double TurnRate = 0;    // degrees a second, right positive
    double Sideslip = 0;    // the value that moves the ball (simulator variable 0x45)
};

// Ground track and speed from heading, TAS and wind.
void SolveWindTriangle(Aircraft& aircraft);

// Turns the heading by `headingChange` degrees over `seconds`, solves the wind triangle and moves
// the aircraft along its ground track on the sphere.
void AdvanceAircraft(Aircraft& aircraft, double headingChange, double seconds);

// The ball's law: a skid of 20 units for every degree a second of turn, the ball thrown to the
// outside of the turn (negative in a right turn), following the turn with a lag of half a second.
inline constexpr double SideslipPerTurnRate = -20.0;
inline constexpr double SideslipLagSeconds = 0.5;

struct SimulatorValue {
    int32_t Id;
    double Value;
};

std::array<SimulatorValue, 6> FlightVariables(const Aircraft& aircraft);
