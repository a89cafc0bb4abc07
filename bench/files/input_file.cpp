// Text input files: the regular-file reader plus the rule that text holds no NUL byte.
#include "input_file.h"

#include <algorithm>

namespace bench {

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadRegularFile(path, MaxTextFileBytes, bytes, error))
        return false;
    const auto nul = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    if (nul != bytes.end()) {
        const auto line = 1 + std::count(bytes.begin(), nul, uint8_t{'\n'});
        error = "line " + std::to_string(line) + " holds a NUL byte: it is no text file";
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace bench
