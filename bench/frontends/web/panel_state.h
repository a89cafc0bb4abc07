// Inside the web server: the pages connected over WebSockets, the frame they all show, and the
// input and output lines that pass between the server's thread and the bench's loop.
#pragma once

#include "panel_server.h"

#include <utility> // before Asio, whose coroutine header uses std::exchange

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>

namespace bench::web {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

using Message = std::shared_ptr<const std::vector<uint8_t>>;

class PageSocket;

// Limits that keep one client, or many, from growing the bench's memory or taking its time.
inline constexpr int MaxConnections = 32;          // HTTP and WebSocket together
inline constexpr int MaxAcceptsPerSecond = 40;     // new connections, from anyone
inline constexpr int MaxRequestsPerConnection = 8; // then the client connects anew
inline constexpr int MaxInputPerSecond = 60;       // lines from one page
inline constexpr size_t MaxQueuedInput = 256;      // lines waiting for the bench's loop
inline constexpr size_t MaxQueuedMessages = 6;     // a page further behind gets a whole frame
inline constexpr size_t MaxRefusedNamed = 256;     // clients named once in the output

// A count of events in the current second, for rate limits.
class RatePerSecond {
  public:
    explicit RatePerSecond(int limit) : Limit(limit) {}
    // Whether one more event fits into this second.
    bool Allow();

  private:
    int Limit;
    int Count = 0;
    std::chrono::steady_clock::time_point SecondStart{};
};

class PanelState {
  public:
    PanelState(asio::io_context& io, ServerSettings settings)
        : Io(io), Settings(std::move(settings)) {}

    const ServerSettings& Served() const { return Settings; }
    asio::io_context& Context() { return Io; }

    // The bench's loop.
    void Publish(const Frame& frame, bool whole, const std::vector<PixelRect>& damage);
    void TakeInput(std::vector<ClientInput>& input);
    void SendText(uint64_t client, const std::string& text);
    void TakeLines(std::vector<std::string>& lines);

    // The server's thread.
    void Join(const std::shared_ptr<PageSocket>& socket);
    void Leave(uint64_t client);
    void Arrived(uint64_t client, std::string_view text);
    Message WholeFrame();
    void Refused(const std::string& client, const std::string& reason);
    uint64_t NewClientNumber() { return ++LastClient; }
    std::atomic<int> Connections{0}; // open HTTP and WebSocket connections
    RatePerSecond Accepts{MaxAcceptsPerSecond};

  private:
    void KeepRectangles(const Frame& frame, bool whole, const std::vector<PixelRect>& damage,
                        std::vector<PixelRect>& sent);

    asio::io_context& Io;
    const ServerSettings Settings;
    std::mutex FrameLock; // Kept and Sockets: a page joins between two updates, never during one
    Frame Kept;           // what every page shows
    std::map<uint64_t, std::weak_ptr<PageSocket>> Sockets;
    std::mutex InputLock; // Input and Lines
    std::vector<ClientInput> Input;
    std::vector<std::string> Lines;
    std::set<std::string> RefusedClients;
    uint64_t LastClient = 0;
};

// One page's WebSocket: frame updates out, input lines in.
class PageSocket : public std::enable_shared_from_this<PageSocket> {
  public:
    PageSocket(tcp::socket socket, PanelState& state)
        : Stream(std::move(socket)), State(state), Number(state.NewClientNumber()) {}
    ~PageSocket() { --State.Connections; }
    void Accept(const http::request<http::empty_body>& request);
    // Queues a message; a page that has fallen behind gets the whole frame instead.
    void Send(const Message& message, bool binary);
    uint64_t Client() const { return Number; }

  private:
    struct Outgoing {
        Message Bytes;
        bool Binary = true;
    };
    void Read();
    void WriteNext();

    websocket::stream<beast::tcp_stream> Stream;
    PanelState& State;
    uint64_t Number;
    beast::flat_buffer Incoming;
    std::deque<Outgoing> Queue;
    RatePerSecond InputRate{MaxInputPerSecond};
};

// Serves one HTTP connection: the page, or the hand-over of "/panel" to a PageSocket.
void ServeConnection(tcp::socket socket, PanelState& state);

} // namespace bench::web
