// The INS records: the shared InsState and InsTransfer, and the kinds of the module-wide
// CduDisplay, CduEntry and CycleMemory (their one instance each is in module_state.h).
#pragma once

// The records alone: the block helpers of the C header would bring in the platform's headers.
#define VELDRA_INS_RECORDS_ONLY
#include "veldra_ins_records.h"
#undef VELDRA_INS_RECORDS_ONLY

#include <atomic>
#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Shared memory: the records laid out once, in the C header that navigation sources include
// (every offset is asserted there, for 32- and 64-bit builds alike). Any party may write any
// field at any time.
// ---------------------------------------------------------------------------------------------

inline constexpr int WaypointCount = VELDRA_WAYPOINT_COUNT; // 0 present position, 1-9 the plan

using InsState = VeldraInsState;       // block "TORV_VELDRA"
using InsTransfer = VeldraInsTransfer; // block "insxferx"

inline constexpr char InsStateBlockName[] = VELDRA_INS_STATE_BLOCK;
inline constexpr char InsTransferBlockName[] = VELDRA_INS_TRANSFER_BLOCK;

// ---------------------------------------------------------------------------------------------
// Module-wide records
// ---------------------------------------------------------------------------------------------

inline constexpr int DisplayTextSize = 12; // any formatted 32-bit number and its terminating zero

struct CduDisplay {
    char LeftText[DisplayTextSize];
    char RightText[DisplayTextSize];
    int32_t LeftBlankZeros;
    int32_t RightBlankZeros;
    int32_t LeftUpperDot2;
    int32_t LeftUpperDot5;
    int32_t RightUpperDot3;
    int32_t RightUpperDot6;
    int32_t LeftLowerDot3;
    int32_t LeftLowerDot4;
    int32_t RightLowerDot4;
    int32_t RightLowerDot5;
    int32_t NorthSouthIcon;  // 0 S lit, 1 N lit, 2 neither
    int32_t EastWestIcon;    // 0 W lit, 1 E lit, 2 neither
    int32_t RightSideLetter; // 0 blank, 1 L, 2 R
    int32_t AlertActive;
};

struct CduEntry {
    double EntryLat; // DD.MMm: degrees, then minutes / 100
    double EntryLon; // DDD.MMm
    double EntryNorth;
    double EntryEast;
    int32_t EntryLonActive; // 0: digits go to EntryLat, 1: to EntryLon
    int32_t EntryDigitPos;  // 1-based position of the next keyed digit
    int32_t EntryFrom;
    int32_t EntryTo;
};

struct CycleMemory {
    double PrevDistance;
    double DistanceStep;
    int32_t GroundSpeed; // distance units per hour, 0 or more once stored
    double TimeToGo;     // minutes
};

inline constexpr CduDisplay CduDisplayAtLoad = {"000000", "0000000", 0, 0, 0, 0, 0, 0,
                                                0,        0,         0, 0, 0, 0, 0, 0};

// ---------------------------------------------------------------------------------------------
// Reading the navigation source's fields
//
// The navigation source writes these fields from another process at any moment, so each one is
// read as a single 4- or 8-byte load and never written by the gauge.
// ---------------------------------------------------------------------------------------------

template <typename T> T ReadShared(const T& field) {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    return std::atomic_ref<T>(const_cast<T&>(field)).load(std::memory_order_relaxed);
}

template <typename T> void WriteShared(T& field, T value) {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

// WptIndex is shared memory that any process may write. Every use of it as an array index goes
// through here: a value outside 0-9 indexes waypoint 0.
inline int WaypointSlot(int32_t wptIndex) {
    return wptIndex >= 0 && wptIndex < WaypointCount ? wptIndex : 0;
}
