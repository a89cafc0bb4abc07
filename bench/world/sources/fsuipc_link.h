// The Windows end of the FSUIPC interface: the server's window, the registered message, our
// file mapping and its name as a global atom. One back end a platform: fsuipc_link_win32.cpp,
// and fsuipc_link_none.cpp where the interface does not exist.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

enum class LinkResult {
    Served,  // the server answered success; the block holds its reply
    Refused, // it answered, but not success, or the message timed out
    Gone,    // its window is gone: the simulator or WideClient has closed
};

class FsuipcLink {
  public:
    virtual ~FsuipcLink() = default;
    // Our request block, IpcBlockBytes long, shared with the server.
    virtual std::span<uint8_t> Block() = 0;
    // Passes the block to the server and waits at most the link's timeout for its answer.
    virtual LinkResult Exchange() = 0;
};

// Why this platform has no FSUIPC at all, or empty where it may have one.
std::string FsuipcPlatformProblem();

// Finds FSUIPC's window (or WideClient's) and sets up the block. Nothing, with a message that
// says what to do, where there is no server.
std::unique_ptr<FsuipcLink> ConnectFsuipc(std::string& error);
