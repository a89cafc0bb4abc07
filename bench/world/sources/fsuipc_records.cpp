// Request blocks laid out and their replies walked byte by byte, and the aircraft's offsets
// turned into degrees and knots.
#include "fsuipc_records.h"

#include "byte_order.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double TwoTo32 = 4294967296.0;
constexpr double TwoTo64 = TwoTo32 * TwoTo32;
constexpr double LatitudeUnitsPerDegree = 10001750.0 * TwoTo32 / 90.0;
constexpr double KnotsPerMetrePerSecond = 3600.0 / 1852.0;
constexpr double MaxSpeedKnots = 2000.0;

constexpr std::array<IpcRead, 10> Reads = {{
    {OffsetLatitude, 8},
    {OffsetLongitude, 8},
    {OffsetHeading, 4},
    {OffsetGroundSpeed, 4},
    {OffsetTrueAirspeed, 4},
    {OffsetMagneticVariation, 2},
    {OffsetWindSpeed, 2},
    {OffsetWindDirection, 2},
    {OffsetOnGround, 2},
    {OffsetPaused, 2},
}};

std::size_t DataBytes() {
    std::size_t total = 0;
    for (const IpcRead& read : Reads)
        total += read.Size;
    return total;
}

int64_t Signed64(const uint8_t* bytes) {
    return static_cast<int64_t>(ReadLittle64(bytes));
}

int16_t Signed16(const uint8_t* bytes) {
    return static_cast<int16_t>(ReadLittle16(bytes));
}

void Store16(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void Store64(uint8_t* at, uint64_t value) {
    StoreLittle32(at, static_cast<uint32_t>(value));
    StoreLittle32(at + 4, static_cast<uint32_t>(value >> 32));
}

uint32_t TurnFraction32(double degrees) {
    return static_cast<uint32_t>(std::fmod(NormalizeCourse(degrees) / 360.0 * TwoTo32, TwoTo32));
}

uint16_t TurnFraction16(double degrees) {
    return static_cast<uint16_t>(
        static_cast<uint32_t>(std::lround(NormalizeCourse(degrees) / 360.0 * 65536.0)) & 0xFFFF);
}

} // namespace

std::size_t BuildIpcRequest(std::span<const IpcRead> reads, std::span<const IpcWrite> writes,
                            std::span<uint8_t> block) {
    std::size_t need = 4;
    for (const IpcRead& read : reads)
        need += IpcReadHeaderBytes + read.Size;
    for (const IpcWrite& write : writes)
        need += IpcWriteHeaderBytes + write.Bytes.size();
    if (need > block.size())
        return 0;
    uint8_t* at = block.data();
    for (const IpcRead& read : reads) {
        StoreLittle32(at, IpcReadId);
        StoreLittle32(at + 4, read.Offset);
        StoreLittle32(at + 8, read.Size);
        StoreLittle32(at + 12, 0);
        std::memset(at + IpcReadHeaderBytes, 0, read.Size);
        at += IpcReadHeaderBytes + read.Size;
    }
    for (const IpcWrite& write : writes) {
        StoreLittle32(at, IpcWriteId);
        StoreLittle32(at + 4, write.Offset);
        StoreLittle32(at + 8, static_cast<uint32_t>(write.Bytes.size()));
        if (!write.Bytes.empty())
            std::memcpy(at + IpcWriteHeaderBytes, write.Bytes.data(), write.Bytes.size());
        at += IpcWriteHeaderBytes + write.Bytes.size();
    }
    StoreLittle32(at, 0);
    return need;
}

ReplyFault ReadIpcReply(std::span<const uint8_t> block, std::span<const IpcRead> reads,
                        std::vector<uint8_t>& data) {
    data.clear();
    std::size_t at = 0;
    for (const IpcRead& read : reads) {
        if (block.size() - at < IpcReadHeaderBytes) {
            data.clear();
            return ReplyFault::Short;
        }
        const uint8_t* header = block.data() + at;
        if (ReadLittle32(header) != IpcReadId) {
            data.clear();
            return ReplyFault::BadId;
        }
        if (ReadLittle32(header + 4) != read.Offset || ReadLittle32(header + 8) != read.Size) {
            data.clear();
            return ReplyFault::Mismatch;
        }
        at += IpcReadHeaderBytes;
        if (block.size() - at < read.Size) {
            data.clear();
            return ReplyFault::Short;
        }
        data.insert(data.end(), block.begin() + static_cast<std::ptrdiff_t>(at),
                    block.begin() + static_cast<std::ptrdiff_t>(at + read.Size));
        at += read.Size;
    }
    return ReplyFault::None;
}

bool ServeIpcRequest(std::span<uint8_t> block, std::span<uint8_t> offsets) {
    std::size_t at = 0;
    while (true) {
        if (block.size() - at < 4)
            return false;
        const uint32_t id = ReadLittle32(block.data() + at);
        if (id == 0)
            return true;
        const std::size_t header = id == IpcReadId    ? IpcReadHeaderBytes
                                   : id == IpcWriteId ? IpcWriteHeaderBytes
                                                      : 0;
        if (header == 0 || block.size() - at < header)
            return false;
        const uint32_t offset = ReadLittle32(block.data() + at + 4);
        const uint32_t size = ReadLittle32(block.data() + at + 8);
        if (block.size() - at - header < size || offset > offsets.size() ||
            offsets.size() - offset < size)
            return false;
        uint8_t* data = block.data() + at + header;
        if (id == IpcReadId)
            std::memcpy(data, offsets.data() + offset, size);
        else
            std::memcpy(offsets.data() + offset, data, size);
        at += header + size;
    }
}

