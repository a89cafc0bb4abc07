// The Windows bench's window: the panel at an integer zoom, drawn by GDI from the rectangles the
// bench redrew, 18 frames a real second times the time scale; mouse clicks, the keys of the
// controls files, the hand over controls, F1 help, [ and ] for the time scale, Escape to close.
#include "window_win32.h"
#include "window.h"

#include "bench_commands.h"
#include "overlays.h"
#include "picture.h"
#include "run_tick.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <utility>

namespace bench {

namespace {

constexpr char ClassName[] = "gaugebench";
constexpr int MaxZoom = 16;
constexpr UINT ScenarioClick = WM_APP + 1; // a scenario's click, sent as the mouse's would be

// The bench's key names (controls_file.h) of Windows' virtual keys; empty for keys without one.
std::string KeyName(WPARAM key, LPARAM flags) {
    const bool extended = (flags & (1L << 24)) != 0;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key));
    // Appended, not "KP_" + ...: GCC 12 warns falsely of an overlapping copy for the sum.
    std::string name;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return name.append("KP_").append(1, static_cast<char>('0' + (key - VK_NUMPAD0)));
    if (key >= VK_F2 && key <= VK_F12)
        return name.append("F").append(std::to_string(2 + (key - VK_F2)));
    if (key == VK_RETURN)
        return extended ? "KP_Enter" : "Return";
    static const std::map<WPARAM, const char*> named = {
        {VK_DECIMAL, "KP_Period"}, {VK_BACK, "Backspace"}, {VK_DELETE, "Delete"},
        {VK_INSERT, "Insert"},     {VK_HOME, "Home"},      {VK_END, "End"},
        {VK_LEFT, "Left"},         {VK_RIGHT, "Right"},    {VK_UP, "Up"},
        {VK_DOWN, "Down"},         {VK_PRIOR, "PageUp"},   {VK_NEXT, "PageDown"},
        {VK_SPACE, "Space"},       {VK_TAB, "Tab"},
    };
    const auto found = named.find(key);
    return found != named.end() ? found->second : "";
}

// The running window: the bench, its pixels in a DIB section, and what the person does.
class Session : public PanelInputSink {
  public:
    Session(Bench& bench, const RunOptions& options)
        : Gauges(bench), Options(options), Dispatch(bench), ZoomFactor(options.Zoom),
          Scale(options.TimeScale) {}
    ~Session() {
        if (Handle != nullptr)
            DestroyWindow(Handle);
        if (Memory != nullptr)
            DeleteDC(Memory);
        if (Pixels != nullptr)
            DeleteObject(Pixels);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Open(std::ostream& err) {
        const HINSTANCE instance = GetModuleHandleA(nullptr);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &Session::Procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = ClassName;
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        RegisterClassA(&windowClass); // fails harmlessly when a run before registered it
        Handle =
            CreateWindowExA(0, ClassName, "gaugebench (F1: keys)",
                            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                            CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, this);
        if (Handle == nullptr || !MakePixels()) {
            err << "gaugebench: cannot open a window (error " << GetLastError()
                << "); running headless\n";
            return false;
        }
        FitWindow();
        ShowWindow(Handle, SW_SHOWNORMAL);
        SetForegroundWindow(Handle);
        return true;
    }

    HWND Window() const { return Handle; }
    int Zoom() const { return ZoomFactor; }
    bool IsOpen() const { return Running; }
    double TimeScale() const { return Scale; }

    // Whether [ or ] changed the time scale since the last call.
    bool TakeRescale() { return std::exchange(Rescaled, false); }

    // The title names the time scale whenever it is not real time.
    void ShowTitle() const { SetWindowTextA(Handle, WindowTitle(Scale).c_str()); }

    // Handles every pending message; false once the window is closed or a stop was asked for.
    bool Pump() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        DeliverServedInput(Options, *this);
        return Running && !StopSignalled();
    }

