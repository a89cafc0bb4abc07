// fsuipc_test_server: plays FSUIPC for tests, from the interface's public facts. A hidden window
// of the server's class takes the registered message, opens the client's mapping by the name in
// the atom, serves its records from 64 KiB of offsets, and keeps a scripted aircraft in those
// offsets: flying a great circle with wind, steered only by the autopilot heading written to it
// once heading hold is on. A trace records where it truly was and what was written.
#include "command_line.h"
#include "fsuipc_records.h"
#include "own_source.h"
#include "scripted_aircraft.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct Script : AircraftScript {
    std::string WindowClass = IpcServerWindowClass;
    double PauseFrom = -1; // real seconds: the simulator says it is paused
    double PauseFor = 0;
    double VanishAt = -1; // real second at which the window closes for good
    std::string Ready;    // file written once the window is up
};

struct Server {
    std::vector<uint8_t> Offsets = std::vector<uint8_t>(IpcOffsetBytes);
    UINT Message = 0;
    long Served = 0;
    long Refused = 0;
    const ScriptedAircraft* Flying = nullptr;
    GeoPoint ServedAt; // where the aircraft was when the last request was served
};

Server* TheServer = nullptr;

// The client's block, mapped for as long as one request takes.
LRESULT Serve(Server& server, ATOM atom) {
    char name[256] = {};
    if (GlobalGetAtomNameA(atom, name, sizeof name) == 0)
        return 0;
    HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name);
    if (mapping == nullptr)
        return 0;
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
    bool served = false;
    if (view != nullptr) {
        MEMORY_BASIC_INFORMATION region{};
        if (VirtualQuery(view, &region, sizeof region) != 0)
            served =
                ServeIpcRequest({static_cast<uint8_t*>(view), region.RegionSize}, server.Offsets);
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    ++(served ? server.Served : server.Refused);
    if (served)
        server.ServedAt = server.Flying->Plane.Position;
    return served ? IpcMessageSuccess : 0;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TheServer != nullptr && message == TheServer->Message)
        return Serve(*TheServer, static_cast<ATOM>(wParam));
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND OpenWindow(const Script& script) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = script.WindowClass.c_str();
    if (RegisterClassA(&windowClass) == 0)
        return nullptr;
    // A hidden top-level window: clients look for it with FindWindowEx from the desktop.
    return CreateWindowA(script.WindowClass.c_str(), "VELDRA test server", WS_OVERLAPPED, 0, 0, 10,
                         10, nullptr, nullptr, windowClass.hInstance, nullptr);
}

void PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

int Play(const Script& script) {
    auto started = StartScriptedAircraft(script);
    if (!started)
        return 1;
    ScriptedAircraft& aircraft = *started;
    Server server;
    server.Flying = &aircraft;
    TheServer = &server;
    server.Message = RegisterWindowMessageA(IpcMessageName);
    HWND window = OpenWindow(script);
    if (window == nullptr || server.Message == 0) {
        std::fprintf(stderr, "fsuipc_test_server: cannot open the server's window\n");
        return 1;
    }
    if (!script.Ready.empty())
        if (std::FILE* ready = std::fopen(script.Ready.c_str(), "w"))
            std::fclose(ready);
    std::FILE* trace = script.Trace.empty() ? nullptr : std::fopen(script.Trace.c_str(), "w");

    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    constexpr double Frame = 0.02;
    for (long n = 0; n * Frame < script.Seconds; ++n) {
        const double now = n * Frame;
        if (window != nullptr && script.VanishAt >= 0 && now >= script.VanishAt) {
            DestroyWindow(window);
            window = nullptr;
            if (trace)
                std::fprintf(trace, "served %.10f %.10f\n", server.ServedAt.Lat,
                             server.ServedAt.Lon);
        }
        const bool paused = now >= script.PauseFrom && now < script.PauseFrom + script.PauseFor;
        if (HeadingHoldOf(server.Offsets))
            aircraft.SteerTo =
                NormalizeCourse(AutopilotHeadingOf(server.Offsets) + script.Variation);
        if (!paused)
            aircraft.Fly(Frame * script.TimeScale);
        FsuipcAircraft state;
        state.State = StateOfAircraft(aircraft.Plane);
        state.State.MagneticVariation = script.Variation;
        state.Paused = paused;
        StoreAircraftOffsets(state, server.Offsets);
        if (trace && window != nullptr && n % 5 == 0)
            std::fprintf(trace, "%.3f %.10f %.10f %.3f %.2f %d %ld %ld\n", now,
                         aircraft.Plane.Position.Lat, aircraft.Plane.Position.Lon,
                         aircraft.Plane.Heading, AutopilotHeadingOf(server.Offsets),
                         HeadingHoldOf(server.Offsets) ? 1 : 0, server.Served, server.Refused);
        PumpMessages();
        std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(now + Frame)));
    }
    if (trace) {
        std::fprintf(trace, "served %.10f %.10f\n", server.ServedAt.Lat, server.ServedAt.Lon);
        std::fclose(trace);
    }
    return 0;
}

int Run(int argc, char** argv) {
    CLI::App app{"Plays FSUIPC for tests: a scripted aircraft in the offsets, steered by the "
                 "autopilot heading written to it.",
                 "fsuipc_test_server"};
    Script script;
    app.add_option("--class", script.WindowClass,
                   "Window class: UIPCMAIN, or FS98MAIN as WideClient");
    AddAircraftScriptOptions(app, script);
    app.add_option("--pause-from", script.PauseFrom, "Real second at which it pauses");
    app.add_option("--pause-for", script.PauseFor, "Real seconds paused");
    app.add_option("--vanish-at", script.VanishAt, "Real second at which its window closes");
    app.add_option("--ready", script.Ready, "File written once the window is up");
    if (const auto code = ParseCommandLine(app, argc, argv))
        return *code;
    return Play(script);
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("fsuipc_test_server", Run, argc, argv);
}
