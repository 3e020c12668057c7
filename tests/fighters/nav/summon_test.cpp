// Nav's D special on the real pipeline: the healing figure heals once, on its first frame of its
// second step, only while nav keeps its pose near it; the dismissal; the pick-up; and the figure
// made for the item in hand fading when the item goes.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

using rig::PrintTo;

class NavSummonMatch : public NavMatch {
  protected:
    // Nav summons far from the opponent with 5000 life; frames from the summon's first.
    void Summon() {
        Place(0, 3000);
        Place(1, 12000);
        P1().life = 5000;
        Start(0, ACT_D_SPECIAL);
    }
};

// The figure appears on frame 0, stands from frame 16 and heals on frame 61, once.
TEST_F(NavSummonMatch, HealsOnceOnFrame61) {
    Summon();
    harness::RunFrames(61);
    EXPECT_EQ(P1().life, 5000);
    EXPECT_EQ(Objects(NAV_FIGURE_PRESENT), 1);
    harness::RunFrames(1);
    EXPECT_EQ(P1().life, 8300);
    EXPECT_EQ(FramesIn(0, ACT_D_SPECIAL, 100), 100 - 62);
    EXPECT_EQ(P1().life, 8300);
    EXPECT_EQ(Objects(NAV_FIGURE_PRESENT) + Objects(NAV_FIGURE_FADING), 0);
}

struct DismissCase {
    int pressFrame;  // 0-based frame of the summon on which D is pressed
    bool dismisses;
};

void PrintTo(const DismissCase& c, std::ostream* os) {
    *os << "d_on_frame_" << c.pressFrame << (c.dismisses ? "_dismisses" : "_keeps");
}

class NavDismissTest : public NavSummonMatch, public ::testing::WithParamInterface<DismissCase> {};

// Slot 15 is open on ticks 5-9 of the first step; the walk reads it a frame later.
TEST_P(NavDismissTest, DAgainEarlyDismissesTheFigureWithoutHealing) {
    const DismissCase& c = GetParam();
    Summon();
    harness::RunFrames(c.pressFrame);
    harness::SetKeys(0, {KEY_D});
    harness::RunFrames(1);
    harness::SetKeys(0, {});
    EXPECT_EQ(P1().action.current == ACT_D_SPECIAL_FOLLOW, c.dismisses) << "frame " << c.pressFrame;
    harness::RunFrames(100);
    EXPECT_EQ(P1().life, c.dismisses ? 5000 : 8300);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavDismissTest,
                         ::testing::Values(DismissCase{5, false}, DismissCase{6, true}, DismissCase{10, true},
                                           DismissCase{11, false}),
                         rig::PrintedName{});

