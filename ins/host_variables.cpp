// VELDRA's twelve simulator variables.
#include "host_variables.h"

#include "host_calls.h"
#include "module_state.h"

namespace {

int SlotOfId(int32_t id) {
    for (int slot = 0; slot < HostVariableCount; ++slot)
        if (HostVariableIds[slot] == id)
            return slot;
    return -1;
}

} // namespace

const int32_t HostVariableBindOrder[HostVariableCount] = {
    sim::Bound48, sim::Bound47, sim::Bound4A, sim::Airspeed, sim::Heading,   sim::Bound52,
    sim::Bound53, sim::Bound54, sim::Bound55, sim::Track,    sim::WindSpeed, sim::WindDirection};

void BindHostVariables() {
    for (int32_t id : HostVariableBindOrder)
        host::InitializeHostVariable(&InsHostVariables[SlotOfId(id)]);
}

double RefreshHostVariable(HostVariableSlot slot) {
    host::LookUpHostVariable(&InsHostVariables[slot]);
    return InsHostVariables[slot].Value;
}

double HostVariableValue(HostVariableSlot slot) {
    return InsHostVariables[slot].Value;
}
