// Little-endian fields read and written a byte at a time, never by casting a struct over bytes.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

inline uint16_t ReadLittle16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

inline uint32_t ReadLittle32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline uint64_t ReadLittle64(const uint8_t* bytes) {
    return static_cast<uint64_t>(ReadLittle32(bytes)) |
           static_cast<uint64_t>(ReadLittle32(bytes + 4)) << 32;
}

inline void StoreLittle32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void AppendLittle16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void AppendLittle32(std::vector<uint8_t>& out, uint32_t value) {
    AppendLittle16(out, value & 0xFFFF);
    AppendLittle16(out, value >> 16);
}

// A four-character code such as "RIFF" or "fmt ".
inline void AppendFourCc(std::vector<uint8_t>& out, const char* code) {
    for (int i = 0; i < 4; ++i) // byte by byte: GCC 12 misreads a 4-byte insert at -O3
        out.push_back(static_cast<uint8_t>(code[i]));
}

// A record's bytes as they stand, for comparing records byte for byte: floating-point fields
// too, where 0.0 and -0.0 differ and a NaN equals itself.
template <class Record> std::vector<uint8_t> BytesOf(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return {bytes, bytes + sizeof record};
}
