// The pages connected over WebSockets: each gets the whole frame when it joins, then every
// update; their input lines wait, checked, for the bench's loop.
#include "panel_state.h"

#include <algorithm>

namespace bench::web {

bool RatePerSecond::Allow() {
    const auto now = std::chrono::steady_clock::now();
    if (now - SecondStart >= std::chrono::seconds(1)) {
        SecondStart = now;
        Count = 0;
    }
    return ++Count <= Limit;
}

// The rectangles of this tick, copied into the kept frame and clipped to it; the whole frame
// when it was resized or fully redrawn.
void PanelState::KeepRectangles(const Frame& frame, bool whole,
                                const std::vector<PixelRect>& damage,
                                std::vector<PixelRect>& sent) {
    if (whole || frame.Width != Kept.Width || frame.Height != Kept.Height) {
        Kept = frame;
        sent.push_back({0, 0, frame.Width, frame.Height});
        return;
    }
    const PixelRect inside{0, 0, frame.Width, frame.Height};
    for (const PixelRect& rect : damage) {
        const PixelRect piece = Intersect(rect, inside);
        if (piece.Empty() || sent.size() >= 0xFFFF)
            continue;
        for (int y = piece.Top; y < piece.Bottom; ++y) {
            const size_t row = static_cast<size_t>(y) * frame.Width;
            std::copy(frame.Pixels.begin() + static_cast<ptrdiff_t>(row + piece.Left),
                      frame.Pixels.begin() + static_cast<ptrdiff_t>(row + piece.Right),
                      Kept.Pixels.begin() + static_cast<ptrdiff_t>(row + piece.Left));
        }
        sent.push_back(piece);
    }
}

void PanelState::Publish(const Frame& frame, bool whole, const std::vector<PixelRect>& damage) {
    std::vector<PixelRect> sent;
    const std::lock_guard<std::mutex> lock(FrameLock);
    KeepRectangles(frame, whole, damage, sent);
    if (sent.empty() || Sockets.empty() || Kept.Width == 0 || Kept.Height == 0)
        return;
    const Message update =
        std::make_shared<const std::vector<uint8_t>>(EncodeFrameUpdate(Kept, sent));
    for (const auto& [client, weak] : Sockets)
        if (std::shared_ptr<PageSocket> socket = weak.lock())
            asio::post(Io, [socket, update] { socket->Send(update, true); });
}

void PanelState::Join(const std::shared_ptr<PageSocket>& socket) {
    const std::lock_guard<std::mutex> lock(FrameLock);
    if (Kept.Width > 0 && Kept.Height > 0)
        socket->Send(std::make_shared<const std::vector<uint8_t>>(EncodeWholeFrame(Kept)), true);
    Sockets[socket->Client()] = socket;
}

void PanelState::Leave(uint64_t client) {
    const std::lock_guard<std::mutex> lock(FrameLock);
    Sockets.erase(client);
}

Message PanelState::WholeFrame() {
    const std::lock_guard<std::mutex> lock(FrameLock);
    return std::make_shared<const std::vector<uint8_t>>(EncodeWholeFrame(Kept));
}

void PanelState::Arrived(uint64_t client, std::string_view text) {
    ClientInput input{client, {}};
    if (!ParsePageInput(text, input.Input))
        return;
    const std::lock_guard<std::mutex> lock(InputLock);
    if (Input.size() < MaxQueuedInput)
        Input.push_back(std::move(input));
}

void PanelState::TakeInput(std::vector<ClientInput>& input) {
    const std::lock_guard<std::mutex> lock(InputLock);
    input.swap(Input);
    Input.clear();
}

void PanelState::SendText(uint64_t client, const std::string& text) {
    std::shared_ptr<PageSocket> socket;
    {
        const std::lock_guard<std::mutex> lock(FrameLock);
        const auto found = Sockets.find(client);
        if (found != Sockets.end())
            socket = found->second.lock();
    }
    if (socket == nullptr)
        return;
    const Message message = std::make_shared<const std::vector<uint8_t>>(text.begin(), text.end());
    asio::post(Io, [socket, message] { socket->Send(message, false); });
}

void PanelState::Refused(const std::string& client, const std::string& reason) {
    const std::lock_guard<std::mutex> lock(InputLock);
    if (RefusedClients.size() >= MaxRefusedNamed || !RefusedClients.insert(client).second)
        return;
    Lines.push_back("refused " + client + ": " + reason);
}

void PanelState::TakeLines(std::vector<std::string>& lines) {
    const std::lock_guard<std::mutex> lock(InputLock);
    lines.swap(Lines);
    Lines.clear();
}

void PageSocket::Accept(const http::request<http::empty_body>& request) {
    Stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    Stream.read_message_max(MaxInputLength);
    Stream.async_accept(request, [self = shared_from_this()](beast::error_code failed) {
        if (failed)
            return;
        self->State.Join(self);
        self->Read();
    });
}

void PageSocket::Read() {
    Stream.async_read(Incoming, [self = shared_from_this()](beast::error_code failed, size_t) {
        if (failed) {
            self->State.Leave(self->Number);
            return;
        }
        if (self->Stream.got_text() && self->InputRate.Allow()) {
            const auto data = self->Incoming.cdata();
            self->State.Arrived(
                self->Number, std::string_view(static_cast<const char*>(data.data()), data.size()));
        }
        self->Incoming.consume(self->Incoming.size());
        self->Read();
    });
}

void PageSocket::Send(const Message& message, bool binary) {
    if (binary && Queue.size() > MaxQueuedMessages) {
        // Behind: the updates not yet begun give way to the whole frame, which holds them all.
        Queue.erase(Queue.begin() + 1, Queue.end());
        Queue.push_back({State.WholeFrame(), true});
    }
    Queue.push_back({message, binary});
    if (Queue.size() == 1)
        WriteNext();
}

void PageSocket::WriteNext() {
    Stream.binary(Queue.front().Binary);
    Stream.async_write(asio::buffer(*Queue.front().Bytes),
                       [self = shared_from_this()](beast::error_code failed, size_t) {
                           if (failed) {
                               self->State.Leave(self->Number);
                               return;
                           }
                           self->Queue.pop_front();
                           if (!self->Queue.empty())
                               self->WriteNext();
                       });
}

} // namespace bench::web
