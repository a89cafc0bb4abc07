// The aircraft our simulator stand-ins fly: our flight model, steered only by the heading that
// the coupling last asked for (none yet: it holds its heading), turning at 3 degrees a second
// of its own time.
#pragma once

#include "aircraft.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

// What both stand-ins are told on their command lines about the aircraft and the run.
struct AircraftScript {
    std::string Start = "N64 00.0 W022 36.0";
    std::string Heading = "030";
    double TrueAirspeed = 300;
    std::string Wind = "250/30";
    double Variation = -15; // east positive
    double TimeScale = 1;   // simulated seconds a real second
    double Seconds = 30;    // real seconds to run
    std::string Trace;      // file of where the aircraft truly was
};

void AddAircraftScriptOptions(CLI::App& app, AircraftScript& script);

struct ScriptedAircraft {
    Aircraft Plane;
    double SteerTo = -1; // true heading; negative: none asked for yet
    double Seconds = 0;  // simulated time flown

    void Fly(double seconds);
};

// The aircraft at the script's start; nothing if its position, heading or wind is unreadable.
std::optional<ScriptedAircraft> StartScriptedAircraft(const AircraftScript& script);
