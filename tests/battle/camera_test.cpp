// The camera's step limit, clamps and framing, the shake decay and the cut-in timer.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "present_support.h"

namespace {

class CameraTest : public present_test::PresentTest {
  protected:
    // Both sides start with focus 1, the normal framing. The focus test overrides it row by row.
    void SetUp() override {
        PresentTest::SetUp();
        InitCamera(&g_battle);
        g_battle.fighters[0].cameraFocus = 1;
        g_battle.fighters[1].cameraFocus = 1;
    }
};

TEST_F(CameraTest, ShakeTurnsAndDiesOut) {
    SetShakeX(10);
    SetShakeY(1);
    // Traced from SetShakeX(10): 10 becomes -8, 6, -4, 3, -2, 1, 0. The sign flips each frame as
    // the size falls, until it stops at zero.
    const int expected[] = {-8, 6, -4, 3, -2, 1, 0, 0};
    for (int value : expected) {
        UpdateCamera(&g_battle);
        EXPECT_EQ(g_battle.shakeX, value);
        EXPECT_EQ(g_battle.shakeY, 0);  // a shake of 1 lasts one frame
    }
}

TEST_F(CameraTest, MovesAtMost15PixelsAFrameAndClamps) {
    // From its start the camera is pulled into range at once.
    UpdateCamera(&g_battle);
    // The first update pulls the camera straight into range, with no step limit applied.
    EXPECT_EQ(g_battle.cameraX, 490);
    EXPECT_EQ(g_battle.cameraY, 319);
    for (Fighter& f : g_battle.fighters) {
        f.x = 15499;
    }
    int previous = g_battle.cameraX;
    for (int frame = 0; frame < 60; ++frame) {
        UpdateCamera(&g_battle);
        const int step = g_battle.cameraX - previous;
        EXPECT_GE(step, 0);
        EXPECT_LE(step, 15);
        previous = g_battle.cameraX;
    }
    // Starting from 490, the camera climbs at most 15 a frame, never backwards, and stops at the
    // right clamp of 959.
    EXPECT_EQ(g_battle.cameraX, 959);
    // Within 30 pixels the camera halves the distance left.
    InitCamera(&g_battle);
    g_battle.cameraX = 900;
    g_battle.cameraY = 200;
    for (Fighter& f : g_battle.fighters) {
        f.x = 12400;  // target x 920
        f.y = 5040;   // target y 504 - 304 = 200
    }
    UpdateCamera(&g_battle);
    // Worked example: the target is 920 and the camera is at 900. The gap of 20 is inside 30, so
    // the camera moves half of it, to 910. y is already on target and stays at 200.
    EXPECT_EQ(g_battle.cameraX, 910);
    EXPECT_EQ(g_battle.cameraY, 200);
    for (Fighter& f : g_battle.fighters) {
        f.x = 500;
        f.y = -22800;
    }
    for (int frame = 0; frame < 100; ++frame) {
        UpdateCamera(&g_battle);
    }
    // Fighters far to the left and above drive the camera into its clamps at 0 and 0.
    EXPECT_EQ(g_battle.cameraX, 0);
    EXPECT_EQ(g_battle.cameraY, 0);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(CameraTest, FocusChoosesWhomToFrame) {
    g_battle.fighters[0].x = 7000;
    g_battle.fighters[1].x = 9000;
    struct Row {
        uint8_t focus1;
        uint8_t focus2;
        int targetX;
    };
    // Both 0 frame the midpoint exactly as both 1.
    const Row rows[] = {{1, 1, 480}, {0, 0, 480}, {1, 0, 380}, {0, 1, 580}};
    for (const Row& row : rows) {
        g_battle.cameraX = 470;
        g_battle.cameraY = 150;
        g_battle.fighters[0].cameraFocus = row.focus1;
        g_battle.fighters[1].cameraFocus = row.focus2;
        UpdateCamera(&g_battle);
        // The camera starts 470 away from each target; the gap is clamped to 30 either way, then
        // halved. For 380 that is -90, clamped to -30, moving the camera to 455. For 480 it is 10,
        // halved to 5, giving 475.
        const int dx = std::clamp(row.targetX - 470, -30, 30);
        EXPECT_EQ(g_battle.cameraX, 470 + dx / 2) << int(row.focus1) << int(row.focus2);
    }
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(CameraTest, UndeclaredFocusFails) {
    // Only focus values 0 and 1 are valid; 255 counts as undeclared and fails.
    g_battle.fighters[1].cameraFocus = 255;
    UpdateCamera(&g_battle);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}

TEST_F(CameraTest, CutInDarkensFor61Frames) {
    Fighter& f = g_battle.fighters[0];
    f.cutInKind = 7;
    f.cutInTimer = 0;
    int frames = 0;
    // The frame cap of 100 ends the loop if the cut-in never clears, so such a failure shows up as
    // a wrong count instead of a hang.
    while (f.cutInKind != 0 && frames < 100) {
        TickCutIn(&g_battle);
        ++frames;
    }
    EXPECT_EQ(frames, 61);
}

}  // namespace
