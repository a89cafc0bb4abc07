// FSUIPC (or WideClient) as an aircraft source: each step one request of the aircraft's offsets
// and, when coupled, the writes of the heading bug and heading hold.
#pragma once

#include "aircraft_source.h"
#include "fsuipc_link.h"
#include "fsuipc_records.h"

#include <vector>

class FsuipcSource : public AircraftSource {
  public:
    SourceReading Step(double seconds, const InsSteering& steering) override;
    void Couple(double trueHeading, double magneticVariation) override;
    SourceCounters Counters() const override { return Feed.Counters(); }
    // "FSUIPC", and while there is no link why not.
    std::string Describe() const override;

  private:
    void Exchange();

    std::unique_ptr<FsuipcLink> Link;
    double SinceConnectTry = 1e9;
    std::string Error; // why the link is not there; empty while it is
    SimulatorFeed Feed;
    std::vector<IpcWrite> Pending; // sent with the next request
    std::vector<uint8_t> Data;
};
