// Pim's specials and super: charge strengths and release, the wall dive's choice and cling, the
// gauge dive's combo, the unescapable grabs and the super's follow-up.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

using rig::PrintTo;

// Runs one frame of a routine on bare records: the resets, then pim's action.
void RunOnce(Fighter* f) {
    // The declarations are cleared first so the hook starts from what a fresh frame would hold,
    // not from the previous case's leftovers.
    ResetDeclarations();
    PimActionRunHook(&g_battle, f);
}

// One charge count, put straight into locals[0], and the damage the released strike must then
// carry.
struct StrengthCase {
    int32_t chargeFrames;
    uint16_t damage;
};

// Each pair sits on one side of a step: 50 and 51 split the weak and middle strikes, 170 and 171
// the middle and strong ones. Variant 1 is the released strike, as the match test below shows
// after A is let go.
TEST(PimChargeTest, TheStrikeGrowsWithTheCharge) {
    for (const StrengthCase& c : {StrengthCase{50, 900}, {51, 1500}, {170, 1500}, {171, 2500}}) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_SPECIAL1_LIGHT;
        f->action.variant = 1;
        f->action.locals[0] = c.chargeFrames;
        RunOnce(f);
        EXPECT_EQ(f->attack.damage, c.damage) << c.chargeFrames << " frames";
        EXPECT_FALSE(Failed());
    }
}

// The heavy charge starts with variant 0 and no release; a count of 478 before the frame keeps it
// charging, while 479 makes this frame switch it to variant 1 by itself.
TEST(PimChargeTest, TheChargeReleasesItselfAt480Frames) {
    for (const auto& [frames, variant] : {std::pair<int32_t, int32_t>{478, 0}, {479, 1}}) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_SPECIAL1_HEAVY;
        f->action.locals[0] = frames;
        RunOnce(f);
        EXPECT_EQ(f->action.variant, variant) << frames;
    }
}

// The dive waits on step 5; with no hits left (its hit spent on contact) the frame moves it to
// step 6, and with one still left it stays on step 5.
TEST(PimGaugeDiveTest, TheComboFollowsOnlyADiveThatMadeContact) {
    for (const auto& [hits, step] : {std::pair<uint8_t, int32_t>{0, 6}, {1, 5}}) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_SPECIAL2_GAUGE;
        f->action.step = 5;
        f->attack.hits = hits;
        RunOnce(f);
        EXPECT_EQ(f->action.step, step) << "hits left " << int{hits};
        EXPECT_FALSE(Failed());
    }
}

// Only the step and tick matter here. At step 7, tick 2, a launched or rising opponent sets
// variant 1 and leaves no request, while a guarding one keeps variant 0 and requests the stand
// that ends the super.
TEST(PimSuperTest, TheFollowUpComesOnlyWhenTheOpponentWasLaunched) {
    for (const auto& [opponentAction, variant] : {std::pair<int32_t, int32_t>{ACT_LAUNCHED, 1},
                                                  {ACT_LAUNCHED_RECOVER_UP, 1},
                                                  {ACT_GUARD_STAND_STUN, 0}}) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_SUPER;
        f->action.step = 7;
        f->action.tick = 2;  // the opener's last tick
        f->attack.hits = 0;
        f->opponent->action.current = opponentAction;
        RunOnce(f);
        EXPECT_EQ(f->action.variant, variant) << "opponent in " << opponentAction;
        EXPECT_EQ(f->action.requestA, variant == 1 ? 0 : ACT_STAND);
    }
}

using PimSpecialMatch = PimMatch;

// Sixty held frames fall between 51 and 170, so letting go gives the middle strike's 1500 damage.
// Variant 0 lasts as long as A is held, and the release shows on the very next frame.
TEST_F(PimSpecialMatch, HoldingAForSixtyFramesGivesTheMiddleStrike) {
    Place(0, 3000);
    Place(1, 9000);
    harness::SetKeys(0, {KEY_A});
    Start(0, ACT_SPECIAL1_LIGHT);
    harness::RunFrames(60);
    EXPECT_EQ(P1().action.variant, 0);
    harness::SetKeys(0, {});
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.variant, 1);
    EXPECT_EQ(P1().attack.damage, 1500);
}

