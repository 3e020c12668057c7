// Sound handles and music. A handle owns its converted samples; the backend's audio device
// plays them. Without a sound device every call fails with -1, as the callers expect.
#include "platform/core/sound.h"

#include <cstdio>
#include <string>

#include "platform/core/backend.h"
#include "platform/files.h"

namespace platform {
namespace {

struct Sound {
    bool used = false;
    std::vector<int16_t> samples;
    std::string name;
};

Sound g_sounds[PLATFORM_MAX_SOUNDS];
int g_lowestFree = 0;
int g_liveSounds = 0;

AudioDevice* Device() {
    Backend* backend = CurrentBackend();
    return backend ? backend->Audio() : nullptr;
}

bool Valid(int handle) {
    return handle >= 0 && handle < PLATFORM_MAX_SOUNDS && g_sounds[handle].used;
}

void Release(int handle, AudioDevice* device) {
    if (device) device->SoundDeleted(handle);
    g_sounds[handle] = Sound{};
    --g_liveSounds;
    if (handle < g_lowestFree) g_lowestFree = handle;
}

int ReadSample(const uint8_t* frame, int bits, int channel) {
    if (bits == 8) return (frame[channel] - 128) * 256;
    const uint8_t* p = frame + channel * 2;
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

}  // namespace

bool ConvertPcmToDevice(const WaveFormat& format, const void* samples, size_t length,
                        std::vector<int16_t>* out) {
    if (format.formatTag != 1 || (format.channels != 1 && format.channels != 2) ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.samplesPerSec < 1000 ||
        format.samplesPerSec > 384000 || (samples == nullptr && length != 0)) {
        return false;
    }
    const int bits = format.bitsPerSample;
    const int channels = format.channels;
    const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
    const uint64_t frames = length / frameBytes;  // a trailing partial frame is dropped
    const uint64_t rate = format.samplesPerSec;
    const uint64_t outFrames = (frames * AUDIO_RATE + rate - 1) / rate;
    if (outFrames > MAX_SOUND_FRAMES) return false;

    const uint8_t* in = static_cast<const uint8_t*>(samples);
    out->assign(outFrames * AUDIO_CHANNELS, 0);
    for (uint64_t j = 0; j < outFrames; ++j) {
        // Source position in 32.32 fixed point; linear between neighbouring frames.
        const uint64_t pos =
            static_cast<uint64_t>((static_cast<unsigned __int128>(j) * rate << 32) / AUDIO_RATE);
        const uint64_t i = pos >> 32;
        const int64_t frac = static_cast<int64_t>((pos >> 16) & 0xFFFF);
        const uint64_t next = i + 1 < frames ? i + 1 : i;
        const uint8_t* a = in + i * frameBytes;
        const uint8_t* b = in + next * frameBytes;
        for (int ch = 0; ch < AUDIO_CHANNELS; ++ch) {
            const int src = channels == 1 ? 0 : ch;
            const int64_t sa = ReadSample(a, bits, src), sb = ReadSample(b, bits, src);
            (*out)[j * AUDIO_CHANNELS + ch] = static_cast<int16_t>(sa + (((sb - sa) * frac) >> 16));
        }
    }
    return true;
}

void ResetSounds() {
    AudioDevice* device = Device();
    for (int handle = 0; handle < PLATFORM_MAX_SOUNDS; ++handle) {
        if (g_sounds[handle].used) Release(handle, device);
    }
    if (device) device->MusicStop();
    g_lowestFree = 0;
    g_liveSounds = 0;
}

int LiveSoundCount() {
    return g_liveSounds;
}

uint32_t SoundDurationMs(size_t frames) {
    return static_cast<uint32_t>((uint64_t{frames} * 1000 + AUDIO_RATE - 1) / AUDIO_RATE);
}

}  // namespace platform

using platform::g_sounds;

int SoundDeviceAvailable() {
    return platform::Device() != nullptr ? 1 : 0;
}

int CreateSoundFromPCM(const WaveFormat* format, const void* samples, size_t length, const char* name) {
    platform::AudioDevice* device = platform::Device();
    if (device == nullptr || format == nullptr) return -1;
    std::vector<int16_t> converted;
    if (!platform::ConvertPcmToDevice(*format, samples, length, &converted)) return -1;
    int handle = platform::g_lowestFree;
    while (handle < PLATFORM_MAX_SOUNDS && g_sounds[handle].used) ++handle;
    if (handle >= PLATFORM_MAX_SOUNDS) {
        std::fprintf(stderr, "platform: no free sound handle for %s\n", name ? name : "(unnamed)");
        return -1;
    }
    platform::Sound& sound = g_sounds[handle];
    sound.used = true;
    sound.samples = std::move(converted);
    sound.name = name ? name : "";
    ++platform::g_liveSounds;
    platform::g_lowestFree = handle + 1;
    platform::SoundBuffer buffer;
    buffer.samples = sound.samples.data();
    buffer.frames = sound.samples.size() / platform::AUDIO_CHANNELS;
    buffer.name = sound.name;
    device->SoundCreated(handle, buffer);
    return handle;
}

int PlaySoundMem(int handle, int playType, int topPositionFlag) {
    platform::AudioDevice* device = platform::Device();
    if (device == nullptr || !platform::Valid(handle)) return -1;
    // Every play starts from the beginning; nothing in the game resumes a stopped sound.
    device->SoundPlay(handle, playType);
    return 0;
}

int StopSoundMem(int handle) {
    platform::AudioDevice* device = platform::Device();
    if (device == nullptr || !platform::Valid(handle)) return -1;
    device->SoundStop(handle);
    return 0;
}

int CheckSoundMem(int handle) {
    platform::AudioDevice* device = platform::Device();
    if (device == nullptr || !platform::Valid(handle)) return -1;
    return device->SoundPlaying(handle) ? 1 : 0;
}

int DeleteSoundMem(int handle) {
    if (!platform::Valid(handle)) return -1;
    platform::Release(handle, platform::Device());
    return 0;
}

int InitSoundMem() {
    platform::AudioDevice* device = platform::Device();
    for (int handle = 0; handle < PLATFORM_MAX_SOUNDS; ++handle) {
        if (g_sounds[handle].used) platform::Release(handle, device);
    }
    return 0;
}

int PlayMusic(const char* path, int playType) {
    platform::AudioDevice* device = platform::Device();
    if (device == nullptr || path == nullptr) return -1;
    std::vector<uint8_t> data;
    const bool read = ReadGameFile(path, &data, platform::MAX_MUSIC_BYTES);
    // The device replaces what plays even when the new file is missing.
    return device->MusicPlay(path, read ? &data : nullptr, playType);
}

int StopMusic() {
    platform::AudioDevice* device = platform::Device();
    if (device == nullptr) return -1;
    device->MusicStop();
    return 0;
}

int CheckMusic() {
    platform::AudioDevice* device = platform::Device();
    return device != nullptr && device->MusicPlaying() ? 1 : 0;
}
