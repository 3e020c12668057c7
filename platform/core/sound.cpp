// Sound handles and music. A handle owns its converted samples; the backend's audio device
// plays them. Without a sound device every call fails with -1, as the callers expect.
#include "platform/core/sound.h"

#include <cstdio>
#include <string>

#include "platform/core/backend.h"
#include "platform/core/midi_check.h"
#include "platform/files.h"

namespace platform {
namespace {

struct Sound {
    bool used = false;
    SampleBuffer samples;
    std::string name;
};

Sound g_sounds[PLATFORM_MAX_SOUNDS];
int g_lowestFree = 0;
int g_liveSounds = 0;
// The device plays every piece once. A piece the game asked to repeat is started again from the
// main thread when it has played its last event, so the sound output never loops a piece itself.
bool g_musicRepeats = false;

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

// One source frame as the device's two channels; mono feeds both.
template <int BITS, int CHANNELS>
inline void ReadFrame(const uint8_t* frame, int32_t* left, int32_t* right) {
    if constexpr (BITS == 8) {
        *left = (frame[0] - 128) * 256;
        *right = CHANNELS == 1 ? *left : (frame[1] - 128) * 256;
    } else {
        *left = static_cast<int16_t>(static_cast<uint16_t>(frame[0] | (frame[1] << 8)));
        *right =
            CHANNELS == 1 ? *left : static_cast<int16_t>(static_cast<uint16_t>(frame[2] | (frame[3] << 8)));
    }
}

// The device rate is a whole multiple of the sound's (44,100, 22,050, 11,025 Hz ...): every
// source frame gives `steps` output frames at the fixed fractions m / steps. STEPS fixes the
// common ones at compile time; 0 takes `steps`. The last frame has no next one and repeats.
template <int BITS, int CHANNELS, uint32_t STEPS>
void ResampleWhole(const uint8_t* in, uint64_t frames, uint32_t steps, int16_t* out) {
    constexpr size_t frameBytes = CHANNELS * BITS / 8;
    if constexpr (STEPS != 0) steps = STEPS;
    int64_t fracs[AUDIO_RATE / 1000];  // rates start at 1000 Hz
    for (uint32_t m = 0; m < steps; ++m) fracs[m] = (m << 16) / steps;
    // With 1, 2 or 4 steps the fraction m / steps is exactly (m << 16) / steps / 65536: the
    // product stays in 32 bits and the division is a shift.
    constexpr int SHIFT = STEPS == 1 ? 0 : STEPS == 2 ? 1 : STEPS == 4 ? 2 : -1;
    const auto between = [&](int32_t a, int32_t b, uint32_t m) {
        if constexpr (SHIFT >= 0) {
            return static_cast<int16_t>(a + (((b - a) * static_cast<int32_t>(m)) >> SHIFT));
        } else {
            return static_cast<int16_t>(a + (((int64_t{b} - a) * fracs[m]) >> 16));
        }
    };
    for (uint64_t i = 0; i < frames; ++i, out += 2 * steps) {
        int32_t al, ar, bl, br;
        ReadFrame<BITS, CHANNELS>(in + i * frameBytes, &al, &ar);
        if (i + 1 < frames) {
            ReadFrame<BITS, CHANNELS>(in + (i + 1) * frameBytes, &bl, &br);
        } else {
            bl = al;
            br = ar;
        }
        for (uint32_t m = 0; m < steps; ++m) {
            out[2 * m] = between(al, bl, m);
            out[2 * m + 1] = CHANNELS == 1 ? out[2 * m] : between(ar, br, m);
        }
    }
}

// Output frame j lies at source position j * rate / AUDIO_RATE: kept as whole frames plus a
// remainder in AUDIO_RATE steps, so the position is exact however long the sound, and linear
// between neighbouring frames by its 16-bit fraction.
template <int BITS, int CHANNELS>
void Resample(const uint8_t* in, uint64_t frames, uint32_t rate, int16_t* out, uint64_t outFrames) {
    constexpr size_t frameBytes = CHANNELS * BITS / 8;
    static_assert(AUDIO_CHANNELS == 2, "frames are written as two channels");
    if (AUDIO_RATE % rate == 0) {
        switch (AUDIO_RATE / rate) {
            case 1:
                return ResampleWhole<BITS, CHANNELS, 1>(in, frames, 1, out);
            case 2:
                return ResampleWhole<BITS, CHANNELS, 2>(in, frames, 2, out);
            case 4:
                return ResampleWhole<BITS, CHANNELS, 4>(in, frames, 4, out);
            default:
                return ResampleWhole<BITS, CHANNELS, 0>(in, frames, AUDIO_RATE / rate, out);
        }
    }
    const uint64_t wholeStep = rate / AUDIO_RATE;
    const uint32_t partStep = rate % AUDIO_RATE;
    uint64_t i = 0;
    uint32_t part = 0;
    for (uint64_t j = 0; j < outFrames; ++j) {
        const int64_t frac = part * uint32_t{65536} / AUDIO_RATE;  // part < AUDIO_RATE: no overflow
        const uint64_t next = i + 1 < frames ? i + 1 : i;
        int32_t al, ar, bl, br;
        ReadFrame<BITS, CHANNELS>(in + i * frameBytes, &al, &ar);
        ReadFrame<BITS, CHANNELS>(in + next * frameBytes, &bl, &br);
        out[2 * j] = static_cast<int16_t>(al + (((int64_t{bl} - al) * frac) >> 16));
        out[2 * j + 1] = static_cast<int16_t>(ar + (((int64_t{br} - ar) * frac) >> 16));
        i += wholeStep;
        part += partStep;
        if (part >= AUDIO_RATE) {
            part -= AUDIO_RATE;
            ++i;
        }
    }
}

}  // namespace

bool ConvertPcmToDevice(const WaveFormat& format, const void* samples, size_t length, SampleBuffer* out) {
    if (format.formatTag != 1 || (format.channels != 1 && format.channels != 2) ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.samplesPerSec < 1000 ||
        format.samplesPerSec > 384000 || (samples == nullptr && length != 0)) {
        return false;
    }
    const size_t frameBytes = size_t{format.channels} * (format.bitsPerSample / 8);
    const uint64_t frames = length / frameBytes;  // a trailing partial frame is dropped
    const uint32_t rate = format.samplesPerSec;
    const uint64_t outFrames = (frames * AUDIO_RATE + rate - 1) / rate;
    if (outFrames > MAX_SOUND_FRAMES) return false;

    const uint8_t* in = static_cast<const uint8_t*>(samples);
    out->resize(outFrames * AUDIO_CHANNELS);
    int16_t* o = out->data();
    if (format.bitsPerSample == 8) {
        if (format.channels == 1)
            Resample<8, 1>(in, frames, rate, o, outFrames);
        else
            Resample<8, 2>(in, frames, rate, o, outFrames);
    } else {
        if (format.channels == 1)
            Resample<16, 1>(in, frames, rate, o, outFrames);
        else
            Resample<16, 2>(in, frames, rate, o, outFrames);
    }
    return true;
}

void ResetSounds() {
    AudioDevice* device = Device();
    for (int handle = 0; handle < PLATFORM_MAX_SOUNDS; ++handle) {
        if (g_sounds[handle].used) Release(handle, device);
    }
    if (device) device->MusicStop();
    g_musicRepeats = false;
    g_lowestFree = 0;
    g_liveSounds = 0;
}

void RepeatMusic() {
    if (!g_musicRepeats) return;
    AudioDevice* device = Device();
    if (device != nullptr && device->MusicPlaying()) return;
    g_musicRepeats = device != nullptr && device->MusicReplay();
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
    platform::SampleBuffer converted;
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
    FileFailure failure;
    const bool read = ReadGameFile(path, &data, platform::MAX_MUSIC_BYTES, &failure);
    // A missing piece is silence, as the game expects; one that is there but unreadable is worth a word.
    if (!read && !failure.missing) {
        std::fprintf(stderr, "quelvar: %s cannot be read (%s); that music stays silent. %s\n",
                     failure.path.c_str(), failure.reason.c_str(), platform::MUSIC_FILE_ADVICE);
    }
    // A damaged piece is refused here, as silence: the synthesiser would find the damage only
    // while playing, from inside the sound output.
    bool whole = read;
    uint64_t lengthUs = 0;
    if (read) {
        const std::string damage = platform::MidiFileDamage(data.data(), data.size(), &lengthUs);
        if (!damage.empty()) {
            std::fprintf(stderr,
                         "quelvar: %s is not a playable MIDI file (%s); that music stays silent. %s\n",
                         ResolveGamePath(path).c_str(), damage.c_str(), platform::MUSIC_FILE_ADVICE);
            whole = false;
        }
    }
    // The device replaces what plays even when the new file is missing.
    const int result = device->MusicPlay(path, whole ? &data : nullptr, lengthUs, playType);
    platform::g_musicRepeats = result == 0 && playType == DX_PLAYTYPE_LOOP;
    return result;
}

int StopMusic() {
    platform::g_musicRepeats = false;
    platform::AudioDevice* device = platform::Device();
    if (device == nullptr) return -1;
    device->MusicStop();
    return 0;
}

// A repeated piece counts as playing between its end and the frame that starts it again.
int CheckMusic() {
    platform::AudioDevice* device = platform::Device();
    return device != nullptr && (platform::g_musicRepeats || device->MusicPlaying()) ? 1 : 0;
}
