// UDP over Winsock 2: non-blocking, bound to one address and port.
#include "udp_socket.h"

#include <winsock2.h>

namespace {

sockaddr_in SocketAddress(const UdpEndpoint& endpoint) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.Port);
    address.sin_addr.s_addr = htonl(endpoint.Address);
    return address;
}

// Winsock is started once for the process and left running until it ends.
bool StartWinsock() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

SOCKET SocketOf(intptr_t handle) {
    return static_cast<SOCKET>(handle);
}

} // namespace

UdpSocket::~UdpSocket() {
    if (IsOpen())
        closesocket(SocketOf(Handle));
}

bool UdpSocket::Open(const UdpEndpoint& local, std::string& error) {
    if (!StartWinsock()) {
        error = "cannot start Windows sockets";
        return false;
    }
    const SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET) {
        error = "cannot make a UDP socket (error " + std::to_string(WSAGetLastError()) + ")";
        return false;
    }
    const sockaddr_in address = SocketAddress(local);
    u_long nonBlocking = 1;
    if (bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ioctlsocket(s, FIONBIO, &nonBlocking) != 0) {
        error = "cannot listen on " + FormatEndpoint(local) + " (error " +
                std::to_string(WSAGetLastError()) +
                "; is another program using the port? pick another with --port)";
        closesocket(s);
        return false;
    }
    Handle = static_cast<intptr_t>(s);
    return true;
}

std::optional<std::size_t> UdpSocket::Receive(char* buffer, std::size_t size, UdpEndpoint& from) {
    sockaddr_in address{};
    int length = sizeof address;
    const int got = recvfrom(SocketOf(Handle), buffer, static_cast<int>(size), 0,
                             reinterpret_cast<sockaddr*>(&address), &length);
    if (got == SOCKET_ERROR) {
        if (WSAGetLastError() != WSAEMSGSIZE)
            return std::nullopt;
        return size; // too long: the caller counts it
    }
    from.Address = ntohl(address.sin_addr.s_addr);
    from.Port = ntohs(address.sin_port);
    return static_cast<std::size_t>(got);
}

bool UdpSocket::WaitForData(double seconds) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(SocketOf(Handle), &readable);
    timeval wait{static_cast<long>(seconds),
                 static_cast<long>((seconds - static_cast<long>(seconds)) * 1e6)};
    return select(0, &readable, nullptr, nullptr, &wait) > 0;
}

bool UdpSocket::Send(const UdpEndpoint& to, std::string_view bytes) {
    const sockaddr_in address = SocketAddress(to);
    return sendto(SocketOf(Handle), bytes.data(), static_cast<int>(bytes.size()), 0,
                  reinterpret_cast<const sockaddr*>(&address),
                  sizeof address) == static_cast<int>(bytes.size());
}
