// The training displays: side 2's combo damage and side 1's input history.
#include "battle/engine.h"
#include "battle/training.h"
#include "platform/platform.h"

void DrawDamageDisplay(GameState* game, BattleRecord* battle) {
    const Fighter& dummy = battle->fighters[1];
    if (game->gameMode != MODE_TRAINING || battle->training[TRAIN_DAMAGE] != 1 ||
        dummy.life >= dummy.comboStartLife) {
        return;
    }
    // Only the hundreds and up: the units and tens are not shown.
    const int damage = dummy.comboStartLife - dummy.life;
    const int* digits = &battle->hudImages[HUD_DAMAGE_DIGIT];
    DrawGraph(92, 140, digits[damage / 100 % 10], 1);
    if (damage >= 1000) {
        DrawGraph(76, 140, digits[damage / 1000 % 10], 1);
    }
    if (damage >= 10000) {
        DrawGraph(60, 140, digits[damage / 10000 % 10], 1);
    }
    DrawGraph(108, 140, battle->hudImages[HUD_DAMAGE_SUFFIX], 1);
}

void DrawInputHistory(GameState* game, BattleRecord* battle) {
    if (game->gameMode != MODE_TRAINING || battle->training[TRAIN_INPUT] != 1) {
        return;
    }
    for (int i = 0; i < INPUT_HISTORY_LENGTH; ++i) {
        const int left = 32 * i;
        const int right = left + 31;
        const int dir = battle->historyDirs[i];
        const bool known = dir < HISTORY_DIR_COUNT;
        FatalCheck(!known);
        // An entry without a direction (a button pressed alone) leaves its direction cell empty:
        // the picture numbered for it is also the pause menu's jumping stance.
        if (known && dir != 0) {
            DrawHudPicture(battle, HUD_HISTORY_DIRECTION + dir, left, 384, right, 415);
        }
        for (int bit = 0; bit < 4; ++bit) {
            if ((battle->historyButtons[i] >> bit & 1) != 0) {
                DrawHudPicture(battle, HUD_HISTORY_BUTTON + bit, left, 352, right, 383);
            }
        }
    }
}
