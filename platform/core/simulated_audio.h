// An audio device that plays nothing but keeps time: a sound counts as playing for as long
// as its samples would last. The real backend falls back to it when no sound device opens;
// the headless backend builds its recording device on it.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/backend.h"

namespace platform {

class SimulatedAudio : public AudioDevice {
  public:
    // clock reads the current time without side effects.
    explicit SimulatedAudio(std::function<uint32_t()> clock) : clock_(std::move(clock)) {}

    void SoundCreated(int handle, const SoundBuffer& buffer) override;
    void SoundDeleted(int handle) override;
    void SoundPlay(int handle, int playType) override;
    void SoundStop(int handle) override;
    bool SoundPlaying(int handle) override;
    // A piece plays for its length, from MusicPlay or MusicReplay.
    int MusicPlay(const std::string& name, const std::vector<uint8_t>* data, uint64_t lengthUs,
                  int playType) override;
    bool MusicReplay() override;
    void MusicStop() override;
    bool MusicPlaying() override;

    void Reset();

  protected:
    uint32_t Now() const { return clock_(); }

  private:
    struct Voice {
        uint32_t durationMs = 0;
        uint32_t startMs = 0;
        bool playing = false;
        bool loop = false;
    };
    std::function<uint32_t()> clock_;
    Voice voices_[PLATFORM_MAX_SOUNDS];
    bool musicHeld_ = false;
    uint32_t musicStartMs_ = 0;
    uint64_t musicLengthMs_ = 0;
};

}  // namespace platform
