// VELDRA's steps around the unit's gauge routines: shared-memory set-up and the click sound,
// shared by every instance. The gauge's parts name them (veldra_gauge.cpp): they are wired in
// as constant data, so the module works whether or not the host runs its init.
#pragma once

#include <cstdint>

inline constexpr char ClickSoundPath[] = ".\\Sound\\TORV_Click1.wav";

// The first install maps the shared blocks.
void MapBlocksForTheFirstInstance();
// The first initialize sets up the click; every one binds the host variables.
void SetUpClickAndBindVariables();
// The last kill releases the click and the blocks.
void ReleaseWithTheLastInstance();

// Instances installed and not yet killed.
int LiveInstanceCount();

// True while InsState and InsTransfer are views of the named blocks (not private fallbacks).
bool SharedRecordsMapped();

// Tests in one process give the blocks names of their own, so that they start from fresh
// zero-filled objects. The names stay in force until changed or reset; call before the first
// install.
void UseSharedBlockNames(const char* insStateName, const char* insTransferName);

// Puts the module back as a fresh load leaves it: every module-wide record (ResetModuleRecords),
// no instance, no click, the default block names. Call it with no instance live (a mapped view
// would be forgotten, not unmapped). Tests, which run many "loads" in one process, call it
// before each one.
void ResetVeldraModule();
