// The real backend: a full-screen SDL2 window, the keyboard and joypads, and SDL2_mixer.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/backend.h"

namespace sdl {

// Sound handles on mixer channels of the same number, music through SDL2_mixer's MIDI player.
class MixerAudio : public platform::AudioDevice {
  public:
    ~MixerAudio() override;
    void SoundCreated(int handle, const platform::SoundBuffer& buffer) override;
    void SoundDeleted(int handle) override;
    void SoundPlay(int handle, int playType) override;
    void SoundStop(int handle) override;
    bool SoundPlaying(int handle) override;
    int MusicPlay(const std::string& name, const std::vector<uint8_t>* data, uint64_t lengthUs,
                  int playType) override;
    bool MusicReplay() override;
    void MusicStop() override;
    bool MusicPlaying() override;
    // A piece the synthesiser fails on while playing is stopped, with one line on stderr.
    void StopOnSynthError();

  private:
    bool Start();

    Mix_Chunk* chunks_[PLATFORM_MAX_SOUNDS] = {};
    Mix_Music* music_ = nullptr;
    std::vector<uint8_t> musicData_;  // read by the mixer while the piece plays
    std::string musicName_;
    uint64_t endFrames_ = 0;  // output frames from the start to past the piece's last event
};

// Steady-clock moments of the last frame, for the timing readout (timings.cpp).
struct FrameMarks {
    uint64_t presentStartNs = 0;
    uint64_t presentEndNs = 0;
    uint64_t faultInNs = 0;  // time spent faulting in the load memory after the first frame
    int presents = 0;
};

class SdlBackend : public platform::Backend {
  public:
    bool Init(const platform::StartupFlags& flags) override;
    void Shutdown() override;
    void Present(const uint16_t* pixels) override;
    bool PumpEvents() override;
    void ReadInput(platform::InputSnapshot* out) override;
    uint32_t NowMs() override { return platform::MonotonicMs(); }
    void WaitUntil(uint32_t deadlineMs) override;
    platform::AudioDevice* Audio() override { return audio_.get(); }
    const FrameMarks& Marks() const { return marks_; }

  private:
    void OpenAudio();
    void OpenPads();
    void ClosePads();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Joystick* pads_[platform::PAD_DEVICE_COUNT] = {};
    bool closed_ = false;
    bool mixerOpen_ = false;
    std::unique_ptr<platform::AudioDevice> audio_;
    MixerAudio* mixer_ = nullptr;  // audio_ when the mixer opened
    FrameMarks marks_;
};

// Makes the window's size the one the window system really gave it (see window_fit.cpp).
void FitWindowToSystem(SDL_Window* window);

// The steady clock in nanoseconds.
uint64_t SteadyNs();

// DIK_ key code of an SDL scancode, 0 for keys the game has no code for.
int DikFromScancode(SDL_Scancode scancode);

}  // namespace sdl
