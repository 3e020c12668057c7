#include "platform/sdl/sdl_backend.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef QUELVAR_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif
#ifdef QUELVAR_HAVE_ALSA
#include <alsa/error.h>
#endif

#include "platform/core/simulated_audio.h"
#include "platform/core/sound.h"

namespace sdl {
namespace {

// The synthesiser's first error since the last look, noted by its log function.
std::atomic<bool> g_synthFailed{false};
std::atomic_flag g_synthNoteTaken = ATOMIC_FLAG_INIT;
char g_synthNote[240];

#ifdef QUELVAR_HAVE_FLUIDSYNTH
// Runs inside the sound output with the audio lock held, once per block for a lasting fault:
// it prints nothing and only notes the first error for the main thread.
void NoteSynthLog(int level, const char* message, void*) {
    if (level != FLUID_PANIC && level != FLUID_ERR) return;
    if (g_synthNoteTaken.test_and_set(std::memory_order_acquire)) return;
    std::snprintf(g_synthNote, sizeof g_synthNote, "%s", message != nullptr ? message : "");
    g_synthFailed.store(true, std::memory_order_release);
}
#endif

void QuietSynthLog() {
#ifdef QUELVAR_HAVE_FLUIDSYNTH
    for (int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, NoteSynthLog, nullptr);
    // With no function the synthesiser drops the other levels without even formatting them.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
#endif
}

#ifdef QUELVAR_HAVE_ALSA
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

// The sound library prints its own lines on stderr while SDL looks for a device (eight of them on
// a machine without one); what matters reaches the player once, as the game's own line.
void QuietSoundLibrary() {
#ifdef QUELVAR_HAVE_ALSA
    snd_lib_error_set_handler(IgnoreAlsaMessage);
#endif
}

// Wayland's client library prints a line of its own when it has nowhere to look for a display,
// and SDL asks it even without a desktop; unless the player named a driver, the Wayland one is
// tried only when a Wayland display can be reached at all.
void SkipUnreachableWayland() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && asked[0] != '\0') return;
    const char* socket = std::getenv("WAYLAND_SOCKET");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((socket != nullptr && socket[0] != '\0') || (display != nullptr && display[0] == '/') ||
        (runtime != nullptr && runtime[0] == '/')) {
        return;
    }
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || SDL_strcasecmp(name, "wayland") == 0) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Output frames since the music last started, counted by the sound output after every block.
std::atomic<uint64_t> g_musicFrames{0};

void CountOutputFrames(void*, Uint8*, int bytes) {
    const uint64_t frames = static_cast<uint64_t>(bytes) / (platform::AUDIO_CHANNELS * sizeof(int16_t));
    g_musicFrames.fetch_add(frames, std::memory_order_relaxed);
}

// The mixer has the synthesiser render this many frames ahead of the output, and after a replay
// the frames it rendered still come out first: once the count passes a piece's length and this
// many frames more, its last event has surely played.
constexpr uint64_t RENDER_AHEAD_FRAMES = 4096;

uint64_t FramesOf(uint64_t us) {
    return us / 1000000 * platform::AUDIO_RATE + us % 1000000 * platform::AUDIO_RATE / 1000000;
}

// The noted error, if any, and ready for the next one.
bool TakeSynthNote(std::string* note) {
    if (!g_synthFailed.load(std::memory_order_acquire)) return false;
    *note = g_synthNote;
    g_synthFailed.store(false, std::memory_order_relaxed);
    g_synthNoteTaken.clear(std::memory_order_release);
    return true;
}

// General MIDI soundfonts of the usual Debian packages, the small one first.
const char* const SOUNDFONTS[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
};

constexpr int STICK_DEAD_ZONE = 12000;  // of 32767
constexpr int PAD_BUTTONS = 10;

bool FileExists(const char* path) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (rw == nullptr) return false;
    SDL_RWclose(rw);
    return true;
}

// Without a display SDL falls back to a driver that draws nowhere, and the game would run on
// unseen with no way to reach it; a driver asked for by name (SDL_VIDEODRIVER) is taken as meant.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool drawsNowhere =
        driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!drawsNowhere || (asked != nullptr && asked[0] != '\0')) return true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool x11 = display != nullptr && display[0] != '\0';
    if (!x11 && (wayland == nullptr || wayland[0] == '\0')) {
        std::fprintf(
            stderr,
            "quelvar: no display: the game needs a desktop session (DISPLAY and WAYLAND_DISPLAY are not "
            "set); start it from a terminal of the desktop\n");
    } else {
        std::fprintf(
            stderr,
            "quelvar: no display: the game needs a desktop session, and %s=%s cannot be opened; start it "
            "from a terminal of the desktop\n",
            x11 ? "DISPLAY" : "WAYLAND_DISPLAY", x11 ? display : wayland);
    }
    return false;
}

}  // namespace

uint64_t SteadyNs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

