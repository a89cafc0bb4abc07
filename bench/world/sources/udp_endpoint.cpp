// Dotted IPv4 addresses read and written without the platform's resolver.
#include "udp_socket.h"

#include <charconv>

std::optional<uint32_t> ParseIpv4(std::string_view text) {
    uint32_t address = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != '.')
                return std::nullopt;
            text.remove_prefix(1);
        }
        unsigned value = 256;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        const auto digits = static_cast<std::size_t>(result.ptr - text.data());
        if (result.ec != std::errc() || value > 255 || digits == 0 || digits > 3)
            return std::nullopt;
        text.remove_prefix(digits);
        address = address << 8 | value;
    }
    if (!text.empty())
        return std::nullopt;
    return address;
}

std::string FormatEndpoint(const UdpEndpoint& endpoint) {
    const uint32_t a = endpoint.Address;
    return std::to_string(a >> 24) + "." + std::to_string(a >> 16 & 0xFF) + "." +
           std::to_string(a >> 8 & 0xFF) + "." + std::to_string(a & 0xFF) + ":" +
           std::to_string(endpoint.Port);
}
