// Speed of one INS computer step and one flight step (aircraft, autopilot and INS together).
#include "navigated_flight.h"
#include "pilot_notation.h"

#include <benchmark/benchmark.h>

namespace {

void SetWaypoint(InsState& ins, int index, GeoPoint point) {
    ins.WptLat[index] = point.Lat < 0 ? -point.Lat : point.Lat;
    ins.WptNorth[index] = point.Lat >= 0 ? 1.0 : 0.0;
    ins.WptLon[index] = point.Lon < 0 ? -point.Lon : point.Lon;
    ins.WptEast[index] = point.Lon >= 0 ? 1.0 : 0.0;
}

InsState Route() {
    InsState ins{};
    SetWaypoint(ins, 1, {49.4333, 11.0833});
    SetWaypoint(ins, 2, {49.5, 12.0});
    SetWaypoint(ins, 3, {50.0, 12.4});
    ins.FromWpt = 1;
    ins.ToWpt = 2;
    ins.ModeSelector = 1;
    return ins;
}

void InsComputerStep(benchmark::State& state) {
    InsState ins = Route();
    InsTransfer transfer{};
    InsComputer computer;
    AircraftFix fix{{49.45, 11.5}, 450.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(StepInsComputer(computer, fix, ins, transfer));
        fix.Position.Lon += 1e-9; // keep the inputs moving
    }
}
BENCHMARK(InsComputerStep);

// A whole tick: autopilot, aircraft and INS computer. The route loops in AUTO, so the flight
// never runs out of legs however many iterations the benchmark takes.
void NavigatedFlightTick(benchmark::State& state) {
    InsState ins = Route();
    InsTransfer transfer{};
    NavigatedFlight flight = StartFlight({49.4333, 11.0833}, 90.0, 450.0, {270.0, 35.0});
    for (auto _ : state) {
        StepNavigatedFlight(flight, 1.0 / 18.0, ins, transfer);
        benchmark::DoNotOptimize(flight.Plane.Position);
    }
}
BENCHMARK(NavigatedFlightTick);

} // namespace

BENCHMARK_MAIN();