    // Handles messages until `due`; false once the window is closed or a stop was asked for.
    bool PumpUntil(std::chrono::steady_clock::time_point due) {
        while (Pump()) {
            const auto left = due - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero())
                return true;
            const auto milliseconds =
                std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds + 1),
                                      QS_ALLINPUT);
        }
        return false;
    }

    // The frame's redrawn rectangles into the DIB and onto the screen; the whole frame when
    // the help is shown now or was at the last present.
    void Present() {
        const bool benchWhole = TakeShownDamage(Gauges, Options, Damage);
        const Frame& frame = Gauges.CurrentFrame();
        if (benchWhole || Help || HelpShown || WholeDue) {
            Display = frame;
            if (Help)
                DrawHelp(Display, frame, HelpLines(Gauges, Scale));
            CopyToPixels({0, 0, frame.Width, frame.Height});
            InvalidateRect(Handle, nullptr, FALSE);
        } else {
            for (const PixelRect& rect : Damage) {
                const PixelRect inside = Intersect(rect, {0, 0, frame.Width, frame.Height});
                if (inside.Empty())
                    continue;
                for (int y = inside.Top; y < inside.Bottom; ++y)
                    std::copy_n(frame.Pixels.begin() + y * frame.Width + inside.Left,
                                inside.Right - inside.Left,
                                Display.Pixels.begin() + y * frame.Width + inside.Left);
                CopyToPixels(inside);
                const RECT zoomed{inside.Left * ZoomFactor, inside.Top * ZoomFactor,
                                  inside.Right * ZoomFactor, inside.Bottom * ZoomFactor};
                InvalidateRect(Handle, &zoomed, FALSE);
            }
        }
        HelpShown = Help;
        WholeDue = false;
        UpdateWindow(Handle);
    }

    // Input, the window's own or a served page's, through one dispatch.
    void Click(int x, int y) override { Dispatch.Click(x, y); }
    void Key(const std::string& key, int x, int y) override { Dispatch.Key(key, x, y); }
    bool HandAt(int x, int y) const override { return Dispatch.HandAt(x, y); }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* session = reinterpret_cast<Session*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (session != nullptr && session->Handle == window)
            if (const auto handled = session->Handled(message, wParam, lParam))
                return *handled;
        return DefWindowProcA(window, message, wParam, lParam);
    }

    // The window's messages; nothing when Windows' default handling is wanted.
    std::optional<LRESULT> Handled(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_CLOSE:
            Running = false;
            return 0;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_LBUTTONDOWN:
        case ScenarioClick:
            SetFocus(Handle);
            Click(GET_X_LPARAM(lParam) / ZoomFactor, GET_Y_LPARAM(lParam) / ZoomFactor);
            return 0;
        case WM_MOUSEMOVE:
            PointerX = GET_X_LPARAM(lParam) / ZoomFactor;
            PointerY = GET_Y_LPARAM(lParam) / ZoomFactor;
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) != HTCLIENT)
                return std::nullopt;
            SetCursor(LoadCursor(nullptr, HandAt(PointerX, PointerY) ? IDC_HAND : IDC_ARROW));
            return TRUE;
        case WM_KEYDOWN:
            if ((lParam & (1L << 30)) == 0) // a held key does not repeat
                KeyDown(wParam, lParam);
            return 0;
        default:
            return std::nullopt;
        }
    }

    void KeyDown(WPARAM key, LPARAM flags) {
        const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        if (key == VK_ESCAPE || (control && key == 'Q'))
            Running = false;
        else if (key == VK_F1)
            Help = !Help;
        else if (key == VK_OEM_PLUS || key == VK_ADD)
            Rezoom(ZoomFactor + 1);
        else if (key == VK_OEM_MINUS || key == VK_SUBTRACT)
            Rezoom(ZoomFactor - 1);
        else if (key == VK_OEM_4)
            Rescale(Scale / 2.0);
        else if (key == VK_OEM_6)
            Rescale(Scale * 2.0);
        else if (!control)
            Key(KeyName(key, flags), PointerX, PointerY);
    }

    void Rescale(double scale) {
        Scale = std::clamp(scale, MinTimeScale, MaxTimeScale);
        Rescaled = true;
        ShowTitle();
    }

    void Rezoom(int zoom) {
        ZoomFactor = std::clamp(zoom, 1, MaxZoom);
        FitWindow();
        InvalidateRect(Handle, nullptr, FALSE);
    }

    // The client area sized to the frame times the zoom.
    void FitWindow() {
        const Frame& frame = Gauges.CurrentFrame();
        RECT area{0, 0, frame.Width * ZoomFactor, frame.Height * ZoomFactor};
        AdjustWindowRect(&area, static_cast<DWORD>(GetWindowLongA(Handle, GWL_STYLE)), FALSE);
        SetWindowPos(Handle, nullptr, 0, 0, area.right - area.left, area.bottom - area.top,
                     SWP_NOMOVE | SWP_NOZORDER);
    }

    // A top-down 32-bit DIB section of the frame's size, selected into a memory DC.
    bool MakePixels() {
        const Frame& frame = Gauges.CurrentFrame();
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = frame.Width;
        info.bmiHeader.biHeight = -frame.Height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        Memory = CreateCompatibleDC(nullptr);
        Pixels = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &Bits, nullptr, 0);
        if (Memory == nullptr || Pixels == nullptr || Bits == nullptr)
            return false;
        SelectObject(Memory, Pixels);
        Display = frame;
        WholeDue = true;
        return true;
    }

    // Display's pixels in `rect` into the DIB: RGBA to GDI's blue, green, red, unused.
    void CopyToPixels(const PixelRect& rect) {
        const int width = Display.Width;
        auto* bits = static_cast<uint32_t*>(Bits);
        for (int y = rect.Top; y < rect.Bottom; ++y)
            for (int x = rect.Left; x < rect.Right; ++x) {
                const uint32_t pixel = Display.Pixels[static_cast<size_t>(y) * width + x];
                bits[static_cast<size_t>(y) * width + x] = uint32_t{Blue(pixel)} |
                                                           uint32_t{Green(pixel)} << 8 |
                                                           uint32_t{Red(pixel)} << 16;
            }
        GdiFlush();
    }

    void Paint() {
        PAINTSTRUCT paint;
        const HDC target = BeginPaint(Handle, &paint);
        SetStretchBltMode(target, COLORONCOLOR); // whole pixels, never blended
        StretchBlt(target, 0, 0, Display.Width * ZoomFactor, Display.Height * ZoomFactor, Memory, 0,
                   0, Display.Width, Display.Height, SRCCOPY);
        EndPaint(Handle, &paint);
    }

    Bench& Gauges;
    const RunOptions& Options;
    BenchInputSink Dispatch;
    int ZoomFactor;
    double Scale;
    bool Rescaled = false;
    HWND Handle = nullptr;
    HDC Memory = nullptr;
    HBITMAP Pixels = nullptr;
    void* Bits = nullptr;
    Frame Display; // the frame with the help over it when shown
    std::vector<PixelRect> Damage;
    bool Running = true;
    bool Help = false;
    bool HelpShown = false;
    bool WholeDue = true;
    int PointerX = -1, PointerY = -1; // frame pixels
};

