// Steering laws of the autopilot.
#include "autopilot.h"

#include <cmath>

double CommandedTrack(const InsSteering& steering) {
    const double intercept = std::fmax(
        -MaxInterceptAngle, std::fmin(MaxInterceptAngle, -InterceptPerNm * steering.CrossTrack));
    return NormalizeCourse(steering.DesiredTrack + intercept);
}

double HeadingChange(const Autopilot& autopilot, const Aircraft& aircraft,
                     const InsSteering& steering, double seconds) {
    double wanted = 0;
    if (autopilot.Mode == AutopilotMode::Heading)
        wanted = CourseDifference(autopilot.SelectedHeading - aircraft.Heading);
    else if (steering.LegUsable)
        // Heading and ground track move together: correcting the heading by the track error
        // puts the track where it is wanted whatever the wind.
        wanted = CourseDifference(CommandedTrack(steering) - aircraft.GroundTrack);
    if (!std::isfinite(wanted))
        return 0;
    const double limit = MaxTurnRate * seconds;
    return std::fmax(-limit, std::fmin(limit, wanted));
}
