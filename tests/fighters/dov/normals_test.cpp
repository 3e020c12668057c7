// Dov's normals and throw: one table of lengths, active frames, hits and cancels, then the moves
// with rules of their own.
#include <gtest/gtest.h>

#include <vector>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "fighters/dov/dov_test.h"
#include "fighters/families/common_actions/common_test.h"

namespace dovtest {
namespace {

using rig::PrintTo;

using familytest::FramesIn;
using familytest::StartOn;

// One run of consecutive frames that all carry the same nonzero attack flags. A change of flags
// starts a new run even on the very next frame.
struct Active {
    int first;  // frames of the move, from 1
    int last;
    int32_t flags;
};

// The expected result of one normal. The test checks it field by field against what it records
// while the move runs.
struct NormalCase {
    const char* name;
    int32_t action;
    int frames;
    std::vector<Active> active;
    int hits;                  // declarations of the attack (each restores one hit)
    std::vector<int> cancels;  // the first declaration's hit-cancel slots
    // The action current once the move has ended.
    int32_t end;
    int moved;  // x moved over the move, facing right (-1: not checked)
};

// Appends first through last inclusive to slots. For example Range({1, 2, 7}, 12, 19) gives {1, 2,
// 7, 12, 13, ..., 19}, which is 11 slots. If first is greater than last, slots come back
// unchanged.
std::vector<int> Range(std::vector<int> slots, int first, int last) {
    for (int slot = first; slot <= last; ++slot) slots.push_back(slot);
    return slots;
}

// Rows ending in ACT_AIRBORNE have moved -1, so their x is not checked while the test keeps them
// in the air. stand_c and stand_c_dir expect the same script.
const NormalCase NORMALS[] = {
    {"stand_a", ACT_STAND_A, 14, {{5, 9, 3}}, 1, Range({1, 2, 7}, 12, 19), ACT_STAND, 180},
    {"stand_b", ACT_STAND_B, 30, {{8, 14, 3}}, 1, Range({1, 4, 6, 7}, 12, 19), ACT_STAND, 500},
    {"stand_c", ACT_STAND_C, 49, {{11, 18, 3}, {22, 33, 3}}, 2, Range({1, 7, 13, 14}, 16, 19), ACT_STAND, 0},
    {"stand_c_dir",
     ACT_STAND_C_DIR,
     49,
     {{11, 18, 3}, {22, 33, 3}},
     2,
     Range({1, 7, 13, 14}, 16, 19),
     ACT_STAND,
     0},
    {"crouch_a", ACT_CROUCH_A, 14, {{6, 10, 2}}, 1, Range({1, 3, 4, 6, 7}, 12, 19), ACT_CROUCH, 0},
    {"crouch_b", ACT_CROUCH_B, 35, {{10, 15, 3}}, 1, Range({1, 4, 7}, 12, 19), ACT_CROUCH, 0},
    {"crouch_c", ACT_CROUCH_C, 53, {{17, 40, 2}}, 3, Range({1}, 12, 19), ACT_CROUCH, 0},
    {"air_a", ACT_AIR_A, 16, {{6, 10, 5}}, 1, Range({1, 3, 4}, 15, 19), ACT_AIRBORNE, -1},
    {"air_b", ACT_AIR_B, 30, {{7, 14, 5}}, 1, Range({1, 4, 8}, 15, 19), ACT_AIRBORNE, -1},
    {"air_c", ACT_AIR_C, 39, {{16, 23, 5}}, 4, Range({1}, 15, 19), ACT_AIRBORNE, -1},
    {"dash_b", ACT_DASH_B, 62, {{13, 21, 3}}, 1, Range({1}, 16, 19), ACT_STAND, -1},
    {"dash_c", ACT_DASH_C, 53, {{15, 27, 3}}, 2, Range({}, 16, 19), ACT_STAND, -1},
    {"air_b_chain", ACT_COMMAND_NORMAL_1, 24, {{6, 12, 5}}, 1, Range({1, 3, 4}, 15, 19), ACT_AIRBORNE, -1},
};

class DovNormalTest : public ::testing::TestWithParam<NormalCase> {};

TEST_P(DovNormalTest, RunsItsScriptWithItsHitsAndCancels) {
    const NormalCase& c = GetParam();
    Fighter* f = StartOn(ROSTER_DOV, c.action);
    // Without this flight an air normal would land before its script ends and would not finish in
    // ACT_AIRBORNE. The landing test below shows that a landed air normal goes straight to
    // ACT_LAND.
    if (c.end == ACT_AIRBORNE) {
        // In a slow flight that does not come down during the move.
        f->y = 3000;
        SetMotion(f, 0, -1, 0, 1, MOTION_BALLISTIC);
    }
    // The start x, so that moved can be checked as a difference once the move ends.
    const int16_t x = f->x;
    std::vector<Active> active;
    int hits = 0;
    std::vector<int> cancels;
    // The callback gets each frame's number, counted from 1. The frame count that FramesIn
    // returns, capped at 200, is checked against c.frames.
    const int frames = FramesIn(c.action, 200, [&](int frame) {
        const int32_t flags = f->attack.flags;
        if (flags != 0) {
            // A new run starts when there is none yet, when the previous frame carried no flags,
            // or when the flags changed. For example, flags 3 on frames 11 to 18 and again on 22
            // to 33 give stand_c's two runs.
            if (active.empty() || active.back().last != frame - 1 || active.back().flags != flags) {
                active.push_back({frame, frame, flags});
            } else {
                active.back().last = frame;
            }
        }
        // hits == 1 marks a declaration on this frame. Only the first declaration's hit-cancel
        // slots are collected.
        if (f->attack.hits == 1) {
            if (++hits == 1) {
                for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
                    if (f->attack.hitCancel[slot] == 1) cancels.push_back(slot);
                }
            }
            // Without clearing hits here, the same declaration would be counted again on every
            // later frame it stays set.
            f->attack.hits = 0;  // as if it had landed
        }
    });
    EXPECT_EQ(frames, c.frames);
    // ASSERT rather than EXPECT, so that the loop below never indexes past the end of a shorter
    // list.
    ASSERT_EQ(active.size(), c.active.size());
    for (size_t i = 0; i < active.size(); ++i) {
        EXPECT_EQ(active[i].first, c.active[i].first);
        EXPECT_EQ(active[i].last, c.active[i].last);
        EXPECT_EQ(active[i].flags, c.active[i].flags);
    }
    EXPECT_EQ(hits, c.hits);
    EXPECT_EQ(cancels, c.cancels);
    EXPECT_EQ(f->action.current, c.end);
    if (c.moved >= 0) {
        EXPECT_EQ(f->x - x, c.moved);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Dov, DovNormalTest, ::testing::ValuesIn(NORMALS), CaseName());

// Drives the run hook by hand for three frames: start any requested action, reset the
// declarations, run the hook. Only the first frame declares the throw. Later frames show an event
// of 0 and ranges of -1.
TEST(DovNormalsTest, StandCWithADirectionThrowsOnItsFirstFrameOnly) {
    Fighter* f = StartOn(ROSTER_DOV, ACT_STAND_C_DIR);
    for (int frame = 1; frame <= 3; ++frame) {
        StartRequestedAction(&g_battle);
        ResetDeclarations();
        CallActionRunHook(&g_battle, f);
        EXPECT_EQ(f->throwEvent, frame == 1 ? EVT_THROW : 0);
        EXPECT_EQ(f->throwRangeX, frame == 1 ? 300 : -1);
        EXPECT_EQ(f->throwRangeY, frame == 1 ? 0 : -1);
    }
}

TEST(DovNormalsTest, DashAHopsWithGaugeOnEachFrameOfItsCrouch) {
    Fighter* f = StartOn(ROSTER_DOV, ACT_DASH_A);
    std::vector<int> gauge;
    // Records the gauge on each frame of the dash. It must read 5 on the first frame and 15 from
    // the third frame to the last.
    const int frames = FramesIn(ACT_DASH_A, 50, [&](int frame) {
        gauge.push_back(f->superGauge);
        EXPECT_EQ(f->attack.flags, 0);
        EXPECT_EQ(f->counterHitState, 1);
        EXPECT_EQ(f->airborne, 1);
    });
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(gauge[0], 5);
    EXPECT_EQ(gauge[2], 15);
    EXPECT_EQ(gauge.back(), 15);
    EXPECT_EQ(f->action.current, ACT_AIRBORNE);
    EXPECT_EQ(f->action.variant, 1);
    // After the hop only the last two of the four stocks are 1.
    const uint8_t stocks[4] = {0, 0, 1, 1};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(f->stocks[s], stocks[s]);
    // A y below STAGE_FLOOR means the hop has left the floor.
    EXPECT_LT(f->y, STAGE_FLOOR);
    EXPECT_FALSE(Failed());
}

TEST(DovNormalsTest, AnAirNormalThatHasLandedGoesStraightToTheLanding) {
    Fighter* f = StartOn(ROSTER_DOV, ACT_AIR_C);
    // Marking the motion unset makes the move count as landed. A single frame then clears the
    // attack, sets hits to 255 and requests ACT_LAND.
    f->motion.kind = MOTION_UNSET;
    RunActionFrame();
    EXPECT_EQ(f->attack.flags, 0);
    EXPECT_EQ(f->attack.hits, 255);
    EXPECT_EQ(f->action.requestA, ACT_LAND);
    EXPECT_EQ(f->sprite, 29);
    EXPECT_EQ(f->frameBox, 37);
    EXPECT_FALSE(Failed());
}

// The throw, started by its connect: hold 15 frames (the victim's escape open on the first
// three), lift 5, toss 1, then the last phase, whose sixth step lands the hit (its hitstop then
// holds the thrower a while before it stands).
TEST(DovThrowTest, HoldsLiftsTossesAndLandsItsHitOnTheSixthStep) {
    ResetDovs();
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = &g_battle.fighters[1];
    // The fighters start 300 apart. Delivering EVT_THROW starts the throw as if it had just
    // connected, with no attempt needed.
    f->x = 6600;
    victim->x = 6900;
    DeliverEvent(f, EVT_THROW, 0);
    std::vector<int> escapeFrames;
    int hitFrame = 0;
    int frames = 0;
    while (f->action.current == ACT_THROW && frames < 200) {
        RunActionFrame();
        const int frame = ++frames;
        // An escape frame is one where the victim is thrown and its follow-up slot is open.
        if (victim->action.current == ACT_THROWN && victim->cancelWindow.slots[CMD_FOLLOW_UP] == 1) {
            escapeFrames.push_back(frame);
        }
        if (f->attack.flags != 0) {
            // Only one frame may carry attack flags, so hitFrame must still be 0 here.
            EXPECT_EQ(hitFrame, 0);
            EXPECT_EQ(f->attack.flags, 288);
            EXPECT_EQ(f->attack.damage, 960);
            hitFrame = frame;
        }
        if (frame <= 15) {
            // During the 15-frame hold the victim is kept 450 ahead of dov, not at the 300 it
            // started at.
            EXPECT_EQ(victim->x - f->x, 450);
        }
        // Hit tests run after each frame, so the declared hit reaches the victim.
        RunHitTests();
    }
    EXPECT_EQ(escapeFrames, (std::vector<int>{1, 2, 3}));
    // The hold, lift and toss take 15 + 5 + 1 = 21 frames. The last phase's first five steps add 5
    // + 5 + 35 + 5 + 3 = 53, giving 74. The hit lands on the sixth step's first frame, frame 75.
    EXPECT_EQ(hitFrame, 15 + 5 + 1 + 5 + 5 + 35 + 5 + 3 + 1);
    // Integer maths: 960 * 100 / 98 = 979, so the victim is left with 9021 life.
    EXPECT_EQ(victim->life, 10000 - 960 * 100 / 98);
    EXPECT_EQ(victim->action.current, ACT_LAUNCHED);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

TEST(DovThrowTest, AnEscapedThrowStandsAfterItsHold) {
    ResetDovs();
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = &g_battle.fighters[1];
    victim->x = 6900;
    DeliverEvent(f, EVT_THROW, 0);
    // One frame runs before the escape is requested, so the count from FramesIn gets + 1 below.
    // The total of 15 equals the hold's length.
    RunActionFrame();
    victim->action.requestA = ACT_THROW_ESCAPE;
    const int frames = FramesIn(ACT_THROW, 100, [&](int) { EXPECT_EQ(f->sprite, 170); }) + 1;
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace dovtest
