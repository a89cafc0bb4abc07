// Speed of insnav's step on a simulator source: a FlightGear line arriving over the loopback
// (sent, received, read, checked) and the INS computer stepped on it with coupling on; and the
// FSUIPC reply read and decoded. insnav runs one step 18 times a second.
#include "flightgear_source.h"
#include "fsuipc_records.h"
#include "sourced_navigation.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

InsState Route() {
    InsState ins{};
    const GeoPoint points[] = {{64.0, -22.6}, {64.3, -21.0}, {64.8, -20.0}};
    for (int i = 0; i < 3; ++i) {
        ins.WptLat[i + 1] = points[i].Lat;
        ins.WptNorth[i + 1] = 1;
        ins.WptLon[i + 1] = -points[i].Lon;
        ins.WptEast[i + 1] = 0;
    }
    ins.FromWpt = 1;
    ins.ToWpt = 2;
    ins.ModeSelector = 1;
    return ins;
}

void FlightGearSourceStep(benchmark::State& state) {
    const auto port = static_cast<uint16_t>(30000 + getpid() % 20000);
    std::string error;
    auto source = FlightGearSource::Open({0x7F000001, port}, error);
    UdpSocket simulator;
    if (!source || !simulator.Open({0x7F000001, static_cast<uint16_t>(port + 1)}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    InsState ins = Route();
    InsTransfer transfer{};
    SourcedNavigation navigation;
    navigation.Couple = true;
    FlightGearSample sample;
    sample.State.Position = {64.1, -22.0};
    sample.State.TrueHeading = 60;
    sample.State.GroundSpeed = 180;
    sample.State.TrueAirspeed = 180;
    char reply[128];
    for (auto _ : state) {
        sample.SimSeconds += 0.1;
        sample.State.Position.Lon += 1e-5;
        simulator.Send({0x7F000001, port}, FormatFlightGearLine(sample, 150, 260));
        StepSourcedNavigation(navigation, *source, 1.0 / 18.0, ins, transfer);
        UdpEndpoint from;
        benchmark::DoNotOptimize(simulator.Receive(reply, sizeof reply, from));
    }
    if (source->Counters().Accepted == 0)
        state.SkipWithError("no line arrived");
}
BENCHMARK(FlightGearSourceStep);

void FsuipcReplyRead(benchmark::State& state) {
    std::vector<uint8_t> offsets(IpcOffsetBytes);
    FsuipcAircraft aircraft;
    aircraft.State.Position = {64.1, -22.0};
    StoreAircraftOffsets(aircraft, offsets);
    std::vector<uint8_t> block(IpcBlockBytes);
    std::vector<uint8_t> data;
    const auto writes = CouplingWrites(100);
    for (auto _ : state) {
        BuildIpcRequest(AircraftReads(), writes, block);
        ServeIpcRequest(block, offsets);
        ReadIpcReply(block, AircraftReads(), data);
        benchmark::DoNotOptimize(AircraftFromReply(data, aircraft));
    }
}
BENCHMARK(FsuipcReplyRead);

} // namespace

BENCHMARK_MAIN();
