// Nav's super on the real pipeline: the toss (none with the item away), the grab armed on step 3's
// tick 50, the count of C presses while slot 18 is open, the catch test on the wait's 10th frame
// and the finish by the count, or the drop without the item.
#include <gtest/gtest.h>

#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

using rig::PrintTo;

constexpr int GRAB_FRAME = 15 + 51;  // step 3's tick 50, from the super's first frame (1)

class NavSuperMatch : public NavMatch {
  protected:
    // The super from `form` with the opponent `gap` in front; the item, when away, lies far behind.
    void Super(NavForm form, int16_t gap = 450) {
        Place(0, 7000);
        Place(1, static_cast<int16_t>(7000 + gap));
        SetNavForm(&P1(), form);
        if (form == NAV_ITEM_AWAY) SetNavItemPosition(&P1(), 2000, 7600);
        P1().superGauge = 3000;
        Start(0, ACT_SUPER);
    }
    // Runs the juggle up to its wait (variant 1, phase 2) and the wait's frames before `frame`.
    void RunToWaitFrame(int frame) {
        ASSERT_GE(
            harness::RunUntil([this] { return P1().action.variant == 1 && P1().action.step == 2; }, 300), 0);
        harness::RunFrames(frame - 1);
    }
};

TEST_F(NavSuperMatch, TheItemInHandIsTossedOnStep3) {
    Super(NAV_ITEM_IN_HAND, 4000);
    harness::RunFrames(15);
    EXPECT_EQ(NavFormOf(&P1()), NAV_ITEM_IN_HAND);
    harness::RunFrames(1);
    EXPECT_EQ(NavFormOf(&P1()), NAV_ITEM_AWAY);
    EXPECT_EQ(Objects(NAV_ITEM_TOSSED), 1);
    EXPECT_EQ(P1().superGauge, 0);
}

// A toss the full object pool refuses keeps the item in hand: the grab is not armed, since the
// juggle is made for the item away, and the super ends as a miss.
TEST_F(NavSuperMatch, ATossIntoAFullPoolKeepsTheItemAndArmsNothing) {
    Super(NAV_ITEM_IN_HAND);
    // The other side's figures, fading out once the flash is over.
    int filled = 0;
    while (SpawnObject(&P2(), NAV_FIGURE_FADING, 0, 0, 0, 12000, 7600, -1, 1) != nullptr) ++filled;
    ASSERT_GT(filled, 0);
    bool thrown = false;
    RunWhile([this] { return P1().action.current == ACT_SUPER || P1().action.requestA == ACT_SUPER; },
             [&](int) { thrown = thrown || P2().action.current == ACT_THROWN; }, 200);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(NavFormOf(&P1()), NAV_ITEM_IN_HAND);
    EXPECT_EQ(Objects(NAV_ITEM_TOSSED), 0);
    EXPECT_EQ(P1().action.current, ACT_STAND);
    EXPECT_FALSE(Fatal());
}

TEST_F(NavSuperMatch, WithTheItemAwayNothingIsTossed) {
    Super(NAV_ITEM_AWAY, 4000);
    harness::RunFrames(30);
    EXPECT_EQ(Objects(NAV_ITEM_TOSSED), 0);
    // The grab misses: the toss and its 80 frames end in form 1.
    EXPECT_EQ(FramesIn(0, ACT_SUPER, 200), 80 - 30);
    EXPECT_EQ(P1().action.current, ACT_STAND);
    EXPECT_EQ(NavFormOf(&P1()), NAV_ITEM_AWAY);
}

TEST_F(NavSuperMatch, TheGrabIsArmedOnStep3Tick50) {
    Super(NAV_ITEM_AWAY);
    harness::RunFrames(GRAB_FRAME - 1);
    EXPECT_NE(P2().action.current, ACT_THROWN);
    harness::RunFrames(1);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
    EXPECT_EQ(P1().action.variant, 1);
    EXPECT_EQ(P1().charVars[NAV_MASH_BYTE], 0);
}

// C presses count from the grab through the finish's first seven steps, not before.
TEST_F(NavSuperMatch, CPressesCountWhileTheSlotIsOpen) {
    Super(NAV_ITEM_AWAY);
    harness::SetInputScript([](int frame) {
        harness::SetKeys(0,
                         frame % 2 == 0 ? std::initializer_list<int>{KEY_C} : std::initializer_list<int>{});
    });
    harness::RunFrames(GRAB_FRAME);
    EXPECT_EQ(P1().charVars[NAV_MASH_BYTE], 0);
    harness::RunFrames(20);
    harness::SetInputScript(nullptr);
    harness::SetKeys(0, {});
    EXPECT_EQ(P1().charVars[NAV_MASH_BYTE], 10);
}

struct CatchCase {
    int16_t dx;
    int16_t dy;
    bool caught;
};

void PrintTo(const CatchCase& c, std::ostream* os) {
    *os << "dx_" << c.dx << "_dy_" << c.dy << (c.caught ? "_caught" : "_missed");
}

class NavCatchTest : public NavSuperMatch, public ::testing::WithParamInterface<CatchCase> {};

