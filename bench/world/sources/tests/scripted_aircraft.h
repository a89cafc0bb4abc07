// The aircraft our simulator stand-ins fly: our flight model, steered only by the heading that
// the coupling last asked for (none yet: it holds its heading), turning at 3 degrees a second
// of its own time.
#pragma once

#include "aircraft.h"

#include <optional>
#include <string>

struct ScriptedAircraft {
    Aircraft Plane;
    double SteerTo = -1; // true heading; negative: none asked for yet
    double Seconds = 0;  // simulated time flown

    void Fly(double seconds);
};

// From the pilot's notation: "N64 00.0 W022 36.0", "030", 300, "250/30". Nothing if any is
// unreadable.
std::optional<ScriptedAircraft> StartScriptedAircraft(const std::string& position,
                                                      const std::string& heading,
                                                      double trueAirspeed, const std::string& wind);