std::span<const IpcRead> AircraftReads() {
    return Reads;
}

bool AircraftFromReply(std::span<const uint8_t> data, FsuipcAircraft& aircraft) {
    if (data.size() != DataBytes())
        return false;
    const uint8_t* at = data.data();
    const double lat = static_cast<double>(Signed64(at)) / LatitudeUnitsPerDegree;
    const double lon = static_cast<double>(Signed64(at + 8)) * 360.0 / TwoTo64;
    const double heading = ReadLittle32(at + 16) * 360.0 / TwoTo32;
    const double groundSpeed = ReadLittle32(at + 20) / 65536.0 * KnotsPerMetrePerSecond;
    const double trueAirspeed = ReadLittle32(at + 24) / 128.0;
    const double variation = Signed16(at + 28) * 360.0 / 65536.0;
    const double windSpeed = ReadLittle16(at + 30);
    const double windFrom = ReadLittle16(at + 32) * 360.0 / 65536.0;
    if (!(std::fabs(lat) <= 90.0) || groundSpeed > MaxSpeedKnots || trueAirspeed > MaxSpeedKnots ||
        windSpeed > 500.0)
        return false;
    FsuipcAircraft read;
    AircraftState& s = read.State;
    s.Position = {lat, lon};
    s.TrueHeading = NormalizeCourse(heading);
    s.GroundSpeed = groundSpeed;
    s.TrueAirspeed = trueAirspeed;
    s.MagneticVariation = variation;
    s.Wind = {NormalizeCourse(windFrom), windSpeed};
    s.OnGround = ReadLittle16(at + 34) != 0;
    read.Paused = ReadLittle16(at + 36) != 0;
    // The interface has no ground track for these simulators: the wind triangle gives it from
    // the heading, airspeed and wind it reports.
    Aircraft triangle;
    triangle.Heading = s.TrueHeading;
    triangle.TrueAirspeed = trueAirspeed;
    triangle.Wind = s.Wind;
    SolveWindTriangle(triangle);
    s.GroundTrack = groundSpeed > 1.0 ? triangle.GroundTrack : s.TrueHeading;
    aircraft = read;
    return true;
}

std::array<IpcWrite, 2> CouplingWrites(double magneticHeading) {
    std::vector<uint8_t> heading(2);
    Store16(heading.data(), TurnFraction16(magneticHeading));
    std::vector<uint8_t> hold(4);
    StoreLittle32(hold.data(), 1);
    return {{{OffsetAutopilotHeading, heading}, {OffsetHeadingHold, hold}}};
}

void StoreAircraftOffsets(const FsuipcAircraft& aircraft, std::span<uint8_t> offsets) {
    if (offsets.size() < IpcOffsetBytes)
        return;
    const AircraftState& s = aircraft.State;
    uint8_t* base = offsets.data();
    Store64(base + OffsetLatitude,
            static_cast<uint64_t>(std::llround(s.Position.Lat * LatitudeUnitsPerDegree)));
    // Longitude fills the whole 64 bits: scale in two steps so that no double overflows int64.
    const double lonUnits = s.Position.Lon / 360.0 * TwoTo32;
    const auto high = static_cast<int64_t>(std::floor(lonUnits));
    const auto low = static_cast<uint64_t>((lonUnits - static_cast<double>(high)) * TwoTo32);
    Store64(base + OffsetLongitude, static_cast<uint64_t>(high) << 32 | low);
    StoreLittle32(base + OffsetHeading, TurnFraction32(s.TrueHeading));
    StoreLittle32(base + OffsetGroundSpeed, static_cast<uint32_t>(std::lround(
                                                s.GroundSpeed / KnotsPerMetrePerSecond * 65536.0)));
    StoreLittle32(base + OffsetTrueAirspeed,
                  static_cast<uint32_t>(std::lround(s.TrueAirspeed * 128.0)));
    Store16(base + OffsetMagneticVariation, static_cast<uint16_t>(static_cast<int16_t>(std::lround(
                                                s.MagneticVariation * 65536.0 / 360.0))));
    Store16(base + OffsetWindSpeed, static_cast<uint32_t>(std::lround(s.Wind.Speed)));
    Store16(base + OffsetWindDirection, TurnFraction16(s.Wind.FromDirection));
    Store16(base + OffsetOnGround, s.OnGround ? 1 : 0);
    Store16(base + OffsetPaused, aircraft.Paused ? 1 : 0);
}

double AutopilotHeadingOf(std::span<const uint8_t> offsets) {
    if (offsets.size() < IpcOffsetBytes)
        return 0;
    return ReadLittle16(offsets.data() + OffsetAutopilotHeading) * 360.0 / 65536.0;
}

bool HeadingHoldOf(std::span<const uint8_t> offsets) {
    return offsets.size() >= IpcOffsetBytes &&
           ReadLittle32(offsets.data() + OffsetHeadingHold) != 0;
}
