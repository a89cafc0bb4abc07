// Fuzz target of FlightGear's line reader: any bytes as a datagram's line. A line it takes
// holds a position on the earth and finite values; one it refuses leaves the sample as it was.
#include "flightgear_protocol.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "flightgear_line_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    FlightGearSample sample;
    sample.SimSeconds = -1;
    if (ParseFlightGearLine(line, sample) != LineFault::None) {
        Check(sample.SimSeconds == -1, "a refused line changed the sample");
        return 0;
    }
    const AircraftState& s = sample.State;
    Check(std::fabs(s.Position.Lat) <= 90 && std::fabs(s.Position.Lon) <= 180, "position");
    Check(s.TrueHeading >= 0 && s.TrueHeading < 360, "heading");
    Check(s.GroundTrack >= 0 && s.GroundTrack < 360, "track");
    Check(s.GroundSpeed >= 0 && s.GroundSpeed <= 2000, "ground speed");
    Check(std::isfinite(s.TrueAirspeed) && std::isfinite(s.Wind.Speed) &&
              std::isfinite(s.MagneticVariation) && std::isfinite(s.TurnRate.value_or(0)),
          "a value not finite");
    double heading = 0;
    ParseCouplingLine(line, heading);
    Check(heading >= 0 && heading <= 360, "coupling heading");
    return 0;
}
