// The pause menu: eleven rows over the frozen fight, nine training settings and two exits.
#include "app/wrappers.h"
#include "battle/engine.h"
#include "battle/training.h"
#include "platform/platform.h"

namespace {

// Indexes into battle->hudSounds: the cursor sound goes with moving the cursor or changing a
// value, and the decide sound with closing the menu or choosing an exit.
constexpr int SOUND_CURSOR = 0;
constexpr int SOUND_DECIDE = 1;

// Both pads drive the menu, so a key counts when it is pressed on either side.
bool PressedOnEitherSide(const GameState* game, int key) {
    return game->players[0].pressed[key] != 0 || game->players[1].pressed[key] != 0;
}

void PlayHudSound(const BattleRecord* battle, int sound) {
    PlaySoundEffect(battle->hudSounds[sound]);
}

// The value column of a row, from x 320.
void DrawRowValue(const BattleRecord* battle, int row, int top, int bottom) {
    // Rows index battle->training directly, so each value row's position in the menu is also its
    // training index.
    const int v = battle->training[row];
    // Zero shows the off picture on every row but stance. Stance's zero is a setting of its own,
    // drawn from the stance pictures.
    if (v == 0 && row != TRAIN_STANCE) {
        DrawHudPicture(battle, HUD_PAUSE_OFF, 320, top, 447, bottom);
        return;
    }
    switch (row) {
        // The value is counted in tens of percent. The tens digit is drawn only from 10 up, and a
        // fixed zero digit follows the units. For v 10 that gives 1, 0, 0 (100 percent), and for v
        // 5 it gives 5, 0 (50 percent).
        case TRAIN_LIFE:  // a percentage of full life, 10 to 100
            if (v >= 10) {
                DrawHudPicture(battle, HUD_PAUSE_DIGIT + v / 10 % 10, 320, top, 351, bottom);
            }
            DrawHudPicture(battle, HUD_PAUSE_DIGIT + v % 10, 352, top, 383, bottom);
            DrawHudPicture(battle, HUD_PAUSE_DIGIT, 384, top, 415, bottom);
            DrawHudPicture(battle, HUD_PAUSE_LIFE_SUFFIX, 415, top, 447, bottom);
            break;
        case TRAIN_GAUGE:
            DrawHudPicture(battle, HUD_PAUSE_GAUGE_PREFIX, 320, top, 383, bottom);
            DrawHudPicture(battle, HUD_PAUSE_DIGIT + v % 10, 415, top, 447, bottom);
            break;
        case TRAIN_RECOVERY:
            // The picture is offset from the off picture by the value, so value 1 uses the picture
            // right after off.
            DrawHudPicture(battle, HUD_PAUSE_OFF + v, 320, top, 351, bottom);
            break;
        case TRAIN_REVERSAL:
            // Two pictures per step: value 1 draws HUD_PAUSE_OFF + 2.
            DrawHudPicture(battle, HUD_PAUSE_OFF + 2 * v, 320, top, 351, bottom);
            break;
        case TRAIN_STANCE:
            DrawHudPicture(battle, HUD_PAUSE_STANCE + v, 320, top, 351, bottom);
            break;
        default:  // the on/off switches
            DrawHudPicture(battle, HUD_PAUSE_ON, 320, top, 447, bottom);
            break;
    }
}

}  // namespace

// An index outside the HUD image table trips FatalCheck and then draws nothing. The quad corners
// run clockwise from the top left.
void DrawHudPicture(const BattleRecord* battle, int picture, int x1, int y1, int x2, int y2) {
    const bool known = picture >= 0 && picture < HUD_IMAGE_COUNT;
    FatalCheck(!known);
    if (known) {
        DrawImageQuad(x1, y1, x2, y1, x2, y2, x1, y2, battle->hudImages[picture], 1);
    }
}

