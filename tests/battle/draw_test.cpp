// The battle drawing and HUD on the software renderer: fighter order and mirroring, tints,
// the combo counter, gauge lengths, mirrored side-2 pictures and notices.
#include <gtest/gtest.h>

#include "battle/battle_draw.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "present_support.h"

namespace {
using present_test::MakeImage;

// The pixels are RGB565: red is the top 5 bits (0 to 31), green the middle 6 bits (0 to 63) and
// blue the low 5 bits (0 to 31). For example, 0xF800 gives red 31, green 0 and blue 0.
int Red(uint16_t pixel) {
    return pixel >> 11;
}
int Green(uint16_t pixel) {
    return (pixel >> 5) & 0x3F;
}
int Blue(uint16_t pixel) {
    return pixel & 0x1F;
}
// The thresholds are on each channel's own scale, so a pixel passes without being exactly pure red
// or blue. The green limit of 10 is out of 63 and the others are out of 31.
bool IsRed(uint16_t p) {
    return Red(p) > 20 && Green(p) < 10 && Blue(p) < 10;
}
bool IsBlue(uint16_t p) {
    return Blue(p) > 20 && Red(p) < 10 && Green(p) < 10;
}

// Fixes the camera at (480, 319). SpritePoint and the shadow arithmetic subtract these same
// values, so changing them moves every expected pixel.
class DrawTest : public present_test::PresentTest {
  protected:
    void SetUp() override {
        PresentTest::SetUp();
        g_battle.cameraX = 480;
        g_battle.cameraY = 319;
    }

    // Both fighters showing `sprite`, side 1 in red on its left half and blue on its right.
    void GiveSprites(int32_t sprite) {
        // Side 2's picture is plain green, so where the two pictures overlap a red pixel can only
        // come from side 1 being drawn on top.
        for (int side = 0; side < 2; ++side) {
            Fighter& f = g_battle.fighters[side];
            f.sprite = sprite;
            f.images[sprite] =
                side == 0 ? MakeImage(16, 16, 255, 0, 0, 0, 0, 255) : MakeImage(16, 16, 0, 255, 0);
        }
    }

