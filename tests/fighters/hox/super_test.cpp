// Hox's super: where its blade starts (400 pixels beyond the screen edge behind hox, wherever
// that is), and what the blade turns into after its flight: the follow-up pose and the strike
// from above only when its hit launched the opponent.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/hox/hox_test.h"

namespace hoxtest {
namespace {

using rig::PrintTo;

const BattleObject* FirstObject(int32_t kind) {
    for (const BattleObject& o : g_battle.objects) {
        if (o.action == kind) return &o;
    }
    return nullptr;
}

struct BladeStart {
    const char* name;
    int8_t facing;
    int16_t cameraX;  // the screen's left edge in pixels
    int16_t x;
    int16_t bladeX;
};
const BladeStart STARTS[] = {
    {"facing_right_at_the_left_end", 1, 0, 1000, -4000},
    {"facing_left_at_the_left_end", -1, 0, 3000, 10400},
    {"facing_right_mid_stage", 1, 500, 9000, 1000},
};

class HoxSuperStartTest : public ::testing::TestWithParam<BladeStart> {};

TEST_P(HoxSuperStartTest, TheBladeStartsBeyondTheScreenEdgeBehindHox) {
    const BladeStart& c = GetParam();
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->x = c.x;
    f->facing = c.facing;
    g_battle.cameraX = c.cameraX;
    f->superGauge = 3000;
    f->action.requestA = ACT_SUPER;
    // The flash comes on the super's eleventh frame (step 1).
    for (int frame = 0; frame < 10; ++frame) {
        g_battle.cameraX = c.cameraX;
        RunActionFrame();
        EXPECT_EQ(FirstObject(HOX_OBJECT_SUPER_BLADE), nullptr);
    }
    g_battle.cameraX = c.cameraX;
    RunActionFrame();
    const BattleObject* blade = FirstObject(HOX_OBJECT_SUPER_BLADE);
    ASSERT_NE(blade, nullptr);
    // it has made its first move (20 pixels) in the frame it was thrown
    EXPECT_EQ(blade->x, c.bladeX + c.facing * 200);
    EXPECT_EQ(blade->y, f->y + 200);
    EXPECT_EQ(blade->dir, c.facing);
    EXPECT_EQ(f->superGauge, 0);
    EXPECT_EQ(f->strikeInvuln, 1);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Hox, HoxSuperStartTest, ::testing::ValuesIn(STARTS), CaseName());

// After its 32 frames the blade turns into the follow-up pose (which drops the strike from above
// on its 21st frame) only when its hit is spent and the opponent is launched; guarded, absorbed
// by a guard point or missed, it closes and goes back.
struct BladeEnd {
    const char* name;
    uint8_t hitsLeft;
    int32_t opponentAction;
    int32_t next;
};
const BladeEnd ENDS[] = {
    {"launched", 0, ACT_LAUNCHED, HOX_OBJECT_SUPER_FOLLOW},
    {"guarded", 0, ACT_GUARD_STAND_STUN, HOX_OBJECT_SUPER_CLOSE},
    {"absorbed", 0, ACT_GUARD_POINT_PARRY, HOX_OBJECT_SUPER_CLOSE},
    {"missed", 1, ACT_LAUNCHED, HOX_OBJECT_SUPER_CLOSE},
};

class HoxSuperBladeTest : public ::testing::TestWithParam<BladeEnd> {};

// Runs the object's script while it stays `kind`; the frames run, and the kinds of the other live
// objects after each frame.
int RunWhileKind(BattleObject* object, int32_t kind, int maxFrames, std::vector<int32_t>* spawned) {
    Fighter* owner = &g_battle.fighters[0];
    int frames = 0;
    while (frames < maxFrames && object->action == kind) {
        HoxObjectScript(&g_battle, owner, object);
        ++frames;
        for (const BattleObject& o : g_battle.objects) {
            if (&o != object && o.action != 0) spawned->push_back(o.action);
        }
    }
    return frames;
}

TEST_P(HoxSuperBladeTest, OnlyALaunchingHitBringsTheStrikeFromAbove) {
    const BladeEnd& c = GetParam();
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    g_battle.fighters[1].action.current = c.opponentAction;
    BattleObject* blade = SpawnObject(f, HOX_OBJECT_SUPER_BLADE, 0, 0, 7, 2000, STAGE_FLOOR + 200, 1, 0);
    ASSERT_NE(blade, nullptr);
    HoxObjectScript(&g_battle, f, blade);
    EXPECT_EQ(blade->attack.hits, 1);
    blade->attack.hits = c.hitsLeft;
    std::vector<int32_t> spawned;
    EXPECT_EQ(RunWhileKind(blade, HOX_OBJECT_SUPER_BLADE, 100, &spawned) + 1, 32);
    EXPECT_EQ(blade->action, c.next);
    // 20 pixels a frame for 27 frames, then 10, 6.6, 5, 4 and 3.3
    EXPECT_EQ(blade->x, 2000 + 200 * 27 + 100 + 66 + 50 + 40 + 33);
    if (c.next == HOX_OBJECT_SUPER_FOLLOW) {
        EXPECT_EQ(RunWhileKind(blade, HOX_OBJECT_SUPER_FOLLOW, 100, &spawned), 50);
        EXPECT_EQ(spawned, std::vector<int32_t>(30, HOX_OBJECT_SUPER_STRIKE));
        const BattleObject* strike = FirstObject(HOX_OBJECT_SUPER_STRIKE);
        ASSERT_NE(strike, nullptr);
        EXPECT_EQ(strike->x, blade->x + 1750);
        EXPECT_EQ(strike->y, blade->y - 2650);
        spawned.clear();
    }
    EXPECT_EQ(RunWhileKind(blade, HOX_OBJECT_SUPER_CLOSE, 100, &spawned), 70);
    EXPECT_EQ(blade->action, HOX_OBJECT_SUPER_EXIT);
    if (c.next == HOX_OBJECT_SUPER_CLOSE) {
        EXPECT_TRUE(spawned.empty());
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Hox, HoxSuperBladeTest, ::testing::ValuesIn(ENDS), CaseName());

}  // namespace
}  // namespace hoxtest
