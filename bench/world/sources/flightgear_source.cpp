// Drains the waiting datagrams each step, takes the good lines and counts the rest.
#include "flightgear_source.h"

#include <array>

namespace {

// Datagrams read in one step at most, so that a flood cannot hold the loop: FlightGear sends
// ten or so a second.
constexpr int MaxDatagramsPerStep = 64;

} // namespace

std::unique_ptr<FlightGearSource> FlightGearSource::Open(const UdpEndpoint& listen,
                                                         std::string& error) {
    std::unique_ptr<FlightGearSource> source(new FlightGearSource(listen));
    if (!source->Socket.Open(listen, error))
        return nullptr;
    return source;
}

void FlightGearSource::TakeDatagram(std::string_view datagram, const UdpEndpoint& from) {
    // One line a datagram; a datagram holding several takes each whole line.
    while (!datagram.empty()) {
        const std::size_t end = datagram.find('\n');
        const std::string_view line = datagram.substr(0, end);
        datagram.remove_prefix(end == std::string_view::npos ? datagram.size() : end + 1);
        if (line.empty() || line == "\r")
            continue;
        FlightGearSample sample;
        if (ParseFlightGearLine(line, sample) != LineFault::None) {
            Feed.Refuse();
            continue;
        }
        Feed.Take(sample.State, sample.Paused);
        Simulator = from;
    }
}

SourceReading FlightGearSource::Step(double seconds, const InsSteering&) {
    Feed.Advance(seconds);
    std::array<char, FlightGearLineMaxBytes + 2> buffer;
    for (int i = 0; i < MaxDatagramsPerStep; ++i) {
        UdpEndpoint from;
        const auto size = Socket.Receive(buffer.data(), buffer.size(), from);
        if (!size)
            break;
        if (*size > FlightGearLineMaxBytes + 1) { // a line of the longest size and its LF fit
            Feed.Refuse();
            continue;
        }
        TakeDatagram(std::string_view(buffer.data(), *size), from);
    }
    return Feed.Reading();
}

void FlightGearSource::Couple(double trueHeading, double magneticVariation) {
    if (Feed.Counters().Accepted == 0)
        return; // nowhere to send it yet
    const UdpEndpoint input{Simulator.Address, static_cast<uint16_t>(Listen.Port + 1)};
    Socket.Send(input, FormatCouplingLine(trueHeading, trueHeading - magneticVariation));
}

std::string FlightGearSource::Describe() const {
    return "FLIGHTGEAR " + FormatEndpoint(Listen);
}
