// UDP over BSD sockets: non-blocking, bound to one address and port.
#include "udp_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in SocketAddress(const UdpEndpoint& endpoint) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.Port);
    address.sin_addr.s_addr = htonl(endpoint.Address);
    return address;
}

} // namespace

UdpSocket::~UdpSocket() {
    if (IsOpen())
        close(static_cast<int>(Handle));
}

bool UdpSocket::Open(const UdpEndpoint& local, std::string& error) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        error = std::string("cannot make a UDP socket: ") + std::strerror(errno);
        return false;
    }
    const sockaddr_in address = SocketAddress(local);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        error = "cannot listen on " + FormatEndpoint(local) + ": " + std::strerror(errno) +
                " (is another program using the port? pick another with --port)";
        close(fd);
        return false;
    }
    Handle = fd;
    return true;
}

std::optional<std::size_t> UdpSocket::Receive(char* buffer, std::size_t size, UdpEndpoint& from) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    const ssize_t got = recvfrom(static_cast<int>(Handle), buffer, size, 0,
                                 reinterpret_cast<sockaddr*>(&address), &length);
    if (got < 0)
        return std::nullopt;
    from.Address = ntohl(address.sin_addr.s_addr);
    from.Port = ntohs(address.sin_port);
    return static_cast<std::size_t>(got);
}

bool UdpSocket::WaitForData(double seconds) {
    pollfd wanted{static_cast<int>(Handle), POLLIN, 0};
    return poll(&wanted, 1, static_cast<int>(seconds * 1000)) > 0;
}

bool UdpSocket::Send(const UdpEndpoint& to, std::string_view bytes) {
    const sockaddr_in address = SocketAddress(to);
    return sendto(static_cast<int>(Handle), bytes.data(), bytes.size(), 0,
                  reinterpret_cast<const sockaddr*>(&address),
                  sizeof address) == static_cast<ssize_t>(bytes.size());
}