    // The screen point at a fraction of the fighter's picture, as placed from its foot point.
    static void SpritePoint(const Fighter& f, int fx, int fy, int* x, int* y) {
        // Reads ROSTER_KUB's geometry whatever the fighter's roster slot, so the computed point
        // matches the drawing only while the fighters are placed with that geometry.
        const SpriteGeometry* g = FighterSpriteGeometry(ROSTER_KUB, f.sprite);
        // Fighter coordinates are divided by 10 and picture offsets and sizes are doubled. Facing
        // multiplies the horizontal terms, so with facing -1 the picture extends leftward from the
        // foot point. For example, fx = 1 lands 2 * width / 8 pixels from the left edge, in the
        // drawn direction.
        const int left = f.x / 10 + 2 * g->offsetX * f.facing - g_battle.cameraX;
        const int top = f.y / 10 + 2 * g->offsetY - g_battle.cameraY;
        *x = left + 2 * g->width * f.facing * fx / 8;
        *y = top + 2 * g->height * fy / 8;
    }
};

// The rows show that side 1 wins when its priority is equal or higher (3/3, 5/3), and side 2
// covers it only when side 1's priority is lower (2/3).
TEST_F(DrawTest, EqualPrioritiesPutSide1OnTop) {
    GiveSprites(0);
    // Same x and same facing make the two pictures overlap exactly. The sample point, 2/8 across
    // and halfway down, lies in side 1's red half.
    g_battle.fighters[1].x = g_battle.fighters[0].x;
    g_battle.fighters[1].facing = 1;
    int x;
    int y;
    SpritePoint(g_battle.fighters[0], 2, 4, &x, &y);
    struct Row {
        int32_t priority1;
        int32_t priority2;
        bool side1OnTop;
    };
    const Row rows[] = {{3, 3, true}, {5, 3, true}, {2, 3, false}};
    for (const Row& row : rows) {
        // Clearing between rows keeps an earlier row's pixels from satisfying a later row's check.
        ClearDrawScreen();
        g_battle.fighters[0].drawPriority = row.priority1;
        g_battle.fighters[1].drawPriority = row.priority2;
        DrawFighters(&g_game, &g_battle);
        EXPECT_EQ(IsRed(headless::PixelAt(x, y)), row.side1OnTop) << row.priority1 << " " << row.priority2;
    }
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(DrawTest, FacingMirrorsTheSprite) {
    GiveSprites(0);
    Fighter& f = g_battle.fighters[0];
    int x;
    int y;
    SpritePoint(f, 1, 4, &x, &y);  // an eighth in from the picture's left on screen
    DrawFighters(&g_game, &g_battle);
    EXPECT_TRUE(IsRed(headless::PixelAt(x, y)));
    ClearDrawScreen();
    // After mirroring, the point 7/8 along the drawn direction falls near the picture's left edge
    // on screen. That is where the source's blue right half now lies.
    f.facing = -1;
    SpritePoint(f, 7, 4, &x, &y);  // mirrored: now the picture's left on screen
    DrawFighters(&g_game, &g_battle);
    EXPECT_TRUE(IsBlue(headless::PixelAt(x, y)));
}

// Painting the whole screen grey first lets the shadow show as a darkening rather than merely as a
// lit pixel.
TEST_F(DrawTest, ShadowDarkensBelowTheFeet) {
    GiveSprites(0);
    const SpriteGeometry* g = FighterSpriteGeometry(ROSTER_KUB, 0);
    // Aborts here because the offset a below divides by the picture's height.
    ASSERT_GT(g->height, 0);
    const unsigned int grey = GetColor(128, 128, 128);
    DrawBox(0, 0, 640, 480, grey, 1);
    DrawFighters(&g_game, &g_battle);
    // The shadow hangs from Yb up by the picture's height; take a point just above Yb.
    const Fighter& f = g_battle.fighters[0];
    // Recomputes where the shadow lies from the fighter's position. If DrawFighters places the
    // shadow differently, this arithmetic must follow it.
    const int height = 7600 - f.y;
    const int yb = height * 8 / 10 / 7 - g->offsetY + f.y / 10 - g_battle.cameraY - 5;
    // Shifts the point sideways in proportion to f.x's distance from 8000, scaled by offsetY over
    // height; at f.x = 8000 the shift is 0.
    const int a = g->offsetY * (-(f.x - 8000) / 10 / 3) / g->height;
    const int bottomCentre = f.x / 10 + 2 * g->offsetX - g_battle.cameraX + a + g->width;
    const uint16_t shadowed = headless::PixelAt(bottomCentre, yb - 1);
    // Only green is compared. Grey 128 keeps a mid-range green in RGB565, so any darkening lowers
    // it.
    EXPECT_LT(Green(shadowed), Green(static_cast<uint16_t>(grey)));
}

// The tint timer advances inside DrawFighters. Kind 2 from timer 0 lasts eight draws, then on the
// ninth becomes kind 1 with the timer at 9. Kind 9 makes the draw raise the fatal check.
TEST_F(DrawTest, TintRunsOutWhileDrawnAlsoInPause) {
    GiveSprites(0);
    Fighter& f = g_battle.fighters[0];
    f.tintKind = 2;
    f.tintTimer = 0;
    g_game.sceneId = SCENE_BATTLE;
    g_game.subState = BATTLE_PAUSE;  // the pause frames draw the fighters too
    for (int frame = 0; frame < 8; ++frame) {
        DrawFighters(&g_game, &g_battle);
        EXPECT_EQ(f.tintKind, 2);
    }
    DrawFighters(&g_game, &g_battle);
    EXPECT_EQ(f.tintKind, 1);
    EXPECT_EQ(f.tintTimer, 9);
    f.tintKind = 9;
    DrawFighters(&g_game, &g_battle);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}

class HudTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Each digit image d gets red 16 + 24 * d, so the colour of a sampled pixel tells which
        // digit was drawn.
        g_battle.hudImages[23] = MakeImage(16, 4, 255, 255, 255);
        for (int d = 0; d < 10; ++d) {
            g_battle.hudImages[54 + d] = MakeImage(32, 48, 16 + 24 * d, 100, 48);
        }
        g_battle.hudImages[53] = MakeImage(128, 32, 255, 255, 0);
    }
    // Any nonzero pixel counts as drawn.
    static bool Lit(int x, int y) { return headless::PixelAt(x, y) != 0; }
    // Channels exact in RGB565, so the picture shows them unchanged.
    static uint16_t DigitColour(int digit) { return present_test::Rgb565(16 + 24 * digit, 100, 48); }
};