bool SdlBackend::Init(const platform::StartupFlags& flags) {
    closed_ = false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest: keep the pixels sharp
    SkipUnreachableWayland();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quelvar: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    if (!HasDisplay()) {
        SDL_Quit();
        return false;
    }
    // The whole desktop, or what the window system grants; the picture is scaled with its
    // aspect kept.
    window_ =
        SDL_CreateWindow(flags.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (window_ != nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_ != nullptr) {
        FitWindowToSystem(window_);
        SDL_RenderSetLogicalSize(renderer_, platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                     platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT);
    }
    if (texture_ == nullptr) {
        std::fprintf(stderr, "quelvar: cannot open the game window: %s\n", SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    OpenPads();
    OpenAudio();
    return true;
}

void SdlBackend::OpenAudio() {
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(platform::AUDIO_RATE, AUDIO_S16SYS, platform::AUDIO_CHANNELS, 1024, nullptr, 0) ==
            0) {
        mixerOpen_ = true;
        Mix_AllocateChannels(PLATFORM_MAX_SOUNDS);
        Mix_SetPostMix(CountOutputFrames, nullptr);
        QuietSynthLog();
        Mix_Init(MIX_INIT_MID);
        const char* loaded = nullptr;
        for (const char* path : SOUNDFONTS) {
            if (FileExists(path) && Mix_SetSoundFonts(path)) {
                loaded = path;
                break;
            }
        }
        if (loaded) {
            std::fprintf(stderr, "quelvar: music plays with the soundfont %s\n", loaded);
        } else {
            std::fprintf(stderr,
                         "quelvar: no General MIDI soundfont found, so the music stays silent (`make deps` "
                         "installs one)\n");
        }
        auto mixer = std::make_unique<MixerAudio>();
        mixer_ = mixer.get();
        audio_ = std::move(mixer);
        return;
    }
    std::fprintf(stderr, "quelvar: no sound device (%s); the game plays on without sound\n", SDL_GetError());
    audio_ = std::make_unique<platform::SimulatedAudio>([] { return platform::MonotonicMs(); });
}

void SdlBackend::Shutdown() {
    mixer_ = nullptr;
    audio_.reset();  // frees every chunk and the music while the mixer is still open
    if (mixerOpen_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        mixerOpen_ = false;
    }
    ClosePads();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

void SdlBackend::Present(const uint16_t* pixels) {
    if (texture_ == nullptr) return;
    marks_.presentStartNs = SteadyNs();
    SDL_UpdateTexture(texture_, nullptr, pixels, platform::SCREEN_WIDTH * 2);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);  // waits for the vertical blank where the display offers it
    marks_.presentEndNs = SteadyNs();
    marks_.faultInNs = 0;
    // Once the window shows its first frame, the memory of the first battle's load is made ready
    // behind the boot screen, where it delays no picture the player waits for.
    if (++marks_.presents == 1) {
        platform::FaultInLoadMemory();
        marks_.faultInNs = SteadyNs() - marks_.presentEndNs;
    }
}

bool SdlBackend::PumpEvents() {
    if (mixer_ != nullptr) mixer_->StopOnSynthError();
    bool repoll = false;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    closed_ = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                    break;
                case SDL_JOYDEVICEADDED:
                case SDL_JOYDEVICEREMOVED:
                    repoll = true;
                    break;
                default:
                    break;
            }
        }
        // While the window is switched away the game waits, as a full-screen game does.
        const bool away = window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
        if (closed_ || !away) break;
        SDL_WaitEventTimeout(nullptr, 100);
    }
    if (repoll) OpenPads();
    return !closed_;
}

void SdlBackend::ReadInput(platform::InputSnapshot* out) {
    *out = platform::InputSnapshot{};
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
        if (!keys[scancode]) continue;
        const int dik = DikFromScancode(static_cast<SDL_Scancode>(scancode));
        if (dik > 0) out->keys[dik] = 1;
    }
    for (int i = 0; i < platform::PAD_DEVICE_COUNT; ++i) {
        SDL_Joystick* pad = pads_[i];
        if (pad == nullptr) continue;
        int bits = 0;
        const int x = SDL_JoystickNumAxes(pad) > 0 ? SDL_JoystickGetAxis(pad, 0) : 0;
        const int y = SDL_JoystickNumAxes(pad) > 1 ? SDL_JoystickGetAxis(pad, 1) : 0;
        const Uint8 hat = SDL_JoystickNumHats(pad) > 0 ? SDL_JoystickGetHat(pad, 0) : SDL_HAT_CENTERED;
        if (y > STICK_DEAD_ZONE || (hat & SDL_HAT_DOWN)) bits |= PAD_INPUT_DOWN;
        if (x < -STICK_DEAD_ZONE || (hat & SDL_HAT_LEFT)) bits |= PAD_INPUT_LEFT;
        if (x > STICK_DEAD_ZONE || (hat & SDL_HAT_RIGHT)) bits |= PAD_INPUT_RIGHT;
        if (y < -STICK_DEAD_ZONE || (hat & SDL_HAT_UP)) bits |= PAD_INPUT_UP;
        const int buttons =
            SDL_JoystickNumButtons(pad) < PAD_BUTTONS ? SDL_JoystickNumButtons(pad) : PAD_BUTTONS;
        for (int b = 0; b < buttons; ++b) {
            if (SDL_JoystickGetButton(pad, b)) bits |= PAD_INPUT_1 << b;
        }
        out->padBits[i] = bits;
    }
}

