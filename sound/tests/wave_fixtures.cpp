// WAV fixture builders and self-removing fixture files.
#include "wave_fixtures.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

Bytes FormatBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& more) {
    Bytes out = WaveFormatFields(tag, channels, rate, bits);
    Append(out, more);
    return out;
}

Bytes PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
    return Chunk("fmt ", FormatBody(1, channels, rate, bits));
}

namespace {

// Unique per process and file. Every test case runs in a folder of its own, so the name stays
// short: mmioOpen refuses a path of 128 characters or more.
std::string UniqueName(const std::string& tag) {
    static int serial = 0;
    return "fixture_" + tag + "_" + std::to_string(++serial) + ".wav";
}

} // namespace

FixtureFile::FixtureFile(const Bytes& contents, const std::string& tag) : path_(UniqueName(tag)) {
    FILE* out = std::fopen(path_.c_str(), "wb");
    EXPECT_TRUE(out) << "cannot create " << path_;
    if (out) {
        if (!contents.empty()) {
            std::fwrite(contents.data(), 1, contents.size(), out);
        }
        std::fclose(out);
    }
}

FixtureFile::~FixtureFile() {
    std::remove(path_.c_str());
}

std::string MissingFilePath() {
    return "no_such_folder_for_sound/missing.wav";
}
