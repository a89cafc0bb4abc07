// ELF and PE header checks, reading every field byte by byte as little-endian.
#include "module_image.h"

#include "byte_order.h"
#include "input_file.h"

namespace bench {

namespace {

// A bounds-checked little-endian view of the file: a read past the end gives `Inside` false.
class LittleEndianBytes {
  public:
    explicit LittleEndianBytes(const std::vector<uint8_t>& bytes) : Bytes(bytes) {}

    uint64_t Read(uint64_t offset, int width) {
        if (!Holds(offset, static_cast<uint64_t>(width))) {
            Inside = false;
            return 0;
        }
        const uint8_t* at = Bytes.data() + static_cast<size_t>(offset);
        return width == 2 ? ReadLittle16(at) : width == 4 ? ReadLittle32(at) : ReadLittle64(at);
    }
    uint64_t U16(uint64_t offset) { return Read(offset, 2); }
    uint64_t U32(uint64_t offset) { return Read(offset, 4); }
    uint64_t U64(uint64_t offset) { return Read(offset, 8); }

    // Whether [offset, offset + length) lies inside the file, without overflow.
    bool Holds(uint64_t offset, uint64_t length) const {
        const uint64_t size = Bytes.size();
        return offset <= size && length <= size - offset;
    }
    // Whether `count` records of `each` bytes from `offset` lie inside the file.
    bool HoldsTable(uint64_t offset, uint64_t count, uint64_t each) const {
        return count <= UINT32_MAX && each <= UINT32_MAX && Holds(offset, count * each);
    }

    bool Inside = true;

  private:
    const std::vector<uint8_t>& Bytes;
};

bool Fail(std::string& reason, const char* text) {
    reason = text;
    return false;
}

// The header fields an ELF file needs, at their places for 32-bit and 64-bit files.
struct ElfLayout {
    uint64_t HeaderSize, PhOff, ShOff, PhEntSize, PhNum, ShEntSize, ShNum;
    uint64_t ProgramHeaderSize, SectionHeaderSize, SegmentOffset, SegmentFileSize;
    int Word;
};

constexpr ElfLayout Elf32{52, 28, 32, 42, 44, 46, 48, 32, 40, 4, 16, 4};
constexpr ElfLayout Elf64{64, 32, 40, 54, 56, 58, 60, 56, 64, 8, 32, 8};

bool CheckElfSegments(LittleEndianBytes& file, const ElfLayout& layout, std::string& reason) {
    const uint64_t tableOffset = file.Read(layout.PhOff, layout.Word);
    const uint64_t entrySize = file.U16(layout.PhEntSize);
    const uint64_t count = file.U16(layout.PhNum);
    if (entrySize != layout.ProgramHeaderSize || count == 0 || count == 0xFFFF)
        return Fail(reason, "its ELF program header sizes are not sane");
    if (!file.HoldsTable(tableOffset, count, entrySize))
        return Fail(reason, "its ELF program headers lie beyond the end of the file");
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t entry = tableOffset + i * entrySize;
        const uint64_t offset = file.Read(entry + layout.SegmentOffset, layout.Word);
        const uint64_t size = file.Read(entry + layout.SegmentFileSize, layout.Word);
        if (size != 0 && !file.Holds(offset, size))
            return Fail(reason, "it is cut short: an ELF segment lies beyond the end of the file");
    }
    return true;
}

bool CheckElfSections(LittleEndianBytes& file, const ElfLayout& layout, std::string& reason) {
    const uint64_t tableOffset = file.Read(layout.ShOff, layout.Word);
    if (tableOffset == 0)
        return true; // no section table: the loader needs none
    const uint64_t entrySize = file.U16(layout.ShEntSize);
    const uint64_t count = file.U16(layout.ShNum);
    if (entrySize != layout.SectionHeaderSize)
        return Fail(reason, "its ELF section header size is not sane");
    if (!file.HoldsTable(tableOffset, count, entrySize))
        return Fail(reason, "it is cut short: its ELF section headers lie beyond the end");
    return true;
}

} // namespace

bool CheckElfImage(const std::vector<uint8_t>& bytes, std::string& reason) {
    LittleEndianBytes file(bytes);
    if (!file.Holds(0, 16) || bytes[0] != 0x7F || bytes[1] != 'E' || bytes[2] != 'L' ||
        bytes[3] != 'F')
        return Fail(reason, "it is no ELF file");
    if (bytes[5] != 1)
        return Fail(reason, "it is no little-endian ELF file");
    if (bytes[4] != 1 && bytes[4] != 2)
        return Fail(reason, "its ELF class is neither 32-bit nor 64-bit");
    const ElfLayout& layout = bytes[4] == 1 ? Elf32 : Elf64;
    if (!file.Holds(0, layout.HeaderSize))
        return Fail(reason, "it is cut short inside its ELF header");
    if (!CheckElfSegments(file, layout, reason) || !CheckElfSections(file, layout, reason))
        return false;
    return file.Inside || Fail(reason, "it is cut short inside its ELF headers");
}

bool CheckPeImage(const std::vector<uint8_t>& bytes, std::string& reason) {
    constexpr uint64_t MaxSections = 96; // the most the Windows loader accepts
    constexpr uint64_t SectionHeaderSize = 40;
    LittleEndianBytes file(bytes);
    if (!file.Holds(0, 64) || bytes[0] != 'M' || bytes[1] != 'Z')
        return Fail(reason, "it is no PE file");
    const uint64_t pe = file.U32(0x3C);
    if (!file.Holds(pe, 24) || file.U32(pe) != 0x00004550)
        return Fail(reason, "it is no PE file (no PE header inside the file)");
    const uint64_t sections = file.U16(pe + 6);
    const uint64_t optionalSize = file.U16(pe + 20);
    const uint64_t optional = pe + 24;
    if (sections == 0 || sections > MaxSections || optionalSize < 64 ||
        !file.Holds(optional, optionalSize))
        return Fail(reason, "its PE header sizes are not sane");
    const uint64_t headersSize = file.U32(optional + 60);
    if (!file.Holds(0, headersSize))
        return Fail(reason, "it is cut short inside its PE headers");
    const uint64_t table = optional + optionalSize;
    if (!file.HoldsTable(table, sections, SectionHeaderSize))
        return Fail(reason, "it is cut short: its PE section table lies beyond the end");
    for (uint64_t i = 0; i < sections; ++i) {
        const uint64_t entry = table + i * SectionHeaderSize;
        const uint64_t rawSize = file.U32(entry + 16);
        const uint64_t rawOffset = file.U32(entry + 20);
        if (rawSize != 0 && !file.Holds(rawOffset, rawSize))
            return Fail(reason, "it is cut short: a PE section lies beyond the end of the file");
    }
    return file.Inside || Fail(reason, "it is cut short inside its PE headers");
}

bool CheckModuleFile(const std::string& path, ImageCheck check, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadRegularFile(path, MaxModuleFileBytes, bytes, reason)) {
        error = "cannot load module " + path + ": " + reason;
        return false;
    }
    if (!check(bytes, reason)) {
        error = path + " is not a gauge module: " + reason;
        return false;
    }
    return true;
}

} // namespace bench
