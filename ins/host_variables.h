// VELDRA's twelve simulator variables, in table order, and how they are bound and refreshed.
#pragma once

#include "panel.h"
#include "sim_variables.h"

enum HostVariableSlot : int {
    Var47,
    Var48,
    Var4A,
    HeadingSlot, // 0x51
    Var52,
    Var53,
    Var54,
    Var55,
    TrackSlot,         // 0x56
    AlertGateSlot,     // 0x3D
    WindSpeedSlot,     // 0x157
    WindDirectionSlot, // 0x158
    HostVariableCount
};

// Identifiers by slot: each record's load value is its identifier with everything else 0.
inline constexpr int32_t HostVariableIds[HostVariableCount] = {
    sim::Bound47, sim::Bound48, sim::Bound4A, sim::Heading,  sim::Bound52,   sim::Bound53,
    sim::Bound54, sim::Bound55, sim::Track,   sim::Airspeed, sim::WindSpeed, sim::WindDirection};

// Identifiers in the order that initialize binds them.
extern const int32_t HostVariableBindOrder[HostVariableCount];

// The records themselves are module state (module_state.h).

// Binds all twelve through InitializeHostVariable, in HostVariableBindOrder.
void BindHostVariables();

// Refreshes one variable through LookUpHostVariable and returns its current value.
double RefreshHostVariable(HostVariableSlot slot);

// The value the host last stored, without refreshing.
double HostVariableValue(HostVariableSlot slot);
