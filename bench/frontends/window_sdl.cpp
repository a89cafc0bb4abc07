// The SDL2 window front end: the panel at an integer zoom, 18 frames a real second and as many
// ticks a frame as the time scale asks; mouse clicks, the keys of the controls files, a hand
// cursor over controls, the overlays (help, the world's side panel) and the recording of a
// session as a scenario.
#include "window_sdl.h"
#include "window.h"

#include "bench_commands.h"
#include "overlays.h"
#include "picture.h"
#include "pixel_font.h"
#include "run_tick.h"
#include "scenario_recorder.h"
#include "sdl_display.h"
#include "sdl_key_names.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

namespace {

struct Window {
    SDL_Window* Handle = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Texture = nullptr;
    SDL_Cursor* Arrow = nullptr;
    SDL_Cursor* Hand = nullptr;

    ~Window() {
        if (Arrow != nullptr)
            SDL_FreeCursor(Arrow);
        if (Hand != nullptr)
            SDL_FreeCursor(Hand);
        if (Texture != nullptr)
            SDL_DestroyTexture(Texture);
        if (Renderer != nullptr)
            SDL_DestroyRenderer(Renderer);
        if (Handle != nullptr)
            SDL_DestroyWindow(Handle);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

constexpr uint32_t ScriptedMouse = 0x5C41; // marks a scenario's clicks, which are not recorded
constexpr int FeedbackTicks = 3;           // how long a clicked area stays outlined
constexpr int MaxZoom = 16;
constexpr uint32_t FeedbackColour = PackRgba(255, 214, 64);

// The running window: the bench, what the person does, and what is drawn over the frame.
class Session : public WindowView, public PanelInputSink {
  public:
    Session(Bench& bench, Window& window, const World* world, const RunOptions& options)
        : Gauges(bench), Shown(window), Options(options), ZoomFactor(options.Zoom),
          Inspecting(options.Inspect), Side(world), Scale(options.TimeScale) {}

    bool ShowsHandCursor() const override {
        return Shown.Hand != nullptr && SDL_GetCursor() == Shown.Hand;
    }
    int Zoom() const override { return ZoomFactor; }
    const Frame& ShownFrame() const override { return Display; }

    int64_t Tick = 0;
    bool Open = true;

    // The ticks due in the next frame: the time scale's share, fractions carried over, so a
    // scale of 0.25 runs a tick every fourth frame.
    int64_t TicksThisFrame() {
        TicksOwed += Scale;
        const double whole = std::floor(TicksOwed);
        TicksOwed -= whole;
        return static_cast<int64_t>(whole);
    }

    double TimeScale() const override { return Scale; }

    // Handles pending events.
    void HandleEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                Close();
            else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
                ClickAt(event.button.x / ZoomFactor, event.button.y / ZoomFactor,
                        event.button.which != ScriptedMouse);
            else if (event.type == SDL_MOUSEMOTION)
                PointAt(event.motion.x / ZoomFactor, event.motion.y / ZoomFactor);
            else if (event.type == SDL_KEYDOWN && event.key.repeat == 0)
                KeyDown(event.key.keysym);
        }
        DeliverServedInput(Options, *this);
    }

    // Input from a served page, through the same dispatch as the window's own.
    void Click(int x, int y) override { ClickAt(x, y, true); }
    void Key(const std::string& key, int x, int y) override { PressKeyAt(key, x, y); }
    bool HandAt(int x, int y) const override {
        return Gauges.HitPanel(x, y).Cursor == HandCursorNumber;
    }

    // A scripted press: the same as a key's, but not the person's, so not recorded.
    void ScriptedPress(int gauge, const Control& control) { PressControl(gauge, control); }

