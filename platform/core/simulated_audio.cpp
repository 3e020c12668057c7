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
    if (voice.playing && !voice.loop && Now() - voice.startMs >= voice.durationMs) voice.playing = false;
    return voice.playing;
}

int SimulatedAudio::MusicPlay(const std::string& name, const std::vector<uint8_t>* data, int playType) {
    musicPlaying_ = data != nullptr;
    return data != nullptr ? 0 : -1;
}

void SimulatedAudio::MusicStop() {
    musicPlaying_ = false;
}

void SimulatedAudio::Reset() {
    for (Voice& voice : voices_) voice = Voice{};
    musicPlaying_ = false;
}

}  // namespace platform
