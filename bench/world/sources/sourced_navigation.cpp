// The INS step on an aircraft source, the coupled heading and the source's simulator variables.
#include "sourced_navigation.h"

#include "autopilot.h"
#include "sim_variables.h"

#include <cmath>

namespace {

bool UsableForNavigation(const SourceReading& reading) {
    return reading.Health == SourceHealth::Fresh && reading.HasState;
}

InsSteering NoAircraftData() {
    InsSteering steering;
    steering.Status = StatusNoAircraftData;
    return steering;
}

} // namespace

const char* HealthText(SourceHealth health) {
    switch (health) {
    case SourceHealth::Fresh:
        return "DATA";
    case SourceHealth::Waiting:
        return "WAITING FOR DATA";
    case SourceHealth::Silent:
        return "NO DATA";
    case SourceHealth::Paused:
        return "PAUSED";
    case SourceHealth::Gone:
        return "SIMULATOR GONE";
    }
    return "?";
}

void SimulatorFeed::Advance(double seconds) {
    if (seconds > 0 && std::isfinite(seconds))
        SinceGood += seconds;
}

void SimulatorFeed::Take(const AircraftState& state, bool paused) {
    Last = state;
    SinceGood = 0;
    Paused = paused;
    ++Tally.Accepted;
}

SourceHealth SimulatorFeed::Health() const {
    if (Gone)
        return SourceHealth::Gone;
    if (Tally.Accepted == 0)
        return SourceHealth::Waiting;
    if (SinceGood >= SilenceSeconds)
        return SourceHealth::Silent;
    if (Paused)
        return SourceHealth::Paused;
    return SourceHealth::Fresh;
}

double CoupledHeading(const InsSteering& steering, const AircraftState& state) {
    const double drift = CourseDifference(state.TrueHeading - state.GroundTrack);
    return NormalizeCourse(CommandedTrack(steering) + (std::isfinite(drift) ? drift : 0.0));
}

void StepSourcedNavigation(SourcedNavigation& navigation, AircraftSource& source, double seconds,
                           InsState& ins, InsTransfer& transfer) {
    if (!(seconds > 0))
        return;
    navigation.Seconds += seconds;
    navigation.Coupled = false;
    navigation.Reading = source.Step(seconds, navigation.Steering);
    if (!UsableForNavigation(navigation.Reading)) {
        // The fields stay as the last good data left them; only the status tells why.
        navigation.Steering = NoAircraftData();
        WriteShared(ins.StatusCode, static_cast<int32_t>(StatusNoAircraftData));
        return;
    }
    const AircraftState& state = navigation.Reading.State;
    navigation.Steering = StepInsComputer(
        navigation.Computer, AircraftFix{state.Position, state.GroundSpeed}, ins, transfer);
    if (navigation.Couple && navigation.Steering.LegUsable) {
        source.Couple(CoupledHeading(navigation.Steering, state), state.MagneticVariation);
        navigation.Coupled = true;
    }
}

std::array<SimulatorValue, 6> SourceVariables(const AircraftState& state) {
    const double sideslip = state.Sideslip   ? *state.Sideslip
                            : state.TurnRate ? SideslipPerTurnRate * *state.TurnRate
                                             : 0.0;
    return {{{sim::Heading, state.TrueHeading},
             {sim::Track, state.GroundTrack},
             {sim::WindSpeed, state.Wind.Speed},
             {sim::WindDirection, state.Wind.FromDirection},
             {sim::Sideslip, sideslip},
             {sim::Airspeed, state.TrueAirspeed}}};
}
