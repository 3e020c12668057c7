// Sprite, overlay and tint declarations, notices and the common poses.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "support/battle_harness.h"

namespace {

// Gives each test a kub fighter in p1 and a nav fighter in p2. Failed() reads a failed check from
// the exit status, so a test can go on after one.
class SpritesTest : public ::testing::Test {
  protected:
    void SetUp() override { harness::ResetRecords(ROSTER_KUB, ROSTER_NAV); }
    // Aliases into the global battle: writes through p1 and p2 change g_battle.fighters itself.
    Fighter& p1 = g_battle.fighters[0];
    Fighter& p2 = g_battle.fighters[1];
    bool Failed() const { return g_game.exitStatus == EXIT_FATAL_CHECK; }
};

// Priority 3 means unchanged: the third call keeps the 5 from the second, but still stores sprite
// 11, box set 8 and its first argument 0 as cameraFocus.
TEST_F(SpritesTest, PriorityThreeKeepsThePreviousOne) {
    SetSprite(&p1, 1, 10, 3, 7);
    EXPECT_EQ(p1.drawPriority, 3);  // as round set-up left it
    SetSprite(&p1, 1, 10, 5, 7);
    SetSprite(&p1, 0, 11, 3, 8);
    EXPECT_EQ(p1.drawPriority, 5);
    EXPECT_EQ(p1.sprite, 11);
    EXPECT_EQ(p1.frameBox, 8);
    EXPECT_EQ(p1.cameraFocus, 0);
}

// An overlay declared before the frame's sprite is discarded, leaving -1 and blend 255. Declared
// after the sprite, it sticks, and neither order is a failed check.
TEST_F(SpritesTest, OverlayMustFollowTheSprite) {
    SetOverlaySprite(&p1, 20, 4, 5, 1, 128);
    SetSprite(&p1, 1, 10, 3, 7);
    EXPECT_EQ(p1.overlaySprite, -1);
    EXPECT_EQ(p1.overlayBlendValue, 255);
    SetOverlaySprite(&p1, 20, 4, 5, 1, 128);
    EXPECT_EQ(p1.overlaySprite, 20);
    EXPECT_EQ(p1.overlayDy, 5);
    EXPECT_FALSE(Failed());
}

TEST_F(SpritesTest, SpritesPastTheImagesAreRefused) {
    SetSprite(&p1, 1, 311, 3, 0);  // kub has 312 images
    EXPECT_FALSE(Failed());
    // Clears the valid sprite 311 so the -1 read next shows the refused call stored nothing.
    ResetSpriteFields(&g_battle);
    SetSprite(&p1, 1, 312, 3, 0);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(p1.sprite, -1);
    harness::ResetRecords();
    SetSprite(&p1, 1, static_cast<uint32_t>(-1), 3, 0);
    EXPECT_TRUE(Failed());
    harness::ResetRecords();
    SetSprite(&p1, 1, 0, 3, 400);  // kub has 400 box sets
    EXPECT_TRUE(Failed());
    EXPECT_EQ(p1.frameBox, 0);
    harness::ResetRecords();
    SetOverlaySprite(&p1, 400, 0, 0, 0, 0);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(p1.overlaySprite, -1);
}

// hitstop freezes p2, so the reset keeps its sprite 10.
TEST_F(SpritesTest, ResetClearsEverySpriteFieldButThePriority) {
    SetSprite(&p1, 1, 10, 6, 7);
    SetOverlaySprite(&p1, 20, 4, 5, 1, 128);
    p2.hitstop = 1;
    SetSprite(&p2, 1, 10, 3, 7);
    ResetSpriteFields(&g_battle);
    EXPECT_EQ(p1.sprite, -1);
    EXPECT_EQ(p1.cameraFocus, 255);
    EXPECT_EQ(p1.frameBox, 0xFFFF);
    EXPECT_EQ(p1.overlaySprite, -1);
    EXPECT_EQ(p1.overlayDx, -1);
    EXPECT_EQ(p1.drawPriority, 6);
    EXPECT_EQ(p2.sprite, 10);  // frozen: kept
}

// The timer restarts at 0 and the first argument lands in jitter. The later call with 0 and 9 is
// refused, keeping kind 5.
TEST_F(SpritesTest, TintStartsFromItsFirstFrame) {
    p1.tintTimer = 9;
    SetTint(&p1, 1, 5);
    EXPECT_EQ(p1.jitter, 1);
    EXPECT_EQ(p1.tintKind, 5);
    EXPECT_EQ(p1.tintTimer, 0);
    SetTint(&p1, 0, 9);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(p1.tintKind, 5);
}

// One notice slot's age and id. Tests write a free slot as age 0 with id 255, which is the state
// ResetNotices leaves.
struct Notice {
    uint8_t age;
    int32_t id;
};

void SetNotices(Fighter* f, std::initializer_list<Notice> notices) {
    int k = 0;
    for (const Notice& n : notices) {
        f->notices[k].age = n.age;
        f->notices[k].id = n.id;
        ++k;
    }
}

void ExpectNotices(const Fighter& f, std::initializer_list<Notice> notices) {
    int k = 0;
    for (const Notice& n : notices) {
        EXPECT_EQ(f.notices[k].age, n.age) << "slot " << k;
        EXPECT_EQ(f.notices[k].id, n.id) << "slot " << k;
        ++k;
    }
}

// A higher age is older. After the first push, the live notices end in slots 0, 2 and 3 in their
// order, id 8 enters slot 1 at age 1, and slot 4 is left free. In the full set, ages 50 tie at
// slots 1 and 3, so slot 1 takes id 9.
TEST_F(SpritesTest, NoticesRestartReplaceTheOldestAndCompactOnce) {
    SetNotices(&p1, {{0, 255}, {30, 4}, {0, 255}, {20, 5}, {10, 6}});
    PushNotice(&p1, 8);
    ExpectNotices(p1, {{30, 4}, {1, 8}, {20, 5}, {10, 6}, {0, 255}});
    PushNotice(&p1, 5);  // already shown: restarted in its place
    ExpectNotices(p1, {{30, 4}, {1, 8}, {1, 5}, {10, 6}, {0, 255}});
    SetNotices(&p1, {{30, 0}, {50, 1}, {20, 2}, {50, 3}, {10, 4}});
    PushNotice(&p1, 9);  // full: the oldest, the lower slot on a tie
    ExpectNotices(p1, {{30, 0}, {1, 9}, {20, 2}, {50, 3}, {10, 4}});
    PushNotice(&p1, 10);
    EXPECT_TRUE(Failed());
    ResetNotices(&p1);
    ExpectNotices(p1, {{0, 255}, {0, 255}, {0, 255}, {0, 255}, {0, 255}});
}

// Poses follow the slot's character: setting players[0].character switches p1's table without
// touching p1. Pose 13 is past the last one, so it returns 0 with a failed check.
TEST_F(SpritesTest, PosesByCharacter) {
    EXPECT_EQ(PoseSprite(&p1, 0), 87);
    EXPECT_EQ(PoseFrameBox(&p1, 12), 93);
    EXPECT_EQ(PoseSprite(&p2, 0), 90);
    p2.charVars[1] = 1;  // nav's second form
    EXPECT_EQ(PoseSprite(&p2, 0), 92);
    EXPECT_EQ(PoseFrameBox(&p2, 0), 51);
    g_game.players[0].character = ROSTER_KUB_DATA;  // shows kub's poses
    EXPECT_EQ(PoseSprite(&p1, 6), 102);
    g_game.players[0].character = ROSTER_WEP;  // shows zor's poses
    EXPECT_EQ(PoseFrameBox(&p1, 6), 150);
    EXPECT_FALSE(Failed());
    EXPECT_EQ(PoseSprite(&p1, 13), 0);
    EXPECT_TRUE(Failed());
}

}  // namespace
