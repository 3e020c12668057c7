// Reaction consistency checks and the back-defend and tap-defend windows.
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "contact_rig.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

// These tests check SetAttackReactions for stand, crouch and air reactions that do not agree, and
// they run the tap-defend and back-defend windows tick by tick. A window is opened, ticked with
// TickTapDefendWindow or TickBackDefendWindow, restarted once and closed, and a closed window
// reads 255 in its fields. CheckTapDefendWindow and CheckBackDefendWindow fail on a window that is
// only partly set.
struct ReactionCase {
    const char* name;
    // Each row is a kind, two byte values and a fourth value, in the order SetAttackReactions
    // takes them.
    int32_t stand[4];
    int32_t crouch[4];
    int32_t air[4];
    bool fails;
};

class ReactionTest : public ContactRig, public ::testing::WithParamInterface<ReactionCase> {};

// Hit level 3 in every case.
TEST_P(ReactionTest, ReactionsMustAgree) {
    const ReactionCase& c = GetParam();
    P1().attack.hitLevel = 3;
    auto u8 = [](int32_t v) { return static_cast<uint8_t>(v); };
    SetAttackReactions(&P1(), c.stand[0], u8(c.stand[1]), u8(c.stand[2]), c.stand[3], c.crouch[0],
                       u8(c.crouch[1]), u8(c.crouch[2]), c.crouch[3], c.air[0], u8(c.air[1]), u8(c.air[2]),
                       c.air[3]);
    EXPECT_EQ(Failed(), c.fails);
    // The air kind is stored even when the check fails.
    EXPECT_EQ(P1().attack.air.kind, static_cast<uint32_t>(c.air[0]));
}

// The failing rows break one rule each: crouch must match stand, the second value must equal hit
// level 3, a ground kind 9 needs 3 as its third value and 2 as its fourth, launch rows must agree
// on every value, and air may not use the ground kind.
INSTANTIATE_TEST_SUITE_P(
    Table, ReactionTest,
    ::testing::Values(
        ReactionCase{"ground_hit", {9, 3, 3, 2}, {9, 3, 3, 2}, {16, 3, 5, 2}, false},
        ReactionCase{"launch_everywhere", {16, 3, 5, 3}, {16, 3, 5, 3}, {16, 3, 5, 3}, false},
        ReactionCase{"ground_hit_long", {9, 3, 3, 12}, {9, 3, 3, 12}, {16, 3, 5, 2}, true},
        ReactionCase{"knock_x_not_level", {9, 2, 2, 2}, {9, 2, 2, 2}, {16, 2, 5, 2}, true},
        ReactionCase{"crouch_differs", {9, 3, 3, 2}, {10, 3, 4, 2}, {16, 3, 5, 2}, true},
        ReactionCase{"ground_knock_y", {9, 3, 4, 2}, {9, 3, 4, 2}, {16, 3, 5, 2}, true},
        ReactionCase{"air_length_after_ground_hit", {9, 3, 3, 2}, {9, 3, 3, 2}, {16, 3, 5, 3}, true},
        ReactionCase{"same_kind_other_knock", {16, 3, 5, 3}, {16, 3, 5, 3}, {16, 3, 6, 3}, true},
        ReactionCase{"air_ground_kind", {9, 3, 3, 2}, {9, 3, 3, 2}, {9, 3, 3, 2}, true}),
    rig::CaseName{});

// The window kind and start timer that opening from a given action gives, and whether the first
// restart applies.
struct TapCase {
    const char* name;
    int32_t action;
    int32_t expectedKind;
    uint8_t expectedTimer;
    bool restarts;
};

class TapWindowTest : public ContactRig, public ::testing::WithParamInterface<TapCase> {};

