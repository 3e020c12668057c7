// The launch and recovery design, a row per fighter: the recovery lock and classes, the ground
// bounce, the launch kinds with rules of their own, the knocked-out flight, the knockdown and the
// techs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "battle/fighter_api.h"
#include "fighters/families/common_actions/common_test.h"

namespace familytest {
namespace {

using rig::PrintTo;

struct RecoveryCase {
    const char* name;
    int32_t character;
    int32_t recoveryClass;
    int32_t asked;          // the request the follow-up check makes on frame 5
    int32_t outcome;        // what the flight turns into
    int outcomeFrame;       // the frame that starts it
    uint8_t airDashes = 0;  // an air recovery's air-dash stock
};

// A kind-0 launch of knock-back 400: lock 19; the flight lands on its 36th frame.
const RecoveryCase RECOVERIES[] = {
    {"dov_recovers_when_the_lock_runs_out", ROSTER_DOV, 2, ACT_LAUNCHED_RECOVER_FORWARD,
     ACT_AIR_RECOVER_FORWARD, 20, 1},
    {"dov_recovers_up", ROSTER_DOV, 2, ACT_LAUNCHED_RECOVER_UP, ACT_AIR_RECOVER_UP, 20, 1},
    {"dov_class_2_techs", ROSTER_DOV, 2, ACT_LAUNCHED_TECH_A, ACT_TECH_A, 37},
    {"dov_class_3_techs", ROSTER_DOV, 3, ACT_LAUNCHED_TECH_B, ACT_TECH_B, 37},
    {"dov_class_3_cannot_recover", ROSTER_DOV, 3, ACT_LAUNCHED_RECOVER_UP, ACT_KNOCKDOWN, 0},
    {"dov_class_4_cannot_tech", ROSTER_DOV, 4, ACT_LAUNCHED_TECH_A, ACT_KNOCKDOWN, 0},
    {"nav_recovers_when_the_lock_runs_out", ROSTER_NAV, 2, ACT_LAUNCHED_RECOVER_BACK, ACT_AIR_RECOVER_BACK,
     20, 0},
    {"nav_recovers_in_place", ROSTER_NAV, 2, ACT_LAUNCHED_RECOVER_NEUTRAL, ACT_AIR_RECOVER_NEUTRAL, 20, 0},
    {"nav_class_3_techs", ROSTER_NAV, 3, ACT_LAUNCHED_TECH_A, ACT_TECH_A, 37},
    {"gak_recovers_when_the_lock_runs_out", ROSTER_GAK, 2, ACT_LAUNCHED_RECOVER_BACK, ACT_AIR_RECOVER_BACK,
     20, 1},
    // hox's air recovery leaves no air dash
    {"hox_recovers_when_the_lock_runs_out", ROSTER_HOX, 2, ACT_LAUNCHED_RECOVER_BACK, ACT_AIR_RECOVER_BACK,
     20, 0},
    {"hox_class_3_cannot_recover", ROSTER_HOX, 3, ACT_LAUNCHED_RECOVER_UP, ACT_KNOCKDOWN, 0},
    {"bex_recovers_when_the_lock_runs_out", ROSTER_BEX, 2, ACT_LAUNCHED_RECOVER_FORWARD,
     ACT_AIR_RECOVER_FORWARD, 20, 0},
    {"bex_class_3_techs", ROSTER_BEX, 3, ACT_LAUNCHED_TECH_B, ACT_TECH_B, 37},
};

class RecoveryTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(RecoveryTest, TheLockAndTheClassDecide) {
    const RecoveryCase& c = GetParam();
    Fighter* f = React(c.character, EVT_LAUNCH_0, 400, 400, 0, c.recoveryClass);
    EXPECT_EQ(f->reactionWork[0], 19);
    int frame = 1;
    for (; frame < 200; ++frame) {
        if (frame == 5) f->action.requestB = c.asked;
        RunActionFrame();
        if (f->action.current == c.outcome) break;
    }
    EXPECT_EQ(f->action.current, c.outcome);
    if (c.outcomeFrame != 0) {
        EXPECT_EQ(frame, c.outcomeFrame);
    }
    if (c.outcome >= ACT_AIR_RECOVER_UP && c.outcome <= ACT_AIR_RECOVER_NEUTRAL) {
        EXPECT_EQ(f->stocks[0], 1);
        EXPECT_EQ(f->stocks[1], c.airDashes);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, RecoveryTest, ::testing::ValuesIn(RECOVERIES), CaseName());

struct BounceCase {
    const char* name;
    int32_t character;
    int32_t event;
    int16_t bounceDx;  // the ground bounce's dx and dy, for knock-backs of 400
    int16_t bounceDy;
    int landings;  // landings before the bounce
};

const BounceCase BOUNCES[] = {
    {"dov_kind_0", ROSTER_DOV, EVT_LAUNCH_0, 12, -28, 1},
    {"dov_kind_10_bounces_again", ROSTER_DOV, EVT_LAUNCH_0 + 10, 12, -28, 2},
    {"dov_kind_11_rises_steeply_again", ROSTER_DOV, EVT_LAUNCH_0 + 11, 12, -28, 2},
    // hox bounces lower
    {"hox_kind_0", ROSTER_HOX, EVT_LAUNCH_0, 12, -24, 1},
    {"hox_kind_10_bounces_again", ROSTER_HOX, EVT_LAUNCH_0 + 10, 12, -24, 2},
    {"bex_kind_0", ROSTER_BEX, EVT_LAUNCH_0, 12, -28, 1},
};

class GroundBounceTest : public ::testing::TestWithParam<BounceCase> {};

TEST_P(GroundBounceTest, BouncesByItsFactorsThenLiesDown) {
    const BounceCase& c = GetParam();
    Fighter* f = React(c.character, c.event, 400, 400, 0, 4);
    int landings = 0;
    int frame = 0;
    while (++frame < 300 && f->action.step == 0 && !Failed()) {
        const bool flying = f->motion.kind != MOTION_UNSET;
        RunActionFrame();
        if (flying && f->motion.kind == MOTION_NONE) ++landings;
    }
    ASSERT_EQ(f->action.step, 1);
    EXPECT_EQ(landings, c.landings);
    EXPECT_EQ(f->bounced, 1);
    EXPECT_EQ(f->motion.dx, c.bounceDx);
    EXPECT_EQ(f->motion.dy, c.bounceDy + 5);
    FramesIn(ACT_LAUNCHED, 100);
    EXPECT_EQ(f->action.current, ACT_KNOCKDOWN);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, GroundBounceTest, ::testing::ValuesIn(BOUNCES), CaseName());

// Kind 5 at a stage edge flies back once as kind 2.
TEST(LaunchKindsTest, WallBounceFliesBackOnce) {
    for (int32_t character : {ROSTER_DOV, ROSTER_NAV, ROSTER_HOX}) {
        ResetFighters(character, character);
        Fighter* f = &g_battle.fighters[0];
        Fighter* other = &g_battle.fighters[1];
        f->x = 900;
        other->x = 2000;
        f->knockbackX = f->knockbackY = -400;
        f->reactionFrames = 4;
        DeliverEvent(f, EVT_LAUNCH_0 + 5, 0);
        int frame = 0;
        while (++frame < 100 && f->action.variant == 5) RunActionFrame();
        // The bounce's first move already carries the fighter back off the wall.
        EXPECT_EQ(f->action.variant, 2);
        EXPECT_EQ(f->motion.dx, 40);
        EXPECT_EQ(f->x, STAGE_LEFT + 40);
        EXPECT_FALSE(Failed());
    }
}

// Kind 7 lands into a stagger for what is left of the lock; kind 8 hangs until its lock runs out.
TEST(LaunchKindsTest, StaggerAndHold) {
    for (int32_t character : {ROSTER_DOV, ROSTER_NAV, ROSTER_HOX}) {
        Fighter* f = React(character, EVT_LAUNCH_0 + 7, 400, 400, 0, 4);
        EXPECT_EQ(f->reactionWork[0], 400 * 12 / 100 + 3);
        int frame = 0;
        while (++frame < 100 && f->action.step != 2) RunActionFrame();
        EXPECT_EQ(f->action.step, 2);
        const int lockLeft = f->reactionWork[0];
        const int stagger = FramesIn(ACT_LAUNCHED, 100, [&](int) { EXPECT_EQ(f->airborne, 0); });
        EXPECT_EQ(stagger, lockLeft);
        EXPECT_EQ(f->action.current, ACT_STAND);

        f = React(character, EVT_LAUNCH_0 + 8, 400, 400, 0, 4);
        const int16_t y = f->y;
        const int lock = f->reactionWork[0];
        for (int held = 1; held < lock; ++held) {
            RunActionFrame();
            EXPECT_EQ(f->y, y);
            EXPECT_EQ(f->jitter, 1);
        }
        RunActionFrame();
        EXPECT_EQ(f->action.variant, 0);
        EXPECT_EQ(f->reactionWork[0], 400 * 4 / 100 + 3);
        EXPECT_LT(f->y, y);
        EXPECT_FALSE(Failed());
    }
}

// Knocked out, the flight runs in every other frame and lands into a knockdown for good.
TEST(LaunchKindsTest, KnockedOutFlightIsSlowAndStaysDown) {
    for (int32_t character : {ROSTER_DOV, ROSTER_NAV, ROSTER_HOX}) {
        ResetFighters(character, character);
        Fighter* f = &g_battle.fighters[0];
        f->koState = 1;
        f->knockbackX = f->knockbackY = 400;
        f->reactionFrames = 2;
        DeliverEvent(f, EVT_LAUNCH_0, 0);
        EXPECT_EQ(f->cancelWindow.slots[CMD_FOLLOW_UP], 0);
        int moves = 0;
        for (int frame = 0; frame < 20; ++frame) {
            const int16_t x = f->x;
            RunActionFrame();
            if (f->x != x) ++moves;
        }
        EXPECT_EQ(moves, 10);
        int frame = 0;
        while (++frame < 400 && f->action.current != ACT_KNOCKDOWN) RunActionFrame();
        for (frame = 0; frame < 100; ++frame) RunActionFrame();
        EXPECT_EQ(f->action.current, ACT_KNOCKDOWN);
        EXPECT_EQ(f->action.step, 0);
        EXPECT_FALSE(Failed());
    }
}

struct KnockdownCase {
    const char* name;
    int32_t character;
    int hittableFrames;
    int lyingFrames;
    int getUpFrames;
};

// nav counts its get-up's frames before the test: 7 + 8; hox gets up in phases of 4 and 5
// frames, counting before the test.
const KnockdownCase KNOCKDOWNS[] = {
    {"dov", ROSTER_DOV, 20, 25, 24}, {"nav", ROSTER_NAV, 20, 25, 15}, {"gak", ROSTER_GAK, 20, 25, 10},
    {"hox", ROSTER_HOX, 25, 30, 9},  {"bex", ROSTER_BEX, 20, 25, 9},  {"fid", ROSTER_FID, 20, 25, 15},
    {"yol", ROSTER_YOL, 20, 25, 9},
};

class KnockdownTest : public ::testing::TestWithParam<KnockdownCase> {};

TEST_P(KnockdownTest, HittableThenInvulnerableThenGetsUp) {
    const KnockdownCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_KNOCKDOWN);
    std::vector<int> strikeable;
    const int frames = FramesIn(ACT_KNOCKDOWN, 200, [&](int frame) {
        if (f->strikeInvuln == 0) strikeable.push_back(frame);
    });
    EXPECT_EQ(frames, c.lyingFrames + c.getUpFrames);
    ASSERT_FALSE(strikeable.empty());
    EXPECT_EQ(strikeable.back(), c.hittableFrames);
    EXPECT_EQ(static_cast<int>(strikeable.size()), c.hittableFrames);
    EXPECT_EQ(f->action.current, ACT_STAND);
}

INSTANTIATE_TEST_SUITE_P(CommonActions, KnockdownTest, ::testing::ValuesIn(KNOCKDOWNS), CaseName());

struct TechCase {
    const char* name;
    int32_t character;
    int32_t action;
    int frames;          // with the one that asks for the stand
    int distance;        // x moved, facing right
    int strikeProof;     // frames strike-invulnerable from the first
    int crouching = -1;  // the posture it rolls in (-1: not looked at)
};

const TechCase TECHS[] = {
    {"dov_tech_a", ROSTER_DOV, ACT_TECH_A, 21, 2500, 15},
    {"nav_tech_a", ROSTER_NAV, ACT_TECH_A, 21, 2400, 15},
    {"gak_tech_a", ROSTER_GAK, ACT_TECH_A, 21, 2000, 15},
    {"hox_tech_a", ROSTER_HOX, ACT_TECH_A, 21, 1600, 15},
    // hox's tech B is tech A's roll, backward
    {"hox_tech_b", ROSTER_HOX, ACT_TECH_B, 21, -1600, 15, 1},
    {"bex_tech_a", ROSTER_BEX, ACT_TECH_A, 21, 2000, 15},
    // bex rolls back standing
    {"bex_tech_b", ROSTER_BEX, ACT_TECH_B, 21, -1800, 15, 0},
    {"yol_tech_a", ROSTER_YOL, ACT_TECH_A, 21, 2000, 15},
    // yol rolls back crouching
    {"yol_tech_b", ROSTER_YOL, ACT_TECH_B, 21, -1800, 15, 1},
};

class TechTest : public ::testing::TestWithParam<TechCase> {};

TEST_P(TechTest, RollsItsDistanceAndStands) {
    const TechCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action);
    f->x = 3000;
    g_battle.fighters[1].x = 6000;
    const int16_t x = f->x;
    int strikeProof = 0;
    const int frames = FramesIn(c.action, 100, [&](int frame) {
        if (f->strikeInvuln > 0) ++strikeProof;
        if (c.crouching >= 0 && frame < c.frames) {
            EXPECT_EQ(f->crouching, c.crouching) << "frame " << frame;
        }
    });
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(f->x - x, c.distance);
    EXPECT_EQ(strikeProof, c.strikeProof);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, TechTest, ::testing::ValuesIn(TECHS), CaseName());

struct AirRecoveryCase {
    const char* name;
    int32_t character;
    uint8_t airDashes;  // the stocks after it: 1, this, 1, 1
};

// yol comes out of an air recovery with its two air dashes
const AirRecoveryCase AIR_RECOVERIES[] = {
    {"dov", ROSTER_DOV, 1}, {"nav", ROSTER_NAV, 0}, {"hox", ROSTER_HOX, 0},
    {"bex", ROSTER_BEX, 0}, {"yol", ROSTER_YOL, 2},
};

class AirRecoveryTest : public ::testing::TestWithParam<AirRecoveryCase> {};

TEST_P(AirRecoveryTest, RefillsTheStocksAndFliesOn) {
    const AirRecoveryCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_AIR_RECOVER_UP);
    f->y = 4000;
    SetStocks(f, 0, 0, 0, 0);
    RunActionFrame();
    EXPECT_EQ(f->stocks[0], 1);
    EXPECT_EQ(f->stocks[1], c.airDashes);
    EXPECT_EQ(f->stocks[2], 1);
    EXPECT_EQ(f->stocks[3], 1);
    EXPECT_EQ(f->action.requestB, ACT_AIRBORNE);
    EXPECT_GT(f->strikeInvuln, 0);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, AirRecoveryTest, ::testing::ValuesIn(AIR_RECOVERIES), CaseName());

}  // namespace
}  // namespace familytest
