// Fuzz target of the WAV reader: every input is read four ways (whole load with the PCM check,
// open/find/read in pieces, and loads with the first, second and third allocation refused) and
// must leave nothing allocated or open, clear its outputs on failure, and ask for no block the
// file cannot justify. Built with libFuzzer it takes libFuzzer's inputs; built as a plain program
// it runs a fixed series of mutations of a few valid files through every RIFF back end.
#include "sound_memory.h"
#include "test_allocator.h"
#include "wave_fixtures.h"
#include "wave_reader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "wave_reader_fuzz: %s\n", what);
        std::abort();
    }
}

// A folder of this process's own, so parallel runs never share the input file.
class InputFolder {
  public:
    InputFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        Folder = (error ? std::filesystem::path(".") : base) /
                 ("veldra-wave-fuzz-" + std::to_string(ProcessNumber()));
        std::filesystem::create_directories(Folder, error);
        Path = (Folder / "input.wav").string();
    }
    ~InputFolder() {
        std::error_code error;
        std::filesystem::remove_all(Folder, error);
    }
    std::string Path;

  private:
    // Distinct per process: the clock at the first input, in nanoseconds.
    static long long ProcessNumber() {
        return static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    std::filesystem::path Folder;
};

const char* InputPath() {
    static InputFolder folder;
    return folder.Path.c_str();
}

void WriteInput(const uint8_t* data, size_t size) {
    FILE* out = std::fopen(InputPath(), "wb");
    Check(out != nullptr, "cannot write the input file");
    Check(size == 0 || std::fwrite(data, 1, size, out) == size, "cannot write the input");
    std::fclose(out);
}

// What a whole load gave, with the data kept for comparing.
struct LoadResult {
    int32_t Code = 0;
    uint16_t FormatTag = 0;
    std::vector<uint8_t> Format; // the block with its extra bytes
    std::vector<uint8_t> Data;
    int32_t Allocations = 0;
};

void ExpectNothingLeftBehind() {
    Check(TestAllocator().LiveBlocks == 0, "a block stayed allocated");
    Check(CurrentRiffIo()->OpenFiles() == 0, "a file stayed open");
}

// Neither block may be larger than the file: the format holds at most the file's bytes after
// its 18 fixed ones, the data at most the file (one byte for an empty chunk).
void ExpectJustifiedAllocations(size_t fileSize) {
    Check(TestAllocator().LargestBlock <= sizeof(WaveFormat) + fileSize + 1,
          "a block larger than the file can justify");
}

LoadResult Load(size_t fileSize, int32_t failAtCall) {
    InstallTestAllocator();
    TestAllocator().FailAtCall = failAtCall;
    LoadResult result;
    uint32_t bytes = 0;
    WaveFormat* format = nullptr;
    uint8_t* samples = nullptr;
    result.Code = LoadWaveFile(InputPath(), &bytes, &format, &samples);
    if (result.Code == 0) {
        Check(format && samples, "success without both blocks");
        Check(bytes <= fileSize, "more data than the file holds");
        result.FormatTag = format->FormatTag;
        const auto* formatBytes = reinterpret_cast<const uint8_t*>(format);
        result.Format.assign(formatBytes, formatBytes + sizeof(WaveFormat) + format->ExtraSize);
        result.Data.assign(samples, samples + bytes);
        SoundFree(format);
        SoundFree(samples);
    } else {
        Check(!format && !samples && bytes == 0, "outputs left set after a failed load");
    }
    result.Allocations = TestAllocator().Calls;
    ExpectJustifiedAllocations(fileSize);
    ExpectNothingLeftBehind();
    UninstallTestAllocator();
    return result;
}

// The PCM check opens the file as the load does: it says PCM exactly when the format read.
void CheckPcmAgrees(const LoadResult& whole, int32_t openCode, uint16_t openTag) {
    InstallTestAllocator();
    const int32_t pcm = IsPcmWaveFile(InputPath());
    ExpectNothingLeftBehind();
    UninstallTestAllocator();
    Check(pcm == 0 || pcm == 1, "IsPcmWaveFile gave neither 0 nor 1");
    Check(pcm == (openCode == 0 && openTag == WaveFormatPcm), "IsPcmWaveFile disagrees with open");
    if (whole.Code == 0) {
        Check(pcm == (whole.FormatTag == WaveFormatPcm), "IsPcmWaveFile disagrees with the load");
    }
}

// Reads the data chunk in pieces of the given sizes, in turn, until it is used up or fails.
int32_t ReadInPieces(RiffFile* file, RiffChunk* data, const uint8_t* sizes, size_t sizeCount,
                     std::vector<uint8_t>& out) {
    std::vector<uint8_t> piece;
    for (size_t turn = 0; data->Size > 0; ++turn) {
        const uint32_t want = 1u + uint32_t(sizes[turn % sizeCount]) * 37u;
        piece.assign(want, 0);
        const uint32_t left = data->Size;
        uint32_t got = 0xFFFFFFFF;
        const int32_t code = ReadWaveData(file, want, piece.data(), data, &got);
        if (code != 0) {
            Check(got == 0, "a failed read reported bytes");
            return code;
        }
        Check(got == (want < left ? want : left), "a piece of the wrong size");
        Check(data->Size == left - got, "the chunk's remaining size not reduced by the piece");
        out.insert(out.end(), piece.begin(), piece.begin() + got);
    }
    return 0;
}

