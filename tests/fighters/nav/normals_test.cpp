// Nav's normals on the real pipeline, a row per form: each one's length, the frames its attack is
// out, how long it can be counter-hit and the attack it declares; the dash attacks' own ways; the
// dive; and a form change in the middle of a move.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

using rig::PrintTo;

struct Active {
    int first;
    int last;
    int32_t flags;
};

// The move as its table gives it: step durations, active steps, the step the counter-hit state
// ends on, its damage and level.
struct NormalTiming {
    NavForm form;
    int32_t action;
    std::vector<int> durations;
    Active active;
    int counterHitBelow;
    uint16_t damage;
    uint8_t level;
};

void PrintTo(const NormalTiming& c, std::ostream* os) {
    *os << (c.form == NAV_ITEM_AWAY ? "away_" : "in_hand_") << c.action;
}

constexpr bool IsAir(int32_t action) {
    return action >= ACT_AIR_A && action <= ACT_AIR_C;
}

const NormalTiming TIMINGS[] = {
    {NAV_ITEM_IN_HAND, 75, {3, 2, 3, 7}, {1, 2, 3}, 3, 280, 2},
    {NAV_ITEM_IN_HAND, 76, {7, 3, 3, 3, 12, 7}, {1, 3, 3}, 3, 840, 4},
    {NAV_ITEM_IN_HAND, 77, {5, 5, 5, 5, 2, 3, 19, 8}, {5, 6, 3}, 6, 2000, 6},
    {NAV_ITEM_IN_HAND, 79, {4, 5, 6}, {1, 1, 2}, 2, 120, 2},
    {NAV_ITEM_IN_HAND, 80, {3, 4, 2, 5, 7, 7}, {2, 3, 3}, 4, 500, 4},
    {NAV_ITEM_IN_HAND, 81, {9, 6, 3, 3, 4, 7, 10, 7, 5}, {2, 4, 2}, 5, 1000, 6},
    {NAV_ITEM_IN_HAND, 83, {5, 5, 3, 3, 3, 10}, {2, 4, 5}, 5, 700, 4},
    {NAV_ITEM_IN_HAND, 84, {8, 8, 3, 3, 3, 16}, {2, 4, 5}, 5, 1280, 4},
    {NAV_ITEM_IN_HAND, 86, {3, 3, 3, 3, 3, 3, 19, 8}, {3, 5, 3}, 6, 1200, 4},
    {NAV_ITEM_IN_HAND, 87, {7, 7, 16, 14}, {2, 3, 3}, 3, 720, 4},
    {NAV_ITEM_IN_HAND, 88, {10, 5, 12, 8, 16}, {2, 2, 2}, 3, 560, 4},
    {NAV_ITEM_AWAY, 75, {3, 2, 3, 7}, {1, 2, 3}, 3, 200, 2},
    {NAV_ITEM_AWAY, 76, {5, 3, 5, 7, 10}, {1, 2, 3}, 3, 380, 4},
    {NAV_ITEM_AWAY, 77, {10, 3, 5, 10, 15}, {1, 2, 3}, 3, 760, 6},
    {NAV_ITEM_AWAY, 79, {4, 5, 5}, {1, 1, 2}, 2, 120, 2},
    {NAV_ITEM_AWAY, 80, {3, 4, 5, 7, 7}, {2, 2, 2}, 3, 300, 4},
    {NAV_ITEM_AWAY, 81, {4, 6, 3, 3, 7, 12}, {2, 3, 2}, 4, 640, 6},
    {NAV_ITEM_AWAY, 83, {8, 3, 5}, {1, 2, 5}, 99, 300, 4},
    {NAV_ITEM_AWAY, 84, {8, 3, 5, 12}, {1, 2, 5}, 3, 600, 4},
    {NAV_ITEM_AWAY, 86, {3, 3, 3, 3, 8}, {2, 3, 3}, 4, 420, 4},
    {NAV_ITEM_AWAY, 87, {3, 3, 3, 16, 5, 8}, {2, 3, 2}, 4, 450, 4},
};

class NavNormalTest : public NavMatch, public ::testing::WithParamInterface<NormalTiming> {};

