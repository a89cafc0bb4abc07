// VELDRA's own steps around the skeleton's gauge routines: the shared blocks and the click.
//
// Every instance of the gauge in a process runs on one module-wide state (module_state.h).
// Instances are counted: the first install maps the shared blocks and the first initialize sets
// up the click; only the last kill releases them, so killing one instance never pulls memory or
// sound from under another. The process holds the blocks until it exits (see shared_block.h),
// so a later install in the same process finds InsState as it was left.
#include "veldra_lifecycle.h"

#include "active_window.h"
#include "host_variables.h"
#include "module_state.h"
#include "shared_block.h"
#include "sound_player.h"

#include <cstddef>

namespace {

// A shared block's name in a fixed array: the gauge module links no string runtime. A longer name
// is cut at Capacity characters.
struct BlockName {
    static constexpr size_t Capacity = 255;
    char Text[Capacity + 1] = {};
};

// Compares no address with null, so that every compiler folds the default names into constants
// (GCC's sanitizers do not fold such a comparison); callers turn a null name into "".
constexpr BlockName MakeBlockName(const char* name) {
    BlockName block;
    for (size_t k = 0; k < BlockName::Capacity && name[k] != '\0'; ++k)
        block.Text[k] = name[k];
    return block;
}

// The module's lifecycle: what its instances have set up between them.
struct ModuleLifecycle {
    int LiveInstances = 0;   // installed and not yet killed
    bool SoundSetUp = false; // the click was set up by the first initialize
    void* InsView = nullptr; // the mapped blocks, or null
    void* TransferView = nullptr;
    BlockName InsBlockName = MakeBlockName(InsStateBlockName);
    BlockName TransferBlockName = MakeBlockName(InsTransferBlockName);
};
constinit ModuleLifecycle Lifecycle;

void* OpenAndMap(const BlockName& name, uint32_t size) {
    return MapSharedBlock(CreateSharedBlock(size, name.Text));
}

// Where a block cannot be opened, sized or mapped, the gauge keeps working on the private
// records.
void MapSharedRecords() {
    Lifecycle.InsView = OpenAndMap(Lifecycle.InsBlockName, sizeof(InsState));
    Lifecycle.TransferView = OpenAndMap(Lifecycle.TransferBlockName, sizeof(InsTransfer));
    SharedIns =
        Lifecycle.InsView != nullptr ? static_cast<InsState*>(Lifecycle.InsView) : &PrivateIns;
    SharedTransfer = Lifecycle.TransferView != nullptr
                         ? static_cast<InsTransfer*>(Lifecycle.TransferView)
                         : &PrivateTransfer;
}

void UnmapSharedRecords() {
    UnmapSharedBlock(Lifecycle.InsView);
    UnmapSharedBlock(Lifecycle.TransferView);
    Lifecycle.InsView = Lifecycle.TransferView = nullptr;
    // Nothing runs between the last kill and the next install, but no pointer may dangle.
    SharedIns = &PrivateIns;
    SharedTransfer = &PrivateTransfer;
}

} // namespace

// The first install maps the blocks that every instance then shares.
void MapBlocksForTheFirstInstance() {
    if (Lifecycle.LiveInstances++ == 0)
        MapSharedRecords();
}

void SetUpClickAndBindVariables() {
    if (!Lifecycle.SoundSetUp) {
        Lifecycle.SoundSetUp = true;
        ClickSoundHandle = CreateSound(ActiveWindow(), ClickSoundPath);
    }
    BindHostVariables();
}

// Only the last kill releases the click and the blocks.
void ReleaseWithTheLastInstance() {
    if (Lifecycle.LiveInstances > 0 && --Lifecycle.LiveInstances == 0) {
        ReleaseSound(ClickSoundHandle);
        ClickSoundHandle = 0;
        Lifecycle.SoundSetUp = false;
        UnmapSharedRecords();
    }
}

int LiveInstanceCount() {
    return Lifecycle.LiveInstances;
}

bool SharedRecordsMapped() {
    return Lifecycle.InsView != nullptr && Lifecycle.TransferView != nullptr;
}

void UseSharedBlockNames(const char* insStateName, const char* insTransferName) {
    Lifecycle.InsBlockName = MakeBlockName(insStateName != nullptr ? insStateName : "");
    Lifecycle.TransferBlockName = MakeBlockName(insTransferName != nullptr ? insTransferName : "");
}

void ResetVeldraModule() {
    ResetModuleRecords();
    Lifecycle = ModuleLifecycle{};
}
