// The platform operations the game calls, under the names the game code uses.
// Everything here is implemented by platform/core on top of a backend
// (platform/sdl for the real window, platform/headless for tests and tools).
#pragma once

#include <cstddef>
#include <cstdint>

// ---- constants -------------------------------------------------------------
constexpr int DX_SCREEN_BACK = -2;
constexpr int DX_SCREEN_FRONT = -1;

constexpr int DX_BLENDMODE_NOBLEND = 0;
constexpr int DX_BLENDMODE_ALPHA = 1;
constexpr int DX_BLENDMODE_ADD = 2;

constexpr int DX_PLAYTYPE_NORMAL = 0;  // not used by the game: would block
constexpr int DX_PLAYTYPE_BACK = 1;    // play once in the background
constexpr int DX_PLAYTYPE_LOOP = 3;    // repeat

// Key codes of CheckHitKey (DirectInput scan codes).
constexpr int DIK_ESCAPE = 0x01;
constexpr int DIK_1 = 0x02;
constexpr int DIK_RETURN = 0x1C;
constexpr int DIK_Q = 0x10;
constexpr int DIK_W = 0x11;
constexpr int DIK_A = 0x1E;
constexpr int DIK_S = 0x1F;
constexpr int DIK_D = 0x20;
constexpr int DIK_Z = 0x2C;
constexpr int DIK_X = 0x2D;
constexpr int DIK_C = 0x2E;
constexpr int DIK_SPACE = 0x39;
constexpr int DIK_F1 = 0x3B;
constexpr int DIK_F2 = 0x3C;
constexpr int DIK_F3 = 0x3D;
constexpr int DIK_F4 = 0x3E;
constexpr int DIK_F5 = 0x3F;
constexpr int DIK_F6 = 0x40;
constexpr int DIK_F7 = 0x41;
constexpr int DIK_F8 = 0x42;
constexpr int DIK_F9 = 0x43;
constexpr int DIK_F10 = 0x44;
constexpr int DIK_NUMPAD8 = 0x48;
constexpr int DIK_NUMPAD4 = 0x4B;
constexpr int DIK_NUMPAD6 = 0x4D;
constexpr int DIK_NUMPAD2 = 0x50;
constexpr int DIK_F11 = 0x57;
constexpr int DIK_F12 = 0x58;
constexpr int DIK_UP = 0xC8;
constexpr int DIK_LEFT = 0xCB;
constexpr int DIK_RIGHT = 0xCD;
constexpr int DIK_DOWN = 0xD0;
constexpr int PLATFORM_KEY_COUNT = 256;

// Devices of GetJoypadInputState.
constexpr int DX_INPUT_PAD1 = 1;
constexpr int DX_INPUT_PAD2 = 2;
constexpr int DX_INPUT_PAD3 = 3;
constexpr int DX_INPUT_PAD4 = 4;
constexpr int DX_INPUT_KEY = 0x1000;

// Pad bits of GetJoypadInputState.
constexpr int PAD_INPUT_DOWN = 0x1;
constexpr int PAD_INPUT_LEFT = 0x2;
constexpr int PAD_INPUT_RIGHT = 0x4;
constexpr int PAD_INPUT_UP = 0x8;
constexpr int PAD_INPUT_1 = 0x10;  // button n is 0x10 << n, n = 0..9

struct DATEDATA {
    int Year;
    int Mon;
    int Day;
    int Hour;
    int Min;
    int Sec;
};

// ---- start-up, window, loop --------------------------------------------------
int SetOutApplicationLogValidFlag(int flag);
int ChangeWindowMode(int windowed);
int SetGraphMode(int width, int height, int colourBits, int refreshRate);
int SetMainWindowText(const char* text);
int DxLib_Init();
int DxLib_End();
int SetAlwaysRunFlag(int flag);
int SetDrawArea(int x1, int y1, int x2, int y2);
int SetDrawMode(int mode);
int ProcessMessage();  // 0, or -1 once the window has been closed
int SetDrawScreen(int screen);
int ClearDrawScreen();
int ScreenFlip();
uint32_t timeGetTime();
// Our own pacing helper: returns once timeGetTime() has reached the deadline. The real
// backend sleeps until about 2 ms before it and then spins; the headless clock jumps.
void WaitUntilTime(uint32_t deadlineMs);
int GetDateTime(DATEDATA* out);  // 0 on success, -1 on failure

