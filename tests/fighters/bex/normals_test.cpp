// Bex's normals where their rules are the point: standing B's six fresh hits walking forward, dash B
// that a crouching guard cannot stop, air B that holds its last picture until it lands, and stand C
// with a direction that throws on its first frame only.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/bex/bex_test.h"

namespace bextest {
namespace {

using rig::PrintTo;

using BexNormalsMatch = BexMatch;

// Standing B against a standing opponent kept in reach: six hits of 300, each a fresh hit opening
// slots 1, 6, 7 and 12-19 for hit level 4 + 6 frames.
TEST(BexStandBTest, HitsSixTimesEachOpeningItsCancels) {
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    Fighter* opponent = &g_battle.fighters[1];
    f->action.requestA = ACT_STAND_B;
    int hits = 0;
    int frames = 0;
    uint8_t before = 0;
    while (frames < 400 && (frames == 0 || f->action.current == ACT_STAND_B)) {
        opponent->x = static_cast<int16_t>(f->x + 400);
        RunActionFrame();
        RunHitTests();
        ++frames;
        const uint8_t count = f->cancelWindow.slots[CMD_JUMP];
        if (count == 10 && before != 10) {
            ++hits;
            EXPECT_EQ(f->attack.damage, 300);
            for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
                const bool listed = slot == 1 || slot == 6 || slot == 7 || (slot >= 12 && slot <= 19);
                EXPECT_EQ(f->cancelWindow.slots[slot] == 10, listed) << "slot " << slot;
            }
        }
        before = count;
    }
    EXPECT_EQ(hits, 6);
    EXPECT_FALSE(Failed());
}

struct GuardCase {
    const char* name;
    bool crouching;
    int32_t reaction;  // the opponent's action once the move has struck
};
const GuardCase GUARDS[] = {
    {"a_standing_guard_stops_it", false, ACT_GUARD_STAND_STUN},
    {"a_crouching_guard_does_not", true, ACT_LAUNCHED},
};

class BexDashBTest : public BexMatch, public ::testing::WithParamInterface<GuardCase> {};

// Dash B comes down from above: guarded standing only; its hit launches (reaction kind 23).
TEST_P(BexDashBTest, IsAnOverhead) {
    const GuardCase& c = GetParam();
    Place(0, 7000);
    Place(1, 7600);
    // side 2 faces left: back is right
    if (c.crouching) {
        harness::SetKeys(1, {KEY_DOWN, KEY_RIGHT});
    } else {
        harness::SetKeys(1, {KEY_RIGHT});
    }
    harness::RunFrames(2);
    Start(0, ACT_DASH_B);
    Fighter& f = P1();
    harness::RunUntil(
        [&] {
            return P2().action.current != ACT_CROUCH && P2().action.current != ACT_STAND &&
                   P2().action.current != ACT_GUARD_STAND && P2().action.current != ACT_GUARD_CROUCH &&
                   P2().action.current != ACT_WALK_BACK && P2().action.current != ACT_CROUCH_DOWN;
        },
        40);
    EXPECT_EQ(f.action.current, ACT_DASH_B);
    EXPECT_EQ(P2().action.current, c.reaction);
    harness::SetKeys(1, {});
}

INSTANTIATE_TEST_SUITE_P(Bex, BexDashBTest, ::testing::ValuesIn(GUARDS), CaseName());

// Air B started high: four strikes (steps 1, 2, 4, 5, 7, 8, 10 and 11 active), then picture 219
// until the landing, which shows the landing picture and hands over to 20.
TEST(BexAirBTest, HoldsItsLastPictureUntilItLands) {
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    f->airborne = 1;
    f->y = 7000;
    SetMotion(f, 0, -200, 0, 5, MOTION_BALLISTIC);
    f->action.requestA = ACT_AIR_B;
    int active = 0;
    int held = 0;
    int frames = 0;
    int32_t request = 0;
    while (frames < 200 && request == 0) {
        RunActionFrame();
        ++frames;
        request = f->action.requestA;
        if (f->attack.flags == HITS_AIR) ++active;
        if (f->sprite == 219) ++held;
        if (frames > 52 && f->y < STAGE_FLOOR) {
            EXPECT_EQ(f->sprite, 219) << "frame " << frames;
        }
    }
    EXPECT_EQ(active, 8 * 3);
    EXPECT_GT(held, 10);
    EXPECT_EQ(f->sprite, 88);
    EXPECT_EQ(request, ACT_LAND);
    EXPECT_FALSE(Failed());
}

// 78 arms a throw of 280 on its first frame.
TEST_F(BexNormalsMatch, DirectedStandCThrowsOnItsFirstFrame) {
    Place(0, 7000);
    Place(1, 7250);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.current, ACT_THROW);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
}

}  // namespace
}  // namespace bextest