// The dismissal lasts until the summon's count reaches 15.
TEST_F(NavSummonMatch, TheDismissalEndsWithTheFirstStepsFifteenthFrame) {
    Summon();
    harness::RunFrames(7);
    harness::SetKeys(0, {KEY_D});
    harness::RunFrames(1);
    harness::SetKeys(0, {});
    ASSERT_EQ(P1().action.current, ACT_D_SPECIAL_FOLLOW);
    EXPECT_EQ(FramesIn(0, ACT_D_SPECIAL_FOLLOW, 30), 15 - 8);
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

class NavSummonHitTest : public NavSummonMatch, public ::testing::WithParamInterface<int> {};

// A hit before the heal ends the summon: the figure fades and nothing is healed, up to the frame
// before the heal's.
TEST_P(NavSummonHitTest, AHitBeforeTheHealHealsNothing) {
    Summon();
    harness::RunFrames(GetParam());
    P1().knockbackX = P1().knockbackY = 400;
    DeliverEvent(&P1(), EVT_HIT_0, 0);
    harness::RunFrames(1);
    EXPECT_EQ(Objects(NAV_FIGURE_FADING), 1);
    harness::RunFrames(60);
    EXPECT_EQ(P1().life, 5000);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavSummonHitTest, ::testing::Values(30, 61));

struct FigureCase {
    const char* name;
    int32_t kind;
    int32_t tick;
    int32_t step;
};

// The figure is made for the item in hand. Should the item be away while it lives (117 cut short,
// then a throw or the super's toss within its life), it fades from the start, heals nothing and
// fades out as usual: the game goes on.
const FigureCase FIGURES[] = {
    {"appearing", NAV_FIGURE_APPEARING, 7, 0},
    {"present_before_the_heal", NAV_FIGURE_PRESENT, 44, 0},
    {"present_on_the_heal_run", NAV_FIGURE_PRESENT, 0, 1},
    {"fading", NAV_FIGURE_FADING, 3, 0},
};

class NavFigureAwayTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(NavFigureAwayTest, WithTheItemAwayTheFigureFadesWithoutHealing) {
    const FigureCase& c = GetParam();
    ResetNavs(NAV_ITEM_AWAY);
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_D_SPECIAL;  // still in the pose, near the figure
    f->life = 5000;
    BattleObject* o = NavObjectAt(c.kind, f->x, 7600);
    o->locals[0] = c.tick;
    o->locals[1] = c.step;
    NavObjectScript(&g_battle, f, o);
    if (c.kind != NAV_FIGURE_FADING) {
        EXPECT_EQ(o->action, NAV_FIGURE_FADING);
        EXPECT_EQ(o->locals[0], 0);
    }
    for (int run = 0; run < 16 && o->action == NAV_FIGURE_FADING; ++run) NavObjectScript(&g_battle, f, o);
    EXPECT_EQ(o->action, 1);  // released
    EXPECT_EQ(f->life, 5000);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Nav, NavFigureAwayTest, ::testing::ValuesIn(FIGURES), CaseName{});

// Too far from the figure, nav dismisses it on the figure's next run.
TEST_F(NavSummonMatch, MovedAwayFromTheFigureItFades) {
    Summon();
    harness::RunFrames(20);
    P1().x = 7000;  // the figure stands at 4800
    harness::RunFrames(1);
    EXPECT_EQ(Objects(NAV_FIGURE_FADING), 1);
    harness::RunFrames(60);
    EXPECT_EQ(P1().life, 5000);
}

// The figure is made for the item in hand: thrown away while it lives, it fades without healing
// (here after the dismissal, by a 236 throw).
TEST_F(NavSummonMatch, ThrowingTheItemFadesTheFigure) {
    Summon();
    harness::RunFrames(7);
    harness::SetKeys(0, {KEY_D});
    harness::RunFrames(1);
    harness::SetKeys(0, {});
    ASSERT_EQ(FramesIn(0, ACT_D_SPECIAL_FOLLOW, 30), 7);
    Start(0, ACT_SPECIAL3_LIGHT);
    ASSERT_GE(harness::RunUntil([this] { return NavFormOf(&P1()) == NAV_ITEM_AWAY; }, 60), 0);
    harness::RunFrames(1);
    EXPECT_EQ(Objects(NAV_FIGURE_APPEARING) + Objects(NAV_FIGURE_PRESENT), 0);
    harness::RunFrames(40);
    EXPECT_EQ(Objects(NAV_FIGURE_FADING), 0);
    EXPECT_EQ(P1().life, 5000);
}

// With the item away the D special picks it up, and stays a pick-up once the form is back.
TEST_F(NavSummonMatch, ThePickUpFinishesAsAPickUp) {
    Place(0, 3000);
    Place(1, 12000);
    SetNavForm(&P1(), NAV_ITEM_AWAY);
    SetNavItemPosition(&P1(), 3500, 7600);
    BattleObject& lying = harness::Battle().objects[0];
    lying.owner = 0;
    lying.imageFighter = 0;
    lying.action = NAV_ITEM_LYING;
    lying.x = 3500;
    lying.y = 7600;
    harness::SetKeys(0, {KEY_D});
    harness::RunFrames(1);
    harness::SetKeys(0, {});
    ASSERT_EQ(P1().action.current, ACT_D_SPECIAL);
    EXPECT_EQ(NavFormOf(&P1()), NAV_ITEM_IN_HAND);
    EXPECT_EQ(P1().action.variant, 1);
    EXPECT_EQ(lying.action, 0);  // released on its run that frame, freed after it
    const int32_t sprites[] = {4, 5, 6, 7, 147};
    for (int32_t sprite : sprites) {
        EXPECT_EQ(P1().sprite, sprite);
        harness::RunFrames(5);
    }
    EXPECT_EQ(P1().action.current, ACT_STAND);
    EXPECT_EQ(Objects(NAV_FIGURE_APPEARING), 0);
}

}  // namespace
}  // namespace navtest
