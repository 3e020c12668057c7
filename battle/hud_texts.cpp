// The HUD's texts: combo counters, the round-intro call, and the KO and winner texts.
#include <algorithm>

#include "app/game_state.h"
#include "app/wrappers.h"
#include "battle/battle_draw.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "platform/platform.h"

namespace {
enum HudTextPicture : int {
    HUD_COMBO_LABEL = 53,
    HUD_COMBO_DIGITS = 54,
    HUD_ROUND_GLYPHS = 76,
    HUD_ROUND_NUMBERS = 81,
    HUD_STANDBY = 86,
    HUD_START = 87,
    HUD_KO = 88,
    HUD_DOUBLE_KO = 89,
    HUD_PERFECT = 90,
    HUD_WINNER_LABEL = 91,
    HUD_WINNER_NAMES = 92,
};
constexpr int COMBO_ZOOM_FRAMES = 15;
constexpr uint16_t FULL_LIFE = 10000;

void DrawQuad(const int (&c)[8], int32_t handle) {
    DrawImageQuad(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], handle, 1);
}

// The corners a combo digit zooms and turns in from while the display timer k is at most 15;
// n is 1 when the count has no tens digit.
void ComboZoomQuad(int side, bool tens, int k, int n, int (&c)[8]) {
    if (side == 0 && !tens) {
        const int q[8] = {4 * (k - 8 * n) + 14, 4 * k + 10,  2 * k - 32 * n + 107,  2 * (50 - k),
                          197 - 32 * n - 4 * k, 193 - 4 * k, 2 * (52 - 16 * n - k), 2 * k + 103};
        std::copy(q, q + 8, c);
    } else if (side == 0) {
        const int q[8] = {4 * k - 50,  4 * k + 10,  2 * k + 43,   2 * (50 - k),
                          133 - 4 * k, 193 - 4 * k, 2 * (20 - k), 2 * k + 103};
        std::copy(q, q + 8, c);
    } else if (!tens) {
        const int q[8] = {4 * (k - 8 * n) + 417, 4 * k + 10,  2 * k - 32 * n + 510, 2 * (50 - k),
                          4 * (150 - 8 * n - k), 193 - 4 * k, 507 - 32 * n - 2 * k, 2 * k + 103};
        std::copy(q, q + 8, c);
    } else {
        const int q[8] = {4 * k + 353,   4 * k + 10,  2 * k + 446, 2 * (50 - k),
                          4 * (134 - k), 193 - 4 * k, 443 - 2 * k, 2 * k + 103};
        std::copy(q, q + 8, c);
    }
}

// Side 1 shows its counter while the timer is below 200, side 2 while it is not 255: side 2's
// stays 55 frames longer. A count of 1 shows nothing.
void DrawCombo(BattleRecord* battle, int side) {
    Fighter& fighter = battle->fighters[side];
    const int limit = side == 0 ? 200 : 255;
    if (fighter.comboCount <= 1 || fighter.comboTimer >= limit) {
        return;
    }
    fighter.comboTimer += 1;
    const int k = fighter.comboTimer;
    const int tens = (fighter.comboCount / 10) % 10;
    const int units = fighter.comboCount % 10;
    const int n = tens == 0 ? 1 : 0;
    const int base = side == 0 ? 10 : 413;
    const int32_t tensImage = HudImage(battle, HUD_COMBO_DIGITS + tens);
    const int32_t unitsImage = HudImage(battle, HUD_COMBO_DIGITS + units);
    if (k > COMBO_ZOOM_FRAMES) {
        if (tens != 0) {
            DrawGraph(base, 70, tensImage, 1);
        }
        DrawGraph(tens == 0 ? base + 32 : base + 64, 70, unitsImage, 1);
    } else {
        int corners[8];
        SetBlend(1, 16 * k);
        if (tens != 0) {
            ComboZoomQuad(side, true, k, n, corners);
            DrawQuad(corners, tensImage);
        }
        ComboZoomQuad(side, false, k, n, corners);
        DrawQuad(corners, unitsImage);
        SetBlend(0, 255);
    }
    DrawGraph(side == 0 ? 118 : 521, 80, HudImage(battle, HUD_COMBO_LABEL), 1);
}

// Alpha 16e, one short of 256 at the end of a 16-frame fade-in.
int FadeInAlpha(int e) {
    return 16 * e - (e == 16 ? 1 : 0);
}

