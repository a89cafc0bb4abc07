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
    SourceCounters Counters() const override { return Tally; }
    std::string Describe() const override { return "FSUIPC"; }
    // Why the last connection failed, for the status line.
    const std::string& LinkError() const { return Error; }

  private:
    void Exchange();

    std::unique_ptr<FsuipcLink> Link;
    double SinceConnectTry = 1e9;
    std::string Error;
    Freshness Fresh;
    FsuipcAircraft Last;
    bool HasState = false;
    std::vector<IpcWrite> Pending; // sent with the next request
    std::vector<uint8_t> Data;
    SourceCounters Tally;
};
