// Bytes from the system's source of secure random numbers, one file per platform.
#pragma once

#include <cstddef>

namespace bench::web {

// Fills `bytes`; false when the system gives none.
bool SecureRandomBytes(unsigned char* bytes, size_t count);

} // namespace bench::web
