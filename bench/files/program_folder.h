// Where the running program lies, which the default simulator folder is found from. One back end
// per platform: program_folder_posix.cpp and program_folder_win32.cpp.
#pragma once

#include <string>

namespace bench {

// The folder holding the running program, without a trailing separator.
std::string ExecutableDirectory();

} // namespace bench