int RunWindow(Bench& bench, const Scenario& scenario, World* world, const RunOptions& options,
              std::ostream& out, std::ostream& err) {
    return RunWin32WindowWithHook(bench, scenario, world, options, out, err, {});
}

} // namespace

int RunWin32WindowWithHook(Bench& bench, const Scenario& scenario, World* world,
                           const RunOptions& options, std::ostream& out, std::ostream& err,
                           const Win32TickHook& hook) {
    Session session(bench, options);
    if (!session.Open(err))
        return WindowUnavailable;
    session.ShowTitle();
    // A scenario's click travels as the mouse's does: a message to the window, zoomed.
    ScenarioTarget target = DirectTarget(bench, world);
    target.ClickPanel = [&session](int x, int y) {
        PostMessageA(session.Window(), ScenarioClick, 0,
                     MAKELPARAM(x * session.Zoom(), y * session.Zoom()));
    };
    const int64_t ticks = std::llround(options.Seconds * TicksPerSecond);
    RealTimePace pace(options.TimeScale);
    int64_t paceFrom = 0; // the tick at which the pace's time scale last changed
    std::string error;
    for (int64_t tick = 0; ticks == 0 || tick < ticks; ++tick) {
        if (session.TakeRescale()) {
            pace = RealTimePace(session.TimeScale());
            paceFrom = tick;
        }
        if (!session.PumpUntil(pace.DueAt(tick - paceFrom)))
            break;
        if (hook)
            hook(tick, session.Window());
        if (!session.Pump())
            break;
        ApplyScenario(scenario, target, tick);
        if (target.StopRequested)
            break;
        if (!RunGaugeTick(bench, options, out, error)) {
            err << "gaugebench: " << error << "\n";
            return 1;
        }
        if (pace.EndsFrame(tick - paceFrom))
            session.Present();
    }
    session.Pump(); // a click still queued is delivered before the gauges are killed
    return WriteLastFrame(bench, options, err) ? 0 : 1;
}

FrontEnd BuiltFrontEnd() {
    return {RunWindow, nullptr};
}

} // namespace bench
