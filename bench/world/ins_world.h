// The INS world: VELDRA's navigation source plugged into the bench. Its scenario commands key the
// shared INS records ("ins", "ins-ramp") and start and change an aircraft flown by the INS
// computer ("aircraft", "wind", "autopilot"), and load a flight plan as the aircraft's data entry
// unit would ("plan"); its step moves the flight on by one tick of simulated time before the
// gauges update, sets the simulator variables the gauges read and lets the data entry unit refill
// the waypoints the INS has flown.
#pragma once

#include "data_entry_unit.h"
#include "navigated_flight.h"
#include "world.h"

#include <optional>

namespace bench {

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

  private:
    bool MakeAircraft(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);
    bool MakeWind(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);
    bool MakeAutopilot(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);
    bool MakePlan(const ScenarioArguments& arguments, ScenarioStep& step, std::string& reason);

    ScenarioCommandList Own;
    std::optional<NavigatedFlight> Flying;
    // Kept here too, so that the wind and autopilot commands may come before the aircraft.
    WindVelocity Wind{};
    Autopilot Pilot{};
    DataEntryUnit Loader;
};

} // namespace bench
