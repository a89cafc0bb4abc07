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

const int32_t HostVariableBindOrder[HostVariableCount] = {0x48, 0x47, 0x4A, 0x3D, 0x51,  0x52,
                                                          0x53, 0x54, 0x55, 0x56, 0x157, 0x158};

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
