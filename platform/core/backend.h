// The services a backend gives the platform core: a place to show the picture, the window's
// events, input devices, a millisecond clock and an audio device. platform/sdl and
// platform/headless each implement it; everything else in platform/ is shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int PAD_DEVICE_COUNT = 4;

// Output format of every sound handle: converted once when the handle is made.
constexpr int AUDIO_RATE = 44100;
constexpr int AUDIO_CHANNELS = 2;  // interleaved signed 16-bit, native byte order

// What the game asked for before DxLib_Init.
struct StartupFlags {
    int logEnabled = 1;
    int windowed = 0;
    int width = SCREEN_WIDTH;
    int height = SCREEN_HEIGHT;
    int colourBits = 16;
    int refreshRate = -1;
    std::string caption = "Quelvar";
    int alwaysRun = 0;
    int drawMode = 0;
};

// One poll of every device, taken once per ProcessMessage.
struct InputSnapshot {
    uint8_t keys[PLATFORM_KEY_COUNT] = {};  // by DIK_ code, 1 = down
    int padBits[PAD_DEVICE_COUNT] = {};     // devices 1..4
};

// A converted sound: AUDIO_RATE, AUDIO_CHANNELS, S16. The core owns the samples and keeps
// them alive and unmoved until SoundDeleted is called for the handle.
struct SoundBuffer {
    const int16_t* samples = nullptr;
    size_t frames = 0;
    std::string name;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual void SoundCreated(int handle, const SoundBuffer& buffer) = 0;
    virtual void SoundDeleted(int handle) = 0;
    // Starts the sound from its beginning, restarting it when it plays.
    virtual void SoundPlay(int handle, int playType) = 0;
    virtual void SoundStop(int handle) = 0;
    virtual bool SoundPlaying(int handle) = 0;
    // data is the whole music file, or nullptr when it could not be read; lengthUs is when its
    // last event plays. The device plays every piece once, whatever the play type (given for the
    // record): the core starts a repeated piece again. Returns 0 or -1.
    virtual int MusicPlay(const std::string& name, const std::vector<uint8_t>* data, uint64_t lengthUs,
                          int playType) = 0;
    // Starts the piece MusicPlay took again from its beginning; false when there is none.
    virtual bool MusicReplay() = 0;
    virtual void MusicStop() = 0;
    // From MusicPlay or MusicReplay until the piece has played its last event or is stopped.
    virtual bool MusicPlaying() = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool Init(const StartupFlags& flags) = 0;
    virtual void Shutdown() = 0;
    // Shows a finished SCREEN_WIDTH x SCREEN_HEIGHT RGB565 frame. The pixels stay as they are
    // until the next Present or the platform's reset.
    virtual void Present(const uint16_t* pixels) = 0;
    // Handles the window's events; false once the window has been closed.
    virtual bool PumpEvents() = 0;
    virtual void ReadInput(InputSnapshot* out) = 0;
    virtual uint32_t NowMs() = 0;
    virtual void WaitUntil(uint32_t deadlineMs) = 0;
    virtual bool LocalDateTime(DATEDATA* out) { return ReadLocalDateTime(out); }
    // nullptr: no sound device at all.
    virtual AudioDevice* Audio() = 0;

    static bool ReadLocalDateTime(DATEDATA* out);
};

// The backend every platform operation goes to; the caller keeps it alive.
void InstallBackend(Backend* backend);
Backend* CurrentBackend();

// Releases every image and sound handle, stops the music, and resets drawing state, the
// input snapshot, the start-up flags and the back buffer: a fresh platform.
void ResetPlatformState();

const uint16_t* BackBuffer();
int LiveImageCount();
int LiveSoundCount();

// Milliseconds a converted sound plays for (rounded up).
uint32_t SoundDurationMs(size_t frames);

// Touches, once per process, the memory the first battle's load will take, so that load does not
// wait for fresh pages. Only the real game calls it, once its window shows the first frame.
void FaultInLoadMemory();

// The system's steady millisecond count (CLOCK_MONOTONIC), cut to 32 bits like an uptime.
uint32_t MonotonicMs();

}  // namespace platform
