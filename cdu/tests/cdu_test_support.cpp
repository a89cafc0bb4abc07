// The CDU tests' click: a sound of the fake audio device that counts its starts.
#include "cdu_test_support.h"

#include "audio_device_fake.h"
#include "message_recorder.h"
#include "sound_player.h"
#include "wave_file.h"
#include "whole_file.h"

#include <algorithm>

namespace {
constexpr char ClickFile[] = "cdu_click.wav";
} // namespace

// A test may set up again without tearing down: the click of the last set-up goes first.
void CduTest::SetUp() {
    ReleaseSound(ClickSoundHandle);
    ResetModuleRecords();
    ResetFakeAudio();
    SetAudioDevice(&FakeAudioDevice);
    SetMessageSink(&MessageRecorder);
    WriteFile(ClickFile, EncodePcm16Wave({0, 9000, -9000, 0}, 22050));
    ClickSoundHandle = CreateSound(nullptr, ClickFile);
    ASSERT_NE(ClickSoundHandle, 0) << "the fake audio device refused the test's click";
    StartsBefore = SoundStarts();
}

void CduTest::TearDown() {
    ReleaseSound(ClickSoundHandle);
    ResetModuleRecords();
    SetAudioDevice(nullptr);
    SetMessageSink(nullptr);
}

// Every StartSound asks the buffer's status first, whether it then plays or rewinds.
int CduTest::SoundStarts() {
    const auto& calls = FakeAudio().Calls;
    return static_cast<int>(std::count(calls.begin(), calls.end(), "GetStatus"));
}