// A restart after one tick puts the timer back to 5 and moves to stage 1 for kinds 1 and 2; for
// guard stun, kind 3, it leaves the timer counting down, for example 3, 2, then 1.
TEST_P(TapWindowTest, TimerDependsOnTheAction) {
    const TapCase& c = GetParam();
    P1().action.current = c.action;
    OpenTapDefendWindow(&P1(), ATTACKF_GUARD_STAND);
    EXPECT_EQ(P1().tapDefendKind, c.expectedKind);
    EXPECT_EQ(P1().tapDefendTimer, c.expectedTimer);
    EXPECT_EQ(P1().tapDefendFrames, 30);
    EXPECT_EQ(P1().tapDefendStage, 0);
    TickTapDefendWindow(&g_battle);
    RestartTapDefendWindow(&P1());
    EXPECT_EQ(P1().tapDefendTimer, c.restarts ? 5 : c.expectedTimer - 1);
    EXPECT_EQ(P1().tapDefendStage, c.restarts ? 1 : 0);
    RestartTapDefendWindow(&P1());  // only once
    TickTapDefendWindow(&g_battle);
    EXPECT_EQ(P1().tapDefendTimer, c.restarts ? 4 : c.expectedTimer - 2);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Table, TapWindowTest,
                         ::testing::Values(TapCase{"standing", ACT_STAND, 1, 6, true},
                                           TapCase{"in_tap_defend", ACT_TAP_DEFEND_CROUCH, 2, 6, true},
                                           TapCase{"in_guard_stun", ACT_GUARD_STAND_STUN, 3, 3, false},
                                           TapCase{"in_air_guard_stun", ACT_GUARD_AIR_STUN, 3, 3, false}),
                         rig::CaseName{});

TEST_F(ContactRig, TapWindowClosesAfterThirtyFramesAndSkipsFrozenFrames) {
    OpenTapDefendWindow(&P1(), ATTACKF_GUARD_STAND);
    // While hitstop is set the tick does not count down the 30 frames.
    P1().hitstop = 1;
    TickTapDefendWindow(&g_battle);
    EXPECT_EQ(P1().tapDefendFrames, 30);
    P1().hitstop = 0;
    for (int i = 0; i < 29; ++i) TickTapDefendWindow(&g_battle);
    EXPECT_EQ(P1().tapDefendFrames, 1);
    EXPECT_EQ(P1().tapDefendTimer, 0);
    // The thirtieth counted tick closes the window, setting guard, frames and timer to 255; the
    // check then finds a consistent closed window.
    TickTapDefendWindow(&g_battle);
    EXPECT_EQ(P1().tapDefendGuard, 255);
    EXPECT_EQ(P1().tapDefendFrames, 255);
    EXPECT_EQ(P1().tapDefendTimer, 255);
    CheckTapDefendWindow(&g_battle);
    EXPECT_FALSE(Failed());
}

// A back-defend window opens with a timer of 7 and 11 frames; each tick takes one frame off, and
// the eleventh tick closes it to 255. backDefendHeld stays 255 because nothing is held.
TEST_F(ContactRig, BackDefendWindowTakesAttacksOnlyWhileOpenAndHeld) {
    OpenBackDefendWindow(&P1());
    EXPECT_EQ(P1().backDefendTimer, 7);
    EXPECT_EQ(P1().backDefendFrames, 11);
    for (int frame = 1; frame <= 11; ++frame) {
        TickBackDefendWindow(&g_battle);
        EXPECT_EQ(P1().backDefendHeld, 255);
        EXPECT_EQ(P1().backDefendFrames, frame == 11 ? 255 : 11 - frame) << frame;
    }
    EXPECT_EQ(P1().backDefendTimer, 255);
    OpenBackDefendWindow(&P1());
    EXPECT_FALSE(Failed());
    // Reopening after the window has closed is accepted, but opening while one runs fails.
    OpenBackDefendWindow(&P1());  // a second window while one runs
    EXPECT_TRUE(Failed());
}

TEST_F(ContactRig, WindowChecksCatchHalfOpenWindows) {
    // A timer with no frames left is a half-open window, and so is a tap guard with frames set
    // while its timer is still closed.
    P1().backDefendTimer = 3;
    CheckBackDefendWindow(&g_battle);
    EXPECT_TRUE(Failed());
    g_game.exitStatus = 0;
    P2().tapDefendGuard = 1;
    P2().tapDefendFrames = 10;
    CheckTapDefendWindow(&g_battle);
    EXPECT_TRUE(Failed());
}

}  // namespace
