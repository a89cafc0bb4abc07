// The web server's listener and HTTP side: the page at "/", the WebSocket at "/panel", a refusal
// for everything else. Requests are small, few and checked before anything is done for them.
#include "panel_server.h"
#include "panel_state.h"
#include "web_page.h"

#include <optional>
#include <thread>

namespace bench::web {

namespace {

constexpr size_t MaxHeaderBytes = 4096;
constexpr auto RequestTimeout = std::chrono::seconds(10);

// The target's path, and the value of its query's token parameter.
void SplitTarget(std::string_view target, std::string_view& path, std::string_view& token) {
    const size_t question = target.find('?');
    path = target.substr(0, question);
    token = {};
    if (question == std::string_view::npos)
        return;
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (pair.substr(0, 6) == "token=")
            token = pair.substr(6);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    }
}

// Compares in time that does not depend on where the texts differ.
bool SameToken(std::string_view given, const std::string& token) {
    if (given.size() != token.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < token.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    return difference == 0;
}

// The host name of a Host header or an Origin, without scheme and port.
std::string_view HostName(std::string_view value) {
    if (const size_t scheme = value.find("://"); scheme != std::string_view::npos)
        value.remove_prefix(scheme + 3);
    if (!value.empty() && value.front() == '[')
        return value.substr(0, value.find(']') + 1);
    return value.substr(0, value.find(':'));
}

bool LoopbackName(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
  public:
    HttpConnection(tcp::socket socket, PanelState& state)
        : Stream(std::move(socket)), State(state) {
        beast::error_code ignored;
        const tcp::endpoint peer = Stream.socket().remote_endpoint(ignored);
        Peer = peer.address().to_string();
    }
    ~HttpConnection() {
        if (!HandedOver)
            --State.Connections;
    }

    void Read() {
        Parser.emplace();
        Parser->header_limit(MaxHeaderBytes);
        Parser->body_limit(0);
        Stream.expires_after(RequestTimeout);
        http::async_read(Stream, Buffer, *Parser,
                         [self = shared_from_this()](beast::error_code failed, size_t) {
                             if (!failed)
                                 self->Answer(self->Parser->release());
                         });
    }

  private:
    // Why the request may not be answered; empty when it may.
    std::string Refusal(const http::request<http::empty_body>& request,
                        std::string_view token) const {
        const ServerSettings& served = State.Served();
        if (!served.Token.empty())
            return SameToken(token, served.Token) ? "" : "no token or a wrong one";
        // Loopback: a page of another site in the person's browser, or a name that a
        // rebinding resolver points at 127.0.0.1, may not reach the panel.
        if (!LoopbackName(HostName(request[http::field::host])))
            return "a host name other than the loopback's";
        const auto origin = request.find(http::field::origin);
        if (origin != request.end() && !LoopbackName(HostName(origin->value())))
            return "a page of another site";
        return "";
    }

    void Answer(http::request<http::empty_body> request) {
        std::string_view path, token;
        SplitTarget(request.target(), path, token);
        const std::string refusal = Refusal(request, token);
        if (!refusal.empty()) {
            State.Refused(Peer, refusal);
            return Respond(http::status::forbidden, "text/plain", "Refused.\n", false);
        }
        if (path == "/panel" && websocket::is_upgrade(request)) {
            HandedOver = true;
            std::make_shared<PageSocket>(Stream.release_socket(), State)->Accept(request);
            return;
        }
        if (request.method() != http::verb::get && request.method() != http::verb::head)
            return Respond(http::status::method_not_allowed, "text/plain", "GET only.\n", false);
        if (path != "/")
            return Respond(http::status::not_found, "text/plain", "Only the panel is here.\n",
                           false);
        Respond(http::status::ok, "text/html; charset=utf-8", std::string(PageHtml()),
                request.keep_alive() && ++Requests < MaxRequestsPerConnection,
                request.method() == http::verb::head);
    }

    void Respond(http::status status, const char* type, std::string body, bool keepAlive,
                 bool headOnly = false) {
        auto response = std::make_shared<http::response<http::string_body>>(status, 11);
        response->set(http::field::content_type, type);
        response->set(http::field::cache_control, "no-store");
        response->set("Referrer-Policy", "no-referrer");
        response->set("X-Content-Type-Options", "nosniff");
        response->set("X-Frame-Options", "DENY");
        response->set("Content-Security-Policy",
                      "default-src 'none'; style-src 'unsafe-inline'; script-src "
                      "'unsafe-inline'; connect-src 'self'; img-src data:");
        response->keep_alive(keepAlive);
        response->body() = std::move(body);
        response->prepare_payload();
        if (headOnly)
            response->body().clear();
        http::async_write(Stream, *response,
                          [self = shared_from_this(), response](beast::error_code failed, size_t) {
                              if (!failed && response->keep_alive())
                                  self->Read();
                              else
                                  self->Close();
                          });
    }

    void Close() {
        beast::error_code ignored;
        Stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream Stream;
    PanelState& State;
    std::string Peer;
    beast::flat_buffer Buffer{MaxHeaderBytes};
    std::optional<http::request_parser<http::empty_body>> Parser;
    int Requests = 0;
    bool HandedOver = false; // the PageSocket counts the connection from then on
};

void Accept(tcp::acceptor& acceptor, PanelState& state) {
    acceptor.async_accept([&acceptor, &state](beast::error_code failed, tcp::socket socket) {
        if (failed == asio::error::operation_aborted)
            return;
        if (!failed && state.Accepts.Allow() && state.Connections < MaxConnections) {
            ++state.Connections;
            ServeConnection(std::move(socket), state);
        }
        Accept(acceptor, state); // a refused socket is closed as it goes out of scope
    });
}

} // namespace

void ServeConnection(tcp::socket socket, PanelState& state) {
    std::make_shared<HttpConnection>(std::move(socket), state)->Read();
}

// The pending handlers hold connections that use the state: they are destroyed, with the
// context, while the state still stands.
struct PanelServer::Running {
    explicit Running(const ServerSettings& settings)
        : Io(std::make_unique<asio::io_context>(1)), State(*Io, settings), Acceptor(*Io) {}
    ~Running() {
        Io->stop();
        if (Thread.joinable())
            Thread.join();
        Acceptor.reset();
        Io.reset();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    std::unique_ptr<asio::io_context> Io;
    PanelState State;
    std::optional<tcp::acceptor> Acceptor;
    std::thread Thread;
};

PanelServer::PanelServer() = default;
PanelServer::~PanelServer() = default;

bool PanelServer::Start(const ServerSettings& settings, std::string& error) {
    auto running = std::make_unique<Running>(settings);
    beast::error_code failed;
    const asio::ip::address address = asio::ip::make_address(settings.Address.Host, failed);
    if (failed) {
        error = "--serve: " + settings.Address.Host + " is not an IP address of this machine";
        return false;
    }
    const tcp::endpoint endpoint(address, settings.Address.Port);
    tcp::acceptor& acceptor = *running->Acceptor;
    acceptor.open(endpoint.protocol(), failed);
    if (!failed)
        acceptor.set_option(asio::socket_base::reuse_address(true), failed);
    if (!failed)
        acceptor.bind(endpoint, failed);
    if (!failed)
        acceptor.listen(asio::socket_base::max_listen_connections, failed);
    if (failed) {
        error = "--serve: cannot listen on " + settings.Address.Host + " port " +
                std::to_string(settings.Address.Port) + " (" + failed.message() +
                "); choose another port or address";
        return false;
    }
    Accept(acceptor, running->State);
    running->Thread = std::thread([io = running->Io.get()] { io->run(); });
    Live = std::move(running);
    return true;
}

uint16_t PanelServer::Port() const {
    beast::error_code ignored;
    return Live ? Live->Acceptor->local_endpoint(ignored).port() : 0;
}

void PanelServer::Publish(const Frame& frame, bool whole, const std::vector<PixelRect>& damage) {
    if (Live)
        Live->State.Publish(frame, whole, damage);
}

void PanelServer::TakeInput(std::vector<ClientInput>& input) {
    input.clear();
    if (Live)
        Live->State.TakeInput(input);
}

void PanelServer::SendText(uint64_t client, const std::string& text) {
    if (Live)
        Live->State.SendText(client, text);
}

void PanelServer::TakeLines(std::vector<std::string>& lines) {
    lines.clear();
    if (Live)
        Live->State.TakeLines(lines);
}

} // namespace bench::web
