// What the menu scenes (replay menu, options, gallery, extras) share beyond scene_draw.h: the
// menu sounds, cancel, the dimmed box, the fade steps and the cursor tints.
#pragma once

#include <cstdint>

#include "scenes/scene_draw.h"

struct GameState;

// Sounds 0 to 2 of every menu scene's sound archive.
enum MenuSound : int {
    MENU_SOUND_CURSOR = 0,
    MENU_SOUND_DECIDE = 1,
    MENU_SOUND_CANCEL = 2,
};

constexpr int DIM_ALPHA = 128;  // the black box behind lists and pages

bool CancelPressed(const GameState* game);  // KEY_B or KEY_D on either side

void DrawFullScreen(int handle);
inline void DrawDimBox(int x1, int y1, int x2, int y2) {
    DrawBlackBandAlpha(DIM_ALPHA, x1, y1, x2, y2);
}

// One fade step a frame: true once the level has reached 0 (in) or 25 (out).
bool FadeInStep(GameState* game);
bool FadeOutStep(GameState* game);

// The brightness of a menu row: red under the cursor, grey when disabled, dark red both.
void SetRowBright(bool underCursor, bool enabled = true);
void ResetBright();

// value + delta, wrapped into 0 to count - 1.
int WrapAround(int value, int delta, int count);
