// The HUD's gauges, frames, portraits and round marks, and the notices beside the gauges.
#include "app/game_state.h"
#include "app/wrappers.h"
#include "battle/battle_draw.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "platform/platform.h"

namespace {
// Each value is an index into battle->hudImages, read through HudImage; the digit sets, portraits,
// name plates and notices are the first of a run that is offset by a digit, a character or a
// notice id, so HUD_CENTRE_DIGITS covers 2 to 11 and HUD_LEVEL_DIGITS 13 to 22.
enum HudPicture : int {
    HUD_UPPER_FRAME = 0,
    HUD_CENTRE_PIECE = 1,
    HUD_CENTRE_DIGITS = 2,
    HUD_LOWER_FRAME = 12,
    HUD_LEVEL_DIGITS = 13,
    HUD_BAR = 23,
    HUD_ROUND_MARK = 24,
    HUD_PORTRAITS = 25,
    HUD_NAME_PLATES = 39,
    HUD_NOTICES = 108,
};
constexpr int NOTICE_ID_COUNT = 10;
// Ages 1 to 15 slide in, 16 to 127 rest and 128 to 143 slide out; reaching 144 frees the slot.
constexpr uint8_t NOTICE_FREE_AGE = 144;

// A bar grows outward from the centre: side 1 leftward from `inner`, side 2 rightward.
void DrawBar(int32_t bar, int side, int inner, int length, int top, int bottom, int r, int g, int b) {
    // A zero length returns before SetBright, so the brightness from the previous bar is left as
    // it was.
    if (length == 0) {
        return;
    }
    SetBright(r, g, b);
    if (side == 0) {
        DrawPictureRect(inner - length, top, inner, bottom, bar);
    } else {
        DrawPictureRect(inner, top, inner + length, bottom, bar);
    }
}

void DrawBars(const BattleRecord* battle) {
    // Later passes draw over earlier ones on the same span, so the red lifeBar shows only where it
    // is longer than life: lifeBar 6000 against life 5000 leaves 142 - 119 = 23 red pixels.
    const int32_t bar = HudImage(battle, HUD_BAR);
    SetBlend(0, 255);
    for (int side = 0; side < 2; ++side) {
        const Fighter& f = battle->fighters[side];
        DrawBar(bar, side, side == 0 ? 257 : 381, f.lifeBar * 238 / 10000, 24, 28, 255, 0, 0);
    }
    for (int side = 0; side < 2; ++side) {
        // Light green at full life, turning yellow as it drops.
        const Fighter& f = battle->fighters[side];
        // Life 5000 gives 119 pixels with red 255 - 63 = 192; at 10000 it is 238 pixels with red
        // 128.
        DrawBar(bar, side, side == 0 ? 257 : 381, f.life * 238 / 10000, 24, 28, 255 - f.life * 127 / 10000,
                255, 0);
    }
    for (int side = 0; side < 2; ++side) {
        const Fighter& f = battle->fighters[side];
        // The guard gauge runs 73 pixels at most, with green rising with the gauge from 0 to 255
        // over full blue.
        DrawBar(bar, side, side == 0 ? 253 : 385, f.guardGauge * 73 / 10000, 42, 45, 0,
                f.guardGauge * 255 / 10000, 255);
    }
    for (int side = 0; side < 2; ++side) {
        // The bar shows the level being filled, redder as it fills.
        const int filling = battle->fighters[side].superGauge % 1000;
        const int c = 126 - (filling / 100) * 14;
        DrawBar(bar, side, side == 0 ? 214 : 426, filling * 159 / 999, 451, 460, 255, c, c);
    }
}

void DrawDigit(const BattleRecord* battle, int firstDigit, int digit, int x, int y) {
    // Anything outside 0 to 9 raises FatalCheck and draws nothing.
    if (digit < 0 || digit > 9) {
        FatalCheck(1);
        return;
    }
    DrawGraph(x, y, HudImage(battle, firstDigit + digit), 1);
}
}  // namespace

int32_t HudImage(const BattleRecord* battle, int index) {
    // An out-of-range index raises FatalCheck and gives -1 instead of reading past hudImages.
    const bool valid = index >= 0 && index < HUD_IMAGE_COUNT;
    FatalCheck(!valid);
    return valid ? battle->hudImages[index] : -1;
}

