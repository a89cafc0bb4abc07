// The one list of aircraft sources, by the name the user gives (`--source`, the bench's
// scenario command): own, flightgear, fsuipc.
#pragma once

#include "aircraft_source.h"
#include "autopilot.h"

#include <memory>
#include <string>
#include <vector>

struct SourceOptions {
    std::string Kind = "own";
    // own: where our aircraft starts and how it flies.
    GeoPoint Position;
    double Heading = 0;
    double TrueAirspeed = 0;
    WindVelocity Wind;
    AutopilotMode Mode = AutopilotMode::Nav;
    // flightgear: where its lines arrive; the coupling goes to Port + 1.
    std::string Listen = "127.0.0.1";
    uint16_t Port = 5510;
};

// The names, for the command line's check.
std::vector<std::string> AircraftSourceNames();

// The source, or nothing with a message that says what to do.
std::unique_ptr<AircraftSource> MakeAircraftSource(const SourceOptions& options,
                                                   std::string& error);
