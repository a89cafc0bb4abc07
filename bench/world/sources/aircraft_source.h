// The seam between the INS world and wherever the aircraft flies: our own flight model or a
// simulator. A source gives the aircraft's true state and whether it is fresh; the INS computer
// runs on it unchanged.
#pragma once

#include "aircraft.h"
#include "geodesy.h"
#include "ins_computer.h"

#include <optional>
#include <string>

// The aircraft as a source knows it. Angles in degrees, speeds in knots.
struct AircraftState {
    GeoPoint Position;
    double TrueHeading = 0;
    double GroundTrack = 0; // true
    double GroundSpeed = 0;
    double TrueAirspeed = 0;
    WindVelocity Wind;              // the wind at the aircraft, from (true)
    double MagneticVariation = 0;   // east positive: magnetic = true - variation
    std::optional<double> TurnRate; // degrees a second, right positive, where the source has it
    std::optional<double> Sideslip; // the ball's value (simulator variable 0x45), where known
    bool OnGround = false;
};

// Whether the last state can be trusted now.
enum class SourceHealth {
    Fresh,   // data arrived within the last SilenceSeconds
    Waiting, // nothing has arrived yet
    Silent,  // data stopped for SilenceSeconds or more
    Paused,  // the simulator says it is paused
    Gone,    // the simulator's end of the link is gone (window closed)
};

// A source that says nothing for this long is silent.
inline constexpr double SilenceSeconds = 2.0;

struct SourceReading {
    SourceHealth Health = SourceHealth::Waiting;
    bool HasState = false; // State holds the last good state once any arrived
    AircraftState State;
};

// What a source took in and threw away since it started.
struct SourceCounters {
    long Accepted = 0;
    long Rejected = 0; // garbage, NaN, positions out of range, short or malformed replies
};

class AircraftSource {
  public:
    virtual ~AircraftSource() = default;

    // Moves on by `seconds` of the caller's time and reads what has arrived. `steering` is the
    // INS computer's output of the last step: our own flight flies by it, simulators ignore it.
    virtual SourceReading Step(double seconds, const InsSteering& steering) = 0;

    // Sends the heading the INS steers to the simulator's autopilot and engages its heading
    // hold. A source without an autopilot of its own to couple ignores it.
    virtual void Couple(double trueHeading, double magneticVariation) {
        (void)trueHeading;
        (void)magneticVariation;
    }

    virtual SourceCounters Counters() const { return {}; }

    // Where the data comes from, for the status line: "OWN", "FLIGHTGEAR 127.0.0.1:5510".
    virtual std::string Describe() const = 0;
};

// The words a status line shows for a health.
const char* HealthText(SourceHealth health);

// What a simulator source keeps between steps: its last good state, the time since it came,
// whether the simulator says it is paused or gone, and what was taken and refused.
class SimulatorFeed {
  public:
    void Advance(double seconds);
    void Take(const AircraftState& state, bool paused);
    void Refuse() { ++Tally.Rejected; }
    void SetGone(bool gone) { Gone = gone; }
    SourceHealth Health() const;
    SourceReading Reading() const { return SourceReading{Health(), Tally.Accepted > 0, Last}; }
    SourceCounters Counters() const { return Tally; }

  private:
    AircraftState Last;
    double SinceGood = 0;
    bool Paused = false;
    bool Gone = false;
    SourceCounters Tally;
};
