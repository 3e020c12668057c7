// Nav's specials on the real pipeline: the 236 throws leave the form on the frame the item goes,
// the 623 family by form, and the 214 combinations.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

using rig::PrintTo;

struct ThrowCase {
    const char* name;
    int32_t action;
    int32_t item;
    int spawnFrame;  // the frame of the action that lets go
};

// From the floor: the leap until it turns (107 once it falls, 109 once its rise slows below 60,
// 111 below 300), then the throw's releasing step.
const ThrowCase THROWS[] = {
    {"light", ACT_SPECIAL3_LIGHT, NAV_ITEM_THROWN_LIGHT, 32},
    {"heavy", ACT_SPECIAL3_HEAVY, NAV_ITEM_THROWN_HEAVY, 28},
    {"gauge", ACT_SPECIAL3_GAUGE, NAV_ITEM_THROWN_GAUGE, 29 + 60},  // its flash freezes it 60 frames
};

class NavItemThrowTest : public NavMatch, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(NavItemThrowTest, TheFormChangesOnTheFrameTheItemGoes) {
    const ThrowCase& c = GetParam();
    Place(0, 3000);
    Place(1, 12000);
    P1().superGauge = 1000;
    Start(0, c.action);
    int spawnFrame = 0;
    RunWhile([&] { return spawnFrame == 0 && !Fatal(); },
             [&](int frame) {
                 const bool away = NavFormOf(&P1()) == NAV_ITEM_AWAY;
                 EXPECT_EQ(away, Objects(c.item) == 1) << "frame " << frame + 1;
                 if (away) spawnFrame = frame + 1;
             },
             120);
    EXPECT_EQ(spawnFrame, c.spawnFrame);
    EXPECT_EQ(FramesIn(0, c.action, 60) >= 0, true);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavItemThrowTest, ::testing::ValuesIn(THROWS), CaseName{});

using NavSpecialMatch = NavMatch;

// The thrown item lands, lies where the flight left it and tells nav so: D with no direction picks
// it up from within 679, not from 680, and the lying item is gone once it is back in hand.
TEST_F(NavSpecialMatch, TheThrownItemIsPickedUpWhereItLies) {
    Place(0, 3000);
    Place(1, 14000);
    Start(0, ACT_SPECIAL3_LIGHT);
    ASSERT_GE(harness::RunUntil([] { return Objects(NAV_ITEM_LYING) == 1; }, 200), 0);
    ASSERT_GE(harness::RunUntil([this] { return P1().action.current == ACT_STAND; }, 200), 0);
    const BattleObject* lying = nullptr;
    for (const BattleObject& o : harness::Battle().objects) lying = o.action == NAV_ITEM_LYING ? &o : lying;
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(NavItemX(&P1()), lying->x);
    EXPECT_EQ(NavItemY(&P1()), 7600);
    const int16_t itemX = lying->x;
    for (const int16_t gap : {int16_t{680}, int16_t{679}}) {
        Place(0, static_cast<int16_t>(itemX - gap));
        harness::SetKeys(0, {KEY_D});
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        harness::RunFrames(1);
        EXPECT_EQ(P1().action.current == ACT_D_SPECIAL, gap < 680) << "gap " << gap;
    }
    EXPECT_EQ(NavFormOf(&P1()), NAV_ITEM_IN_HAND);
    EXPECT_EQ(Objects(NAV_ITEM_LYING), 0);
    EXPECT_FALSE(Fatal());
}

// 236 + B from a low jump throws the item below nav: it lies on the floor after its first run.
TEST_F(NavSpecialMatch, ALowHeavyThrowLandsAtOnce) {
    Place(0, 3000);
    Place(1, 12000);
    Fighter& f = P1();
    f.y = 7000;
    f.airborne = 1;
    f.motion = MotionRecord{0, 0, 0, 1, 0, MOTION_BALLISTIC};
    f.action.current = ACT_AIRBORNE;
    Start(0, ACT_SPECIAL3_HEAVY);
    ASSERT_GE(harness::RunUntil([] { return NavFormOf(&harness::Side(0)) == NAV_ITEM_AWAY; }, 60), 0);
    EXPECT_EQ(Objects(NAV_ITEM_THROWN_HEAVY), 0);
    EXPECT_EQ(Objects(NAV_ITEM_LYING), 1);
    EXPECT_EQ(NavItemY(&f), 7600);
}

