// One request a step; a server that is not there is looked for again once a second.
#include "fsuipc_source.h"

namespace {

constexpr double ReconnectSeconds = 1.0;

} // namespace

void FsuipcSource::Exchange() {
    const std::span<uint8_t> block = Link->Block();
    if (BuildIpcRequest(AircraftReads(), Pending, block) == 0)
        return;
    const LinkResult result = Link->Exchange();
    if (result == LinkResult::Gone) {
        Link.reset();
        Error = "the simulator's FSUIPC window has gone";
        Feed.SetGone(true);
        return;
    }
    if (result != LinkResult::Served)
        return; // silence: the feed goes stale if it goes on
    Pending.clear();
    FsuipcAircraft aircraft;
    if (ReadIpcReply(block, AircraftReads(), Data) != ReplyFault::None ||
        !AircraftFromReply(Data, aircraft)) {
        Feed.Refuse();
        return;
    }
    Feed.Take(aircraft.State, aircraft.Paused);
}

std::string FsuipcSource::Describe() const {
    return Link || Error.empty() ? "FSUIPC" : "FSUIPC (" + Error + ")";
}

SourceReading FsuipcSource::Step(double seconds, const InsSteering&) {
    Feed.Advance(seconds);
    SinceConnectTry += seconds;
    if (!Link && SinceConnectTry >= ReconnectSeconds) {
        SinceConnectTry = 0;
        Link = ConnectFsuipc(Error);
        Feed.SetGone(!Link);
    }
    if (Link)
        Exchange();
    return Feed.Reading();
}

void FsuipcSource::Couple(double trueHeading, double magneticVariation) {
    // The heading bug is magnetic: magnetic = true - variation (west negative).
    const auto writes = CouplingWrites(trueHeading - magneticVariation);
    Pending.assign(writes.begin(), writes.end());
}