void DrawHudGauges(GameState* game, BattleRecord* battle) {
    DrawBars(battle);
    // The bars change brightness and blend, so the state is reset before the frames and portraits
    // are drawn.
    ResetDrawState();

    DrawGraph(0, 10, HudImage(battle, HUD_UPPER_FRAME), 1);
    const int32_t character1 = FighterCharacter(&battle->fighters[0]);
    const int32_t character2 = FighterCharacter(&battle->fighters[1]);
    if (character1 >= 0) {
        DrawGraph(0, 35, HudImage(battle, HUD_PORTRAITS + character1), 1);
        DrawGraph(55, 32, HudImage(battle, HUD_NAME_PLATES + character1), 1);
    }
    if (character2 >= 0) {
        // Side 2's portrait uses DrawTurnGraph so that it faces the other way from side 1's.
        DrawTurnGraph(575, 35, HudImage(battle, HUD_PORTRAITS + character2), 1);
        DrawGraph(477, 32, HudImage(battle, HUD_NAME_PLATES + character2), 1);
    }
    DrawGraph(295, 20, HudImage(battle, HUD_CENTRE_PIECE), 1);
    // The rate is kept to two digits and made non-negative: 60 shows 6 and 0, 123 shows 23, and -5
    // shows 95.
    const int shownRate = (game->framesPerSecond % 100 + 100) % 100;
    DrawDigit(battle, HUD_CENTRE_DIGITS, shownRate / 10, 300, 50);
    DrawDigit(battle, HUD_CENTRE_DIGITS, shownRate % 10, 320, 50);

    DrawGraph(0, 411, HudImage(battle, HUD_LOWER_FRAME), 1);
    // A superGauge of 10000 or more gives a digit of 10, which DrawDigit refuses with FatalCheck.
    DrawDigit(battle, HUD_LEVEL_DIGITS, battle->fighters[0].superGauge / 1000, 12, 430);
    DrawDigit(battle, HUD_LEVEL_DIGITS, battle->fighters[1].superGauge / 1000, 602, 430);

    // The empty marks, shrunk to 4 x 4, then the rounds won at the mark's own size.
    const int32_t mark = HudImage(battle, HUD_ROUND_MARK);
    // This runs roundsToWinMinusOne + 1 times; with 1 the empty marks sit at x 226 and 210 on the
    // left and at 413 and 429 on the right.
    for (int i = 0; i <= game->settings.roundsToWinMinusOne; ++i) {
        DrawPictureRect(226 - 16 * i, 58, 229 - 16 * i, 61, mark);
        DrawPictureRect(413 + 16 * i, 58, 416 + 16 * i, 61, mark);
    }
    for (int j = 0; j < battle->fighters[0].roundsWon; ++j) {
        DrawGraph(220 - 16 * j, 52, mark, 1);
    }
    for (int j = 0; j < battle->fighters[1].roundsWon; ++j) {
        DrawGraph(407 + 16 * j, 52, mark, 1);
    }
}

// A notice slides in from the middle, rests beside its side's gauge for 112 frames and slides
// back out while fading; the age runs while drawn, pause frames included.
void DrawNotices(BattleRecord* battle) {
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < NOTICE_SLOT_COUNT; ++k) {
            NoticeSlot& slot = battle->fighters[side].notices[k];
            if (slot.age == 0) {
                continue;
            }
            // The age moves on before anything is drawn, so a slot found at 143 reaches 144 and is
            // freed without being drawn again.
            slot.age += 1;
            if (slot.age >= NOTICE_FREE_AGE) {
                slot.age = 0;
                // An id of 255 marks the slot as free, alongside its age of 0.
                slot.id = 255;
                continue;
            }
            if (slot.id < 0 || slot.id >= NOTICE_ID_COUNT) {
                FatalCheck(1);
                continue;
            }
            const int age = slot.age;
            int slide = 0;
            // Age 1 gives alpha 16 and a 60-pixel slide toward the middle, and age 15 gives alpha
            // 240 and 4; on the way out age 143 gives a slide of -60, which puts side 1 at x -40
            // and side 2 at 550.
            if (age <= 15) {
                SetBlend(1, 16 * age);
                slide = (16 - age) * 4;
            } else if (age <= 127) {
                SetBlend(0, 255);
            } else {
                SetBlend(1, -16 * age - 1);
                slide = (128 - age) * 4;
            }
            const int x = side == 0 ? 20 + slide : 490 - slide;
            // Each slot has its own row, 30 pixels below the one before it, starting at y 150.
            DrawGraph(x, 150 + 30 * k, HudImage(battle, HUD_NOTICES + slot.id), 1);
        }
    }
    SetBlend(0, 255);
}
