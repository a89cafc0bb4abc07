// VELDRA's own steps around the skeleton's gauge routines: the shared blocks and the click.
//
// Every instance of the gauge in a process runs on one module-wide state. Instances are
// counted: the first install maps the shared blocks and the first initialize sets up the click;
// only the last kill releases them, so killing one instance never pulls memory or sound from
// under another. The process holds the blocks until it exits (see shared_block.h), so a later
// install in the same process finds InsState as it was left.
#include "veldra_lifecycle.h"

#include "active_window.h"
#include "click.h"
#include "host_variables.h"
#include "ins_state.h"
#include "panel_tables.h"
#include "shared_block.h"
#include "sound_player.h"

#include <string>

int32_t ClickSoundHandle = 0;

namespace {

int LiveInstances = 0;
bool SoundSetUp = false;
void* InsView = nullptr;
void* TransferView = nullptr;
std::string InsBlockName = InsStateBlockName;
std::string TransferBlockName = InsTransferBlockName;

// Where a block cannot be opened, sized or mapped, the gauge keeps working on its own records.
InsState FallbackIns{};
InsTransfer FallbackTransfer{};

void* OpenAndMap(const std::string& name, uint32_t size) {
    return MapSharedBlock(CreateSharedBlock(size, name.c_str()));
}

void MapSharedRecords() {
    InsView = OpenAndMap(InsBlockName, sizeof(InsState));
    TransferView = OpenAndMap(TransferBlockName, sizeof(InsTransfer));
    SharedIns = InsView != nullptr ? static_cast<InsState*>(InsView) : &FallbackIns;
    SharedTransfer =
        TransferView != nullptr ? static_cast<InsTransfer*>(TransferView) : &FallbackTransfer;
}

void UnmapSharedRecords() {
    UnmapSharedBlock(InsView);
    UnmapSharedBlock(TransferView);
    InsView = TransferView = nullptr;
    // Nothing runs between the last kill and the next install, but no pointer may dangle.
    SharedIns = &FallbackIns;
    SharedTransfer = &FallbackTransfer;
}

// The first install maps the blocks that every instance then shares.
void MapBlocksForTheFirstInstance() {
    if (LiveInstances++ == 0)
        MapSharedRecords();
}

void SetUpClickAndBindVariables() {
    if (!SoundSetUp) {
        SoundSetUp = true;
        ClickSoundHandle = CreateSound(ActiveWindow(), ClickSoundPath);
    }
    BindHostVariables();
}

// Only the last kill releases the click and the blocks.
void ReleaseWithTheLastInstance() {
    if (LiveInstances > 0 && --LiveInstances == 0) {
        ReleaseSound(ClickSoundHandle);
        ClickSoundHandle = 0;
        SoundSetUp = false;
        UnmapSharedRecords();
    }
}

} // namespace

constinit const GaugeParts VeldraParts = {
    .Header = &VeldraGaugeHeader,
    .Root = &VeldraBackground,
    .MouseAreas = VeldraMouseAreas,
    .BeforeInstall = MapBlocksForTheFirstInstance,
    .AfterInitialize = SetUpClickAndBindVariables,
    .BeforeKill = ReleaseWithTheLastInstance,
};

void PlayClick() {
    StartSound(ClickSoundHandle);
}

int LiveInstanceCount() {
    return LiveInstances;
}

bool SharedRecordsMapped() {
    return InsView != nullptr && TransferView != nullptr;
}

void UseSharedBlockNames(const char* insStateName, const char* insTransferName) {
    InsBlockName = insStateName;
    TransferBlockName = insTransferName;
}