// Bars grow from the centre: side 1 ends at x 257 - t, side 2 at 381 + t.
TEST_F(HudTest, GaugeLengthsAtKnownValues) {
    // Life and guard lengths scale with their values and round down. Life 5000 gives 238 / 2 = 119
    // and guard 5000 gives 73 / 2 = 36, while life 42 and guard 136 both round to 0. The super bar
    // is not monotone: 9000 shows nothing but 999 shows 159.
    struct Row {
        uint16_t life;
        uint16_t guard;
        uint16_t super;
        int lifeLength;
        int guardLength;
        int superLength;
    };
    const Row rows[] = {
        {10000, 10000, 1500, 238, 73, 79},
        {5000, 5000, 9000, 119, 36, 0},
        {42, 136, 999, 0, 0, 159},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.life);
        ClearDrawScreen();
        for (Fighter& f : g_battle.fighters) {
            f.life = row.life;
            // Setting lifeBar equal to life leaves no damage trail to be drawn beside the life.
            f.lifeBar = row.life;
            f.guardGauge = row.guard;
            f.superGauge = row.super;
        }
        DrawHudGauges(&g_game, &g_battle);
        // Each entry gives the innermost column of side 1's and side 2's bar and the screen row
        // sampled.
        const struct {
            int inner1, inner2, row, length;
        } bars[] = {{257, 381, 26, row.lifeLength},
                    {253, 385, 43, row.guardLength},
                    {214, 426, 455, row.superLength}};
        for (const auto& bar : bars) {
            if (bar.length == 0) {
                EXPECT_FALSE(Lit(bar.inner1, bar.row));
                EXPECT_FALSE(Lit(bar.inner2, bar.row));
                continue;
            }
            // Checks all four ends. Side 1's bar covers inner1 - length through inner1, so full
            // life lights x 19 to 257 and side 2's bar x 381 to 619.
            EXPECT_TRUE(Lit(bar.inner1 - bar.length, bar.row));
            EXPECT_FALSE(Lit(bar.inner1 - bar.length - 1, bar.row));
            EXPECT_TRUE(Lit(bar.inner1, bar.row));
            EXPECT_FALSE(Lit(bar.inner1 + 1, bar.row));
            EXPECT_TRUE(Lit(bar.inner2 + bar.length, bar.row));
            EXPECT_FALSE(Lit(bar.inner2 + bar.length + 1, bar.row));
            EXPECT_FALSE(Lit(bar.inner2 - 1, bar.row));
        }
    }
}

// With life 5000 the lit life runs x 138 to 257, and lifeBar 8000 extends the trail to x 67. x 200
// lies in the life both times, and x 107 lies only in the trail.
TEST_F(HudTest, LifeTurnsFromLightGreenToYellowOverTheDamageTrail) {
    Fighter& f = g_battle.fighters[0];
    f.life = 10000;
    DrawHudGauges(&g_game, &g_battle);
    const uint16_t full = headless::PixelAt(200, 26);
    f.life = 5000;
    f.lifeBar = 8000;
    ClearDrawScreen();
    DrawHudGauges(&g_game, &g_battle);
    const uint16_t half = headless::PixelAt(200, 26);
    const uint16_t trail = headless::PixelAt(257 - 150, 26);  // beyond the life, within the trail
    EXPECT_LT(Red(full), Red(half));
    EXPECT_EQ(Green(full), Green(half));
    EXPECT_EQ(Blue(half), 0);
    EXPECT_TRUE(IsRed(trail));
}

// Both portraits use the same red-left, blue-right image. Side 1 shows red at x 5 and blue at x
// 42, while side 2's is flipped, blue at 580 and red at 618.
TEST_F(HudTest, Side2PicturesAreMirrored) {
    g_battle.hudImages[25] = MakeImage(48, 48, 255, 0, 0, 0, 0, 255);  // portrait of character 0
    // The tests pair notice id n with hudImages[108 + n]; here n is 8.
    g_battle.hudImages[108 + 8] = MakeImage(128, 24, 255, 0, 0, 0, 0, 255);
    DrawHudGauges(&g_game, &g_battle);
    EXPECT_TRUE(IsRed(headless::PixelAt(5, 50)));
    EXPECT_TRUE(IsBlue(headless::PixelAt(42, 50)));
    EXPECT_TRUE(IsBlue(headless::PixelAt(580, 50)));
    EXPECT_TRUE(IsRed(headless::PixelAt(618, 50)));
    // Notices are not mirrored: side 2's rests at x 490.
    ClearDrawScreen();
    for (Fighter& f : g_battle.fighters) {
        f.notices[0].id = 8;
        f.notices[0].age = 20;
    }
    DrawNotices(&g_battle);
    EXPECT_TRUE(IsRed(headless::PixelAt(22, 160)));
    EXPECT_TRUE(IsRed(headless::PixelAt(492, 160)));
    EXPECT_TRUE(IsBlue(headless::PixelAt(490 + 120, 160)));
}

