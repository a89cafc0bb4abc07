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
// The module's lifecycle
// ---------------------------------------------------------------------------------------------

// What the module does around the unit's gauge routines; every entry may be null.
// The module connects its own at load (see veldra_lifecycle.h); until then the unit runs alone.
struct UnitModuleSteps {
    void (*BeforeInstall)() = nullptr;
    void (*AfterInitialize)() = nullptr;
    void (*BeforeKill)() = nullptr;
};

// A shared block's name in a fixed array: the gauge module links no string runtime. A longer name
// is cut at Capacity characters; a null one is empty.
struct BlockName {
    static constexpr size_t Capacity = 255;
    char Text[Capacity + 1] = {};
};

constexpr BlockName MakeBlockName(const char* name) {
    BlockName block;
    for (size_t k = 0; name != nullptr && k < BlockName::Capacity && name[k] != '\0'; ++k)
        block.Text[k] = name[k];
    return block;
}

struct ModuleLifecycle {
    const UnitModuleSteps* Steps = nullptr;
    int LiveInstances = 0;   // installed and not yet killed
    bool SoundSetUp = false; // the click was set up by the first initialize
    void* InsView = nullptr; // the mapped blocks, or null
    void* TransferView = nullptr;
    BlockName InsBlockName = MakeBlockName(InsStateBlockName);
    BlockName TransferBlockName = MakeBlockName(InsTransferBlockName);
};
extern ModuleLifecycle Lifecycle;

// The click every control plays; 0 while no sound is set up.
extern int32_t ClickSoundHandle;

// Puts every record above back to its load value: shared pointers at the private records,
// zero-filled, no module steps, no instance, the default block names. Call it with no instance
// live (a mapped view would be forgotten, not unmapped). Tests, which run many "loads" in one
// process, call it before each one.
void ResetModuleRecords();
