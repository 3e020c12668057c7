/*
 * Keeps time for sounds and one music piece from the injected clock without producing audio.
 * SoundCreated stores each handle's duration, SoundPlay stamps its start, and SoundPlaying retires
 * a non-looping voice once that much time has passed. Out-of-range handles are ignored.
 */
#include "platform/core/simulated_audio.h"

namespace platform {

namespace {
bool InRange(int handle) {
    return handle >= 0 && handle < PLATFORM_MAX_SOUNDS;
}
}  // namespace

void SimulatedAudio::SoundCreated(int handle, const SoundBuffer& buffer) {
    if (!InRange(handle)) return;
    voices_[handle] = Voice{};
    voices_[handle].durationMs = SoundDurationMs(buffer.frames);
}

void SimulatedAudio::SoundDeleted(int handle) {
    if (InRange(handle)) voices_[handle] = Voice{};
}

void SimulatedAudio::SoundPlay(int handle, int playType) {
    if (!InRange(handle)) return;
    Voice& voice = voices_[handle];
    voice.playing = true;
    voice.loop = playType == DX_PLAYTYPE_LOOP;
    voice.startMs = Now();
}

void SimulatedAudio::SoundStop(int handle) {
    if (InRange(handle)) voices_[handle].playing = false;
}

bool SimulatedAudio::SoundPlaying(int handle) {
    if (!InRange(handle)) return false;
    Voice& voice = voices_[handle];
    // Unsigned subtraction stays correct across clock wraparound. Example: start 1000, duration
    // 500, at 1500 the elapsed 500 reaches 500, so the voice stops. Looping voices play until
    // SoundStop.
    if (voice.playing && !voice.loop && Now() - voice.startMs >= voice.durationMs) voice.playing = false;
    return voice.playing;
}

int SimulatedAudio::MusicPlay(const std::string& name, const std::vector<uint8_t>* data, uint64_t lengthUs,
                              int playType) {
    // A null data pointer still replaces the current piece, leaving silence and returning -1.
    musicHeld_ = data != nullptr;
    musicStartMs_ = Now();
    // Rounds up, so 1500 µs becomes 2 ms.
    musicLengthMs_ = (lengthUs + 999) / 1000;
    return musicHeld_ ? 0 : -1;
}

bool SimulatedAudio::MusicReplay() {
    musicStartMs_ = Now();
    return musicHeld_;
}

void SimulatedAudio::MusicStop() {
    musicHeld_ = false;
}

bool SimulatedAudio::MusicPlaying() {
    return musicHeld_ && Now() - musicStartMs_ < musicLengthMs_;
}

void SimulatedAudio::Reset() {
    for (Voice& voice : voices_) voice = Voice{};
    musicHeld_ = false;
}

}  // namespace platform