void DrawRoundIntro(BattleRecord* battle) {
    const int c = battle->roundIntroClock;
    if (c == -1) {
        return;
    }
    if (c >= 60 && c < 180) {
        // Six glyphs, each zooming from large into a 64 x 64 cell at x 128 + 64i.
        const int roundsDecided = battle->fighters[0].roundsWon + battle->fighters[1].roundsWon;
        for (int i = 0; i < 6; ++i) {
            if (c <= 59 + 8 * i) {
                continue;
            }
            const int picture = i < 5 ? HUD_ROUND_GLYPHS + i : HUD_ROUND_NUMBERS + roundsDecided;
            if (i == 5 && roundsDecided > 4) {
                FatalCheck(1);
                continue;
            }
            const int e = std::min(c - 8 * i - 60, 16);
            SetBlend(1, FadeInAlpha(e));
            DrawPictureRect(4 * (16 * i + e + 16), 4 * e + 116, 4 * (16 * i + 64 - e), 4 * (77 - e),
                            HudImage(battle, picture));
        }
    } else if (c >= 180 && c < 243) {
        // A slanted banner that straightens into 192 to 448.
        const int e = std::min(c - 180, 16);
        SetBlend(1, FadeInAlpha(e));
        const int corners[8] = {8 * e + 64, 180, 448, 180, 8 * (72 - e), 244, 192, 244};
        DrawQuad(corners, HudImage(battle, HUD_STANDBY));
    } else if (c >= 243 && c < 276) {
        // The start banner with a flash over it that grows and fades in 8 frames.
        const int32_t banner = HudImage(battle, HUD_START);
        DrawGraph(64, 150, banner, 1);
        const int g = c < 252 ? c - 243 : 16;
        SetBlend(1, -32 * g - (g == 0 ? 1 : 0));
        DrawPictureRect(16 * (4 - g), 150 - 16 * g, 16 * (g + 36), 16 * g + 274, banner);
    }
    SetBlend(0, 255);
}

void DrawRoundEnd(BattleRecord* battle) {
    const int k = battle->roundEndClock;
    if (k >= 64 && k <= 300) {
        return;
    }
    if (k == 0xFFFF) {
        return;  // undecided
    }
    const uint8_t winner = battle->roundWinner;
    if (winner != WINNER_P1 && winner != WINNER_P2 && winner != WINNER_DRAW) {
        FatalCheck(1);
        return;
    }
    if (k < 64) {
        int picture = HUD_KO;
        if (winner == WINNER_DRAW) {
            picture = HUD_DOUBLE_KO;
        } else if (battle->fighters[winner].life == FULL_LIFE) {
            picture = HUD_PERFECT;
        }
        const int32_t handle = HudImage(battle, picture);
        if (k > 7) {
            DrawGraph(64, 112, handle, 1);
        } else {
            // Two copies that meet at x 64.
            SetBlend(1, 16 * k);
            DrawGraph(64 * (k - 7), 112, handle, 1);
            DrawGraph(64 * (9 - k), 112, handle, 1);
            SetBlend(0, 255);
        }
        return;
    }
    if (winner == WINNER_DRAW) {
        return;
    }
    const int32_t character = FighterCharacter(&battle->fighters[winner]);
    if (character < 0) {
        return;
    }
    const int32_t label = HudImage(battle, HUD_WINNER_LABEL);
    const int32_t name = HudImage(battle, HUD_WINNER_NAMES + character);
    if (k > 331) {
        DrawGraph(64, 140, label, 1);
        DrawGraph(320, 140, name, 1);
    } else {
        SetBlend(1, 8 * (k - 300));
        DrawGraph(4 * (348 - k), 140, label, 1);
        DrawGraph(4 * k - 1008, 140, name, 1);
    }
    if (k < 364) {
        // Two white lines that part from the middle of the text and fade.
        SetBlend(1, -4 * k - 80);
        const unsigned int white = GetColor(255, 255, 255);
        DrawLineInclusive(0, 471 - k, 639, 471 - k, white);
        DrawLineInclusive(0, k - 129, 639, k - 129, white);
    }
    SetBlend(0, 255);
}
}  // namespace

void DrawHudTexts(GameState* game, BattleRecord* battle) {
    DrawCombo(battle, 0);
    DrawCombo(battle, 1);
    DrawRoundIntro(battle);
    DrawRoundEnd(battle);
    ResetDrawState();
}
