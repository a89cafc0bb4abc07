// The inter-process request block of FSUIPC (and FS6IPC before it, and WideClient): read and
// write records laid end to end in a file mapping of the client's, ended by a zero word, and
// the aircraft's offsets with their units. Pure logic: the block is bytes, written by another
// process, and nothing in it is trusted.
//
//   read record:  id 1, offset, size (32-bit words), a word for the client's own use, then
//                 `size` bytes that the server fills in
//   write record: id 2, offset, size, then `size` bytes that the server stores
#pragma once

#include "aircraft_source.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr uint32_t IpcReadId = 1;
inline constexpr uint32_t IpcWriteId = 2;
inline constexpr std::size_t IpcReadHeaderBytes = 16;
inline constexpr std::size_t IpcWriteHeaderBytes = 12;
// The value the server's window procedure returns for a request it has served.
inline constexpr intptr_t IpcMessageSuccess = 1;
inline constexpr const char* IpcMessageName = "FsasmLib:IPC";
inline constexpr const char* IpcServerWindowClass = "UIPCMAIN";     // FSUIPC in the simulator
inline constexpr const char* IpcWideClientWindowClass = "FS98MAIN"; // WideClient, as FS98
// Our request block: far more than the records below need, far less than the servers allow.
inline constexpr std::size_t IpcBlockBytes = 1024;

struct IpcRead {
    uint32_t Offset;
    uint32_t Size;
};

struct IpcWrite {
    uint32_t Offset;
    std::vector<uint8_t> Bytes;
};

// Lays the records out from the block's start, ended by a zero word. The bytes used, or 0 when
// they do not fit.
std::size_t BuildIpcRequest(std::span<const IpcRead> reads, std::span<const IpcWrite> writes,
                            std::span<uint8_t> block);

enum class ReplyFault {
    None,
    Short,    // the block ends before a record asked for
    BadId,    // a record's id is not the one we wrote
    Mismatch, // a record's offset or size is not the one we asked for
};

// Walks the reply as the request laid it out; every header must be the one we wrote. The read
// records' data, one after another in the order asked, into `data`; on a fault `data` is
// cleared.
ReplyFault ReadIpcReply(std::span<const uint8_t> block, std::span<const IpcRead> reads,
                        std::vector<uint8_t>& data);

// The aircraft's offsets (confirmed in the interface's public offset lists).
enum AircraftOffset : uint32_t {
    OffsetMagneticVariation = 0x02A0, // 2, signed, 360/65536 degrees, west negative
    OffsetGroundSpeed = 0x02B4,       // 4, metres a second x 65536
    OffsetTrueAirspeed = 0x02B8,      // 4, knots x 128
    OffsetPaused = 0x0264,            // 2, 1 paused
    OffsetOnGround = 0x0366,          // 2, 1 on the ground
    OffsetLatitude = 0x0560,          // 8, signed, x 90 / (10001750 x 65536 x 65536) degrees
    OffsetLongitude = 0x0568,         // 8, signed, x 360 / 2^64 degrees
    OffsetHeading = 0x0580,           // 4, true, x 360 / 2^32 degrees
    OffsetHeadingHold = 0x07C8,       // 4, autopilot heading hold, 1 on
    OffsetAutopilotHeading = 0x07CC,  // 2, the heading bug, magnetic, x 360 / 65536 degrees
    OffsetWindSpeed = 0x0E90,         // 2, the wind at the aircraft, knots
    OffsetWindDirection = 0x0E92,     // 2, the wind at the aircraft, from, x 360 / 65536 degrees
};

// The reads that make an aircraft state, in the order AircraftFromReply expects their data.
std::span<const IpcRead> AircraftReads();

struct FsuipcAircraft {
    AircraftState State;
    bool Paused = false;
};

// The state from the reads' data: false (and `aircraft` untouched) for data of the wrong size
// or values no aircraft has (a latitude beyond 90, a speed beyond 2000 kt).
bool AircraftFromReply(std::span<const uint8_t> data, FsuipcAircraft& aircraft);

// The writes that set the autopilot's heading bug (magnetic) and engage heading hold.
std::array<IpcWrite, 2> CouplingWrites(double magneticHeading);

// The simulator's side, for our test server. The offsets are 64 KiB, as the interface's are.
inline constexpr std::size_t IpcOffsetBytes = 0x10000;

// Serves the request in `block`: reads filled from `offsets`, writes stored into it, in order,
// up to the zero word. False for a block it cannot walk (an unknown id, a record past the
// block's end or beyond the offsets); what was served before stays served.
bool ServeIpcRequest(std::span<uint8_t> block, std::span<uint8_t> offsets);

// An aircraft into the offsets' bytes, and the heading bug back out of them.
void StoreAircraftOffsets(const FsuipcAircraft& aircraft, std::span<uint8_t> offsets);
double AutopilotHeadingOf(std::span<const uint8_t> offsets);
bool HeadingHoldOf(std::span<const uint8_t> offsets);
