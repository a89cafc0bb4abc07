// No multimedia file I/O on this platform: there are no mmio calls to write down.
#include "riff_call_log.h"

void RecordMmioCalls() {}

std::string TakeMmioCalls() {
    return {};
}
