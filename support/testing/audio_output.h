// Test support: listening to an audio output that a driver writes to a file (SDL's disk driver,
// an ALSA "file" pcm), where silence is zero bytes.
#pragma once

#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <thread>

inline size_t NonSilentBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    size_t count = 0;
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>();
         ++it) {
        count += *it != 0;
    }
    return count;
}

// Gives the driver up to `seconds` to write `bytes` non-silent bytes, as it plays in real time;
// bounded, never a timing check.
inline void WaitForNonSilentBytes(const char* path, size_t bytes, int seconds) {
    for (int i = 0; i < seconds * 50 && NonSilentBytes(path) < bytes; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
