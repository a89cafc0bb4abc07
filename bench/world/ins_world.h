// The INS world: VELDRA's navigation source plugged into the bench. Its scenario commands key the
// shared INS records ("ins", "ins-ramp") and start and change an aircraft flown by the INS
// computer ("aircraft", "wind", "autopilot"), and load a flight plan as the aircraft's data entry
// unit would ("plan"), or take the aircraft from a simulator instead ("source"); its step moves
// the flight on by one tick of simulated time before the gauges update, sets the simulator
// variables the gauges read and lets the data entry unit refill the waypoints the INS has flown.
#pragma once

#include "data_entry_unit.h"
#include "navigated_flight.h"
#include "world.h"

#include <memory>
#include <optional>

namespace bench {

struct SimulatorLink;

class InsWorld final : public World {
  public:
    InsWorld();
    InsWorld(const InsWorld&) = delete;
    InsWorld& operator=(const InsWorld&) = delete;

    const ScenarioCommandList& Commands() const override { return Own; }
    // Autopilot, aircraft and INS computer over the shared INS records, then the simulator
    // variables, if a flight has been started.
    void Step(Bench& bench) override;
    // Every field of the shared records, the navigation source's group first.
    bool Inspect(std::vector<InspectedValue>& values, std::string& unavailable) const override;

    // The flight, once an "aircraft" command has started one.
    const std::optional<NavigatedFlight>& Flight() const { return Flying; }
    // The loaded flight plan's data entry unit (State NoPlan until a "plan" command has run).
    const DataEntryUnit& PlanUnit() const { return Loader; }

    // Takes the aircraft from where `words` say, as the "source" command does, at once: "own",
    // "flightgear [port N] [listen ADDR] [couple]" or "fsuipc [couple]". False with the reason
    // when that source cannot be had here (fsuipc off Windows, a port in use).
    bool UseSource(const ScenarioArguments& words, std::string& reason);

  private:
    bool MakeAircraft(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);
    bool MakeWind(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);
    bool MakeAutopilot(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);
    bool MakePlan(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);
    bool MakeSource(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);
    void StepSimulator(Bench& bench, InsState& ins, InsTransfer& transfer);
    void InspectSource(std::vector<InspectedValue>& values) const;

    ScenarioCommandList Own;
    std::optional<NavigatedFlight> Flying;
    // Kept here too, so that the wind and autopilot commands may come before the aircraft.
    WindVelocity Wind{};
    Autopilot Pilot{};
    DataEntryUnit Loader;
    // The simulator the aircraft comes from; none while our own flight flies.
    std::shared_ptr<SimulatorLink> Simulator;
};

} // namespace bench
