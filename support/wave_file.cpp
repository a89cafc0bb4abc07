// RIFF chunks and 16-bit PCM WAV files.
#include "wave_file.h"

#include "byte_order.h"

std::vector<uint8_t> EncodeRiffChunk(const char* id, uint32_t statedSize,
                                     const std::vector<uint8_t>& body) {
    std::vector<uint8_t> out;
    AppendFourCc(out, id);
    AppendLittle32(out, statedSize);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1)
        out.push_back(0); // RIFF chunks have a 2-byte alignment
    return out;
}

std::vector<uint8_t> EncodeRiffFile(const char* form,
                                    const std::vector<std::vector<uint8_t>>& chunks) {
    std::vector<uint8_t> body;
    AppendFourCc(body, form);
    for (const std::vector<uint8_t>& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    return EncodeRiffChunk("RIFF", body);
}

std::vector<uint8_t> WaveFormatFields(uint16_t tag, uint16_t channels, uint32_t rate,
                                      uint16_t bits) {
    const uint32_t blockAlign = channels * ((bits + 7u) / 8u);
    std::vector<uint8_t> out;
    AppendLittle16(out, tag);
    AppendLittle16(out, channels);
    AppendLittle32(out, rate);
    AppendLittle32(out, rate * blockAlign);
    AppendLittle16(out, blockAlign);
    AppendLittle16(out, bits);
    return out;
}

std::vector<uint8_t> EncodePcm16Wave(const std::vector<int16_t>& samples, uint32_t sampleRate) {
    constexpr uint16_t Pcm = 1;
    std::vector<uint8_t> data;
    for (int16_t sample : samples)
        AppendLittle16(data, static_cast<uint16_t>(sample));
    return EncodeRiffFile("WAVE",
                          {EncodeRiffChunk("fmt ", WaveFormatFields(Pcm, 1, sampleRate, 16)),
                           EncodeRiffChunk("data", data)});
}
