// Test support: block names of a test's own, a recording host, the fake audio device.
#pragma once

#include "audio_device_fake.h"
#include "message_recorder.h"
#include "module_state.h"
#include "recording_host.h"
#include "shared_block.h"
#include "unique_block_name.h"
#include "veldra_gauge.h"
#include "veldra_lifecycle.h"
#include "wave_file.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <string>

// A minimal 16-bit PCM WAV file: RIFF header, 16-byte "fmt ", a few samples.
inline void WriteClickFile(const char* path) {
    WriteFile(path, EncodePcm16Wave({0, 12000, -12000, 0}, 22050));
}

class ModuleTest : public ::testing::Test {
  protected:
    ModuleTest() : InsName(UniqueBlockName("ins")), TransferName(UniqueBlockName("xfer")) {
        ResetVeldraModule(); // a fresh load of the module
        ResetFakeAudio();
        RecordedMessages().clear();
        SetAudioDevice(&FakeAudioDevice);
        SetMessageSink(&MessageRecorder);
        UseSharedBlockNames(InsName.c_str(), TransferName.c_str());
    }
    ~ModuleTest() override {
        while (LiveInstanceCount() > 0)
            VeldraKill();
        RemoveSharedBlock(InsName.c_str());
        RemoveSharedBlock(TransferName.c_str());
        SetAudioDevice(nullptr);
        SetMessageSink(nullptr);
    }

    void StartInstance() {
        VeldraQuery();
        VeldraInstall(0);
        VeldraInitialize();
    }

    std::string InsName;
    std::string TransferName;
    RecordingHost Host;
};
