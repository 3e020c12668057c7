// Start-up, the message pump, input and time: the platform operations that go straight to
// the installed backend.
#include <malloc.h>

#include <cstdlib>
#include <ctime>

#include "platform/core/backend.h"
#include "platform/core/images.h"
#include "platform/core/render.h"
#include "platform/core/sound.h"
#include "platform/core/text.h"
#include "platform/platform.h"

namespace platform {
namespace {

Backend* g_backend = nullptr;
StartupFlags g_flags;
InputSnapshot g_input;  // taken by ProcessMessage, read by every input call of the frame

// Keyboard keys of the keyboard device and the pad bit each one sets.
struct KeyBit {
    int dik;
    int bit;
};
constexpr KeyBit KEYBOARD_PAD[] = {
    {DIK_DOWN, PAD_INPUT_DOWN},    {DIK_NUMPAD2, PAD_INPUT_DOWN},  {DIK_LEFT, PAD_INPUT_LEFT},
    {DIK_NUMPAD4, PAD_INPUT_LEFT}, {DIK_RIGHT, PAD_INPUT_RIGHT},   {DIK_NUMPAD6, PAD_INPUT_RIGHT},
    {DIK_UP, PAD_INPUT_UP},        {DIK_NUMPAD8, PAD_INPUT_UP},    {DIK_Z, PAD_INPUT_1 << 0},
    {DIK_X, PAD_INPUT_1 << 1},     {DIK_C, PAD_INPUT_1 << 2},      {DIK_A, PAD_INPUT_1 << 3},
    {DIK_S, PAD_INPUT_1 << 4},     {DIK_D, PAD_INPUT_1 << 5},      {DIK_Q, PAD_INPUT_1 << 6},
    {DIK_W, PAD_INPUT_1 << 7},     {DIK_ESCAPE, PAD_INPUT_1 << 8}, {DIK_SPACE, PAD_INPUT_1 << 9},
};

// Every scene change and every battle releases all pictures and sounds and then loads tens of
// megabytes again. The allocator keeps what was released instead of handing it back to the
// system, so the next load reuses it rather than faulting in fresh zeroed pages (about half of
// a battle's load time otherwise).
void KeepReleasedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace

// A battle's first load takes some 25 megabytes the process has never used, and the system
// zeroing each fresh page as it is first touched was most of that load's time. The pages are
// touched once and handed back to the allocator, which keeps them for the loads.
void FaultInLoadMemory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    static bool done = false;
    if (done) return;
    done = true;
    constexpr size_t PIECE = size_t{1} << 20;  // below the allocator's own mapping threshold
    constexpr int PIECES = 48;
    constexpr size_t PAGE = 4096;
    void* pieces[PIECES];
    for (void*& piece : pieces) {
        piece = std::malloc(PIECE);
        if (piece == nullptr) continue;
        for (size_t at = 0; at < PIECE; at += PAGE) static_cast<volatile char*>(piece)[at] = 0;
    }
    for (void* piece : pieces) std::free(piece);
#endif
}

void InstallBackend(Backend* backend) {
    g_backend = backend;
}
Backend* CurrentBackend() {
    return g_backend;
}

bool Backend::ReadLocalDateTime(DATEDATA* out) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return false;
    *out = DATEDATA{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
    return true;
}

uint32_t MonotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000 +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000);
}

void ResetPlatformState() {
    ResetImages();
    ResetSounds();
    ResetDrawState();
    ClearBothBuffers();
    g_input = InputSnapshot{};
    g_flags = StartupFlags{};
}

}  // namespace platform

using platform::g_backend;
using platform::g_flags;

int SetOutApplicationLogValidFlag(int flag) {
    g_flags.logEnabled = flag;
    return 0;
}

int ChangeWindowMode(int windowed) {
    g_flags.windowed = windowed;
    return 0;
}

int SetGraphMode(int width, int height, int colourBits, int refreshRate) {
    // The renderer has one size; the window scales it to the display.
    if (width != platform::SCREEN_WIDTH || height != platform::SCREEN_HEIGHT) return -1;
    g_flags.colourBits = colourBits;
    g_flags.refreshRate = refreshRate;
    return 0;
}

int SetMainWindowText(const char* text) {
    g_flags.caption = text ? text : "";
    return 0;
}

int SetAlwaysRunFlag(int flag) {
    g_flags.alwaysRun = flag;
    return 0;
}

int SetDrawMode(int mode) {
    // Stretched images are always sampled nearest-texel.
    g_flags.drawMode = mode;
    return 0;
}

int DxLib_Init() {
    if (g_backend == nullptr) return -1;
    platform::KeepReleasedMemory();
    platform::EnsureGlyphCache();
    if (!g_backend->Init(g_flags)) return -1;
    platform::ResetDrawState();
    platform::ClearBackBuffer();
    return 0;
}

int DxLib_End() {
    InitGraph();
    InitSoundMem();
    StopMusic();
    if (g_backend != nullptr) g_backend->Shutdown();
    return 0;
}

int ProcessMessage() {
    if (g_backend == nullptr) return -1;
    const bool open = g_backend->PumpEvents();
    platform::RepeatMusic();
    g_backend->ReadInput(&platform::g_input);
    return open ? 0 : -1;
}

int ScreenFlip() {
    if (g_backend == nullptr) return -1;
    g_backend->Present(platform::FlipBackBuffer());
    return 0;
}

uint32_t timeGetTime() {
    return g_backend ? g_backend->NowMs() : platform::MonotonicMs();
}

void WaitUntilTime(uint32_t deadlineMs) {
    if (g_backend != nullptr) {
        g_backend->WaitUntil(deadlineMs);
        return;
    }
    while (static_cast<int32_t>(deadlineMs - platform::MonotonicMs()) > 0) {
    }
}

int GetDateTime(DATEDATA* out) {
    if (out == nullptr) return -1;
    const bool ok = g_backend ? g_backend->LocalDateTime(out) : platform::Backend::ReadLocalDateTime(out);
    return ok ? 0 : -1;
}

int CheckHitKey(int keyCode) {
    if (keyCode < 0 || keyCode >= PLATFORM_KEY_COUNT) return 0;
    return platform::g_input.keys[keyCode] ? 1 : 0;
}

int GetJoypadInputState(int inputType) {
    if (inputType == DX_INPUT_KEY) {
        int bits = 0;
        for (const platform::KeyBit& key : platform::KEYBOARD_PAD) {
            if (platform::g_input.keys[key.dik]) bits |= key.bit;
        }
        return bits;
    }
    if (inputType >= DX_INPUT_PAD1 && inputType <= DX_INPUT_PAD4)
        return platform::g_input.padBits[inputType - 1];
    return 0;
}
