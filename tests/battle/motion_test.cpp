// Motion kinds frame by frame, the stage bounds and the 6000 limit, the wall push, landing,
// the integration's exact order, posture checks and the opponent direction.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_state.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "support/battle_harness.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

// Every test starts from records reset by the harness; p1 and p2 are references into g_battle's
// fighters.
class MotionTest : public ::testing::Test {
  protected:
    void SetUp() override { harness::ResetRecords(); }
    Fighter& p1 = g_battle.fighters[0];
    Fighter& p2 = g_battle.fighters[1];
    bool Failed() const { return g_game.exitStatus == EXIT_FATAL_CHECK; }
};

struct Position {
    int x;
    int y;
};

// endsAfter of -1 leaves the end unchecked, for kinds that keep running past the listed frames.
struct KindCase {
    const char* name;
    MotionRecord motion;
    Position start;
    std::vector<Position> frames;  // after each integration
    int endsAfter;                 // frames until the kind is MOTION_NONE
};

// Worked numbers, with 7599 as the floor. A floor slide starts at 90 % of 100 and keeps 90 % of
// each step: 90, 81, 72, 64, stopping after 19 frames. An air slide moves 25 a frame instead.
// Decay halves: 50, 25, 12, 6. Dash fall moves 40 three times, then falls 10 and 20 while drifting
// 10. Ballistic push adds 10 to dy before each move: -20, -10, 0, 10, 20.
const KindCase KIND_CASES[] = {
    {"stop", {0, 0, 0, 0, 0, MOTION_STOP}, {6600, 7599}, {{6600, 7599}}, 1},
    {"step", {50, -20, 0, 0, 0, MOTION_STEP}, {6600, 7599}, {{6650, 7579}}, 1},
    {"steps", {30, 0, 3, 0, 0, MOTION_STEPS}, {6600, 7599}, {{6630, 7599}, {6660, 7599}, {6690, 7599}}, 3},
    {"slide on the floor",
     {100, 0, 90, 0, 0, MOTION_SLIDE},
     {6600, 7599},
     {{6690, 7599}, {6771, 7599}, {6843, 7599}, {6907, 7599}},
     19},
    {"slide from the air", {100, 0, 90, 0, 0, MOTION_SLIDE}, {6600, 7000}, {{6625, 7000}, {6650, 7000}}, -1},
    {"decay",
     {100, 0, 50, 0, 0, MOTION_DECAY},
     {6600, 7599},
     {{6650, 7599}, {6675, 7599}, {6687, 7599}, {6693, 7599}},
     4},
    {"dash fall",
     {40, 0, 3, 10, 0, MOTION_DASH_FALL},
     {6600, 7000},
     {{6640, 7000}, {6680, 7000}, {6720, 7000}, {6730, 7010}, {6740, 7030}},
     -1},
    {"place", {7000, 7100, 0, 0, 0, MOTION_PLACE}, {6600, 7599}, {{7000, 7100}}, 1},
    {"place at the opponent", {100, -50, 0, 0, 0, MOTION_PLACE_OPPONENT}, {6600, 7599}, {{9700, 7549}}, 1},
    {"decay with push off", {100, 0, 50, 0, 0, MOTION_DECAY_PUSH}, {6600, 7599}, {{6650, 7599}}, 4},
    {"ballistic push",
     {10, -30, 0, 10, 0, MOTION_BALLISTIC_PUSH},
     {6600, 7599},
     {{6610, 7579}, {6620, 7569}, {6630, 7569}, {6640, 7579}, {6650, 7599}, {6660, 7599}},
     6},
    {"none", {50, 50, 0, 0, 0, MOTION_NONE}, {6600, 7599}, {{6600, 7599}}, 0},
};

