// VELDRA's module-wide state: every record that lives as long as the loaded module and is shared
// by all its instances, and the one reset that puts them back to their load values.
#pragma once

#include "host_variables.h"
#include "ins_state.h"
#include "panel.h"

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// The INS records
// ---------------------------------------------------------------------------------------------

// The two shared pointers are set by install; until then (and where a block cannot be mapped)
// they name the private zero-filled records below.
extern InsState* SharedIns;
extern InsTransfer* SharedTransfer;
extern InsState PrivateIns;
extern InsTransfer PrivateTransfer;
extern CduDisplay Display;
extern CduEntry Entry;
extern CycleMemory Cycle;

// ---------------------------------------------------------------------------------------------
// Simulator variables and the display callbacks' memory
// ---------------------------------------------------------------------------------------------

// One record per simulator variable the unit reads, in HostVariableSlot order.
extern HostVariable InsHostVariables[HostVariableCount];

// Set once a digit other than a leading zero was shown in the current display pass.
extern int SignificantDigitSeen;
// The ALERT lamp's flash phase: 1 lit, 0 dark.
extern int AlertFlashPhase;

// ---------------------------------------------------------------------------------------------
// The click
// ---------------------------------------------------------------------------------------------

// The click every control plays; 0 while no sound is set up.
extern int32_t ClickSoundHandle;

// Puts every record above back to its load value: shared pointers at the private records,
// zero-filled, no click. The module's own lifecycle record is reset by the module
// (veldra_lifecycle.h). Tests, which run many "loads" in one process, call it before each one.
void ResetModuleRecords();
