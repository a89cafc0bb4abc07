// Makes the source the user named.
#include "source_factory.h"

#include "flightgear_source.h"
#include "fsuipc_source.h"
#include "own_source.h"

std::vector<std::string> AircraftSourceNames() {
    return {"own", "fsuipc", "flightgear"};
}

std::unique_ptr<AircraftSource> MakeAircraftSource(const SourceOptions& options,
                                                   std::string& error) {
    if (options.Kind == "own")
        return std::make_unique<OwnSource>(options.Position, options.Heading, options.TrueAirspeed,
                                           options.Wind, options.Mode);
    if (options.Kind == "fsuipc") {
        error = FsuipcPlatformProblem();
        if (!error.empty())
            return nullptr;
        return std::make_unique<FsuipcSource>();
    }
    if (options.Kind == "flightgear") {
        const auto address = ParseIpv4(options.Listen);
        if (!address) {
            error = "cannot read the address \"" + options.Listen + "\" (e.g. 127.0.0.1)";
            return nullptr;
        }
        return FlightGearSource::Open(UdpEndpoint{*address, options.Port}, error);
    }
    error = "no aircraft source \"" + options.Kind + "\" (own, fsuipc or flightgear)";
    return nullptr;
}
