/*
 * Small helpers the menu scenes share: cancel input, full-screen drawing, one-level fade steps,
 * row tints and cursor wrapping.
 */
#include "scenes/menu_scene.h"

bool CancelPressed(const GameState* game) {
    return EitherPressed(game, KEY_B) || EitherPressed(game, KEY_D);
}

void DrawFullScreen(int handle) {
    DrawRect(handle, 0, 0, 639, 479);
}

bool FadeInStep(GameState* game) {
    game->fadeLevel -= 1;
    return game->fadeLevel <= 0;
}

bool FadeOutStep(GameState* game) {
    game->fadeLevel += 1;
    return game->fadeLevel >= FADE_LEVEL_BLACK;
}

void SetRowBright(bool underCursor, bool enabled) {
    if (enabled) {
        if (underCursor) SetBright(255, 0, 0);
    } else {
        SetBright(128, underCursor ? 0 : 128, underCursor ? 0 : 128);
    }
}

void ResetBright() {
    SetBright(255, 255, 255);
}

// Adding count before the second % keeps a negative sum in range: (0 - 1) % 4 is -1, and (-1 + 4)
// % 4 is 3.
int WrapAround(int value, int delta, int count) {
    return ((value + delta) % count + count) % count;
}
