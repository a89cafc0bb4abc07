// Our own RIFF reader over an ordinary file (buffered, backslashes in paths read as '/').
#pragma once

#include "riff_io.h"

extern const RiffIoOps PortableRiffIo;

// True when path names an existing regular file (not a folder or device); one per platform.
bool IsRegularFile(const char* path);
