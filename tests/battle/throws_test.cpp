// Throw reach, invulnerability, throw clash and the spent throw.
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "contact_rig.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

// One table row: where the victim stands, the range pair passed to SetThrow, the victim's ground
// and air throw invulnerability, and whether the throw must connect.
struct ThrowCase {
    const char* name;
    int16_t victimX;
    int16_t victimY;
    int16_t rangeX;
    int16_t rangeY;
    uint16_t throwInvuln;
    uint16_t airThrowInvuln;
    bool connects;
};

class ThrowTest : public ContactRig, public ::testing::WithParamInterface<ThrowCase> {
  protected:
    void SetUp() override {
        ContactRig::SetUp();
        // The thrower's reaction declares new motions; unset ones are applied as nothing.
        P1().motion.kind = MOTION_UNSET;
        P2().motion.kind = MOTION_UNSET;
    }
};

// Push boxes are 2 x 8 pixels wide on each side: centres 60 pixels apart are in reach of a
// throw of range x 300 (half distance 30 <= 300 / 10 / 2 + 8 + 8).
TEST_P(ThrowTest, ThrowConnectsOnlyInFrontInReachAndWithoutInvulnerability) {
    const ThrowCase& c = GetParam();
    P2().x = c.victimX;
    P2().y = c.victimY;
    P2().throwInvuln = c.throwInvuln;
    P2().airThrowInvuln = c.airThrowInvuln;
    // Player 1 declares the throw, and ResolveThrows then tests it against player 2 as the row
    // places it.
    SetThrow(&P1(), c.rangeX, c.rangeY, EVT_THROW);
    ResolveThrows(&g_battle);
    if (c.connects) {
        EXPECT_EQ(EventsOf(0), std::vector<int32_t>{EVT_THROW});
        EXPECT_EQ(P1().throwEvent, EVT_THROW);
        EXPECT_EQ(SoundPlays(SE_THROW), 1);
        EXPECT_EQ(P2().afterimageKind, 0);
        EXPECT_EQ(P2().afterimageFrames, 255);
    } else {
        EXPECT_TRUE(Events().empty());
        // A miss leaves event 1 and both ranges at -1, the spent state. Event 1 is also the value
        // SetThrow refuses in DeclarationChecks.
        EXPECT_EQ(P1().throwEvent, 1);
        EXPECT_EQ(P1().throwRangeX, -1);
        EXPECT_EQ(P1().throwRangeY, -1);
        EXPECT_EQ(SoundPlays(SE_THROW), 0);
    }
    EXPECT_TRUE(EventsOf(1).empty());
    // The fields must pass their consistency check after either outcome.
    CheckThrowFields(&g_battle);
    EXPECT_FALSE(Failed());
}

// The thrower stands at x 6000, as the same_x row shows. Range 200 gives 200 / 10 / 2 + 16 = 26,
// short of the half distance 30. Range 0 at 6200 still reaches, since the half distance of 10 is
// within 16. A non-zero rangeY makes an air throw, which passes ground invulnerability but not air
// invulnerability. One unit off the floor is enough for a ground throw to miss.
INSTANTIATE_TEST_SUITE_P(
    Table, ThrowTest,
    ::testing::Values(ThrowCase{"ground_in_reach", 6600, STAGE_FLOOR, 300, 0, 0, 0, true},
                      ThrowCase{"ground_out_of_reach", 6600, STAGE_FLOOR, 200, 0, 0, 0, false},
                      ThrowCase{"range_zero_overlapping", 6200, STAGE_FLOOR, 0, 0, 0, 0, true},
                      ThrowCase{"one_unit_above_floor", 6600, STAGE_FLOOR - 1, 300, 0, 0, 0, false},
                      ThrowCase{"victim_behind", 5400, STAGE_FLOOR, 3000, 0, 0, 0, false},
                      ThrowCase{"victim_at_same_x", 6000, STAGE_FLOOR, 3000, 0, 0, 0, false},
                      ThrowCase{"ground_throw_invulnerable", 6600, STAGE_FLOOR, 300, 0, 5, 0, false},
                      ThrowCase{"air_throw_past_ground_invulnerability", 6600, STAGE_FLOOR, 300, 400, 5, 0,
                                true},
                      ThrowCase{"air_throw_invulnerable", 6600, STAGE_FLOOR, 300, 400, 0, 3, false},
                      ThrowCase{"air_throw_out_of_vertical_reach", 6600, 6000, 300, 400, 0, 0, false}),
    rig::CaseName{});

// When both sides declare, each side gets a clash event instead of its own, side 0 first. Only the
// clash sound plays, once.
TEST_F(ThrowTest, BothThrowingIsAThrowClashWithOneSound) {
    SetThrow(&P1(), 300, 0, EVT_THROW);
    SetThrow(&P2(), 300, 0, EVT_GRAB_45);
    ResolveThrows(&g_battle);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].side, 0);
    EXPECT_EQ(Events()[0].event, EVT_THROW_CLASH);
    EXPECT_EQ(Events()[1].side, 1);
    EXPECT_EQ(Events()[1].event, EVT_THROW_CLASH);
    EXPECT_EQ(SoundPlays(SE_THROW_CLASH), 1);
    EXPECT_EQ(SoundPlays(SE_THROW), 0);
    EXPECT_FALSE(Failed());
}

TEST_F(ThrowTest, ASpentThrowIsNotTestedAgainInTheSameFrame) {
    SetThrow(&P1(), 300, 0, EVT_THROW);
    P2().throwInvuln = 1;
    ResolveThrows(&g_battle);
    // Lifting the invulnerability within the same frame must not let the spent throw connect.
    P2().throwInvuln = 0;
    ResolveThrows(&g_battle);
    EXPECT_TRUE(Events().empty());
    // The next frame's reset ends the spent state; a new declaration connects.
    ResetThrow(&g_battle);
    EXPECT_EQ(P1().throwEvent, 0);
    SetThrow(&P1(), 300, 0, EVT_THROW);
    ResolveThrows(&g_battle);
    EXPECT_EQ(EventsOf(0), std::vector<int32_t>{EVT_THROW});
}

// Hitstop keeps the thrower's declaration through the frame reset, while the unfrozen side is
// still reset to 0.
TEST_F(ThrowTest, AFrozenThrowerKeepsItsThrow) {
    SetThrow(&P1(), 300, 0, EVT_THROW);
    P1().hitstop = 3;
    ResetThrow(&g_battle);
    EXPECT_EQ(P1().throwEvent, EVT_THROW);
    EXPECT_EQ(P2().throwEvent, 0);
}

// Unlike the MOTION_UNSET that SetUp leaves, a MOTION_NONE already in place when the reaction runs
// is expected to fail the check.
TEST_F(ThrowTest, ReactionMustDeclareNewMotions) {
    P1().motion.kind = MOTION_NONE;
    SetThrow(&P1(), 300, 0, EVT_THROW);
    ResolveThrows(&g_battle);
    EXPECT_TRUE(Failed());
}

TEST_F(ThrowTest, DeclarationChecks) {
    SetThrow(&P1(), 300, 0, 1);
    EXPECT_TRUE(Failed());
    // Clears the first failure so the second check must set it on its own.
    g_game.exitStatus = 0;
    P2().throwEvent = EVT_THROW;
    P2().throwRangeX = 100;
    // A declared event with rangeX set but rangeY still -1 is a mix the field check rejects.
    P2().throwRangeY = -1;
    CheckThrowFields(&g_battle);
    EXPECT_TRUE(Failed());
}

}  // namespace
