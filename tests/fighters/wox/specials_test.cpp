// Wox's specials, super and objects: the rush's recovery by its length, the gauge rush's
// follow-up by life, the five-hit projectile, the pillars' arming, the super's grab (not on a
// guard, and off the wall), and a reflected projectile that keeps its script.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "fighters/wox/wox_test.h"

namespace woxtest {
namespace {

using WoxSpecialTest = WoxMatch;

// Script 12, n rush frames, then the strike's 3, 3, 2, 2, 2, R, 5 with R = 23 - 3n (at least 8).
TEST_F(WoxSpecialTest, TheRushRecoversFasterTheLongerItRan) {
    for (const auto& [distance, rushFrames, recovery] :
         {std::tuple<int16_t, int, int>{1000, 1, 20}, {5900, 5, 8}}) {
        Place(0, 4000);
        Place(1, static_cast<int16_t>(4000 + distance));
        // Side 2 hangs high above the strike, so no hit freezes the count.
        P2().y = 2000;
        P2().motion = MotionRecord{0, 0, 0, 1, 0, MOTION_BALLISTIC};
        P2().action.requestB = ACT_AIRBORNE;
        ClearCancelWindow(&P2().cancelWindow);
        Start(0, ACT_SPECIAL3_LIGHT);
        int strikeFrames = 0;
        int frames = 0;
        while (frames < 120) {
            harness::RunFrames(1);
            if (P1().action.current != ACT_SPECIAL3_LIGHT) break;
            ++frames;
            if (P1().action.variant == 1 && P1().action.step == 5) ++strikeFrames;
        }
        EXPECT_EQ(strikeFrames, recovery) << "from " << distance;
        EXPECT_EQ(frames, 12 + rushFrames + 3 + 3 + 2 + 2 + 2 + recovery + 5) << "from " << distance;
        harness::RunFrames(60);
    }
}

// The gauge rush's landed strike follows up with one hit of 1176, or with five of 388 at 2500
// life or less.
TEST_F(WoxSpecialTest, TheGaugeRushFollowsUpByLife) {
    for (const auto& [life, hits, damage] :
         {std::tuple<uint16_t, int, uint16_t>{2501, 1, 1176}, {2500, 5, 388}}) {
        Place(0, 6000);
        Place(1, 7000);
        P1().life = life;
        P1().superGauge = 1000;
        Start(0, ACT_SPECIAL3_GAUGE);
        harness::RunFrames(1);
        bool followed = false;
        for (int frame = 0; frame < 250 && P1().action.current == ACT_SPECIAL3_GAUGE; ++frame) {
            harness::RunFrames(1);
            // The follow-up's attack is out from its step 2 on; one or five hits, by their freeze.
            if (P1().action.variant == 2 && P1().attack.flags != 0 && !followed) {
                followed = true;
                EXPECT_EQ(P1().attack.damage, damage) << "life " << life;
                EXPECT_EQ(P1().attack.hitstopKind, hits == 1 ? 3 : 2) << "life " << life;
            }
        }
        EXPECT_TRUE(followed) << "life " << life;
        P1().life = 10000;
        harness::RunUntil([this] { return P2().action.current == ACT_STAND; }, 300);
    }
}

// A guarded dive does not grab: the on-hit event comes only with a clean hit.
TEST_F(WoxSpecialTest, OnlyALandedSuperDiveGrabs) {
    for (const bool guarded : {true, false}) {
        Place(0, 7000);
        Place(1, 7500);
        P1().y = STAGE_FLOOR - 1000;
        P1().motion = MotionRecord{0, 0, 0, 1, 0, MOTION_BALLISTIC};
        P1().superGauge = 3000;
        P1().action.current = ACT_AIRBORNE;
        Start(0, ACT_SUPER);
        if (guarded) {
            Start(1, ACT_GUARD_STAND);
            harness::SetKeys(1, {KEY_RIGHT});
        }
        harness::RunFrames(1);
        bool grabbed = false;
        for (int frame = 0; frame < 120 && P1().action.current == ACT_SUPER; ++frame) {
            harness::RunFrames(1);
            grabbed = grabbed || P1().action.variant == 1;
        }
        EXPECT_EQ(grabbed, !guarded);
        harness::SetKeys(1, {});
        harness::RunUntil(
            [this] { return P1().action.current == ACT_STAND && P2().action.current == ACT_STAND; }, 400);
    }
}

// Near the right wall facing it, the grab first moves wox to 8000 + 6150.
TEST(WoxSuperGrabTest, KeepsOffTheWall) {
    for (const auto& [x, facing, placed] :
         {std::tuple<int16_t, int8_t, int16_t>{15000, 1, 14150}, {15000, -1, 0}, {14150, 1, 0}}) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        f->x = x;
        f->facing = facing;
        f->y = 6000;
        f->action.current = ACT_SUPER;
        f->action.variant = 1;
        f->opponent->action.current = ACT_THROWN;
        ResetDeclarations();
        WoxActionRunHook(&g_battle, f);
        if (placed != 0) {
            EXPECT_EQ(f->motion.kind, MOTION_PLACE);
            EXPECT_EQ(f->motion.dx, placed);
            EXPECT_EQ(f->motion.dy, 6000);
        } else {
            EXPECT_EQ(f->motion.kind, MOTION_STOP);
        }
        EXPECT_EQ(f->frameBox, WOX_SUPER_GRAB_BOX);
        EXPECT_FALSE(Failed());
    }
}

// ---- objects on bare records -----------------------------------------------------------------

BattleObject* Spawn(int32_t kind) {
    Fighter* f = &g_battle.fighters[0];
    return SpawnObject(f, kind, 0, 0, 1, 8000, 6000, 1, 0);
}

void RunScript(BattleObject* object) {
    WoxObjectScript(&g_battle, &g_battle.fighters[object->owner], object);
}

TEST(WoxObjectTest, TheFiveHitProjectileBurstsAfterItsFifthHit) {
    ResetWoxes();
    BattleObject* o = Spawn(20);
    ASSERT_NE(o, nullptr);
    int hits = 0;
    for (int frame = 0; frame < 30 && o->action == 20; ++frame) {
        RunScript(o);
        if (frame % 3 == 2 && o->action == 20) {
            o->attack.hits = 0;  // a hit lands after the scripts
            ++hits;
        }
    }
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(o->action, 29);
    EXPECT_FALSE(Failed());
}

TEST(WoxObjectTest, TheFiveHitProjectileSpeedsUpByAFifthEachFrame) {
    ResetWoxes();
    BattleObject* o = Spawn(20);
    std::vector<int> moves;
    for (int frame = 0; frame < 11; ++frame) {
        const int16_t x = o->x;
        RunScript(o);
        moves.push_back(o->x - x);
    }
    EXPECT_EQ(moves, (std::vector<int>{5, 6, 7, 8, 9, 10, 12, 14, 16, 19, 22}));
}

TEST(WoxObjectTest, APillarHitsFromItsFourthFrameUntilItsEnd) {
    for (int32_t kind = 21; kind <= 25; ++kind) {
        ResetWoxes();
        BattleObject* o = Spawn(kind);
        std::vector<int32_t> flags;
        while (o->action == kind && flags.size() < 20) {
            RunScript(o);
            flags.push_back(o->attack.flags);
        }
        ASSERT_EQ(flags.size(), 15u) << "kind " << kind;
        for (int frame = 0; frame < 15; ++frame)
            EXPECT_EQ(flags[frame], frame < 3 ? 0 : 7) << "kind " << kind;
        EXPECT_EQ(o->action, 1);
    }
}

// Released only once it is more than 9000 from the centre: past 17000 or -1000.
TEST(WoxObjectTest, AProjectileFliesOnPastTheStage) {
    ResetWoxes();
    BattleObject* o = Spawn(18);
    int frames = 0;
    while (o->action == 18 && frames < 100) {
        RunScript(o);
        ++frames;
    }
    EXPECT_EQ(o->action, 1);
    EXPECT_GT(o->x, 17000);
    EXPECT_EQ(frames, (17000 - 8000) / 250 + 1);
}

// A reflection gives the projectile the other side's owner and turns it: it keeps wox's script
// (its image fighter) and flies back at 250 a frame.
TEST(WoxObjectTest, AReflectedProjectileKeepsItsScript) {
    ResetWoxes();
    g_battle.fighters[1].slot->character = ROSTER_PIM;
    BattleObject* shot = Spawn(18);
    for (int frame = 0; frame < 3; ++frame) RunScript(shot);
    ASSERT_EQ(shot->attack.flags, 7);
    // A reflector of the other side over it, drawn with the same box set.
    BattleObject* mirror =
        SpawnObject(&g_battle.fighters[1], 18, 0, 7, OBJF_REFLECTS | OBJF_NO_TRADE, shot->x, shot->y, -1, 0);
    ASSERT_NE(mirror, nullptr);
    mirror->attack.hits = 1;
    mirror->frameBox = shot->frameBox;
    DetectObjectClash(&g_battle);
    ASSERT_EQ(shot->owner, 1);
    EXPECT_EQ(shot->dir, -1);
    ReleaseObject(mirror);
    const int16_t x = shot->x;
    CallObjectScript(&g_battle, &g_battle.fighters[shot->owner], shot);
    EXPECT_EQ(shot->x, x - 250);
    EXPECT_EQ(shot->action, 18);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace woxtest
