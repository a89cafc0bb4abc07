// Reading the --serve address and naming the page's address.
#include "serve_address.h"

#include <cctype>

namespace bench::web {

namespace {

constexpr size_t MaxHostLength = 64;

bool ReadPort(const std::string& text, uint16_t& port) {
    if (text.empty() || text.size() > 5)
        return false;
    unsigned value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 65535)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}

// Letters, digits and the punctuation of IPv4 and IPv6 addresses; the listener checks the rest.
bool PlausibleHost(const std::string& host) {
    if (host.empty() || host.size() > MaxHostLength)
        return false;
    for (char c : host)
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.' && c != ':' && c != '%')
            return false;
    return true;
}

} // namespace

bool ParseServeAddress(const std::string& text, ServeAddress& address, std::string& error) {
    ServeAddress read;
    std::string host, port = text;
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find("]:");
        if (close == std::string::npos) {
            error = "--serve " + text + ": write an IPv6 address as [ADDR]:PORT";
            return false;
        }
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else if (const size_t colon = text.rfind(':'); colon != std::string::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (host == "localhost")
        host = "127.0.0.1";
    if (!host.empty())
        read.Host = host;
    if (!ReadPort(port, read.Port)) {
        error = "--serve " + text +
                ": the port must be a number from 0 to 65535 (0: any free "
                "port), as in --serve 8018 or --serve 0.0.0.0:8018";
        return false;
    }
    if (!PlausibleHost(read.Host)) {
        error = "--serve " + text +
                ": the address must be an IP address such as 0.0.0.0 or "
                "192.168.1.20, or [::] for IPv6";
        return false;
    }
    address = read;
    return true;
}

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "::1";
}

std::string PageUrl(const std::string& host, uint16_t port, const std::string& token) {
    const std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    std::string url = "http://" + shown + ":" + std::to_string(port) + "/";
    if (!token.empty())
        url += "?token=" + token;
    return url;
}

} // namespace bench::web