    // Uploads only the rectangles the bench redrew, unless something drawn over the frame is
    // shown now or was at the last present.
    void Present() {
        const bool overlay = FeedbackLeft > 0 || Inspecting || Help;
        const bool whole =
            TakeShownDamage(Gauges, Options, Damage) || overlay || OverlayShown || WholeDue;
        OverlayShown = overlay;
        WholeDue = false;
        if (whole) {
            ComposeDisplay();
            SDL_UpdateTexture(Shown.Texture, nullptr, Display.Pixels.data(), Display.Width * 4);
        } else {
            for (const PixelRect& rect : Damage)
                UploadRect(rect);
        }
        SDL_RenderClear(Shown.Renderer);
        SDL_RenderCopy(Shown.Renderer, Shown.Texture, nullptr, nullptr);
        SDL_RenderPresent(Shown.Renderer);
        if (FeedbackLeft > 0)
            --FeedbackLeft;
    }

    bool SizeWindow(std::ostream& err) {
        WholeDue = true;
        const Frame& frame = Gauges.CurrentFrame();
        Display.Width = frame.Width + (Inspecting ? InspectWidth : 0);
        Display.Height = Inspecting ? std::max(frame.Height, Side.Height()) : frame.Height;
        Display.Pixels.assign(static_cast<size_t>(Display.Width) * Display.Height, 0);
        SDL_SetWindowSize(Shown.Handle, Display.Width * ZoomFactor, Display.Height * ZoomFactor);
        if (Shown.Texture != nullptr)
            SDL_DestroyTexture(Shown.Texture);
        Shown.Texture =
            SDL_CreateTexture(Shown.Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                              Display.Width, Display.Height);
        if (Shown.Texture == nullptr) {
            err << "gaugebench: cannot draw into the window (" << SDL_GetError() << ")\n";
            return false;
        }
        return true;
    }

    bool WriteRecording(std::ostream& err) const {
        if (Options.RecordPath.empty() || Record.Write(Options.RecordPath, Options.ScenarioPath))
            return true;
        err << "gaugebench: cannot write " << Options.RecordPath << "\n";
        return false;
    }

  private:
    void Close() {
        if (Open)
            Record.Quit(Tick);
        Open = false;
    }

    void KeyDown(const SDL_Keysym& key) {
        const bool control = (key.mod & KMOD_CTRL) != 0;
        if (key.sym == SDLK_ESCAPE || (control && key.sym == SDLK_q)) {
            Close();
        } else if (key.sym == SDLK_F1) {
            Help = !Help;
        } else if (key.sym == SDLK_PLUS || key.sym == SDLK_EQUALS || key.sym == SDLK_KP_PLUS) {
            Rezoom(ZoomFactor + 1);
        } else if (key.sym == SDLK_MINUS || key.sym == SDLK_KP_MINUS) {
            Rezoom(ZoomFactor - 1);
        } else if (key.sym == SDLK_LEFTBRACKET) {
            Rescale(Scale / 2.0);
        } else if (key.sym == SDLK_RIGHTBRACKET) {
            Rescale(Scale * 2.0);
        } else if (!control) {
            PressKeyAt(KeyName(key.sym), PointerX, PointerY);
        }
    }

    void Rescale(double scale) {
        Scale = std::clamp(scale, MinTimeScale, MaxTimeScale);
        TicksOwed = 0.0;
        ShowTitle();
    }

  public:
    // The title names the time scale whenever it is not real time.
    void ShowTitle() const { SDL_SetWindowTitle(Shown.Handle, WindowTitle(Scale).c_str()); }

  private:
    void Rezoom(int zoom) {
        WholeDue = true;
        ZoomFactor = std::clamp(zoom, 1, MaxZoom);
        const Frame& frame = Gauges.CurrentFrame();
        SDL_SetWindowSize(Shown.Handle,
                          (frame.Width + (Inspecting ? InspectWidth : 0)) * ZoomFactor,
                          Display.Height * ZoomFactor);
    }

    void PressKeyAt(const std::string& key, int x, int y) {
        int gauge = 0;
        if (const Control* control = ControlForKey(Gauges, key, x, y, gauge))
            PressRecorded(gauge, *control);
    }

    void PressRecorded(int gauge, const Control& control) {
        Record.Press(Tick, Gauges.GaugeName(gauge), control.Name);
        PressControl(gauge, control);
    }

    void PressControl(int gauge, const Control& control) {
        ShowFeedback(Gauges.HitGauge(gauge, control.X, control.Y));
        Gauges.ClickGauge(gauge, control.X, control.Y);
    }

