// VELDRA's gauge routines: the skeleton's routines over the unit's tables, with the module's
// steps (veldra_lifecycle.h) run around them.
#pragma once

#include "gauge_skeleton.h"
#include "panel.h"

// The first install maps the shared blocks, the first initialize sets up the click and every
// one binds the host variables, and the last kill releases both.
extern const GaugeParts VeldraParts;
using VeldraRoutines = GaugeRoutines<VeldraParts>;

inline constexpr GaugeQueryRoutine VeldraQuery = VeldraRoutines::Query;
inline constexpr GaugeInstallRoutine VeldraInstall = VeldraRoutines::Install;
inline constexpr GaugeRoutine VeldraInitialize = VeldraRoutines::Initialize;
inline constexpr GaugeRoutine VeldraUpdate = VeldraRoutines::Update;
inline constexpr GaugeGenerateRoutine VeldraGenerate = VeldraRoutines::Generate;
inline constexpr GaugeRoutine VeldraDraw = VeldraRoutines::Draw;
inline constexpr GaugeRoutine VeldraKill = VeldraRoutines::Kill;
