// VELDRA's gauge routines, shared-memory set-up and click sound, shared by every instance.
#pragma once

#include "gauge_skeleton.h"
#include "panel.h"

#include <cstdint>

// The skeleton's routines over VELDRA's root and mouse areas, with the steps of its own: the
// first install maps the shared blocks, the first initialize sets up the click and every one
// binds the host variables, and the last kill releases both.
extern const GaugeParts VeldraParts;
using VeldraRoutines = GaugeRoutines<VeldraParts>;

inline constexpr GaugeQueryRoutine VeldraQuery = VeldraRoutines::Query;
inline constexpr GaugeInstallRoutine VeldraInstall = VeldraRoutines::Install;
inline constexpr GaugeRoutine VeldraInitialize = VeldraRoutines::Initialize;
inline constexpr GaugeRoutine VeldraUpdate = VeldraRoutines::Update;
inline constexpr GaugeGenerateRoutine VeldraGenerate = VeldraRoutines::Generate;
inline constexpr GaugeRoutine VeldraDraw = VeldraRoutines::Draw;
inline constexpr GaugeRoutine VeldraKill = VeldraRoutines::Kill;

inline constexpr char ClickSoundPath[] = ".\\Sound\\TORV_Click1.wav";

// The click every control plays; 0 while no sound is set up.
extern int32_t ClickSoundHandle;

// Instances installed and not yet killed.
int LiveInstanceCount();

// True while InsState and InsTransfer are views of the named blocks (not private fallbacks).
bool SharedRecordsMapped();

// Tests in one process give the blocks names of their own, so that they start from fresh
// zero-filled objects. The names stay in force until changed; call before the first install.
void UseSharedBlockNames(const char* insStateName, const char* insTransferName);
