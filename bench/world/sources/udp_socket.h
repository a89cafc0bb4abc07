// A UDP socket that never blocks: FlightGear's lines come in, the coupling goes out. One back
// end a platform (udp_socket_posix.cpp, udp_socket_win32.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct UdpEndpoint {
    uint32_t Address = 0; // IPv4, host order: 127.0.0.1 is 0x7F000001
    uint16_t Port = 0;
};

// "127.0.0.1" as an address; nothing for anything but four dotted numbers 0-255.
std::optional<uint32_t> ParseIpv4(std::string_view text);
std::string FormatEndpoint(const UdpEndpoint& endpoint);

class UdpSocket {
  public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Binds to `local` (port 0: any free port). False with a message the user can act on.
    bool Open(const UdpEndpoint& local, std::string& error);
    bool IsOpen() const { return Handle != InvalidHandle; }

    // The next waiting datagram into `buffer`: its size, or nothing when none waits. A datagram
    // that does not fit comes back as `size` bytes, so that a reader that allows less than
    // `size` can tell it was too long.
    std::optional<std::size_t> Receive(char* buffer, std::size_t size, UdpEndpoint& from);

    // Waits up to `seconds` for a datagram to arrive; true if one waits.
    bool WaitForData(double seconds);

    bool Send(const UdpEndpoint& to, std::string_view bytes);

  private:
    static constexpr intptr_t InvalidHandle = -1;
    intptr_t Handle = InvalidHandle;
};
