// Secure random bytes from Windows (RtlGenRandom, advapi32).
#include "secure_random.h"

#include <windows.h>

// RtlGenRandom, exported by advapi32 under this name since Windows XP.
extern "C" BOOLEAN WINAPI SystemFunction036(PVOID buffer, ULONG length);

namespace bench::web {

bool SecureRandomBytes(unsigned char* bytes, size_t count) {
    return SystemFunction036(bytes, static_cast<ULONG>(count)) != FALSE;
}

} // namespace bench::web
