// A host whose static object kills VELDRA during static destruction, when the destructors of
// statics made after it have already run: the kill must touch no freed memory (asan) and must
// not crash, and the process must end with the exit code main returned.
#include "audio_device_fake.h"
#include "message_recorder.h"
#include "module_state.h"
#include "recording_host.h"
#include "shared_block.h"
#include "veldra_gauge.h"
#include "veldra_lifecycle.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Made before main, so destroyed after everything the gauge made while it ran.
struct StaticHost {
    RecordingHost Host;
    ~StaticHost() {
        while (LiveInstanceCount() > 0)
            VeldraKill();
    }
} Host;

} // namespace

int main() {
    const std::string tag =
        "veldra-static-host-" +
        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::string insName = tag + "-ins", transferName = tag + "-xfer";
    ResetVeldraModule(); // what the host's load of the module gives
    SetAudioDevice(&FakeAudioDevice);
    SetMessageSink(&MessageRecorder);
    UseSharedBlockNames(insName.c_str(), transferName.c_str());
    VeldraQuery();
    VeldraInstall(0);
    VeldraInitialize();
    VeldraInstall(0); // a second instance, so the kills at exit share the blocks too
    const bool mapped = SharedRecordsMapped();
    // The views stay usable after the names are gone; nothing is left behind in the system.
    RemoveSharedBlock(insName.c_str());
    RemoveSharedBlock(transferName.c_str());
    std::printf(mapped ? "blocks mapped; the static host kills VELDRA at exit\n"
                       : "FAILED: the blocks were not mapped\n");
    return mapped ? 0 : 1;
}
