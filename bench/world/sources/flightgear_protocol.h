// Our FlightGear generic-protocol lines, both ways: the aircraft's state that FlightGear sends
// (package/flightgear/veldra-ins.xml) and the coupling that it takes in (veldra-ins-in.xml).
// Every line from the network is hostile: a line is taken whole or not at all.
#pragma once

#include "aircraft_source.h"

#include <cstddef>
#include <string>
#include <string_view>

// The first field of every state line; a new layout gets a new tag.
inline constexpr std::string_view FlightGearLineTag = "VELDRA1";
inline constexpr int FlightGearLineFields = 15;
// No good line is longer: 15 numbers of at most about 20 characters.
inline constexpr std::size_t FlightGearLineMaxBytes = 400;

// One state line: tag, simulated seconds, latitude, longitude, true heading, ground speed (kt),
// speed north and east (ft/s), true airspeed (kt), wind from (deg true), wind speed (kt),
// magnetic variation (deg, east positive), yaw rate (deg/s), on ground (0/1), paused (0/1).
struct FlightGearSample {
    double SimSeconds = 0;
    AircraftState State;
    bool Paused = false;
};

enum class LineFault {
    None,
    TooLong,
    FieldCount, // short or long lines
    Tag,        // not one of our lines
    NotANumber, // a field that is no number, NaN or infinite
    OutOfRange, // a position outside +-90/+-180, a speed or angle no aircraft has
};

// Reads one line (a trailing CR or LF is allowed). On any fault `sample` is left as it was.
LineFault ParseFlightGearLine(std::string_view line, FlightGearSample& sample);

// The line for a sample, as FlightGear formats it with our protocol file (tests play it).
std::string FormatFlightGearLine(const FlightGearSample& sample, double northFeetPerSecond,
                                 double eastFeetPerSecond);

// The coupling line: true heading for the autopilot's true-heading hold, the same as a
// magnetic heading bug, and the heading lock engaged.
inline constexpr std::string_view FlightGearHeadingLock = "true-heading-hold";
std::string FormatCouplingLine(double trueHeading, double magneticHeading);

// Reads a coupling line back (the test's FlightGear steers by it): the true heading, or false.
bool ParseCouplingLine(std::string_view line, double& trueHeading);