// ---- input -------------------------------------------------------------------
int CheckHitKey(int keyCode);            // 1 while the key is down
int GetJoypadInputState(int inputType);  // pad bits of one device

// ---- drawing -------------------------------------------------------------------
unsigned int GetColor(int r, int g, int b);                         // RGB565 value
int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour);  // end point left out
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour,
            int fill);  // right column and bottom row left out
int SetDrawBlendMode(int mode, int param);
int SetDrawBright(int r, int g, int b);
int DrawGraph(int x, int y, int handle, int transFlag);
int DrawTurnGraph(int x, int y, int handle, int transFlag);  // mirrored left to right
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                  int transFlag);  // right column and bottom row left out
int DrawString(int x, int y, const char* text, unsigned int colour, unsigned int edgeColour = 0);
int DrawNumberToI(int x, int y, int number, int radix, unsigned int colour, unsigned int edgeColour = 0);
int GetGraphSize(int handle, int* width, int* height);

// ---- images --------------------------------------------------------------------
constexpr int PLATFORM_MAX_IMAGES = 3000;

// A decoded picture: 24-bit, top-down, rows of width * 3 bytes in B, G, R order.
struct Bitmap24 {
    int width = 0;
    int height = 0;
    unsigned char* pixels = nullptr;  // owned; release with DeleteBitmap24
};
void DeleteBitmap24(Bitmap24* bitmap);
// Gives bitmap zeroed pixels of the size (what DeleteBitmap24 releases). False for a size
// outside 1..16384 per side or above 2^24 pixels.
bool AllocBitmap24(Bitmap24* bitmap, int width, int height);

// The image-file loader: BMP, JPEG or PNG from a file. Returns 0 and fills out, or -1.
int CreateDIBGraph(const char* path, Bitmap24* out);

// Makes an image handle (lowest free first) from a decoded bitmap and an optional mask
// (mask pixels that are black make the image's pixels transparent). The name is kept
// for diagnostics. Returns the handle or -1.
int CreateGraphFromBitmap(const Bitmap24* bitmap, const Bitmap24* mask, const char* name);
// The BMP reader of CreateDIBGraph for a BMP file image in memory (1, 4, 8, 16, 24 or 32 bits,
// uncompressed or bit fields, either row order). Returns 0 and fills out, or -1.
int DecodeBmpImage(const uint8_t* data, size_t size, Bitmap24* out);
// CreateGraphFromBitmap straight from a BMP file image in memory, with no 24-bit copy between.
int CreateGraphFromBmpImage(const uint8_t* data, size_t size, const Bitmap24* mask, const char* name);
int DeleteGraph(int handle);
int InitGraph();  // releases every image handle

// ---- sound -----------------------------------------------------------------------
constexpr int PLATFORM_MAX_SOUNDS = 512;

struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

// 1 while a working sound device (real or silent) is open.
int SoundDeviceAvailable();
// Makes a sound handle (lowest free first) from PCM samples. Returns the handle or -1.
int CreateSoundFromPCM(const WaveFormat* format, const void* samples, size_t length, const char* name);
int PlaySoundMem(int handle, int playType, int topPositionFlag = 1);
int StopSoundMem(int handle);
int CheckSoundMem(int handle);  // 1 playing, 0 not, -1 invalid handle
int DeleteSoundMem(int handle);
int InitSoundMem();  // releases every sound handle

// ---- music -----------------------------------------------------------------------
int PlayMusic(const char* path, int playType);  // a Standard MIDI file, whatever its name ends in
int StopMusic();
int CheckMusic();  // 1 while music plays