TEST_P(NavNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    Place(0, 2000);
    Place(1, 8000);
    Fighter& f = P1();
    SetNavForm(&f, t.form);
    if (IsAir(t.action)) {
        f.y = 1000;
        f.motion = MotionRecord{0, -50, 0, 1, 0, MOTION_BALLISTIC};
        f.action.current = ACT_AIRBORNE;
        f.action.requestB = t.action;
        ClearCancelWindow(&f.cancelWindow);
    } else {
        Start(0, t.action);
    }
    std::vector<int32_t> expectedFlags;
    std::vector<int16_t> expectedCounterHit;
    for (int step = 0; step < static_cast<int>(t.durations.size()); ++step) {
        for (int i = 0; i < t.durations[step]; ++i) {
            expectedFlags.push_back(step >= t.active.first && step <= t.active.last ? t.active.flags : 0);
            expectedCounterHit.push_back(step < t.counterHitBelow ? 1 : 0);
        }
    }
    std::vector<int32_t> flags;
    std::vector<int16_t> counterHit;
    int32_t endRequest = 0;
    while (flags.size() < expectedFlags.size() + 5) {
        harness::RunFrames(1);
        if (f.action.current != t.action) break;
        if (flags.empty()) {
            EXPECT_EQ(f.attack.damage, t.damage);
            EXPECT_EQ(f.attack.hitLevel, t.level);
        }
        flags.push_back(f.attack.flags);
        counterHit.push_back(f.counterHitState);
        endRequest = IsAir(t.action) ? f.action.requestB : f.action.requestA;
    }
    EXPECT_EQ(flags, expectedFlags);
    EXPECT_EQ(counterHit, expectedCounterHit);
    const bool crouching = t.action >= ACT_CROUCH_A && t.action <= ACT_CROUCH_C;
    EXPECT_EQ(endRequest, IsAir(t.action) ? ACT_AIRBORNE : (crouching ? ACT_CROUCH : ACT_STAND));
}

INSTANTIATE_TEST_SUITE_P(Nav, NavNormalTest, ::testing::ValuesIn(TIMINGS), rig::PrintedName{});

using NavNormalsMatch = NavMatch;

// Dash B with the item away slides through the opponent: never pushable, and out the other side.
TEST_F(NavNormalsMatch, DashBAwayPassesThroughTheOpponent) {
    SetNavForm(&P1(), NAV_ITEM_AWAY);
    Place(0, 7000);
    Place(1, 7700);
    P2().strikeInvuln = 200;  // nothing stops the slide
    Start(0, ACT_DASH_B);
    RunWhile([this] { return P1().action.current == ACT_DASH_B || P1().action.requestA == ACT_DASH_B; },
             [this](int) {
                 if (P1().action.current == ACT_DASH_B) {
                     EXPECT_EQ(P1().pushable, 0);
                 }
             },
             60);
    EXPECT_GT(P1().x, P2().x);
}

// Dash C with the item away is a hop: one air-normal stock, airborne and throw-proof from the
// ground while it flies, and standing again before its last step.
TEST_F(NavNormalsMatch, DashCAwayIsAHop) {
    SetNavForm(&P1(), NAV_ITEM_AWAY);
    Place(0, 3000);
    Place(1, 9000);
    Start(0, ACT_DASH_C);
    int airborneFrames = 0;
    bool landedBeforeEnd = false;
    RunWhile([this] { return P1().action.current == ACT_DASH_C || P1().action.requestA == ACT_DASH_C; },
             [&](int) {
                 const Fighter& f = P1();
                 if (f.motion.kind == MOTION_BALLISTIC) {
                     ++airborneFrames;
                     EXPECT_EQ(f.airborne, 1);
                     EXPECT_GT(f.throwInvuln, 0);
                 } else if (airborneFrames > 0 && f.airborne == 0) {
                     landedBeforeEnd = landedBeforeEnd || f.action.step < 6;
                 }
             },
             120);
    EXPECT_GT(airborneFrames, 10);
    EXPECT_TRUE(landedBeforeEnd);
    EXPECT_EQ(P1().stocks[2], 1);
    EXPECT_EQ(P1().stocks[0], 0);
}

struct DiveCase {
    const char* name;
    int16_t opponentX;  // where the opponent stands under or away from the dive
    bool guards;
    bool hits;
};

const DiveCase DIVES[] = {
    {"lands", 12000, false, false},
    {"hits", 6300, false, true},
    {"guarded", 6300, true, false},
};

class NavDiveTest : public NavMatch, public ::testing::WithParamInterface<DiveCase> {};

// The dive goes straight down until it lands or its one hit is used, then rebounds up and back
// into the air state (variant 2).
TEST_P(NavDiveTest, ReboundsOnLandingHitOrGuard) {
    const DiveCase& c = GetParam();
    Place(0, 6000);
    Place(1, c.opponentX);
    Fighter& f = P1();
    f.y = 5000;
    f.airborne = 1;
    f.motion = MotionRecord{0, 0, 0, 1, 0, MOTION_BALLISTIC};
    f.action.current = ACT_AIRBORNE;
    f.action.requestB = ACT_COMMAND_NORMAL_1;
    ClearCancelWindow(&f.cancelWindow);
    if (c.guards) harness::SetKeys(1, {KEY_RIGHT});
    const uint16_t life = P2().life;
    const int frames = FramesIn(0, ACT_COMMAND_NORMAL_1, 120);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(f.action.current, ACT_AIRBORNE);
    EXPECT_EQ(f.action.variant, 2);
    EXPECT_LT(f.motion.dy, 0);  // on its way up
    EXPECT_EQ(P2().life < life, c.hits);
    EXPECT_EQ(P2().action.current == ACT_GUARD_STAND_STUN, c.guards);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavDiveTest, ::testing::ValuesIn(DIVES), CaseName{});

}  // namespace
}  // namespace navtest
