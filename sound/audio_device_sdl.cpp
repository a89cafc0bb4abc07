// The audio device over SDL2: one SDL audio device and queue per sound, opened when the sound
// first plays. Playing queues the samples, a restart clears and queues them again, and a sound
// plays while bytes are queued. Under SDL's dummy driver nothing is heard, so no device (and no
// audio thread to wait for at exit) is opened: a sound plays for as long as it lasts.
#include "audio_device.h"

#include "sound_memory.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <new>

struct AudioDevice {
    void* Alsa; // libasound, kept quiet while the device lives; null where there is none
};

struct AudioBuffer {
    SDL_AudioDeviceID Id; // 0 until the sound first plays on a driver that is heard
    SDL_AudioSpec Format;
    uint8_t* Samples;
    uint32_t Bytes;
    uint64_t SilentUntil; // dummy driver: when the sound would have ended, in SDL ticks
};

namespace {

constexpr int32_t Failed = -1;

bool ToSdlFormat(const WaveFormat& wave, SDL_AudioSpec& desired) {
    desired = SDL_AudioSpec{};
    if (wave.FormatTag != WaveFormatPcm || wave.Channels < 1 || wave.Channels > 8 ||
        wave.SamplesPerSec < 1 || wave.SamplesPerSec > 384000) {
        return false;
    }
    switch (wave.BitsPerSample) {
    case 8:
        desired.format = AUDIO_U8;
        break;
    case 16:
        desired.format = AUDIO_S16LSB;
        break;
    case 32:
        desired.format = AUDIO_S32LSB;
        break;
    default:
        return false;
    }
    desired.freq = static_cast<int>(wave.SamplesPerSec);
    desired.channels = static_cast<Uint8>(wave.Channels);
    // SDL's period: a click starts within about one period of the press (11.6 ms at 22,050 Hz).
    desired.samples = 256;
    return true;
}

bool NothingIsHeard() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") == 0;
}

uint64_t DurationMs(const AudioBuffer& buffer) {
    const uint64_t frameBytes =
        uint64_t{buffer.Format.channels} * (SDL_AUDIO_BITSIZE(buffer.Format.format) / 8);
    const uint64_t perSecond = frameBytes * static_cast<uint64_t>(buffer.Format.freq);
    return perSecond == 0 ? 0 : (uint64_t{buffer.Bytes} * 1000 + perSecond - 1) / perSecond;
}

// Puts the whole sound into the device's queue, from its beginning.
int32_t Requeue(AudioBuffer* buffer) {
    if (buffer->Id == 0 && NothingIsHeard()) {
        buffer->SilentUntil = SDL_GetTicks64() + DurationMs(*buffer);
        return 0;
    }
    if (buffer->Id == 0) {
        SDL_AudioSpec wanted = buffer->Format;
        buffer->Id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0); // SDL converts for us
        if (buffer->Id == 0)
            return Failed;
    }
    SDL_ClearQueuedAudio(buffer->Id);
    if (SDL_QueueAudio(buffer->Id, buffer->Samples, buffer->Bytes) != 0) {
        return Failed;
    }
    SDL_PauseAudioDevice(buffer->Id, 0);
    return 0;
}

// Whether the driver has somewhere to play: a machine without a sound card has nowhere, like a
// system whose sound device cannot be created, and then no sound is made and nothing is said
// (otherwise every click would fail to start and say so). A driver may list no device and still
// open its default one, so that is tried once.
bool HasOutput() {
    if (NothingIsHeard() || SDL_GetNumAudioDevices(0) != 0)
        return true;
    SDL_AudioSpec probe{};
    probe.freq = 22050;
    probe.format = AUDIO_S16LSB;
    probe.channels = 1;
    probe.samples = 256;
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &probe, nullptr, 0);
    if (id == 0)
        return false;
    SDL_CloseAudioDevice(id);
    return true;
}

// libasound's error handler: source file, line, function, error number, printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SetAlsaErrorHandler(void* alsa, AlsaErrorHandler handler) {
    using SetHandler = int (*)(AlsaErrorHandler);
    auto* set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set != nullptr)
        set(handler); // null puts back the library's own, which prints on stderr
}

// libasound prints its own errors on stderr: on a machine without a sound card, SDL's look for
// a device gives several lines at start, although all it means is that no click is heard, which the
// device's results already say. So the library keeps quiet while the device lives. It is reached
// by name because SDL may load it at run time or not at all; holding it keeps the handler in place.
void* QuietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa != nullptr)
        SetAlsaErrorHandler(alsa, IgnoreAlsaError);
    return alsa;
}

