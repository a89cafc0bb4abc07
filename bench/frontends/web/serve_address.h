// The address a serving bench listens on, as --serve gives it: "[ADDR:]PORT".
#pragma once

#include <cstdint>
#include <string>

namespace bench::web {

struct ServeAddress {
    std::string Host = "127.0.0.1"; // an IP address, IPv6 without brackets
    uint16_t Port = 0;              // 0: any free port, chosen when listening
};

// Reads "PORT", "ADDR:PORT" or "[IPV6]:PORT"; "localhost" stands for 127.0.0.1. False with
// `error` set (one line, saying what to write instead) when the text is not such an address.
bool ParseServeAddress(const std::string& text, ServeAddress& address, std::string& error);

// Whether the address is the machine's own loopback, which no other machine reaches: exactly
// 127.0.0.1 or ::1. Any other address, 127.0.0.2 too, is served only with a token.
bool IsLoopback(const std::string& host);

// The page's address for the person to open: http://HOST:PORT/, with the token when given.
std::string PageUrl(const std::string& host, uint16_t port, const std::string& token);

} // namespace bench::web