// B pressed on the 20th frame switches the charge to variant 2. After that, the action runs only
// five more frames before it ends.
TEST_F(PimSpecialMatch, BFromThe19thFrameCancelsTheCharge) {
    Place(0, 3000);
    Place(1, 9000);
    harness::SetKeys(0, {KEY_A});
    Start(0, ACT_SPECIAL1_LIGHT);
    harness::RunFrames(19);
    harness::SetKeys(0, {KEY_A, KEY_B});
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.variant, 2);
    harness::SetKeys(0, {});
    EXPECT_EQ(FramesIn(0, ACT_SPECIAL1_LIGHT, 20), 5);
}

// B on the third frame chooses the dive. Reaching the left edge on step 3 counts as the cling.
// Every frame on the dive sprite must move 250 units forward and be guardable standing or in the
// air. The action must end on the floor.
TEST_F(PimSpecialMatch, AChosenDiveClingsToTheWallAndDives) {
    Place(0, 2000);
    Place(1, 7000);
    Start(0, ACT_SPECIAL2_LIGHT);
    harness::RunFrames(2);
    harness::SetKeys(0, {KEY_B});
    harness::RunFrames(1);
    harness::SetKeys(0, {});
    EXPECT_EQ(P1().action.variant, 2);
    bool clung = false;
    bool dived = false;
    RunWhile([this] { return P1().action.current == ACT_SPECIAL2_LIGHT; },
             [&](int) {
                 clung = clung || (P1().action.step == 3 && P1().x == STAGE_LEFT);
                 if (P1().sprite == PIM_DIVE.sprite) {
                     dived = true;
                     EXPECT_EQ(P1().motion.dx, 250 * P1().facing);
                     EXPECT_EQ(P1().attack.flags, ATTACKF_GUARD_STAND | ATTACKF_GUARD_AIR);
                 }
             },
             200);
    EXPECT_TRUE(clung);
    EXPECT_TRUE(dived);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
}

// With no key the action never gets past step 2, apart from the landing on step 5, and it never
// declares an attack.
TEST_F(PimSpecialMatch, AnUnchosenDiveIsOnlyAJump) {
    Place(0, 2000);
    Place(1, 7000);
    Start(0, ACT_SPECIAL2_LIGHT);
    harness::RunFrames(1);
    int32_t highestStep = 0;
    RunWhile([this] { return P1().action.current == ACT_SPECIAL2_LIGHT; },
             [&](int) {
                 if (P1().action.current == ACT_SPECIAL2_LIGHT && P1().action.step != 5) {
                     highestStep = std::max(highestStep, P1().action.step);
                 }
                 EXPECT_EQ(P1().attack.flags, 0);
             },
             200);
    EXPECT_EQ(highestStep, 2);
}

// Whether the dive's flight lands from the flip or the dive reaches the floor, the frame after
// pim is back on the floor is the landing's first.
TEST_F(PimSpecialMatch, BothWaysDownStartTheLandingOnTheirFirstFrameOnTheFloor) {
    // A value of -1 means no key is set, so the same checks cover both the plain jump and the B
    // dive.
    for (const int button : {-1, static_cast<int>(KEY_B)}) {  // no choice: only a jump; B: the cling and dive
        Place(0, 2000);
        Place(1, 7000);
        Start(0, ACT_SPECIAL2_LIGHT);
        harness::RunFrames(2);
        if (button >= 0) harness::SetKeys(0, {button});
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        // This waits up to 20 frames for take-off, so the next wait does not end at once on the
        // starting floor.
        RunWhile([this] { return P1().y == STAGE_FLOOR; }, [](int) {}, 20);  // the take-off
        RunWhile([this] { return P1().y < STAGE_FLOOR; }, [](int) {}, 200);
        ASSERT_EQ(P1().action.current, ACT_SPECIAL2_LIGHT);
        // One frame on the floor must already show the landing's first frame: step 5 with its
        // counter cleared, tick 1, the landing's first sprite, and crouching.
        harness::RunFrames(1);
        EXPECT_EQ(P1().action.step, 5) << "button " << button;
        EXPECT_EQ(P1().action.locals[0], 0);
        EXPECT_EQ(P1().action.tick, 1);
        EXPECT_EQ(P1().sprite, PIM_DIVE_LANDING.steps[0].sprite);
        EXPECT_EQ(P1().crouching, 1);
        // The landing's first frame has already run, so one frame fewer is left.
        EXPECT_EQ(FramesIn(0, ACT_SPECIAL2_LIGHT, 30), ScriptFrames(PIM_DIVE_LANDING) - 1);
    }
}