// The frames on which the opponent lost life, from the one that starts a requested action on and
// while `running` holds.
std::vector<int> Hits(const std::function<bool()>& running, int maxFrames) {
    std::vector<int> drops;
    uint16_t life = harness::Side(1).life;
    for (int frame = 1; frame <= maxFrames && (frame == 1 || running()); ++frame) {
        harness::RunFrames(1);
        if (harness::Side(1).life < life) drops.push_back(frame);
        life = harness::Side(1).life;
    }
    return drops;
}

// The opponent floating at (x, y), slowly up and then down: the 623 family strikes upward.
void Hover(Fighter& f, int16_t x, int16_t y) {
    f.x = x;
    f.y = y;
    f.airborne = 1;
    f.motion = MotionRecord{0, -20, 0, 1, 0, MOTION_BALLISTIC};
    f.action.current = ACT_AIRBORNE;
    ClearCancelWindow(&f.cancelWindow);
}

// With the item away 623 jumps into two hits.
TEST_F(NavSpecialMatch, TheJumpingDoubleHitHitsTwice) {
    SetNavForm(&P1(), NAV_ITEM_AWAY);
    Place(0, 7000);
    Place(1, 7500);
    Hover(P2(), 7700, 6000);
    Start(0, ACT_SPECIAL1_LIGHT);
    const auto hits = Hits([this] { return P1().action.current != ACT_STAND; }, 200);
    EXPECT_EQ(hits.size(), 2u);
}

// With the item in hand the rising hit rebounds once its hit is used, into the air state.
TEST_F(NavSpecialMatch, TheRisingHitReboundsOnceItHits) {
    Place(0, 7000);
    Place(1, 7700);
    Hover(P2(), 7300, 6400);
    Start(0, ACT_SPECIAL1_LIGHT);
    bool rebound = false;
    RunWhile([this] { return P1().action.current == ACT_SPECIAL1_LIGHT || P1().action.requestA != 0; },
             [&](int) { rebound = rebound || P1().action.step == 6; }, 200);
    EXPECT_TRUE(rebound);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_EQ(P1().action.variant, 2);
}

