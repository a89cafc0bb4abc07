// FlightGear as an aircraft source: our state lines over UDP (one a datagram), the coupling
// line sent back to the port after the one we listen on, on the host the lines come from.
#pragma once

#include "aircraft_source.h"
#include "flightgear_protocol.h"
#include "udp_socket.h"

#include <memory>

inline constexpr uint16_t FlightGearDefaultPort = 5510;

class FlightGearSource : public AircraftSource {
  public:
    // Listens on `listen`; the coupling goes to the lines' sender at listen.Port + 1.
    static std::unique_ptr<FlightGearSource> Open(const UdpEndpoint& listen, std::string& error);

    SourceReading Step(double seconds, const InsSteering& steering) override;
    void Couple(double trueHeading, double magneticVariation) override;
    SourceCounters Counters() const override { return Feed.Counters(); }
    std::string Describe() const override;

  private:
    explicit FlightGearSource(const UdpEndpoint& listen) : Listen(listen) {}
    void TakeDatagram(std::string_view datagram, const UdpEndpoint& from);

    UdpEndpoint Listen;
    UdpSocket Socket;
    SimulatorFeed Feed;
    UdpEndpoint Simulator; // where the last good line came from
};
