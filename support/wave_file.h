// RIFF chunks and WAV files written by our tools and tests: the one writer of that form.
#pragma once

#include <cstdint>
#include <vector>

// A chunk: identifier, the size it states, the body and the pad byte of an odd body.
std::vector<uint8_t> EncodeRiffChunk(const char* id, uint32_t statedSize,
                                     const std::vector<uint8_t>& body);
inline std::vector<uint8_t> EncodeRiffChunk(const char* id, const std::vector<uint8_t>& body) {
    return EncodeRiffChunk(id, static_cast<uint32_t>(body.size()), body);
}

// The whole file: "RIFF", its size, the form type and the chunks.
std::vector<uint8_t> EncodeRiffFile(const char* form,
                                    const std::vector<std::vector<uint8_t>>& chunks);

// The 16 bytes of a "fmt " body: tag, channels, rate, bytes per second, block alignment, bits.
std::vector<uint8_t> WaveFormatFields(uint16_t tag, uint16_t channels, uint32_t rate,
                                      uint16_t bits);

// A complete WAV file: "RIFF"/"WAVE", a 16-byte PCM "fmt " chunk and the "data" chunk.
std::vector<uint8_t> EncodePcm16Wave(const std::vector<int16_t>& samples, uint32_t sampleRate);