TEST_F(NavSpecialMatch, TheRisingHitLandsIntoItsRecoveryOnAMiss) {
    Place(0, 3000);
    Place(1, 12000);
    Start(0, ACT_SPECIAL1_LIGHT);
    bool recovery = false;
    RunWhile([this] { return P1().action.current == ACT_SPECIAL1_LIGHT || P1().action.requestA != 0; },
             [&](int) { recovery = recovery || P1().action.step == 5; }, 200);
    EXPECT_TRUE(recovery);
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

// With the item in hand the heavy 623 dashes low along the floor: a used hit rebounds it into the
// air state (phase 5); passing under an opponent high in the air it lands into its recovery
// (phase 4), stands and turns to face it.
TEST_F(NavSpecialMatch, TheLowDashReboundsOnAHitAndRecoversOnAMiss) {
    struct Case {
        bool opponentHigh;
        int32_t phase;
        int32_t endsIn;
    };
    for (const Case c : {Case{true, 4, ACT_TURN}, Case{false, 5, ACT_AIRBORNE}}) {
        Place(0, 7000);
        Place(1, 7500);
        if (c.opponentHigh) Hover(P2(), 7500, 2000);
        Start(0, ACT_SPECIAL1_HEAVY);
        bool reached = false;
        RunWhile([this] { return P1().action.current == ACT_SPECIAL1_HEAVY || P1().action.requestA != 0; },
                 [&](int) { reached = reached || P1().action.step == c.phase; }, 200);
        EXPECT_TRUE(reached) << c.opponentHigh;
        EXPECT_EQ(P1().action.current, c.endsIn) << c.opponentHigh;
    }
}

// With the item in hand the gauge 623 rises through many touches.
TEST_F(NavSpecialMatch, TheRisingMultiHitTouchesManyTimes) {
    Place(0, 7000);
    Place(1, 7500);
    Hover(P2(), 7300, 6600);
    P1().superGauge = 1000;
    Start(0, ACT_SPECIAL1_GAUGE);
    const auto hits = Hits([this] { return P1().action.current != ACT_STAND; }, 400);
    EXPECT_GE(hits.size(), 3u);
    EXPECT_EQ(P1().superGauge, 0);
}

// With the item away the gauge 623's touch deals nothing itself; its hit starts the combination.
TEST_F(NavSpecialMatch, TheGrabStartsTheCombinationOnlyOnAHit) {
    SetNavForm(&P1(), NAV_ITEM_AWAY);
    Place(0, 7000);
    Place(1, 7600);
    Hover(P2(), 7900, 6400);
    P1().superGauge = 1000;
    const uint16_t life = P2().life;
    Start(0, ACT_SPECIAL1_GAUGE);
    ASSERT_GE(harness::RunUntil([this] { return P1().action.variant == 1; }, 150), 0);
    EXPECT_EQ(P2().life, life);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
    const auto hits = Hits([this] { return P1().action.current == ACT_SPECIAL1_GAUGE; }, 400);
    EXPECT_EQ(hits.size(), 8u);  // seven blows on the held victim, and the final one that launches
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

// The touch starts the combination when it hits and nothing when the opponent guards it in the
// air: the event comes with a hit only.
class NavGuardedGrabTest : public NavMatch, public ::testing::WithParamInterface<bool> {};

TEST_P(NavGuardedGrabTest, AGuardedTouchStartsNothing) {
    const bool guards = GetParam();
    SetNavForm(&P1(), NAV_ITEM_AWAY);
    Place(0, 7000);
    Place(1, 7600);
    Hover(P2(), 7900, 6400);
    P2().stocks[2] = 1;
    P1().superGauge = 1000;
    if (guards) harness::SetKeys(1, {KEY_RIGHT});  // back, for the side on the right
    const uint16_t life = P2().life;
    Start(0, ACT_SPECIAL1_GAUGE);
    bool combination = false;
    bool guarded = false;
    RunWhile([this] { return P1().action.current == ACT_SPECIAL1_GAUGE || P1().action.requestA != 0; },
             [&](int) {
                 combination = combination || P1().action.variant == 1;
                 guarded = guarded || P2().action.current == ACT_GUARD_AIR_STUN;
             },
             400);
    EXPECT_EQ(combination, !guards);
    EXPECT_EQ(guarded, guards);
    EXPECT_EQ(P2().life < life, !guards);
    EXPECT_FALSE(Fatal());
}

INSTANTIATE_TEST_SUITE_P(Nav, NavGuardedGrabTest, ::testing::Bool());

TEST_F(NavSpecialMatch, TheGrabThatMissesEndsWithoutTheCombination) {
    SetNavForm(&P1(), NAV_ITEM_AWAY);
    Place(0, 3000);
    Place(1, 12000);
    P1().superGauge = 1000;
    Start(0, ACT_SPECIAL1_GAUGE);
    const int frames = FramesIn(0, ACT_SPECIAL1_GAUGE, 200);
    EXPECT_EQ(frames, 76 + 60);  // and the flash's freeze
    EXPECT_EQ(P1().action.current, ACT_STAND);
    EXPECT_EQ(P1().superGauge, 0);
    EXPECT_EQ(P1().afterimageKind, 0);
}

// The 214 combinations declare their strikes on their rows' steps.
TEST_F(NavSpecialMatch, TheCombinationsDeclareTheirStrikes) {
    const std::pair<int32_t, std::vector<uint16_t>> combos[] = {
        {ACT_SPECIAL2_LIGHT, {1120}},
        {ACT_SPECIAL2_HEAVY, {720, 1040, 960}},
        {ACT_SPECIAL2_GAUGE, {700, 700, 900, 900, 1100}}};
    for (const auto& [action, damages] : combos) {
        Place(0, 3000);
        Place(1, 12000);
        P1().superGauge = 1000;
        Start(0, action);
        std::vector<uint16_t> declared;
        RunWhile([&] { return P1().action.current == action || P1().action.requestA == action; },
                 [&](int) {
                     // A declaration gives the attack a new hit; spend it so the next one shows.
                     if (P1().attack.hits == 1) declared.push_back(P1().attack.damage);
                     P1().attack.hits = 0;
                 },
                 300);
        EXPECT_EQ(declared, damages) << "action " << action;
        EXPECT_EQ(P1().action.current, ACT_STAND);
    }
}

}  // namespace
}  // namespace navtest