// One grab, the gauge it needs, and how many times the victim's life must drop.
struct GrabCase {
    int32_t action;
    uint16_t gauge;
    int hits;
};

void PrintTo(const GrabCase& c, std::ostream* os) {
    *os << "action_" << c.action;
}

class PimGrabTest : public PimMatch, public ::testing::WithParamInterface<GrabCase> {};

// The victim's escape keys do nothing: no slot 20 while held, and all the hits land.
TEST_P(PimGrabTest, TheGrabCannotBeEscapedAndLandsAllItsHits) {
    const GrabCase& c = GetParam();
    Place(0, 7000);
    Place(1, 7400);
    P1().superGauge = c.gauge;
    Start(0, c.action);
    ASSERT_GE(harness::RunUntil([this] { return P2().action.current == ACT_THROWN; }, 100), 0);
    int hits = 0;
    uint16_t life = P2().life;
    RunWhile([this] { return P2().action.current == ACT_THROWN; },
             [&](int frame) {
                 // Right is held on every frame and C is pressed on every other one. This keeps
                 // re-tapping the escape, so an escape window would be used if it ever opened.
                 harness::SetKeys(1, frame % 2 == 0 ? std::initializer_list<int>{KEY_RIGHT, KEY_C}
                                                    : std::initializer_list<int>{KEY_RIGHT});
                 if (P2().action.current == ACT_THROWN) {
                     EXPECT_EQ(P2().cancelWindow.slots[CMD_FOLLOW_UP], 0);
                 }
                 // A hit is counted on each frame where the victim's life is lower than on the
                 // frame before.
                 hits += P2().life < life ? 1 : 0;
                 life = P2().life;
             },
             300);
    harness::SetKeys(1, {});
    EXPECT_EQ(hits, c.hits);
    EXPECT_NE(P2().action.current, ACT_THROW_ESCAPE);
}

INSTANTIATE_TEST_SUITE_P(Pim, PimGrabTest,
                         ::testing::Values(GrabCase{ACT_SPECIAL3_LIGHT, 0, 3},
                                           GrabCase{ACT_SPECIAL3_HEAVY, 0, 5},
                                           GrabCase{ACT_SPECIAL3_GAUGE, 1000, 9}),
                         rig::PrintedName{});

// At 300 apart the opener connects unguarded. The follow-up must appear, use up the whole 3000
// gauge, and end in the stand.
TEST_F(PimSpecialMatch, TheSuperFollowsUpALaunchingOpener) {
    Place(0, 7000);
    Place(1, 7300);
    P1().superGauge = 3000;
    Start(0, ACT_SUPER);
    harness::RunFrames(1);
    bool followed = false;
    RunWhile([this] { return P1().action.current == ACT_SUPER; },
             [&](int) { followed = followed || P1().action.variant == 1; }, 400);
    EXPECT_TRUE(followed);
    EXPECT_EQ(P1().superGauge, 0);
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

TEST_F(PimSpecialMatch, AGuardedSuperOpenerEndsTheSuper) {
    Place(0, 7000);
    Place(1, 7300);
    P1().superGauge = 3000;
    // Side 2 holds this key from the start, so it is guarding when the opener comes. The super
    // must then end without ever reaching variant 1.
    harness::SetKeys(1, {KEY_RIGHT});  // back for side 2: it guards once the opener threatens
    Start(0, ACT_SUPER);
    harness::RunFrames(1);
    bool followed = false;
    RunWhile([this] { return P1().action.current == ACT_SUPER; },
             [&](int) { followed = followed || P1().action.variant == 1; }, 400);
    harness::SetKeys(1, {});
    EXPECT_FALSE(followed);
}

}  // namespace
}  // namespace pimtest
