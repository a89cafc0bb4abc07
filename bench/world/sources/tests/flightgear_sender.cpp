// flightgear_sender: plays FlightGear for tests. A scripted aircraft (our flight model: heading,
// true airspeed and wind) sends our state lines over UDP at a rate, steers only by the coupled
// heading that comes back on the next port (at up to 3 degrees a second of its time), and can
// fall silent, send garbage between good lines, and write a trace of where it truly was.
#include "command_line.h"
#include "flightgear_protocol.h"
#include "own_source.h"
#include "scripted_aircraft.h"
#include "udp_socket.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>

namespace {

constexpr double FeetPerSecondPerKnot = 6076.11549 / 3600.0;

struct Script : AircraftScript {
    int Port = 5510;
    double Rate = 10;       // lines a real second
    double SilentFrom = -1; // real seconds; the aircraft flies on, nothing is sent
    double SilentFor = 0;
    int GarbageEvery = 0; // a bad line after every n good ones
};

void TakeCoupling(UdpSocket& input, ScriptedAircraft& player) {
    char buffer[256];
    UdpEndpoint from;
    while (const auto size = input.Receive(buffer, sizeof buffer - 1, from)) {
        double heading = 0;
        if (ParseCouplingLine(std::string_view(buffer, *size), heading))
            player.SteerTo = heading;
    }
}

std::string LineOf(const ScriptedAircraft& player, double variation) {
    FlightGearSample sample;
    sample.SimSeconds = player.Seconds;
    sample.State = StateOfAircraft(player.Plane);
    sample.State.MagneticVariation = variation;
    const double track = player.Plane.GroundTrack * std::numbers::pi / 180.0;
    const double speed = player.Plane.GroundSpeed * FeetPerSecondPerKnot;
    return FormatFlightGearLine(sample, speed * std::cos(track), speed * std::sin(track));
}

int Play(const Script& script) {
    auto started = StartScriptedAircraft(script);
    if (!started)
        return 1;
    ScriptedAircraft& player = *started;
    long sent = 0;

    UdpSocket output;
    UdpSocket input;
    std::string error;
    const auto port = static_cast<uint16_t>(script.Port);
    if (!output.Open({0x7F000001, 0}, error) ||
        !input.Open({0x7F000001, static_cast<uint16_t>(port + 1)}, error)) {
        std::fprintf(stderr, "flightgear_sender: %s\n", error.c_str());
        return 1;
    }
    std::FILE* trace = script.Trace.empty() ? nullptr : std::fopen(script.Trace.c_str(), "w");
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    const double frame = 1.0 / script.Rate;
    for (long n = 0; n * frame < script.Seconds; ++n) {
        const double now = n * frame;
        TakeCoupling(input, player);
        player.Fly(frame * script.TimeScale);
        const bool silent = now >= script.SilentFrom && now < script.SilentFrom + script.SilentFor;
        if (!silent) {
            output.Send({0x7F000001, port}, LineOf(player, script.Variation));
            ++sent;
            if (script.GarbageEvery > 0 && sent % script.GarbageEvery == 0)
                output.Send({0x7F000001, port}, "VELDRA1,1,nan,0,0,0,0,0,0,0,0,0,0,0,0\n");
            if (trace)
                std::fprintf(trace, "%.3f %.10f %.10f %.3f %.3f %.2f\n", now,
                             player.Plane.Position.Lat, player.Plane.Position.Lon,
                             player.Plane.Heading, player.Plane.GroundTrack, player.SteerTo);
        }
        std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(now + frame)));
    }
    if (trace)
        std::fclose(trace);
    return 0;
}

int Run(int argc, char** argv) {
    CLI::App app{"Plays FlightGear for tests: a scripted aircraft sending our state lines, "
                 "steered by the coupled heading.",
                 "flightgear_sender"};
    Script script;
    app.add_option("--port", script.Port, "UDP port of insnav; coupling taken on the next")
        ->check(CLI::Range(1, 65534));
    AddAircraftScriptOptions(app, script);
    app.add_option("--rate", script.Rate, "Lines a second")->check(CLI::Range(1.0, 100.0));
    app.add_option("--silent-from", script.SilentFrom, "Real second at which it falls silent");
    app.add_option("--silent-for", script.SilentFor, "Real seconds of silence");
    app.add_option("--garbage-every", script.GarbageEvery, "A NaN line after every n lines");
    if (const auto code = ParseCommandLine(app, argc, argv))
        return *code;
    return Play(script);
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("flightgear_sender", Run, argc, argv);
}
