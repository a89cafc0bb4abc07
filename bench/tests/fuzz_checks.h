// What every fuzz target of the bench's readers checks: a broken promise aborts, so that
// libFuzzer keeps the input; a refusal is one line that names the source.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench_fuzz {

inline void Check(bool condition, const char* target, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s: %s\n", target, what);
        std::abort();
    }
}

// A parser's refusal: "<source>:..." on one line.
inline void CheckErrorLine(const std::string& error, const std::string& source,
                           const char* target) {
    Check(error.size() > source.size() + 1, target, "a refusal without a reason");
    Check(error.compare(0, source.size() + 1, source + ":") == 0, target,
          "a refusal that does not name its source");
    Check(error.find('\n') == std::string::npos, target, "a refusal of more than one line");
}

} // namespace bench_fuzz
