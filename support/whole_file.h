// Whole files read into and written from memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// False when the file cannot be written whole.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// False when the file cannot be opened; `bytes` then stays as it was.
bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes);
