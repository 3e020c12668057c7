// Zor's and wep's normals, one table per fighter: each one's length, the frames its attack is out,
// how long it can be counter-hit, the attack it declares and the slots a hit opens; the throws
// tried by 78, 85, 91 and 92; zor's throw at the stage's edge, and the escaped air throw.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/engine.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

using rig::PrintTo;

struct Frames {
    int first;
    int last;
    int32_t flags;
};

// Frames count from 1 at the action's start.
struct NormalCase {
    int32_t action;
    int total;
    std::vector<Frames> active;
    int counterHitTo;
    uint16_t damage;
    uint8_t level;
    std::vector<int> cancels;
};

const std::vector<int> LIGHT_ZOR = {1, 3, 4, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> LIGHT_WEP = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> STAND_B = {1, 4, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> STAND_C = {7, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> CROUCH_A = {1, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> CROUCH_B = {1, 4, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> CROUCH_C = {1, 15, 16, 17, 18, 19};
const std::vector<int> TO_BURST = {16, 17, 18, 19};
const std::vector<int> FORWARD_A = {3, 4, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19};

const NormalCase ZOR_NORMALS[] = {
    {75, 14, {{5, 9, 3}}, 9, 181, 2, LIGHT_ZOR},
    {76, 35, {{9, 10, 3}}, 12, 636, 4, STAND_B},
    {77, 52, {{11, 16, 3}}, 16, 840, 6, STAND_C},
    {78, 52, {{11, 16, 3}}, 16, 840, 6, STAND_C},
    {79, 16, {{6, 10, 2}}, 10, 181, 2, CROUCH_A},
    {80, 40, {{11, 12, 2}}, 14, 568, 4, CROUCH_B},
    {81, 66, {{9, 11, 2}, {24, 25, 2}}, 31, 68, 4, CROUCH_C},
    {82, 16, {{6, 10, 5}}, 10, 272, 2, {1, 2, 3, 4, 16, 17, 19}},
    {83, 39, {{9, 10, 5}}, 14, 590, 4, {1, 2, 4, 16, 17, 19}},
    {84, 53, {{16, 21, 5}}, 24, 863, 4, {16, 17, 19}},
    {85, 53, {{16, 21, 5}}, 24, 863, 4, {16, 17, 19}},
    {86, 32, {{19, 23, 3}}, 23, 568, 4, TO_BURST},
    {87, 60, {{20, 21, 3}, {35, 36, 3}}, 38, 454, 4, TO_BURST},
    {88, 50, {{19, 24, 7}}, 27, 681, 6, {19}},
    {89, 37, {{10, 12, 3}}, 12, 681, 4, FORWARD_A},
    {90, 58, {{25, 26, 1}}, 28, 1250, 6, {19}},
    {91, 58, {{25, 26, 1}}, 28, 1250, 6, {19}},
    {92, 58, {{25, 26, 1}}, 28, 1250, 6, {19}},
};

// Shorter scripts, wider hit cancels (stand A chains into itself), its own dash A and dash B.
const NormalCase WEP_NORMALS[] = {
    {75, 12, {{4, 8, 3}}, 8, 181, 2, LIGHT_WEP},
    {76, 29, {{8, 9, 3}}, 11, 636, 4, STAND_B},
    {77, 37, {{11, 16, 3}}, 16, 840, 6, STAND_C},
    {79, 12, {{4, 8, 2}}, 8, 181, 2, CROUCH_A},
    {80, 33, {{9, 10, 2}}, 12, 568, 4, CROUCH_B},
    {81, 49, {{7, 9, 2}, {22, 23, 2}}, 29, 68, 4, CROUCH_C},
    {82, 12, {{4, 8, 5}}, 8, 272, 2, {1, 2, 3, 4, 16, 17, 18, 19}},
    {83, 32, {{7, 8, 5}}, 12, 590, 4, {1, 2, 4, 16, 17, 18, 19}},
    {84, 39, {{12, 17, 5}}, 20, 863, 4, TO_BURST},
    {86, 21, {{7, 11, 3}}, 11, 568, 2, {4, 7, 15, 16, 17, 18, 19}},
    {87, 47, {{7, 8, 3}, {22, 23, 3}}, 25, 454, 4, {1, 14, 15, 16, 17, 18, 19}},
    {88, 42, {{19, 24, 7}}, 27, 681, 6, TO_BURST},
    {89, 32, {{10, 12, 3}}, 12, 681, 4, FORWARD_A},
    {91, 49, {{21, 22, 1}}, 24, 1250, 6, TO_BURST},
};

bool IsAir(int32_t action) {
    return action >= ACT_AIR_A && action <= ACT_AIR_C_DIR;
}

// Runs side 1's normal on bare records, in a long flight for the air normals, and checks it frame
// by frame against its case.
void RunNormalCase(int32_t character, const NormalCase& c) {
    ResetSides(character);
    Fighter* f = &g_battle.fighters[0];
    f->action.current = c.action;
    int frame = 0;
    bool attackSeen = false;
    while (frame < c.total + 5 && f->action.requestA == 0 && f->action.requestB == 0) {
        ResetDeclarations();
        if (IsAir(c.action)) f->motion = MotionRecord{0, 10, 0, 1, 0, MOTION_BALLISTIC};
        // No motion runs on bare records: dash C's hop lands as its last step starts (see the
        // movement tests).
        if (c.action == ACT_DASH_C && f->action.step == 9) f->motion.kind = MOTION_UNSET;
        RunHookOf(character)(&g_battle, f);
        ++frame;
        int32_t flags = 0;
        for (const Frames& a : c.active) {
            if (frame >= a.first && frame <= a.last) flags = a.flags;
        }
        EXPECT_EQ(f->attack.flags, flags) << "frame " << frame;
        EXPECT_EQ(f->counterHitState, frame <= c.counterHitTo ? 1 : 0) << "frame " << frame;
        if (f->attack.flags != 0 && !attackSeen) {
            attackSeen = true;
            EXPECT_EQ(f->attack.damage, c.damage);
            EXPECT_EQ(f->attack.hitLevel, c.level);
            EXPECT_EQ(f->attack.attackClass, 2);
            for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
                bool open = false;
                for (int s : c.cancels) open = open || s == slot;
                EXPECT_EQ(f->attack.hitCancel[slot], open ? 1 : 0) << "slot " << slot;
            }
        }
    }
    EXPECT_EQ(frame, c.total);
    EXPECT_TRUE(attackSeen);
    EXPECT_EQ(
        IsAir(c.action) ? f->action.requestB : f->action.requestA,
        IsAir(c.action) ? ACT_AIRBORNE : (c.action >= ACT_CROUCH_A && c.action <= ACT_CROUCH_C ? 7 : 2));
    EXPECT_FALSE(Failed());
}

class ZorNormalTest : public ::testing::TestWithParam<NormalCase> {};
class WepNormalTest : public ::testing::TestWithParam<NormalCase> {};

TEST_P(ZorNormalTest, RunsItsFramesWithItsAttack) {
    RunNormalCase(ROSTER_ZOR, GetParam());
}
TEST_P(WepNormalTest, RunsItsFramesWithItsAttack) {
    RunNormalCase(ROSTER_WEP, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Zor, ZorNormalTest, ::testing::ValuesIn(ZOR_NORMALS), rig::PrintedName{});
INSTANTIATE_TEST_SUITE_P(Wep, WepNormalTest, ::testing::ValuesIn(WEP_NORMALS), rig::PrintedName{});

// 78, 85, 91 and 92 try their throw on their first frame only; 77, 84 and 90 never.
TEST(ZorThrowReachTest, TheThrowAttemptsTryOnTheirFirstFrameOnly) {
    for (const auto& [action, rangeY, event] :
         {std::tuple<int32_t, int16_t, int32_t>{ACT_STAND_C_DIR, 0, EVT_THROW},
          {ACT_AIR_C_DIR, 400, EVT_AIR_THROW},
          {ACT_COMMAND_NORMAL_3, 0, EVT_THROW},
          {ACT_COMMAND_NORMAL_4, 0, EVT_THROW},
          {ACT_STAND_C, 0, 0},
          {ACT_AIR_C, 0, 0},
          {ACT_COMMAND_NORMAL_2, 0, 0}}) {
        ResetSides(ROSTER_ZOR);
        Fighter* f = &g_battle.fighters[0];
        f->action.current = action;
        for (int frame = 1; frame <= 2; ++frame) {
            ResetDeclarations();
            if (IsAir(action)) f->motion = MotionRecord{0, 10, 0, 1, 0, MOTION_BALLISTIC};
            ZorActionRunHook(&g_battle, f);
            const bool tries = frame == 1 && event != 0;
            EXPECT_EQ(f->throwEvent, tries ? event : 0) << action << " frame " << frame;
            if (tries) {
                EXPECT_EQ(f->throwRangeX, 300) << action;
                EXPECT_EQ(f->throwRangeY, rangeY) << action;
            }
        }
        EXPECT_FALSE(Failed());
    }
}

// The hold escaped, the air throw falls from where it hangs with no stock left.
TEST(ZorThrowReachTest, AnEscapedAirThrowFallsWithoutStocks) {
    for (const int32_t character : {ROSTER_ZOR, ROSTER_WEP}) {
        ResetSides(character);
        Fighter* f = &g_battle.fighters[0];
        f->y = 5000;
        f->airborne = 1;
        f->action.current = ACT_AIR_THROW;
        g_battle.fighters[1].action.current = ACT_THROW_ESCAPE;
        int frames = 0;
        while (frames < 20 && f->action.requestB == 0) {
            RunOnce(character);
            ++frames;
        }
        EXPECT_EQ(frames, 15);
        EXPECT_EQ(f->motion.kind, MOTION_BALLISTIC);
        EXPECT_EQ(f->motion.accel, 7);
        EXPECT_EQ((std::vector<int>{f->stocks[0], f->stocks[1], f->stocks[2], f->stocks[3]}),
                  (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(f->action.requestB, ACT_AIRBORNE);
        EXPECT_EQ(f->action.variant, 3);
        EXPECT_FALSE(Failed());
    }
}

// An air throw made low lands before its six sub-steps end: from then on it declares a stop
// rather than leave its motion undeclared.
TEST(ZorThrowReachTest, ALowAirThrowStopsOnceLanded) {
    ResetSides(ROSTER_ZOR);
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_AIR_THROW;
    f->action.step = 1;
    f->action.locals[0] = 3;  // sub-step 3: the spring back has run its course
    g_battle.fighters[1].action.current = ACT_LAUNCHED;
    ResetDeclarations();
    ZorActionRunHook(&g_battle, f);
    EXPECT_EQ(f->motion.kind, MOTION_STOP);
    EXPECT_FALSE(Failed());
}

using ZorThrowTest = ZorMatch;

// At x 15300 facing the right wall the connect moves zor to 15050 (7050 from the centre), the
// throw's first frame to 14700 (6700); the hit on its sub-step 4 takes the victim over.
TEST_F(ZorThrowTest, ThrowsFromWhereTheStageAllows) {
    Place(0, 15300);
    Place(1, 15499);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_THROW);
    ASSERT_EQ(P2().action.current, ACT_THROWN);
    EXPECT_EQ(P1().x, 15050);
    harness::RunFrames(15);
    EXPECT_EQ(P1().x, 15050);
    harness::RunFrames(1);
    EXPECT_EQ(P1().x, 14700);
    int heldFrames = 1;
    while (P2().action.current == ACT_THROWN && heldFrames < 80) {
        harness::RunFrames(1);
        ++heldFrames;
    }
    EXPECT_EQ(heldFrames, 10 + 5 + 11 + 1 + 1);  // the hit on the first frame of sub-step 4
    EXPECT_EQ(P2().life, 10000 - 1250);
    harness::RunUntil([this] { return P1().action.current == ACT_STAND; }, 100);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
}

}  // namespace
}  // namespace zortest
