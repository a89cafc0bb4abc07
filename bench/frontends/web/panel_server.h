// The bench's small web server: the page at "/", the frame and the page's input over a
// WebSocket at "/panel", nothing else. It runs on a thread of its own; every call below is made
// from the bench's loop.
#pragma once

#include "compose.h"
#include "page_messages.h"
#include "serve_address.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench::web {

struct ServerSettings {
    ServeAddress Address;
    std::string Token; // empty: none asked for (loopback only)
};

// One line of input from a page, read and checked.
struct ClientInput {
    uint64_t Client = 0;
    PageInput Input;
};

class PanelState;

class PanelServer {
  public:
    PanelServer();
    ~PanelServer(); // closes every connection and stops the thread
    PanelServer(const PanelServer&) = delete;
    PanelServer& operator=(const PanelServer&) = delete;

    // Listens and starts serving. False with `error` (one line) when it cannot.
    bool Start(const ServerSettings& settings, std::string& error);
    // The port listened on (the chosen one when 0 was asked for).
    uint16_t Port() const;

    // The frame after a tick: the damaged rectangles (or the whole frame) go to every page; a
    // tick with nothing changed sends nothing.
    void Publish(const Frame& frame, bool whole, const std::vector<PixelRect>& damage);
    // The input that arrived since the last call, in order of arrival.
    void TakeInput(std::vector<ClientInput>& input);
    // A text message to one page, if it is still there.
    void SendText(uint64_t client, const std::string& text);
    // Lines for the bench's output (refused clients), once each.
    void TakeLines(std::vector<std::string>& lines);

  private:
    struct Running;
    std::unique_ptr<Running> Live;
};

} // namespace bench::web
