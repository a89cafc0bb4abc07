// The RIFF back ends of a platform without multimedia file I/O (our own reader only), and its
// test for a regular file.
#include "riff_io_portable.h"

#include <sys/stat.h>

const RiffIoOps* const* RiffIoBackends() {
    static const RiffIoOps* const backends[] = {&PortableRiffIo, nullptr};
    return backends;
}

bool IsRegularFile(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}
