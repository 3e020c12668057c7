// The backend without a window: tests, tools and benchmarks run the real game code on it.
#include "platform/headless/headless.h"

#include <cstddef>
#include <cstring>

#include "platform/core/backend.h"
#include "platform/core/image_files.h"
#include "platform/core/simulated_audio.h"

namespace headless {
namespace {

constexpr uint32_t START_CLOCK = 10000000;  // looks like a machine that has been up a while
constexpr DATEDATA DEFAULT_DATE{2024, 4, 1, 12, 0, 0};
constexpr size_t AUDIO_LOG_KEPT = AUDIO_LOG_LIMIT / 2;

// Wraps the simulated device so each play, stop and music call also lands in a bounded log with
// the time of the call, and so each live handle's name is remembered to label the sound events.
class RecordingAudio : public platform::SimulatedAudio {
  public:
    explicit RecordingAudio(std::function<uint32_t()> clock) : SimulatedAudio(std::move(clock)) {}

    void SoundCreated(int handle, const platform::SoundBuffer& buffer) override {
        SimulatedAudio::SoundCreated(handle, buffer);
        // A handle outside the table still reaches the base class but gets no name; NameOf then
        // gives an empty string for it.
        if (handle >= 0 && handle < PLATFORM_MAX_SOUNDS) names_[handle] = buffer.name;
    }
    void SoundDeleted(int handle) override {
        SimulatedAudio::SoundDeleted(handle);
        if (handle >= 0 && handle < PLATFORM_MAX_SOUNDS) names_[handle].clear();
    }
    void SoundPlay(int handle, int playType) override {
        SimulatedAudio::SoundPlay(handle, playType);
        Record(AudioEvent::SOUND_PLAY, handle, NameOf(handle), playType);
    }
    void SoundStop(int handle) override {
        SimulatedAudio::SoundStop(handle);
        Record(AudioEvent::SOUND_STOP, handle, NameOf(handle), 0);
    }
    int MusicPlay(const std::string& name, const std::vector<uint8_t>* data, uint64_t lengthUs,
                  int playType) override {
        // Logged before the base call and whatever it returns; name and play type are kept so
        // MusicReplay can log the same piece again.
        Record(AudioEvent::MUSIC_PLAY, -1, name, playType);
        musicName_ = name;
        musicType_ = playType;
        return SimulatedAudio::MusicPlay(name, data, lengthUs, playType);
    }
    bool MusicReplay() override {
        Record(AudioEvent::MUSIC_REPLAY, -1, musicName_, musicType_);
        return SimulatedAudio::MusicReplay();
    }
    void MusicStop() override {
        Record(AudioEvent::MUSIC_STOP, -1, std::string(), 0);
        SimulatedAudio::MusicStop();
    }

    // Called by HeadlessBackend::Reset: the base device's state, every remembered name and the log
    // all go back to empty.
    void ResetAll() {
        Reset();
        for (std::string& name : names_) name.clear();
        log_.clear();
    }
    std::vector<AudioEvent>& Log() { return log_; }

  private:
    std::string NameOf(int handle) const {
        return handle >= 0 && handle < PLATFORM_MAX_SOUNDS ? names_[handle] : std::string();
    }
    void Record(AudioEvent::Kind kind, int handle, const std::string& name, int playType) {
        // A soak plays thousands of matches in one process: the oldest half goes once the log
        // is full, so it stays bounded and the tail a test reads is always whole.
        if (log_.size() >= 2 * AUDIO_LOG_KEPT) {
            // With AUDIO_LOG_LIMIT at 65536, AUDIO_LOG_KEPT is 32768: at 65536 entries the first
            // 32768 are erased, and the push below makes 32769.
            log_.erase(log_.begin(),
                       log_.begin() + static_cast<std::ptrdiff_t>(log_.size() - AUDIO_LOG_KEPT));
        }
        log_.push_back(AudioEvent{kind, handle, name, playType, Now()});
    }

    std::string names_[PLATFORM_MAX_SOUNDS];
    std::string musicName_;
    int musicType_ = 0;
    std::vector<AudioEvent> log_;
};

class HeadlessBackend : public platform::Backend {
  public:
    // The audio clock only reads clock_, unlike NowMs, so audio timing queries never move virtual
    // time.
    HeadlessBackend() : audio_([this] { return clock_; }) {}

    // Init succeeds unless FailInit(true) was set; the startup flags are ignored.
    bool Init(const platform::StartupFlags&) override { return !failInit_; }
    void Shutdown() override {}
    // The core keeps a presented frame unchanged until the next one: no copy is needed.
    void Present(const uint16_t* pixels) override {
        presented_ = pixels;
        ++presentCount_;
    }
    bool PumpEvents() override {
        // The hook sees the count before it is bumped, so the first call passes 0.
        if (hook_) hook_(frame_);
        ++frame_;
        return !closed_;
    }
    void ReadInput(platform::InputSnapshot* out) override { *out = input_; }
    // Returns the reading, then advances: from 10000000 with step 1, successive reads give
    // 10000000, 10000001, 10000002.
    uint32_t NowMs() override {
        const uint32_t now = clock_;
        clock_ += step_;
        return now;
    }
    void WaitUntil(uint32_t deadlineMs) override {
        // The signed difference survives wraparound: clock 0xFFFFFFF0 with deadline 0x10 gives +32
        // and jumps; a deadline at or before the clock leaves it as it is.
        if (static_cast<int32_t>(deadlineMs - clock_) > 0) clock_ = deadlineMs;
    }
    bool LocalDateTime(DATEDATA* out) override {
        if (failDate_) return false;
        *out = date_;
        return true;
    }
    // Returning null models a machine with no sound device at all.
    platform::AudioDevice* Audio() override { return audioAvailable_ ? &audio_ : nullptr; }