    // A click by the person: recorded as a press where the area belongs to a named control.
    void ClickAt(int x, int y, bool byPerson) {
        const Bench::AreaHit hit = Gauges.HitPanel(x, y);
        ShowFeedback(hit);
        const Control* named = NamedControlOf(hit);
        if (byPerson && named != nullptr)
            Record.Press(Tick, Gauges.GaugeName(hit.Gauge), named->Name);
        else if (byPerson)
            Record.Click(Tick, x, y);
        Gauges.ClickPanel(x, y);
    }

    // The first control whose point lies in the area that was hit.
    const Control* NamedControlOf(const Bench::AreaHit& hit) const {
        const ControlSet* controls = Gauges.Controls(hit.Gauge);
        if (controls == nullptr || hit.Area < 0)
            return nullptr;
        for (const Control& control : controls->Controls) {
            const Bench::AreaHit at = Gauges.HitGauge(hit.Gauge, control.X, control.Y);
            if (at.List == hit.List && at.Area == hit.Area)
                return &control;
        }
        return nullptr;
    }

    void ShowFeedback(const Bench::AreaHit& hit) {
        if (hit.Area < 0)
            return;
        Feedback = hit;
        FeedbackLeft = FeedbackTicks;
    }

    void PointAt(int x, int y) {
        PointerX = x;
        PointerY = y;
        const bool hand = HandAt(x, y);
        SDL_Cursor* wanted = hand ? Shown.Hand : Shown.Arrow;
        if (wanted != nullptr && SDL_GetCursor() != wanted)
            SDL_SetCursor(wanted);
    }

    // One redrawn rectangle of the frame, copied into the display and into the texture.
    void UploadRect(const PixelRect& rect) {
        const Frame& frame = Gauges.CurrentFrame();
        const PixelRect inside = Intersect(rect, {0, 0, std::min(frame.Width, Display.Width),
                                                  std::min(frame.Height, Display.Height)});
        if (inside.Empty())
            return;
        for (int y = inside.Top; y < inside.Bottom; ++y)
            std::copy(frame.Pixels.begin() + static_cast<ptrdiff_t>(y) * frame.Width + inside.Left,
                      frame.Pixels.begin() + static_cast<ptrdiff_t>(y) * frame.Width + inside.Right,
                      Display.Pixels.begin() + static_cast<ptrdiff_t>(y) * Display.Width +
                          inside.Left);
        const SDL_Rect area{inside.Left, inside.Top, inside.Right - inside.Left,
                            inside.Bottom - inside.Top};
        SDL_UpdateTexture(Shown.Texture, &area,
                          Display.Pixels.data() + static_cast<size_t>(inside.Top) * Display.Width +
                              inside.Left,
                          Display.Width * 4);
    }

    // The frame, then what only the window shows: the clicked area, the side panel, help.
    void ComposeDisplay() {
        const Frame& frame = Gauges.CurrentFrame();
        std::fill(Display.Pixels.begin(), Display.Pixels.end(), PackRgba(16, 18, 22));
        for (int y = 0; y < frame.Height && y < Display.Height; ++y)
            std::copy_n(frame.Pixels.begin() + static_cast<ptrdiff_t>(y) * frame.Width, frame.Width,
                        Display.Pixels.begin() + static_cast<ptrdiff_t>(y) * Display.Width);
        if (FeedbackLeft > 0)
            OutlineRect(Display, Feedback.X, Feedback.Y, Feedback.Width, Feedback.Height,
                        FeedbackColour);
        if (Inspecting)
            Side.Draw(Display, frame.Width, Tick);
        if (Help)
            DrawHelp(Display, frame, HelpLines(Gauges, Scale));
    }

