// Checks of a module file's bytes before the system loader maps it: every part that the loader
// reads must lie inside the file, or mapping a file cut short faults (SIGBUS) inside the loader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// A little-endian ELF shared object: header, program and section header tables, and the file
// bytes of every segment inside the file. False with a one-line reason otherwise.
bool CheckElfImage(const std::vector<uint8_t>& bytes, std::string& reason);

// A PE image: DOS and PE headers, section table and every section's raw data inside the file.
bool CheckPeImage(const std::vector<uint8_t>& bytes, std::string& reason);

using ImageCheck = bool (*)(const std::vector<uint8_t>& bytes, std::string& reason);

// What every loader does before handing a path to the system: the file is read (a regular file
// of sane size) and checked with the platform's `check`. False with `error` set to one line
// naming the path.
bool CheckModuleFile(const std::string& path, ImageCheck check, std::string& error);

} // namespace bench
