// VELDRA's steps around the unit's gauge routines: shared-memory set-up and the click sound,
// shared by every instance.
#pragma once

#include "veldra_gauge.h"

#include <cstdint>

inline constexpr char ClickSoundPath[] = ".\\Sound\\TORV_Click1.wav";

// Connects the module's steps and click to the unit (module_state.h). The module's init runs
// it, which the host calls when it loads the module; a test that drives the gauge in-process
// runs it after ResetModuleRecords, as a fresh load would.
void ConnectVeldraModule();

// Instances installed and not yet killed.
int LiveInstanceCount();

// True while InsState and InsTransfer are views of the named blocks (not private fallbacks).
bool SharedRecordsMapped();

// Tests in one process give the blocks names of their own, so that they start from fresh
// zero-filled objects. The names stay in force until changed or reset; call before the first
// install.
void UseSharedBlockNames(const char* insStateName, const char* insTransferName);