// The handler lives in this module, which the host may unload: libasound must not keep it.
void RestoreAlsa(void* alsa) {
    if (alsa == nullptr)
        return;
    SetAlsaErrorHandler(alsa, nullptr);
    dlclose(alsa);
}

int32_t Create(AudioDevice** device) {
    *device = nullptr;
    void* alsa = QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        RestoreAlsa(alsa);
        return Failed;
    }
    if (HasOutput())
        *device = new (std::nothrow) AudioDevice{alsa};
    if (*device == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        RestoreAlsa(alsa);
        return Failed;
    }
    return 0;
}

int32_t SetCooperativeLevel(AudioDevice*, void*, uint32_t) {
    return 0;
}

int32_t CreateBuffer(AudioDevice*, const WaveFormat* format, uint32_t bytes, uint32_t,
                     AudioBuffer** buffer) {
    *buffer = nullptr;
    SDL_AudioSpec wanted;
    if (!format || !ToSdlFormat(*format, wanted)) {
        return Failed;
    }
    auto* made = new (std::nothrow) AudioBuffer{};
    uint8_t* samples = static_cast<uint8_t*>(SoundAllocate(bytes > 0 ? bytes : 1));
    if (!made || !samples) {
        delete made;
        SoundFree(samples);
        return Failed;
    }
    made->Format = wanted;
    std::memset(samples, 0, bytes > 0 ? bytes : 1);
    made->Samples = samples;
    made->Bytes = bytes;
    *buffer = made;
    return 0;
}

int32_t Lock(AudioBuffer* buffer, uint32_t bytes, void** region, uint32_t* regionBytes) {
    if (bytes > buffer->Bytes) {
        return Failed;
    }
    *region = buffer->Samples;
    *regionBytes = bytes;
    return 0;
}

int32_t Unlock(AudioBuffer*, void*, uint32_t) {
    return 0;
}
int32_t SetVolume(AudioBuffer*, int32_t volume) {
    return volume == 0 ? 0 : Failed;
}
int32_t SetPan(AudioBuffer*, int32_t pan) {
    return pan == 0 ? 0 : Failed;
}

int32_t GetCaps(AudioBuffer*, uint32_t* flags) {
    *flags = AudioBufferStatic | AudioBufferControlFrequency | AudioBufferControlPan |
             AudioBufferControlVolume;
    return 0;
}

int32_t GetStatus(AudioBuffer* buffer, uint32_t* status) {
    const bool playing = buffer->Id != 0 ? SDL_GetQueuedAudioSize(buffer->Id) > 0
                                         : SDL_GetTicks64() < buffer->SilentUntil;
    *status = playing ? AudioStatusPlaying : 0;
    return 0;
}

int32_t SetCurrentPosition(AudioBuffer* buffer, uint32_t position) {
    return position == 0 ? Requeue(buffer) : Failed;
}

int32_t Play(AudioBuffer* buffer) {
    return Requeue(buffer);
}

void Stop(AudioBuffer* buffer) {
    buffer->SilentUntil = 0;
    if (buffer->Id == 0)
        return;
    SDL_PauseAudioDevice(buffer->Id, 1);
    SDL_ClearQueuedAudio(buffer->Id);
}

void ReleaseBuffer(AudioBuffer* buffer) {
    if (buffer->Id != 0)
        SDL_CloseAudioDevice(buffer->Id);
    SoundFree(buffer->Samples);
    delete buffer;
}

void ReleaseDevice(AudioDevice* device) {
    void* alsa = device->Alsa;
    delete device;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    RestoreAlsa(alsa);
}

int32_t CheckCompressionManager() {
    return 0;
} // SDL converts formats itself

constexpr AudioDeviceOps SdlAudioDevice{
    .Name = "sdl",
    .Create = Create,
    .SetCooperativeLevel = SetCooperativeLevel,
    .CreateBuffer = CreateBuffer,
    .Lock = Lock,
    .Unlock = Unlock,
    .SetVolume = SetVolume,
    .SetPan = SetPan,
    .GetCaps = GetCaps,
    .GetStatus = GetStatus,
    .SetCurrentPosition = SetCurrentPosition,
    .Play = Play,
    .Stop = Stop,
    .ReleaseBuffer = ReleaseBuffer,
    .ReleaseDevice = ReleaseDevice,
    .CheckCompressionManager = CheckCompressionManager,
};

} // namespace

const AudioDeviceOps* PlatformAudioDevice() {
    return &SdlAudioDevice;
}
