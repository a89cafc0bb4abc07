// Reading the bench's input files: regular files only, never more than a stated size, so that a
// directory, a device or a FIFO named as a panel, scenario or module ends with one line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Largest panel or scenario file the bench reads (1 MiB).
inline constexpr size_t MaxTextFileBytes = size_t{1} << 20;
// Largest module file the bench checks and loads (64 MiB).
inline constexpr size_t MaxModuleFileBytes = size_t{64} << 20;

// Reads the whole regular file at `path` if it holds at most `maxBytes`. Never waits for a
// writer (a FIFO is refused without being read). On failure sets `error` to a short reason
// that the caller puts after the path ("it is not a regular file").
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string& error);

// As ReadRegularFile, and the text must hold no NUL byte (which would cut a word short).
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

} // namespace bench
