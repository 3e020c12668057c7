// What the menu scenes (replay menu, options, gallery, extras) share: input from either side,
// loading a scene's archives, the picture and box draws, the fade steps and the cursor tints.
#pragma once

#include <cstdint>

struct GameState;

// Sounds 0 to 2 of every menu scene's sound archive.
enum MenuSound : int {
    MENU_SOUND_CURSOR = 0,
    MENU_SOUND_DECIDE = 1,
    MENU_SOUND_CANCEL = 2,
};

constexpr int32_t FADE_BLACK = 25;

// A key pressed this frame on either side's PlayerSlot.
bool PressedEither(const GameState* game, int key);
bool ConfirmPressed(const GameState* game);  // KEY_A or KEY_C
bool CancelPressed(const GameState* game);   // KEY_B or KEY_D

// Loads a scene's pictures (palette 0) and sounds whole, as many as the asset table lists for
// the archive; a table that lists more than the scene's handle arrays hold is a FatalCheck.
void LoadMenuArchives(int archive, int* images, int imageCapacity, int* sounds, int soundCapacity);

// An image into the inclusive rectangle, its black pixels left out.
void DrawImageRect(int x1, int y1, int x2, int y2, int handle);
void DrawFullScreen(int handle);
// A black box at alpha 128 over the inclusive rectangle.
void DrawDimBox(int x1, int y1, int x2, int y2);

// One fade step a frame: true once the level has reached 0 (in) or 25 (out).
bool FadeInStep(GameState* game);
bool FadeOutStep(GameState* game);

// The brightness of a menu row: red under the cursor, grey when disabled, dark red both.
void SetRowBright(bool underCursor, bool enabled = true);
void ResetBright();

// value + delta, wrapped into 0 to count - 1.
int WrapAround(int value, int delta, int count);
