// What a world plugged into the bench offers: the scenario commands it adds to the bench's own,
// a step once a tick that sets the simulator variables it drives, and values a front end may
// show beside the panel. The bench runs any gauge module with no world at all.
#pragma once

#include "scenario.h"

#include <string>
#include <vector>

namespace bench {

class Bench;

// One value of a world's own state, for a side panel: its group's heading, its name, its text.
struct InspectedValue {
    std::string Group;
    std::string Name;
    std::string Value;
};

class World {
  public:
    virtual ~World() = default;

    // The scenario commands of this world. Steps they make act on this world, which therefore
    // outlives every scenario read with them.
    virtual const ScenarioCommandList& Commands() const = 0;

    // Once a tick, after the scenario's steps due at the tick and before the gauges update.
    virtual void Step(Bench& bench) = 0;

    // The values a side panel shows, in groups in the order given. False, with `unavailable`
    // set to one line in capitals, when they cannot be read now.
    virtual bool Inspect(std::vector<InspectedValue>& values, std::string& unavailable) const {
        values.clear();
        unavailable = "NOTHING TO INSPECT";
        return false;
    }
};

} // namespace bench
