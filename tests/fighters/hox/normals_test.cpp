// Hox's normals on the real pipeline: each one's length, the frames its attack is out, how long
// it can be counter-hit and the attack it declares; then what some of them do besides: the hit
// cancels of a landed stand A, the blasts of crouching B, the flurries, the leap of dash A, the
// blade of dash C and the throw of 78.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/hox/hox_test.h"

namespace hoxtest {
namespace {

using rig::PrintTo;

struct Active {
    int first;
    int last;
    int32_t flags;
};

struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    std::vector<Active> active;
    bool firstTickOnly;  // the flurries strike on the first frame of their active steps only
    int counterHitBelow;
    uint16_t damage;
    uint8_t level;
    uint8_t hits;
    bool air;
};

const std::vector<int> FLURRY = {8, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
std::vector<int> Flurry(int last) {
    std::vector<int> durations = FLURRY;
    durations.push_back(last);
    return durations;
}
const std::vector<Active> FLURRY_STEPS(int32_t flags) {
    return {{1, 1, flags}, {3, 4, flags}, {6, 7, flags}, {9, 10, flags}, {12, 12, flags}};
}

const NormalTiming TIMINGS[] = {
    {75, {6, 5, 7}, {{1, 1, 3}}, false, 2, 560, 2, 1, false},
    {76, {7, 5, 5, 5, 5, 5, 5}, {{2, 2, 3}}, false, 3, 920, 4, 1, false},
    {77, {10, 5, 3, 5, 16, 5, 5, 4}, {{2, 3, 3}}, false, 4, 1720, 6, 1, false},
    {78, {10, 5, 3, 5, 16, 5, 5, 4}, {{2, 3, 3}}, false, 4, 1720, 6, 1, false},
    {79, {6, 5, 7}, {{1, 1, 3}}, false, 2, 440, 2, 1, false},
    {81, {9, 6, 5, 5, 5, 7, 7, 7}, {{3, 4, 2}}, false, 5, 1360, 6, 1, false},
    {82, {6, 5, 7}, {{1, 1, 5}}, false, 2, 560, 3, 1, true},
    {83, {6, 10, 5, 5, 10}, {{1, 1, 5}}, false, 2, 620, 4, 1, true},
    // air C cannot be guarded crouching: flags 5
    {84, Flurry(10), FLURRY_STEPS(5), true, 13, 380, 4, 8, true},
    {87, Flurry(11), FLURRY_STEPS(3), true, 13, 280, 3, 8, false},
    {88, {8, 5, 5, 5, 5, 15, 10}, {}, false, 4, 0, 0, 0, false},
};

class HoxNormalTest : public HoxMatch, public ::testing::WithParamInterface<NormalTiming> {};

TEST_P(HoxNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    StartNormal(t.action, t.air);
    std::vector<int32_t> expectedFlags;
    std::vector<int16_t> expectedCounterHit;
    for (int step = 0; step < static_cast<int>(t.durations.size()); ++step) {
        int32_t flags = 0;
        for (const Active& a : t.active) {
            if (step >= a.first && step <= a.last) flags = a.flags;
        }
        for (int i = 0; i < t.durations[step]; ++i) {
            expectedFlags.push_back(t.firstTickOnly && i > 0 ? 0 : flags);
            expectedCounterHit.push_back(step < t.counterHitBelow ? 1 : 0);
        }
    }
    std::vector<int32_t> flags;
    std::vector<int16_t> counterHit;
    Fighter& f = P1();
    int32_t endRequest = 0;
    while (flags.size() < expectedFlags.size() + 5) {
        harness::RunFrames(1);
        if (f.action.current != t.action) break;
        if (flags.empty() && t.hits > 0) {
            EXPECT_EQ(f.attack.damage, t.damage);
            EXPECT_EQ(f.attack.hitLevel, t.level);
            EXPECT_EQ(f.attack.hits, t.hits);
            EXPECT_EQ(f.attack.attackClass, 2);
        }
        flags.push_back(f.attack.flags);
        counterHit.push_back(f.counterHitState);
        endRequest = t.air ? f.action.requestB : f.action.requestA;
    }
    EXPECT_EQ(flags, expectedFlags);
    EXPECT_EQ(counterHit, expectedCounterHit);
    const bool crouching = t.action == ACT_CROUCH_A || t.action == ACT_CROUCH_C;
    EXPECT_EQ(endRequest, t.air ? ACT_AIRBORNE : (crouching ? ACT_CROUCH : ACT_STAND));
}

INSTANTIATE_TEST_SUITE_P(Hox, HoxNormalTest, ::testing::ValuesIn(TIMINGS), rig::PrintedName{});

using HoxNormalsMatch = HoxMatch;

// A landed stand A opens slots 1, 3-12 and 14-19 for hit level 2 + 6 frames, though its busy
// frames keep declaring them 0.
TEST_F(HoxNormalsMatch, ALandedStandAOpensItsHitCancelsForEightFrames) {
    Place(0, 7000);
    Place(1, 7400);
    Start(0, ACT_STAND_A);
    Fighter& f = P1();
    harness::RunUntil([&] { return f.cancelWindow.slots[CMD_JUMP] > 1; }, 20);
    ASSERT_EQ(P2().action.current, ACT_HIT_STUN);
    // The count holds through the hit's freeze and runs down once the fighters move again.
    std::vector<int> counts;
    for (int frame = 0; frame < 30 && f.cancelWindow.slots[CMD_JUMP] != 0; ++frame) {
        for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
            const bool listed = slot == 1 || (slot >= 3 && slot <= 12) || (slot >= 14 && slot <= 19);
            EXPECT_EQ(f.cancelWindow.slots[slot] != 0, listed) << "slot " << slot;
        }
        if (counts.empty() || counts.back() != f.cancelWindow.slots[CMD_JUMP]) {
            counts.push_back(f.cancelWindow.slots[CMD_JUMP]);
        }
        harness::RunFrames(1);
    }
    EXPECT_EQ(counts, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(f.action.current, ACT_STAND_A);
}

// Crouching B fires a blast 200 pixels ahead on its 9th, 24th and 39th frames; each runs 20 frames
// (freed after its 20th run), so consecutive blasts run together for 5 frames; the specials are
// open for frames 14 to 19.
TEST_F(HoxNormalsMatch, CrouchingBFiresThreeOverlappingBlasts) {
    Place(0, 3000);
    Place(1, 9000);
    Start(0, ACT_CROUCH_B);
    Fighter& f = P1();
    std::vector<int> live;
    std::vector<int> special;
    int32_t endRequest = 0;
    while (live.size() < 80) {
        harness::RunFrames(1);
        if (f.action.current != ACT_CROUCH_B) break;
        endRequest = f.action.requestA;
        int blasts = 0;
        for (const BattleObject& o : harness::Battle().objects) {
            if (o.owner != 0 || o.action != HOX_OBJECT_BLAST) continue;
            ++blasts;
            EXPECT_EQ(o.x, 3000 + 2000);
        }
        live.push_back(blasts);
        if (f.cancelWindow.slots[CMD_SPECIAL] != 0) special.push_back(static_cast<int>(live.size()));
        EXPECT_EQ(f.crouching, 1);
    }
    // After frames 9-27 the first blast is there, after 24-42 the second, after 39-57 the third.
    std::vector<int> expected;
    for (int frame = 1; frame <= 63; ++frame) {
        const int count =
            (frame >= 9 && frame <= 27) + (frame >= 24 && frame <= 42) + (frame >= 39 && frame <= 57);
        expected.push_back(count);
    }
    EXPECT_EQ(live, expected);
    EXPECT_EQ(special, (std::vector<int>{14, 15, 16, 17, 18, 19, 63}));
    EXPECT_EQ(endRequest, ACT_CROUCH);
}

// Dash A leaps without striking: airborne from its first frame, counter-hit throughout, and into
// the air state forward with one air normal and one air special left.
TEST_F(HoxNormalsMatch, DashALeapsWithoutStriking) {
    Place(0, 3000);
    Place(1, 9000);
    Start(0, ACT_DASH_A);
    Fighter& f = P1();
    const int frames = FramesIn(0, ACT_DASH_A, 30);
    (void)frames;
    EXPECT_EQ(f.action.current, ACT_AIRBORNE);
    EXPECT_EQ(f.action.variant, 1);
    EXPECT_LT(f.y, STAGE_FLOOR);
    EXPECT_EQ(f.stocks[0], 0);
    EXPECT_EQ(f.stocks[2], 1);
    EXPECT_EQ(f.stocks[3], 1);
}

TEST_F(HoxNormalsMatch, DashAIsAirborneAndNeverStrikes) {
    Place(0, 3000);
    Place(1, 9000);
    Start(0, ACT_DASH_A);
    Fighter& f = P1();
    int frames = 0;
    RunWhile([&] { return frames == 0 || f.action.current == ACT_DASH_A; },
             [&](int) {
                 if (f.action.current != ACT_DASH_A) return;
                 ++frames;
                 EXPECT_EQ(f.airborne, 1);
                 EXPECT_EQ(f.attack.flags, 0);
                 EXPECT_EQ(f.counterHitState, 1);
                 EXPECT_EQ(f.throwInvuln, 1);
             },
             40);
    EXPECT_EQ(frames, 15);
}

// Dash C throws its blade (object 51) on its step 3 and keeps the specials open through that step.
TEST_F(HoxNormalsMatch, DashCThrowsABladeThatStrikesFromItsThirdFrame) {
    Place(0, 3000);
    Place(1, 9000);
    Start(0, ACT_DASH_C);
    Fighter& f = P1();
    const BattleObject* blade = nullptr;
    int frame = 0;
    while (frame < 60 && blade == nullptr) {
        harness::RunFrames(1);
        ++frame;
        for (const BattleObject& o : harness::Battle().objects) {
            if (o.owner == 0 && o.action == HOX_OBJECT_DASH_BLADE) blade = &o;
        }
    }
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(frame, 8 + 5 + 5 + 1);
    EXPECT_EQ(f.cancelWindow.slots[CMD_SUPER], 1);
    EXPECT_EQ(blade->y, STAGE_FLOOR - 1200);
    EXPECT_EQ(blade->attack.flags, 0);
    harness::RunFrames(2);
    EXPECT_EQ(blade->attack.flags, HITS_ANY_GUARD);
    EXPECT_EQ(blade->attack.damage, 1000);
}

// 78 arms its throw on its first frame only.
TEST_F(HoxNormalsMatch, DirectedStandCThrowsOnItsFirstFrameOnly) {
    Place(0, 7000);
    Place(1, 7400);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.current, ACT_THROW);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
}

TEST_F(HoxNormalsMatch, DirectedStandCMissesAThrowAfterItsFirstFrame) {
    Place(0, 5000);
    Place(1, 9000);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_STAND_C_DIR);
    P2().x = 5400;
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_STAND_C_DIR);
    EXPECT_NE(P2().action.current, ACT_THROWN);
}

}  // namespace
}  // namespace hoxtest
