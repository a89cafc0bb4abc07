// VELDRA's module-wide state and its load values: constant-initialized, so every record holds its
// load value before any code of the module runs.
#include "module_state.h"

#include "host_variables.h"

constinit InsState PrivateIns{};
constinit InsTransfer PrivateTransfer{};
constinit InsState* SharedIns = &PrivateIns;
constinit InsTransfer* SharedTransfer = &PrivateTransfer;
constinit CduDisplay Display = CduDisplayAtLoad;
constinit CduEntry Entry{};
constinit CycleMemory Cycle{};

constinit HostVariable InsHostVariables[HostVariableCount] = {
    {HostVariableIds[0], 0, 0, 0, 0},  {HostVariableIds[1], 0, 0, 0, 0},
    {HostVariableIds[2], 0, 0, 0, 0},  {HostVariableIds[3], 0, 0, 0, 0},
    {HostVariableIds[4], 0, 0, 0, 0},  {HostVariableIds[5], 0, 0, 0, 0},
    {HostVariableIds[6], 0, 0, 0, 0},  {HostVariableIds[7], 0, 0, 0, 0},
    {HostVariableIds[8], 0, 0, 0, 0},  {HostVariableIds[9], 0, 0, 0, 0},
    {HostVariableIds[10], 0, 0, 0, 0}, {HostVariableIds[11], 0, 0, 0, 0},
};
constinit int SignificantDigitSeen = 0;
constinit int AlertFlashPhase = 0;

constinit int32_t ClickSoundHandle = 0;

void ResetModuleRecords() {
    PrivateIns = InsState{};
    PrivateTransfer = InsTransfer{};
    SharedIns = &PrivateIns;
    SharedTransfer = &PrivateTransfer;
    Display = CduDisplayAtLoad;
    Entry = CduEntry{};
    Cycle = CycleMemory{};
    for (int slot = 0; slot < HostVariableCount; ++slot)
        InsHostVariables[slot] = HostVariable{HostVariableIds[slot], 0, 0, 0.0, 0.0};
    SignificantDigitSeen = 0;
    AlertFlashPhase = 0;
    ClickSoundHandle = 0;
}
