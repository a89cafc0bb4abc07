// The web front end: the panel server fed each shown frame, its pages' input handed to the
// loop's dispatch, the hand cursor answered to the page that moved.
#include "web_outlet.h"

#include "panel_server.h"
#include "secure_random.h"

#include <array>
#include <map>

namespace bench::web {

namespace {

constexpr size_t MaxPointers = 256; // pages' pointers remembered, far more than may connect

class WebOutlet : public PanelOutlet {
  public:
    explicit WebOutlet(std::ostream& err) : Err(err) {}

    bool Start(const ServerSettings& settings, std::string& error) {
        return Server.Start(settings, error);
    }
    uint16_t Port() const { return Server.Port(); }

    void Show(const Frame& frame, bool whole, const std::vector<PixelRect>& damage) override {
        Server.Publish(frame, whole, damage);
        FrameWidth = frame.Width;
        FrameHeight = frame.Height;
    }

    void DeliverInput(PanelInputSink& sink) override {
        Server.TakeLines(Lines);
        for (const std::string& line : Lines)
            Err << "gaugebench: --serve " << line << "\n";
        Server.TakeInput(Input);
        for (const ClientInput& input : Input)
            Deliver(input, sink);
    }

  private:
    struct Pointer {
        int X = -1, Y = -1;
        bool Hand = false;
    };

    void Deliver(const ClientInput& input, PanelInputSink& sink) {
        const PageInput& what = input.Input;
        if (Pointers.size() >= MaxPointers && Pointers.count(input.Client) == 0)
            Pointers.clear(); // pages come and go: forget the old ones rather than grow
        Pointer& pointer = Pointers[input.Client];
        if (what.What == PageInput::Kind::Key) {
            sink.Key(what.Key, pointer.X, pointer.Y);
            return;
        }
        if (what.X >= FrameWidth || what.Y >= FrameHeight)
            return; // outside the panel: nothing there to click or point at
        pointer.X = what.X;
        pointer.Y = what.Y;
        if (what.What == PageInput::Kind::Click) {
            sink.Click(what.X, what.Y);
            return;
        }
        const bool hand = sink.HandAt(what.X, what.Y);
        if (hand != pointer.Hand)
            Server.SendText(input.Client, hand ? "h1" : "h0");
        pointer.Hand = hand;
    }

    std::ostream& Err;
    PanelServer Server;
    int FrameWidth = 0, FrameHeight = 0;
    std::vector<ClientInput> Input;
    std::vector<std::string> Lines;
    std::map<uint64_t, Pointer> Pointers; // each page's, as it last said
};

} // namespace

bool RandomToken(std::string& token) {
    std::array<unsigned char, 16> bytes{}; // 128 bits
    if (!SecureRandomBytes(bytes.data(), bytes.size()))
        return false;
    static constexpr char Digits[] = "0123456789abcdef";
    token.clear();
    for (unsigned char byte : bytes) {
        token += Digits[byte >> 4];
        token += Digits[byte & 0xF];
    }
    return true;
}

std::unique_ptr<PanelOutlet> StartWebOutlet(const std::string& address, std::ostream& out,
                                            std::ostream& err, std::string& error) {
    ServerSettings settings;
    if (!ParseServeAddress(address, settings.Address, error))
        return nullptr;
    if (!IsLoopback(settings.Address.Host) && !RandomToken(settings.Token)) {
        error = "--serve: the system gave no random numbers for the page's token";
        return nullptr;
    }
    auto outlet = std::make_unique<WebOutlet>(err);
    if (!outlet->Start(settings, error))
        return nullptr;
    out << "gaugebench: the panel's page is at "
        << PageUrl(settings.Address.Host, outlet->Port(), settings.Token) << "\n";
    if (!settings.Token.empty())
        out << "gaugebench: anyone who can reach this address and has the link can press the "
               "unit's keys\n";
    out.flush();
    return outlet;
}

} // namespace bench::web