class MotionKindTest : public MotionTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MotionKindTest, MovesFrameByFrame) {
    const KindCase& c = GetParam();
    p1.x = static_cast<int16_t>(c.start.x);
    p1.y = static_cast<int16_t>(c.start.y);
    p1.motion = c.motion;
    int frame = 0;
    for (const Position& expected : c.frames) {
        IntegrateMotion(&g_battle);
        ++frame;
        EXPECT_EQ(p1.x, expected.x) << "frame " << frame;
        EXPECT_EQ(p1.y, expected.y) << "frame " << frame;
    }
    // The loop runs on until endsAfter, requiring the kind to still be running on each frame
    // before it.
    if (c.endsAfter >= 0) {
        while (frame < c.endsAfter) {
            EXPECT_NE(p1.motion.kind, MOTION_NONE) << "frame " << frame;
            IntegrateMotion(&g_battle);
            ++frame;
        }
        EXPECT_EQ(p1.motion.kind, MOTION_NONE);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MotionKindTest, ::testing::ValuesIn(KIND_CASES), rig::CaseName{});

// dy -100 grows by 5 a frame, so frame n moves -(100 - 5n). After 19 frames the peak is 1900 - 5 ×
// 190 = 950 above the floor, and frame 20 moves 0. Frames 21 to 39 fall the same 950, back onto
// the floor exactly. The landing is only reported on frame 40, when the step would pass the floor.
TEST_F(MotionTest, BallisticRisesHoldsAndLandsOnlyWhenPassingTheFloor) {
    SetMotion(&p1, 0, -100, 0, 5, MOTION_BALLISTIC);
    int y = STAGE_FLOOR;
    for (int frame = 1; frame <= 19; ++frame) {
        IntegrateMotion(&g_battle);
        y -= 100 - 5 * frame;
        ASSERT_EQ(p1.y, y) << "frame " << frame;
    }
    IntegrateMotion(&g_battle);  // frame 20: dy is 0
    EXPECT_EQ(p1.y, STAGE_FLOOR - 950);
    for (int frame = 21; frame <= 39; ++frame) {
        IntegrateMotion(&g_battle);
    }
    EXPECT_EQ(p1.y, STAGE_FLOOR);  // exactly on the floor: not a landing yet
    EXPECT_EQ(p1.motion.kind, MOTION_BALLISTIC);
    IntegrateMotion(&g_battle);
    EXPECT_EQ(p1.y, STAGE_FLOOR);
    EXPECT_EQ(p1.motion.kind, MOTION_NONE);
}

// MoveX returns 1 when clamped. It clamps at the left wall (550 - 100 to 500) and at 6000 from the
// opponent (3010 - 20 to 3000 against 9000). At the right wall, 15400 + 500 clamps to 15499. A
// free move of 10 returns 0.
TEST_F(MotionTest, MoveXClampsAtWallsAndTheSeparationLimit) {
    p1.x = 550;
    p2.x = 5000;
    EXPECT_EQ(MoveX(&p1, -100, 0), 1);
    EXPECT_EQ(p1.x, 500);
    p1.x = 3010;  // 5990 from the opponent
    p2.x = 9000;
    EXPECT_EQ(MoveX(&p1, -20, 0), 1);
    EXPECT_EQ(p1.x, 3000);
    EXPECT_EQ(MoveX(&p1, 10, 0), 0);
    p1.x = 15400;
    p2.x = 15000;
    p1.opponentDir = -1;
    EXPECT_EQ(MoveX(&p1, 500, 0), 1);
    EXPECT_EQ(p1.x, 15499);
}

// -22700 - 30000 is out of int16 range; it is clamped to the ceiling and reported as no landing.
// Reaching the floor exactly, 7500 + 99, is also no landing; a further 1 is clamped and returns 1.
TEST_F(MotionTest, MoveYClampsAtTheCeilingAndReportsLandings) {
    p1.y = -22700;
    EXPECT_EQ(MoveY(&p1, -30000), 0);  // would wrap in 16 bits
    EXPECT_EQ(p1.y, STAGE_CEILING);
    p1.y = 7500;
    EXPECT_EQ(MoveY(&p1, 99), 0);
    EXPECT_EQ(p1.y, STAGE_FLOOR);
    EXPECT_EQ(MoveY(&p1, 1), 1);
    EXPECT_EQ(p1.y, STAGE_FLOOR);
}

// Side 1 at the wall cannot take its -100 step, so side 2 moves +100 to 1600 instead.
TEST_F(MotionTest, WallPushMovesTheOpponentInstead) {
    p1.x = 500;
    p2.x = 1500;
    p2.opponentDir = -1;
    SetMotion(&p1, -200, 0, 50, 1, MOTION_DECAY_PUSH);  // first step -100
    IntegrateMotion(&g_battle);
    EXPECT_EQ(p1.x, 500);
    EXPECT_EQ(p2.x, 1600);
    // Pushed past the limit the opponent stays 6000 away, on its side.
    p2.x = 6450;
    SetMotion(&p1, -200, 0, 50, 1, MOTION_DECAY_PUSH);
    IntegrateMotion(&g_battle);
    EXPECT_EQ(p2.x, 6500);
    // Away from the wall the flag changes nothing.
    p1.x = 3000;
    p2.x = 4000;
    p2.opponentDir = -1;
    SetMotion(&p1, -200, 0, 50, 1, MOTION_DECAY_PUSH);
    IntegrateMotion(&g_battle);
    EXPECT_EQ(p1.x, 2900);
    EXPECT_EQ(p2.x, 4000);
}

TEST_F(MotionTest, IntegrationOrderIsTheExchangeSortsNotAStableOne) {
    // Held and carried placements of equal kind on side 1, with lower kinds behind them: the
    // exchange sort applies the carried record before the held one, so the held one wins.
    p2.x = 5000;
    p1.heldMotion = {1000, STAGE_FLOOR, 0, 0, 0, MOTION_PLACE};
    p1.carriedMotion = {2000, STAGE_FLOOR, 0, 0, 0, MOTION_PLACE};
    p1.motion = {0, 0, 0, 0, 0, MOTION_STOP};
    p2.motion = {0, 0, 0, 0, 0, MOTION_STOP};
    IntegrateMotion(&g_battle);
    EXPECT_EQ(p1.x, 1000);
}

// Side 2's step runs first, so side 1 is placed at side 2's new x: 9000 - 500 = 8500.
TEST_F(MotionTest, OrdinaryMovesComeBeforePlacementsAndSeeEachOther) {
    p1.x = 4000;
    p2.x = 9000;
    p1.motion = {0, 0, 0, 0, 0, MOTION_PLACE_OPPONENT};
    p2.motion = {-500, 0, 0, 0, 0, MOTION_STEP};  // kind 2 runs first, although side 2
    IntegrateMotion(&g_battle);
    EXPECT_EQ(p1.x, 8500);
}

// Records that are all MOTION_NONE leave the list without a head, which is a failed check. A
// fighter in hitstop keeps its default 6600 and its step stays pending.
TEST_F(MotionTest, NoneHeadingTheListFailsAndFrozenFightersDoNotMove) {
    for (Fighter* f : {&p1, &p2}) {
        f->motion.kind = f->carriedMotion.kind = f->heldMotion.kind = MOTION_NONE;
    }
    IntegrateMotion(&g_battle);
    EXPECT_TRUE(Failed());
    harness::ResetRecords();
    p1.hitstop = 1;
    p1.motion = {50, 0, 0, 0, 0, MOTION_STEP};
    IntegrateMotion(&g_battle);
    EXPECT_EQ(p1.x, 6600);
    EXPECT_EQ(p1.motion.kind, MOTION_STEP);
}

// Each bad declaration is checked on fresh records, so every failure comes from its own call.
TEST_F(MotionTest, DeclarationChecks) {
    SetMotion(&p1, 10, 0, 50, 1, MOTION_SLIDE);
    EXPECT_TRUE(Failed());
    harness::ResetRecords();
    SetMotion(&p1, 10, 0, 0, -1, MOTION_BALLISTIC);
    EXPECT_TRUE(Failed());
    harness::ResetRecords();
    ApplyOwnMotion(&p1);  // MOTION_NONE
    EXPECT_TRUE(Failed());
    harness::ResetRecords();
    p1.motion.kind = MOTION_UNSET;
    CheckMotionDeclared(&g_battle);
    EXPECT_TRUE(Failed());
}

// Carrying moves a running record aside and leaves MOTION_NONE. With nothing running, the carried
// record is kept.
TEST_F(MotionTest, CarryMotionMovesARunningMotionAside) {
    SetMotion(&p1, 30, 0, 5, 0, MOTION_STEPS);
    CarryMotion(&p1);
    EXPECT_EQ(p1.carriedMotion.kind, MOTION_STEPS);
    EXPECT_EQ(p1.carriedMotion.dx, 30);
    EXPECT_EQ(p1.motion.kind, MOTION_NONE);
    CarryMotion(&p1);  // nothing running: the carried one stays
    EXPECT_EQ(p1.carriedMotion.kind, MOTION_STEPS);
    ClearCarriedMotion(&p1);
    EXPECT_EQ(p1.carriedMotion.kind, MOTION_NONE);
}

// ResetPosture leaves the postures undeclared, which the check then reports.
TEST_F(MotionTest, PostureCheck) {
    SetPosture(&p1, 0, 0, 1);
    SetPosture(&p2, 0, 0, 1);
    CheckPostureDeclared(&g_battle);
    EXPECT_FALSE(Failed());
    p1.y = STAGE_FLOOR - 1;  // declared not airborne a tenth of a pixel above the floor
    CheckPostureDeclared(&g_battle);
    EXPECT_TRUE(Failed());
    harness::ResetRecords();
    ResetPosture(&g_battle);
    CheckPostureDeclared(&g_battle);
    EXPECT_TRUE(Failed());
}

// At equal x each fighter keeps its facing as its opponent direction. Moving side 1 to 7000 turns
// it to 1, with side 2 still at -1.
TEST_F(MotionTest, OpponentDirectionKeepsTheFacingAtEqualX) {
    p1.x = p2.x = 8000;
    p1.facing = -1;
    p2.facing = -1;
    UpdateOpponentDirection(&g_battle);
    EXPECT_EQ(p1.opponentDir, -1);
    EXPECT_EQ(p2.opponentDir, -1);
    p1.x = 7000;
    UpdateOpponentDirection(&g_battle);
    EXPECT_EQ(p1.opponentDir, 1);
    EXPECT_EQ(p2.opponentDir, -1);
}

// A finished record becomes MOTION_UNSET and a finished carried record is zeroed. A held record
// still running is kept. Side 2, in hitstop, keeps its MOTION_NONE.
TEST_F(MotionTest, FinishedRecordsBecomeUnsetUnlessFrozen) {
    p1.motion.kind = MOTION_NONE;
    p1.carriedMotion = {5, 5, 5, 5, 1, MOTION_NONE};
    p1.heldMotion.kind = MOTION_DECAY;
    p2.hitstop = 1;
    ResetMotionRecords(&g_battle);
    EXPECT_EQ(p1.motion.kind, MOTION_UNSET);
    EXPECT_EQ(p1.carriedMotion.dx, 0);
    EXPECT_EQ(p1.heldMotion.kind, MOTION_DECAY);
    EXPECT_EQ(p2.motion.kind, MOTION_NONE);
}

}  // namespace
