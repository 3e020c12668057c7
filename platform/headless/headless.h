// Controls of the headless backend, for tests, tools and benchmarks. The headless backend
// has no window: a virtual clock, scripted keyboard and pad states, a recording audio device
// and a readable back buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace headless {

// Installs the headless backend and resets every platform table (images, sounds, music,
// drawing state, keys, pads, clock, audio log, failure switches). Call before DxLib_Init.
void Install();

// Virtual clock: every timeGetTime reading advances it by the step (default 1 ms); a
// wait for a frame deadline jumps it to the deadline.
void SetClockStep(uint32_t ms);
void SetClock(uint32_t ms);
uint32_t Clock();

// Scripted input, in force until changed. Keys by DIK_ code; pads 1..4 by pad bits.
void SetKeyDown(int dikCode, bool down);
void ReleaseAllKeys();
void SetPadBits(int device, int bits);
// Called at the start of every ProcessMessage with the count of ProcessMessage calls so
// far (0 for the first), so a test or tool can script input frame by frame.
void SetFrameHook(std::function<void(int frame)> hook);

// Failures on demand.
void FailInit(bool fail);                // DxLib_Init returns -1
void FailDateTime(bool fail);            // GetDateTime returns -1
void SetDateTime(const DATEDATA& date);  // the date GetDateTime reports
void RequestClose();                     // the next ProcessMessage returns -1
void SetAudioAvailable(bool available);  // false: no sound device at all (AddSoundData fails)

// The picture: the back buffer being drawn, and the last frame presented by ScreenFlip.
const uint16_t* DrawBuffer();      // 640 x 480 RGB565
const uint16_t* PresentedFrame();  // 640 x 480 RGB565
uint16_t PixelAt(int x, int y);    // from the draw buffer
int PresentCount();
bool SaveScreenshot(const std::string& path, bool presented = true);  // BMP or PNG by extension

// The sound log: every play, stop and music call, and every start of a repeated piece again.
// A piece plays for as long as its events take on the virtual clock.
struct AudioEvent {
    enum Kind { SOUND_PLAY, SOUND_STOP, MUSIC_PLAY, MUSIC_STOP, MUSIC_REPLAY } kind;
    int handle;        // sound handle, -1 for music
    std::string name;  // sound's name or music file
    int playType;
    uint32_t time;  // virtual clock at the call
};
// The log keeps the latest events only: at AUDIO_LOG_LIMIT events its older half is dropped.
constexpr size_t AUDIO_LOG_LIMIT = size_t{1} << 16;
const std::vector<AudioEvent>& AudioLog();
void ClearAudioLog();

// Counts of live handles, for leak checks.
int LiveImageCount();
int LiveSoundCount();

}  // namespace headless