namespace bextest {
namespace {

using rig::PrintTo;

// Crouch A and dash A as their tables give them: step durations, the active steps and their
// guard, the steps the counter-hit state covers, the hit, and where each ends.
struct LightTiming {
    const char* name;
    int32_t action;
    std::vector<int> durations;
    ActiveRange active;
    int counterHitBelow;
    uint16_t damage;
    uint8_t level;
    int32_t next;
    int16_t slide;  // forward movement over the whole move
};

const LightTiming LIGHTS[] = {
    {"crouch_a", ACT_CROUCH_A, {3, 3, 2, 3, 3, 3, 3}, {2, 3, 2}, 7, 320, 2, ACT_CROUCH, 0},
    {"dash_a", ACT_DASH_A, {8, 2, 3, 10}, {1, 2, 3}, 3, 400, 4, ACT_STAND, 13 * 20},
};

class BexLightTest : public BexMatch, public ::testing::WithParamInterface<LightTiming> {};

TEST_P(BexLightTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const LightTiming& t = GetParam();
    const std::vector<int32_t> expectedFlags = ExpectedFlags(t.durations, {t.active});
    const NormalTrace trace = TraceNormal(t.action, false, expectedFlags.size() + 5);
    EXPECT_EQ(trace.flags, expectedFlags);
    EXPECT_EQ(trace.counterHit, ExpectedCounterHit(t.durations, t.counterHitBelow));
    EXPECT_EQ(trace.hitFrames, (std::vector<int>{0}));
    EXPECT_EQ(trace.damage, t.damage);
    EXPECT_EQ(trace.level, t.level);
    EXPECT_EQ(trace.attackClass, 2);
    EXPECT_EQ(trace.endRequest, t.next);
    EXPECT_EQ(P1().x - 2000, t.slide);  // TraceNormal starts it at 2000, facing right
}

INSTANTIATE_TEST_SUITE_P(Bex, BexLightTest, ::testing::ValuesIn(LIGHTS), CaseName());

const GuardCase LOWS[] = {
    {"a_standing_guard_does_not_stop_it", false, ACT_HIT_STUN},
    {"a_crouching_guard_does", true, ACT_GUARD_CROUCH_STUN},
};

class BexCrouchATest : public BexMatch, public ::testing::WithParamInterface<GuardCase> {};

// Crouch A, pressed as down + A, strikes low: guarded crouching only.
TEST_P(BexCrouchATest, IsALowPressedAsDownAndA) {
    const GuardCase& c = GetParam();
    Place(0, 7000);
    Place(1, 7500);
    // side 2 faces left: back is right
    harness::SetKeys(1, c.crouching ? std::initializer_list<int>{KEY_DOWN, KEY_RIGHT}
                                    : std::initializer_list<int>{KEY_RIGHT});
    harness::SetKeys(0, {KEY_DOWN});
    harness::RunFrames(3);
    harness::SetKeys(0, {KEY_DOWN, KEY_A});
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_CROUCH_A);
    EXPECT_EQ(P1().crouching, 1);
    harness::SetKeys(0, {KEY_DOWN});
    harness::RunUntil(
        [&] { return P2().action.current == c.reaction || P1().action.current != ACT_CROUCH_A; }, 30);
    EXPECT_EQ(P1().action.current, ACT_CROUCH_A);
    EXPECT_EQ(P2().action.current, c.reaction);
    harness::SetKeys(0, {});
    harness::SetKeys(1, {});
}

INSTANTIATE_TEST_SUITE_P(Bex, BexCrouchATest, ::testing::ValuesIn(LOWS), CaseName());

}  // namespace
}  // namespace bextest