    // Puts every field back to its declared start value, so each Install begins from the same
    // state.
    void Reset() {
        clock_ = START_CLOCK;
        step_ = 1;
        input_ = platform::InputSnapshot{};
        hook_ = nullptr;
        frame_ = 0;
        failInit_ = false;
        failDate_ = false;
        date_ = DEFAULT_DATE;
        closed_ = false;
        audioAvailable_ = true;
        presented_ = nullptr;
        presentCount_ = 0;
        audio_.ResetAll();
    }

    uint32_t clock_ = START_CLOCK;
    uint32_t step_ = 1;
    platform::InputSnapshot input_;
    std::function<void(int)> hook_;
    int frame_ = 0;
    bool failInit_ = false;
    bool failDate_ = false;
    DATEDATA date_ = DEFAULT_DATE;
    bool closed_ = false;
    bool audioAvailable_ = true;
    const uint16_t* presented_ = nullptr;  // nullptr: nothing presented yet
    int presentCount_ = 0;
    RecordingAudio audio_;
};

HeadlessBackend& Backend() {
    // A function-local static: one backend for the whole process, built on first use and reused by
    // every Install.
    static HeadlessBackend backend;
    return backend;
}

}  // namespace

void Install() {
    HeadlessBackend& backend = Backend();
    // Platform state is reset while the previous backend is still installed, then this backend is
    // reset and installed.
    platform::ResetPlatformState();  // the old backend's audio device lets go of every sound first
    backend.Reset();
    platform::InstallBackend(&backend);
}

void SetClockStep(uint32_t ms) {
    Backend().step_ = ms;
}
void SetClock(uint32_t ms) {
    Backend().clock_ = ms;
}
uint32_t Clock() {
    return Backend().clock_;
}

void SetKeyDown(int dikCode, bool down) {
    // Codes outside 0..PLATFORM_KEY_COUNT-1 are ignored rather than written out of bounds.
    if (dikCode >= 0 && dikCode < PLATFORM_KEY_COUNT) Backend().input_.keys[dikCode] = down ? 1 : 0;
}

void ReleaseAllKeys() {
    std::memset(Backend().input_.keys, 0, sizeof Backend().input_.keys);
}

void SetPadBits(int device, int bits) {
    // Pads 1..4 map to padBits[0..3]; any other device number is ignored.
    if (device >= DX_INPUT_PAD1 && device <= DX_INPUT_PAD4) Backend().input_.padBits[device - 1] = bits;
}

void SetFrameHook(std::function<void(int frame)> hook) {
    Backend().hook_ = std::move(hook);
}

void FailInit(bool fail) {
    Backend().failInit_ = fail;
}
void FailDateTime(bool fail) {
    Backend().failDate_ = fail;
}
void SetDateTime(const DATEDATA& date) {
    Backend().date_ = date;
}
void RequestClose() {
    Backend().closed_ = true;
}
void SetAudioAvailable(bool available) {
    Backend().audioAvailable_ = available;
}

const uint16_t* DrawBuffer() {
    return platform::BackBuffer();
}
const uint16_t* PresentedFrame() {
    // Zero-initialised, which is black in RGB565, so a test can read a frame before the first
    // ScreenFlip.
    static const uint16_t black[platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT] = {};
    return Backend().presented_ != nullptr ? Backend().presented_ : black;
}

uint16_t PixelAt(int x, int y) {
    // Points off screen read as 0, the same as black.
    if (x < 0 || y < 0 || x >= platform::SCREEN_WIDTH || y >= platform::SCREEN_HEIGHT) return 0;
    return platform::BackBuffer()[y * platform::SCREEN_WIDTH + x];
}

int PresentCount() {
    return Backend().presentCount_;
}

bool SaveScreenshot(const std::string& path, bool presented) {
    // The file type comes from the extension of path; presented picks the last shown frame over
    // the buffer still being drawn.
    return platform::SaveRgb565Image(path, presented ? PresentedFrame() : DrawBuffer(),
                                     platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT);
}

const std::vector<AudioEvent>& AudioLog() {
    return Backend().audio_.Log();
}
void ClearAudioLog() {
    // Only the log is emptied: remembered sound names and the current music stay as they are.
    Backend().audio_.Log().clear();
}

int LiveImageCount() {
    return platform::LiveImageCount();
}
int LiveSoundCount() {
    return platform::LiveSoundCount();
}

}  // namespace headless
