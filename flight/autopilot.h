// The autopilot: flies the INS's desired track with an intercept toward the leg, or holds a
// heading; turns at up to 3 degrees a second.
#pragma once

#include "aircraft.h"
#include "ins_computer.h"

enum class AutopilotMode { Nav, Heading };

struct Autopilot {
    AutopilotMode Mode = AutopilotMode::Nav;
    double SelectedHeading = 0; // degrees true, flown in Heading mode
};

inline constexpr double MaxTurnRate = 3.0;        // degrees a second
inline constexpr double MaxInterceptAngle = 30.0; // degrees off the desired track
inline constexpr double InterceptPerNm = 20.0;    // degrees of intercept per NM of cross-track

// The ground track the autopilot wants: the desired track turned toward the leg by 20 degrees
// per NM of cross-track, at most 30.
double CommandedTrack(const InsSteering& steering);

// The heading change it makes over `seconds`: toward the selected heading, or toward the heading
// that puts the ground track on the commanded track. Without a usable leg in Nav it flies
// straight on.
double HeadingChange(const Autopilot& autopilot, const Aircraft& aircraft,
                     const InsSteering& steering, double seconds);