    Bench& Gauges;
    Window& Shown;
    const RunOptions& Options;
    int ZoomFactor;
    bool Inspecting;
    bool Help = false;
    int PointerX = -1, PointerY = -1; // frame pixels
    Bench::AreaHit Feedback;
    int FeedbackLeft = 0;
    Frame Display;
    std::vector<PixelRect> Damage; // the bench's redrawn rectangles, taken at each present
    bool OverlayShown = false;     // something was drawn over the frame at the last present
    bool WholeDue = true;          // the window was sized or zoomed
    ScenarioRecorder Record;
    Inspector Side;
    double Scale;
    double TicksOwed = 0.0;
};

bool OpenWindow(Window& window, const Frame& frame, int zoom, std::ostream& err) {
    window.Handle =
        SDL_CreateWindow("gaugebench (F1: keys)", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         frame.Width * zoom, frame.Height * zoom, 0);
    if (window.Handle == nullptr) {
        err << "gaugebench: cannot open a window (" << SDL_GetError() << "); running headless\n";
        return false;
    }
    window.Renderer = SDL_CreateRenderer(window.Handle, -1, 0);
    if (window.Renderer == nullptr)
        window.Renderer = SDL_CreateRenderer(window.Handle, -1, SDL_RENDERER_SOFTWARE);
    if (window.Renderer == nullptr) {
        err << "gaugebench: cannot draw into the window (" << SDL_GetError()
            << "); running headless\n";
        return false;
    }
    window.Arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    window.Hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return true;
}

// A scripted click travels the same way as a real one: as a mouse event on the window, at the
// centre of the zoomed pixel.
void PushClick(int x, int y, int zoom) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.which = ScriptedMouse;
    event.button.x = x * zoom + zoom / 2;
    event.button.y = y * zoom + zoom / 2;
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

} // namespace

int RunWindowWithHook(Bench& bench, const Scenario& scenario, World* world,
                      const RunOptions& options, std::ostream& out, std::ostream& err,
                      const WindowTickHook& hook) {
    if (!StartVideo(err))
        return WindowUnavailable;
    Window window;
    if (!OpenWindow(window, bench.CurrentFrame(), options.Zoom, err))
        return WindowUnavailable;
    Session session(bench, window, world, options);
    if (!session.SizeWindow(err))
        return WindowUnavailable;

    ScenarioTarget target{
        bench, [&session](int x, int y) { PushClick(x, y, session.Zoom()); },
        [&session](int gauge, const Control& control) { session.ScriptedPress(gauge, control); }};
    target.Plugged = world;
    session.ShowTitle();
    const int64_t ticks = std::llround(options.Seconds * TicksPerSecond);
    const uint64_t start = SDL_GetTicks64();
    std::string error;
    int64_t tick = 0;
    bool running = true;
    // A frame a real tick; the frame runs as many simulated ticks as the time scale asks.
    for (int64_t frame = 0; running; ++frame) {
        const int64_t due = session.TicksThisFrame();
        if (due == 0) {
            session.HandleEvents();
            running = session.Open && !StopSignalled();
        }
        for (int64_t step = 0; running && step < due; ++step, ++tick) {
            if (ticks != 0 && tick >= ticks) {
                running = false;
                break;
            }
            session.Tick = tick;
            if (hook)
                hook(tick, session);
            session.HandleEvents();
            if (!session.Open || StopSignalled()) {
                running = false;
                break;
            }
            ApplyScenario(scenario, target, tick);
            if (target.StopRequested) {
                PushQuit(); // closes through the same path as the window's close button
                target.StopRequested = false;
            }
            if (!RunGaugeTick(bench, options, out, error)) {
                err << "gaugebench: " << error << "\n";
                return 1;
            }
        }
        if (!running)
            break;
        session.Present();
        const uint64_t shownBy = start + static_cast<uint64_t>((frame + 1) * 1000 / TicksPerSecond);
        const uint64_t now = SDL_GetTicks64();
        if (shownBy > now)
            SDL_Delay(static_cast<uint32_t>(shownBy - now));
    }
    session.HandleEvents(); // a click still queued is delivered before the gauges are killed
    if (!session.WriteRecording(err) || !WriteLastFrame(bench, options, err))
        return 1;
    return 0;
}

namespace {

int RunWindow(Bench& bench, const Scenario& scenario, World* world, const RunOptions& options,
              std::ostream& out, std::ostream& err) {
    return RunWindowWithHook(bench, scenario, world, options, out, err, {});
}

} // namespace

FrontEnd BuiltFrontEnd() {
    return {RunWindow, MuteUnlessShown};
}

} // namespace bench