// On the wait's 10th frame the item within 639 by 1279 is caught: the finish follows.
TEST_P(NavCatchTest, CatchesTheItemWithinReachOnTheTenthFrame) {
    const CatchCase& c = GetParam();
    Super(NAV_ITEM_AWAY);
    RunToWaitFrame(10);
    SetNavItemPosition(&P1(), static_cast<int16_t>(P1().x + c.dx), static_cast<int16_t>(P1().y + c.dy));
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.step == 3, c.caught) << c.dx << " " << c.dy;
    // The finish's first frame takes the item back.
    harness::RunFrames(1);
    EXPECT_EQ(NavFormOf(&P1()) == NAV_ITEM_IN_HAND, c.caught);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavCatchTest,
                         ::testing::Values(CatchCase{639, 0, true}, CatchCase{-640, 0, false},
                                           CatchCase{0, -1279, true}, CatchCase{0, -1280, false}),
                         rig::PrintedName{});

struct CatchFrameCase {
    int from;  // the wait's frames in which the item is within reach, from..until
    int until;
    bool caught;
};

void PrintTo(const CatchFrameCase& c, std::ostream* os) {
    *os << "in_reach_" << c.from << "_to_" << c.until << (c.caught ? "_caught" : "_missed");
}

class NavCatchFrameTest : public NavSuperMatch, public ::testing::WithParamInterface<CatchFrameCase> {};

// Only the 10th frame of the wait looks for the item: in reach before it or after it is too early
// or too late.
TEST_P(NavCatchFrameTest, LooksForTheItemOnTheTenthFrameOnly) {
    const CatchFrameCase& c = GetParam();
    Super(NAV_ITEM_AWAY);
    RunToWaitFrame(1);
    bool finished = false;
    for (int frame = 1; frame <= 30 && !finished; ++frame) {
        const bool inReach = frame >= c.from && frame <= c.until;
        SetNavItemPosition(&P1(), static_cast<int16_t>(P1().x + (inReach ? 0 : 3000)), P1().y);
        harness::RunFrames(1);
        finished = P1().action.step == 3;
    }
    EXPECT_EQ(finished, c.caught) << c.from << ".." << c.until;
}

INSTANTIATE_TEST_SUITE_P(Nav, NavCatchFrameTest,
                         ::testing::Values(CatchFrameCase{10, 10, true}, CatchFrameCase{1, 9, false},
                                           CatchFrameCase{11, 30, false}),
                         rig::PrintedName{});

// Without the item the victim drops on the wait's 66th frame for 500; the wait ends at 80.
TEST_F(NavSuperMatch, WithoutTheItemTheVictimDrops) {
    Super(NAV_ITEM_AWAY);
    RunToWaitFrame(66);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
    const uint16_t life = P2().life;
    harness::RunFrames(1);
    EXPECT_EQ(P1().attack.damage, 500);
    harness::RunFrames(1);
    EXPECT_LT(P2().life, life);
    EXPECT_NE(P2().action.current, ACT_THROWN);
    EXPECT_EQ(FramesIn(0, ACT_SUPER, 100) >= 0, true);
    EXPECT_EQ(P1().action.current, ACT_STAND);
    EXPECT_EQ(NavFormOf(&P1()), NAV_ITEM_AWAY);
}

struct FinishCase {
    uint8_t presses;
    uint16_t damage;
};

void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << +c.presses << "_presses_deal_" << c.damage;
}

class NavFinishTest : public NavSuperMatch, public ::testing::WithParamInterface<FinishCase> {};

// The finishing hit by the count: exactly 26 is the strongest, more is a fumble.
TEST_P(NavFinishTest, HitsByTheCount) {
    const FinishCase& c = GetParam();
    Super(NAV_ITEM_AWAY);
    RunToWaitFrame(10);
    SetNavItemPosition(&P1(), P1().x, P1().y);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.step, 3);
    P1().charVars[NAV_MASH_BYTE] = c.presses;
    // After the frame of the finish's step 10 (its step in locals[0]), which declares the hit.
    ASSERT_GE(harness::RunUntil([this] { return P1().action.locals[0] == 10 && P1().action.tick == 1; }, 200),
              0);
    EXPECT_EQ(P1().attack.damage, c.damage) << "presses " << int{c.presses};
}

INSTANTIATE_TEST_SUITE_P(Nav, NavFinishTest,
                         ::testing::Values(FinishCase{0, 2000}, FinishCase{12, 2000}, FinishCase{13, 3500},
                                           FinishCase{19, 3500}, FinishCase{20, 5000}, FinishCase{25, 5000},
                                           FinishCase{26, 7500}, FinishCase{27, 1000}, FinishCase{255, 1000}),
                         rig::PrintedName{});

// Tossed from the hand, the item comes down in reach: the super catches it and finishes, nav
// holds the item again and the tossed item ends.
TEST_F(NavSuperMatch, TheTossedItemIsCaught) {
    Super(NAV_ITEM_IN_HAND);
    ASSERT_GE(harness::RunUntil([this] { return P1().action.variant == 1 && P1().action.step == 3; }, 300),
              0);
    EXPECT_EQ(Objects(NAV_ITEM_TOSSED), 1);
    harness::RunFrames(1);  // the finish's first frame
    EXPECT_EQ(NavFormOf(&P1()), NAV_ITEM_IN_HAND);
    EXPECT_EQ(Objects(NAV_ITEM_TOSSED), 0);
    const uint16_t life = P2().life;
    EXPECT_EQ(FramesIn(0, ACT_SUPER, 300) > 0, true);
    EXPECT_LT(P2().life, life);
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

}  // namespace
}  // namespace navtest
