// The RIFF/WAV writer: the exact bytes of a small PCM file, and padding of odd chunks.
#include "wave_file.h"

#include <gtest/gtest.h>

namespace {

TEST(WaveFile, Pcm16FileHasTheCanonicalLayout) {
    const std::vector<uint8_t> expected = {
        'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W',  'A',  'V',  'E',  'f',  'm',  't', ' ',
        16,  0,   0,   0,   1,  0, 1, 0, 0x22, 0x56, 0,    0,    0x44, 0xAC, 0,   0,
        2,   0,   16,  0, // PCM mono 22050 Hz
        'd', 'a', 't', 'a', 8,  0, 0, 0, 0,    0,    0xE0, 0x2E, 0x20, 0xD1, 0,   0};
    EXPECT_EQ(EncodePcm16Wave({0, 12000, -12000, 0}, 22050), expected);
}

TEST(WaveFile, OddChunkIsPaddedButStatesItsOwnSize) {
    EXPECT_EQ(EncodeRiffChunk("abcd", {1, 2, 3}),
              (std::vector<uint8_t>{'a', 'b', 'c', 'd', 3, 0, 0, 0, 1, 2, 3, 0}));
    EXPECT_EQ(EncodeRiffChunk("abcd", 99, {1}),
              (std::vector<uint8_t>{'a', 'b', 'c', 'd', 99, 0, 0, 0, 1, 0}));
}

} // namespace