// Count 1 draws nothing and leaves the timer untouched. Counts 2 to 9 draw one digit at x 42, and
// 10 upward draw the tens at x 10 and the units at x 74. Sampling at +16 hits the middle of a
// 32-wide digit.
TEST_F(HudTest, ComboCounterHiddenAtOneAndOneDigitUpToNine) {
    Fighter& f = g_battle.fighters[0];
    struct Row {
        uint8_t count;
        int tensX;   // -1: no tens digit
        int unitsX;  // -1: nothing shown
    };
    const Row rows[] = {{1, -1, -1}, {2, -1, 42}, {9, -1, 42}, {10, 10, 74}, {23, 10, 74}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.count));
        ClearDrawScreen();
        f.comboCount = row.count;
        f.comboTimer = 20;  // past the zoom
        DrawHudTexts(&g_game, &g_battle);
        if (row.unitsX < 0) {
            for (int x = 0; x < 250; x += 4) {
                EXPECT_FALSE(Lit(x, 90));
            }
            EXPECT_EQ(f.comboTimer, 20);
            continue;
        }
        // While the counter is shown, each draw advances its timer by one.
        EXPECT_EQ(f.comboTimer, 21);
        EXPECT_EQ(headless::PixelAt(row.unitsX + 16, 90), DigitColour(row.count % 10));
        if (row.tensX >= 0) {
            EXPECT_EQ(headless::PixelAt(row.tensX + 16, 90), DigitColour(row.count / 10));
        } else {
            // x 26 falls where a tens digit would sit (x 10 to 41), so a one-digit count must
            // leave it dark.
            EXPECT_FALSE(Lit(26, 90));
        }
        EXPECT_TRUE(Lit(120, 90));  // the label
    }
}

// A draw counts as showing the counter when it changed that side's timer. From timer 0, side 1
// shows for 200 draws and side 2 for 55 more.
TEST_F(HudTest, Side2ComboCounterStaysLonger) {
    for (Fighter& f : g_battle.fighters) {
        f.comboCount = 5;
        f.comboTimer = 0;
    }
    int shown1 = 0;
    int shown2 = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const uint8_t before1 = g_battle.fighters[0].comboTimer;
        const uint8_t before2 = g_battle.fighters[1].comboTimer;
        DrawHudTexts(&g_game, &g_battle);
        shown1 += g_battle.fighters[0].comboTimer != before1;
        shown2 += g_battle.fighters[1].comboTimer != before2;
    }
    EXPECT_EQ(shown1, 200);
    EXPECT_EQ(shown2 - shown1, 55);
}

// Starting at age 1, the notice survives 142 draws. The 143rd draw ends it, setting the age to 0
// and the id to 255.
TEST_F(HudTest, NoticeLivesUntilAge144) {
    Fighter& f = g_battle.fighters[1];
    g_battle.hudImages[108] = MakeImage(128, 24, 255, 0, 0);
    f.notices[2].id = 0;
    f.notices[2].age = 1;
    for (int frame = 0; frame < 142; ++frame) {
        DrawNotices(&g_battle);
        EXPECT_EQ(f.notices[2].id, 0);
    }
    DrawNotices(&g_battle);
    EXPECT_EQ(f.notices[2].age, 0);
    EXPECT_EQ(f.notices[2].id, 255);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// Sprite 4 with box set 3 passes the check. Sprite -1 on side 2 raises the fatal check, and the
// check resets the sprite to 0.
TEST_F(HudTest, CheckSpriteFieldsRepairsAnUndeclaredSprite) {
    for (Fighter& f : g_battle.fighters) {
        f.sprite = 4;
        f.frameBox = 3;
    }
    CheckSpriteFields(&g_battle);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    g_battle.fighters[1].sprite = -1;
    CheckSpriteFields(&g_battle);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    EXPECT_EQ(g_battle.fighters[1].sprite, 0);
}

}  // namespace
