// Fuzz target of the module checks before loading: any bytes given as a module file are refused
// with a one-line reason or pass the ELF or PE check, and a file that passes holds the tables
// the loader reads. The check runs in-process only: a file that passes would be loaded by the
// system loader, which runs the module's code.
#include "fuzz_checks.h"
#include "module_image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char* Target = "module_image_fuzz";

void Check(bool condition, const char* what) {
    bench_fuzz::Check(condition, Target, what);
}

uint64_t Little(const std::vector<uint8_t>& file, size_t offset, int width) {
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | file[offset + static_cast<size_t>(i)];
    return value;
}

void CheckReason(bool passed, const std::string& reason) {
    if (passed)
        return;
    Check(!reason.empty(), "a refusal without a reason");
    Check(reason.find('\n') == std::string::npos, "a reason of more than one line");
}

// What the loader reads first of a file that passed: the header and the program header table.
void CheckPassedElf(const std::vector<uint8_t>& file) {
    const bool wide = file.size() > 4 && file[4] == 2;
    const size_t headerSize = wide ? 64 : 52;
    Check(file.size() >= headerSize, "an ELF file shorter than its header passed");
    const uint64_t tableOffset = Little(file, wide ? 32 : 28, wide ? 8 : 4);
    const uint64_t entrySize = Little(file, wide ? 54 : 42, 2);
    const uint64_t count = Little(file, wide ? 56 : 44, 2);
    Check(tableOffset <= file.size() && count * entrySize <= file.size() - tableOffset,
          "an ELF file whose program headers lie beyond its end passed");
}

void CheckPassedPe(const std::vector<uint8_t>& file) {
    Check(file.size() >= 64, "a PE file shorter than its DOS header passed");
    const uint64_t pe = Little(file, 0x3C, 4);
    Check(pe <= file.size() && file.size() - pe >= 24, "a PE file without its header passed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file(data, data + size);
    std::string reason;
    const bool elf = bench::CheckElfImage(file, reason);
    CheckReason(elf, reason);
    if (elf)
        CheckPassedElf(file);
    reason.clear();
    const bool pe = bench::CheckPeImage(file, reason);
    CheckReason(pe, reason);
    if (pe)
        CheckPassedPe(file);
    Check(!(elf && pe), "one file passed as both ELF and PE");
    return 0;
}
