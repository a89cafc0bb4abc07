// The click sound: a short, fast-decaying burst as 16-bit PCM mono (its WAV file form is
// EncodePcm16Wave, wave_file.h).
#pragma once

#include "wave_file.h"

#include <cstdint>
#include <vector>

inline constexpr uint32_t ClickSampleRate = 22050;
inline constexpr uint32_t ClickSamples = ClickSampleRate * 30 / 1000; // 30 ms

// The same samples on every call.
std::vector<int16_t> MakeClickSamples();