void SdlBackend::WaitUntil(uint32_t deadlineMs) {
    for (;;) {
        const int32_t left = static_cast<int32_t>(deadlineMs - platform::MonotonicMs());
        if (left <= 0) return;
        // Sleep is coarse: stop about 2 ms early and spin the rest.
        if (left > 2) SDL_Delay(static_cast<Uint32>(left - 2));
    }
}

void SdlBackend::OpenPads() {
    ClosePads();
    const int available = SDL_NumJoysticks();
    for (int i = 0; i < available && i < platform::PAD_DEVICE_COUNT; ++i) pads_[i] = SDL_JoystickOpen(i);
}

void SdlBackend::ClosePads() {
    for (SDL_Joystick*& pad : pads_) {
        if (pad) SDL_JoystickClose(pad);
        pad = nullptr;
    }
}

MixerAudio::~MixerAudio() {
    for (int handle = 0; handle < PLATFORM_MAX_SOUNDS; ++handle) SoundDeleted(handle);
    MusicStop();
}

void MixerAudio::SoundCreated(int handle, const platform::SoundBuffer& buffer) {
    SoundDeleted(handle);
    if (buffer.frames == 0) return;  // nothing to hear; it never counts as playing
    const size_t bytes = buffer.frames * platform::AUDIO_CHANNELS * sizeof(int16_t);
    // The chunk points at the core's samples, which stay put until SoundDeleted.
    chunks_[handle] = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(buffer.samples)),
                                        static_cast<Uint32>(bytes));
}

void MixerAudio::SoundDeleted(int handle) {
    if (chunks_[handle] == nullptr) return;
    Mix_HaltChannel(handle);
    Mix_FreeChunk(chunks_[handle]);
    chunks_[handle] = nullptr;
}

void MixerAudio::SoundPlay(int handle, int playType) {
    if (chunks_[handle] == nullptr) return;
    Mix_PlayChannel(handle, chunks_[handle], playType == DX_PLAYTYPE_LOOP ? -1 : 0);
}

void MixerAudio::SoundStop(int handle) {
    Mix_HaltChannel(handle);
}

bool MixerAudio::SoundPlaying(int handle) {
    return chunks_[handle] != nullptr && Mix_Playing(handle) != 0;
}

int MixerAudio::MusicPlay(const std::string& name, const std::vector<uint8_t>* data, uint64_t lengthUs,
                          int playType) {
    MusicStop();
    if (data == nullptr || data->empty()) return -1;
    musicName_ = name;
    musicData_ = *data;
    SDL_RWops* rw = SDL_RWFromConstMem(musicData_.data(), static_cast<int>(musicData_.size()));
    // The files end in .dat, so the type is given rather than guessed from the name.
    music_ = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    if (music_ == nullptr) {
        std::fprintf(stderr, "quelvar: %s cannot be played (%s); that music stays silent\n", name.c_str(),
                     Mix_GetError());
        musicData_.clear();
        musicName_.clear();
        return -1;
    }
    endFrames_ = FramesOf(lengthUs) + RENDER_AHEAD_FRAMES;
    if (!Start()) {
        MusicStop();
        return -1;
    }
    return 0;
}

// Once, whatever the play type: the player loops a piece inside the sound output, under the audio
// lock, where a piece it spins on would hold that lock for good. The core repeats a piece instead.
bool MixerAudio::Start() {
    if (Mix_PlayMusic(music_, 1) != 0) return false;
    g_musicFrames.store(0, std::memory_order_relaxed);
    return true;
}

// Played again once its last event has played, the player finds every track ended and loads the
// piece afresh: it starts from its beginning as it did the first time (loading a new piece would
// hold up the frame for a tenth of a second).
bool MixerAudio::MusicReplay() {
    if (music_ == nullptr) return false;
    if (Start()) return true;
    MusicStop();
    return false;
}

void MixerAudio::MusicStop() {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicData_.clear();
    musicName_.clear();
    std::string stale;
    TakeSynthNote(&stale);  // what the stopped piece logged no longer matters
}

// The player holds a piece two seconds and more past its last event while its notes die away; the
// piece counts as played once the output has passed that event.
bool MixerAudio::MusicPlaying() {
    StopOnSynthError();
    if (music_ == nullptr || g_musicFrames.load(std::memory_order_relaxed) >= endFrames_) return false;
    return Mix_PlayingMusic() != 0;
}

void MixerAudio::StopOnSynthError() {
    std::string note;
    if (!TakeSynthNote(&note)) return;
    if (music_ == nullptr) {
        std::fprintf(stderr, "quelvar: the music synthesiser failed (%s)\n", note.c_str());
        return;
    }
    std::fprintf(stderr, "quelvar: %s stopped: the synthesiser failed on it (%s). %s\n", musicName_.c_str(),
                 note.c_str(), platform::MUSIC_FILE_ADVICE);
    MusicStop();
}

}  // namespace sdl
