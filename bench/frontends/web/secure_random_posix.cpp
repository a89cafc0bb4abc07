// Secure random bytes from the kernel (getrandom).
#include "secure_random.h"

#include <sys/random.h>

#include <cerrno>

namespace bench::web {

bool SecureRandomBytes(unsigned char* bytes, size_t count) {
    size_t got = 0;
    while (got < count) {
        const ssize_t read = getrandom(bytes + got, count - got, 0);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        got += static_cast<size_t>(read);
    }
    return true;
}

} // namespace bench::web
