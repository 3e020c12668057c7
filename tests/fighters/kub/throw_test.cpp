// kub's ground throw: the victim's escape window, the wall rules of its phases and its one hit.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/kub/kub_test.h"

namespace kubtest {
namespace {

using KubThrowMatch = KubMatch;

struct WallCase {
    const char* name;
    int16_t thrower;
    int16_t victim;
    std::vector<int16_t> placed;  // the thrower's x after phases 3, 4 and 5
};

// Facing the wall it is placed 7050 from the centre as it connects; with its back to the wall
// 6900, 6150 and 6000 from it on the first frames of phases 3, 4 and 5, as it swings the victim
// over to that side.
const WallCase WALL_CASES[] = {
    {"facing the right wall", 15090, 15490, {15050, 15050, 15050}},
    {"back to the left wall", 800, 1200, {1100, 1850, 2000}},
    {"in the middle", 7000, 7400, {}},
};

TEST_F(KubThrowMatch, TheWallRulesPlaceTheThrowerPhaseByPhase) {
    for (const WallCase& c : WALL_CASES) {
        P1().x = c.thrower;
        P2().x = c.victim;
        P1().facing = P1().opponentDir = 1;
        P2().facing = P2().opponentDir = -1;
        Start(0, ACT_STAND_C_DIR);
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_THROW) << c.name;
        if (c.thrower > 15000) {
            EXPECT_EQ(P1().x, 15050);  // placed as it connects
        }
        const int16_t connectedAt = P1().x;
        std::vector<int16_t> placed;
        int32_t lastPhase = 0;
        RunWhile([this] { return P1().action.current == ACT_THROW; },
                 [&](int) {
                     const int32_t phase = P1().action.step;
                     // The phase's first frame has run when its tick has become 1.
                     if (phase != lastPhase && P1().action.tick == 1 && phase >= 3 && phase <= 5) {
                         placed.push_back(P1().x);
                         lastPhase = phase;
                     }
                 },
                 200);
        if (c.placed.empty()) {
            EXPECT_EQ(placed, std::vector<int16_t>(3, connectedAt)) << c.name;
        } else {
            EXPECT_EQ(placed, c.placed) << c.name;
        }
        harness::RunFrames(120);
        ASSERT_FALSE(Fatal()) << c.name;
    }
}

// The hit of phase 5 lands without box contact (0x120) on the held victim, once, and launches it.
TEST_F(KubThrowMatch, PhaseFiveThrowsTheVictimWithItsOneHit) {
    Place(0, 7000);
    Place(1, 7400);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_THROW);
    const uint16_t life = P2().life;
    std::vector<int32_t> hitPhases;  // the phase in which the victim was let go
    int frames = 0;
    ActionBlock last = P1().action;
    RunWhile([this] { return P1().action.current == ACT_THROW; },
             [&](int) {
                 if (P2().action.current != ACT_THROWN && hitPhases.empty())
                     hitPhases.push_back(P1().action.step);
                 const ActionBlock& now = P1().action;
                 if (now.step != last.step || now.tick != last.tick) ++frames;
                 last = now;
             },
             200);
    ASSERT_EQ(hitPhases.size(), 1u);
    EXPECT_EQ(hitPhases[0], 5);
    EXPECT_EQ(frames, 55);  // its 15 + 5 x 6 + 9 frames (not the hit's freeze), and the next action's first
    EXPECT_LT(P2().life, life);
    EXPECT_TRUE(InLaunch(P2().action.current) || P2().action.current == ACT_KNOCKDOWN);
}

// The first frame of phase 5 declares the hit as one that needs no box contact, and places the
// victim behind kub in pose 10.
TEST(KubThrowTest, PhaseFiveDeclaresAnAutoHitOnTheHeldVictim) {
    ResetKubs();
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = f->opponent;
    f->action.current = ACT_THROW;
    f->action.step = 5;
    victim->action.current = ACT_THROWN;
    ResetDeclarations();
    KubActionRunHook(&g_battle, f);
    EXPECT_EQ(f->attack.flags, 0x120);
    EXPECT_EQ(victim->motion.kind, MOTION_PLACE_OPPONENT);
    EXPECT_EQ(victim->motion.dx, -1500 * f->facing);
    EXPECT_EQ(victim->sprite, PoseSprite(victim, 10));
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace kubtest