// Open, find and read in pieces: the same codes and bytes as the whole load. Returns the open's
// code and the format tag it read.
int32_t ReadInSteps(const LoadResult& whole, const uint8_t* data, size_t size, uint16_t& tag) {
    InstallTestAllocator();
    RiffFile file;
    WaveFormat* format = nullptr;
    RiffChunk riff{};
    const int32_t openCode = OpenWaveFile(InputPath(), &file, &format, &riff);
    tag = 0;
    if (openCode != 0) {
        Check(!file.Handle && !format, "outputs left set after a failed open");
        Check(whole.Code == openCode, "the load and the open disagree on the failure");
    } else {
        Check(file.Handle && format, "an open without both outputs");
        tag = format->FormatTag;
        RiffChunk chunk{};
        int32_t code = FindWaveData(&file, &chunk, &riff);
        std::vector<uint8_t> read;
        if (code == 0) {
            // The input's own bytes choose the piece sizes: any file mixes small and large.
            code = ReadInPieces(&file, &chunk, data, size, read);
        }
        if (whole.Code == 0) {
            Check(code == 0, "reading in pieces failed where the load succeeded");
            Check(read == whole.Data, "the pieces differ from the whole load");
            Check(std::memcmp(format, whole.Format.data(), whole.Format.size()) == 0,
                  "the opened format differs from the loaded one");
        }
        CloseWaveFile(&file, &format);
        Check(!file.Handle && !format, "close left its outputs set");
    }
    ExpectJustifiedAllocations(size);
    ExpectNothingLeftBehind();
    UninstallTestAllocator();
    return openCode;
}

// A refused allocation fails the load cleanly; past the last allocation it changes nothing.
void CheckRefusedAllocations(const LoadResult& whole, size_t size) {
    for (int32_t refused = 1; refused <= 3; ++refused) {
        const LoadResult result = Load(size, refused);
        if (refused <= whole.Allocations) {
            Check(result.Code != 0, "a load succeeded with an allocation refused");
        } else {
            Check(result.Code == whole.Code && result.Data == whole.Data &&
                      result.Format == whole.Format,
                  "an allocation never made changed the load");
        }
    }
}

void RunOne(const uint8_t* data, size_t size) {
    WriteInput(data, size);
    const LoadResult whole = Load(size, 0);
    uint16_t openTag = 0;
    const int32_t openCode = ReadInSteps(whole, data, size, openTag);
    CheckPcmAgrees(whole, openCode, openTag);
    CheckRefusedAllocations(whole, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunOne(data, size);
    return 0;
}

#ifndef VELDRA_LIBFUZZER
namespace {

uint32_t state = 12345;
uint32_t Random(uint32_t below) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % below;
}

std::vector<Bytes> Seeds() {
    const Bytes data(40, 0x80);
    return {
        Riff("WAVE", {PcmFormat(1, 8000, 8), Chunk("data", data)}),
        Riff("WAVE", {Chunk("data", data), Chunk("junk", {1, 2, 3}), PcmFormat(2, 44100, 16)}),
        Riff("WAVE",
             {Chunk("fmt ", FormatBody(2, 1, 8000, 4, {4, 0, 1, 2, 3, 4})), Chunk("data", data)}),
    };
}

// One to four changes: bytes overwritten (often inside a size field), cut, or grown.
Bytes Mutate(Bytes input) {
    const uint32_t changes = 1 + Random(4);
    for (uint32_t i = 0; i < changes && !input.empty(); ++i) {
        const size_t at = Random(uint32_t(input.size()));
        switch (Random(5)) {
        case 0:
            input[at] = uint8_t(Random(256));
            break;
        case 1:
            input[at] ^= uint8_t(1u << Random(8));
            break;
        case 2: // a size field made huge, odd or zero
            input[at] = (const uint8_t[]){0xFF, 0x01, 0x00, 0x7F}[Random(4)];
            break;
        case 3:
            input.resize(at);
            break;
        default:
            input.insert(input.begin() + std::ptrdiff_t(at), Random(8) + 1, uint8_t(Random(256)));
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3000;
    const std::vector<Bytes> seeds = Seeds();
    for (const RiffIoOps* const* backend = RiffIoBackends(); *backend; ++backend) {
        SetRiffIo(*backend);
        for (const Bytes& seed : seeds) {
            RunOne(seed.data(), seed.size());
        }
        for (int round = 0; round < rounds; ++round) {
            const Bytes input = Mutate(seeds[Random(uint32_t(seeds.size()))]);
            RunOne(input.data(), input.size());
        }
        std::printf("wave_reader_fuzz: %d inputs through the %s back end\n", rounds,
                    (*backend)->Name);
    }
    SetRiffIo(nullptr);
    return 0;
}
#endif