// Returns 0 to close the menu, 1 or 2 for the two exits, and PAUSE_STAY otherwise. Start is tested
// first, so it closes the menu from any row.
int PauseMenuInput(GameState* game, BattleRecord* battle) {
    if (PressedOnEitherSide(game, KEY_START)) {
        PlayHudSound(battle, SOUND_DECIDE);
        return 0;
    }
    // The cursor is pulled back into range before it is used as a row index.
    if (battle->pauseCursor >= PAUSE_ROW_COUNT) {
        FatalCheck(1);
        battle->pauseCursor = 0;
    }
    if (PressedOnEitherSide(game, KEY_UP)) {
        PlayHudSound(battle, SOUND_CURSOR);
        // The cursor wraps at both ends: up from row 0 goes to the last row, and down from the
        // last row goes to row 0.
        battle->pauseCursor = battle->pauseCursor == 0 ? PAUSE_ROW_COUNT - 1 : battle->pauseCursor - 1;
    } else if (PressedOnEitherSide(game, KEY_DOWN)) {
        PlayHudSound(battle, SOUND_CURSOR);
        battle->pauseCursor = battle->pauseCursor == PAUSE_ROW_COUNT - 1 ? 0 : battle->pauseCursor + 1;
    }
    const int row = battle->pauseCursor;
    // A closed row can hold the cursor but cannot be changed or chosen.
    if (!PauseRowOpen(game, battle, row)) {
        return PAUSE_STAY;
    }
    if (row == TRAIN_TO_SELECT || row == TRAIN_TO_TITLE) {
        if (PressedOnEitherSide(game, KEY_A) || PressedOnEitherSide(game, KEY_C)) {
            PlayHudSound(battle, SOUND_DECIDE);
            return row == TRAIN_TO_SELECT ? 1 : 2;
        }
        return PAUSE_STAY;
    }
    // Counters step within 0 to their maximum; switches go only from 1 to 0 and from 0 to 1.
    uint8_t& value = battle->training[row];
    const bool isSwitch = TrainingRowIsSwitch(row);
    // A counter at its maximum cannot rise, and one at 0 cannot fall. A switch at 1 can only fall
    // and a switch at 0 can only rise.
    const bool canLower = isSwitch ? value == 1 : value > 0;
    const bool canRaise = isSwitch ? value == 0 : value < TrainingRowMax(row);
    // Left is tested first, so it wins when both directions are pressed.
    if (PressedOnEitherSide(game, KEY_LEFT) && canLower) {
        PlayHudSound(battle, SOUND_CURSOR);
        value = static_cast<uint8_t>(value - 1);
    } else if (PressedOnEitherSide(game, KEY_RIGHT) && canRaise) {
        PlayHudSound(battle, SOUND_CURSOR);
        value = static_cast<uint8_t>(value + 1);
    }
    return PAUSE_STAY;
}

void DrawPauseMenu(GameState* game, BattleRecord* battle) {
    // Half-blended black covers the whole 640 by 480 screen. Blending is then switched off so the
    // rows draw opaque.
    SetBlend(1, 128);
    DrawBoxInclusive(0, 0, 639, 479, GetColor(0, 0, 0), 1);
    SetBlend(0, 0);
    for (int row = 0; row < PAUSE_ROW_COUNT; ++row) {
        // Each row is 32 pixels tall from y 64, so the last row (10) spans 384 to 415.
        const int top = 64 + 32 * row;
        const int bottom = top + 31;
        // Closed rows draw at half brightness. The cursor row keeps only its red channel.
        const int a = PauseRowOpen(game, battle, row) ? 255 : 128;
        if (row == battle->pauseCursor) {
            SetBright(a, 0, 0);
        } else {
            SetBright(a, a, a);
        }
        DrawHudPicture(battle, HUD_PAUSE_LABEL + row, 64, top, 319, bottom);
        if (row < TRAINING_VALUE_COUNT) {
            DrawRowValue(battle, row, top, bottom);
        }
        // Brightness is reset after each row so the red tint does not carry into the next row or
        // later drawing.
        SetBright(255, 255, 255);
    }
}
