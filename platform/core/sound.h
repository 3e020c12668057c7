// Sound internals shared with the core's reset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/write_once.h"
#include "platform/platform.h"

namespace platform {

// Longest sound a handle holds, in device frames.
constexpr size_t MAX_SOUND_FRAMES = size_t{44100} * 600;
// Largest music file read.
constexpr size_t MAX_MUSIC_BYTES = size_t{16} << 20;

// PCM (8-bit unsigned or 16-bit signed, mono or stereo, any rate from 1000 to 384000 Hz) to
// the device format, resampled linearly. False for formats we do not take.
using SampleBuffer = WriteOnceVector<int16_t>;
bool ConvertPcmToDevice(const WaveFormat& format, const void* samples, size_t length, SampleBuffer* out);

// Drops every sound handle (telling the audio device) and stops the music.
void ResetSounds();

// Once a frame, on the main thread: starts a piece played with DX_PLAYTYPE_LOOP again once it
// has played its last event.
void RepeatMusic();

// What a player does about a music file that cannot be played.
constexpr const char* MUSIC_FILE_ADVICE =
    "Put back the game's own file, or run `make play` again to write the game's data afresh";

}  // namespace platform
