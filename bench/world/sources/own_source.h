// Our own aircraft as a source: the flight model and autopilot that fly the INS's desired track
// (or hold a heading), exactly as the bench's and insnav's flight always has.
#pragma once

#include "aircraft_source.h"
#include "autopilot.h"

class OwnSource : public AircraftSource {
  public:
    OwnSource(GeoPoint position, double heading, double trueAirspeed, WindVelocity wind,
              AutopilotMode mode = AutopilotMode::Nav);

    SourceReading Step(double seconds, const InsSteering& steering) override;
    std::string Describe() const override { return "OWN"; }

    const Aircraft& Plane() const { return Flying; }

  private:
    Aircraft Flying;
    Autopilot Pilot;
};

// The state a source gives for one of our own aircraft.
AircraftState StateOfAircraft(const Aircraft& aircraft);
