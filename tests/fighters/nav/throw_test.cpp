// Nav's throw (93) from 78 in each form: its reach, the victim's escape on the hold's first three
// frames, its length and its hits (one with the item in hand, two with it away).
#include <gtest/gtest.h>

#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

using rig::PrintTo;

struct ReachCase {
    NavForm form;
    int16_t gap;  // centre distance
    bool throws;
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << (c.form == NAV_ITEM_IN_HAND ? "in_hand" : "away") << "_gap_" << c.gap
        << (c.throws ? "_throws" : "_misses");
}

class NavThrowReachTest : public NavMatch, public ::testing::WithParamInterface<ReachCase> {};

// The item in hand reaches 300 and away 270 (half of it, 15 and 13 box units, past both push
// boxes), after the first frame's step of 40 or 20.
TEST_P(NavThrowReachTest, ThrowsWithinItsFormsRange) {
    const ReachCase& c = GetParam();
    SetNavForm(&P1(), c.form);
    Place(0, 7000);
    Place(1, static_cast<int16_t>(7000 + c.gap));
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    EXPECT_EQ(P2().action.current == ACT_THROWN, c.throws) << "gap " << c.gap;
}

INSTANTIATE_TEST_SUITE_P(Nav, NavThrowReachTest,
                         ::testing::Values(ReachCase{NAV_ITEM_IN_HAND, 759, true},
                                           ReachCase{NAV_ITEM_IN_HAND, 760, false},
                                           ReachCase{NAV_ITEM_AWAY, 699, true},
                                           ReachCase{NAV_ITEM_AWAY, 700, false}),
                         rig::PrintedName{});

struct EscapeCase {
    NavForm form;
    int holdFrame;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << (c.form == NAV_ITEM_IN_HAND ? "in_hand" : "away") << "_escape_on_hold_frame_" << c.holdFrame;
}

class NavEscapeTest : public NavMatch, public ::testing::WithParamInterface<EscapeCase> {};

// The hold opens the victim's slot 20 on its first three frames; the command walk reads a slot a
// frame later, so forward or back + C escapes on hold frames 1 to 4 (the first by the slot the
// connect opened).
TEST_P(NavEscapeTest, EscapesWhileTheHoldOpensItsSlot) {
    const EscapeCase& c = GetParam();
    SetNavForm(&P1(), c.form);
    Place(0, 7000);
    Place(1, 7400);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P2().action.current, ACT_THROWN);
    harness::RunFrames(c.holdFrame - 1);
    harness::SetKeys(1, {KEY_RIGHT, KEY_C});
    harness::RunFrames(1);
    harness::SetKeys(1, {});
    const bool escaped = P2().action.current == ACT_THROW_ESCAPE;
    EXPECT_EQ(escaped, c.holdFrame <= 4) << "hold frame " << c.holdFrame;
    if (!escaped) return;
    // The thrower finds out on the hold's last frame and stands.
    EXPECT_EQ(FramesIn(0, ACT_THROW, 30), 15 - c.holdFrame);
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavEscapeTest,
                         ::testing::Values(EscapeCase{NAV_ITEM_IN_HAND, 1}, EscapeCase{NAV_ITEM_IN_HAND, 4},
                                           EscapeCase{NAV_ITEM_IN_HAND, 5}, EscapeCase{NAV_ITEM_AWAY, 4},
                                           EscapeCase{NAV_ITEM_AWAY, 5}),
                         rig::PrintedName{});

struct ThrowCase {
    NavForm form;
    int frames;
    std::vector<int> lifeDrops;  // the frames of the throw on which the victim loses life
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << (c.form == NAV_ITEM_IN_HAND ? "in_hand" : "away") << "_lasts_" << c.frames;
}

class NavThrowTest : public NavMatch, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(NavThrowTest, RunsItsPhasesAndHits) {
    const ThrowCase& c = GetParam();
    SetNavForm(&P1(), c.form);
    Place(0, 7000);
    Place(1, 7400);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_THROW);
    // Frames the throw ran (its hits' hitstop freezes it for a few more), and the hits landed.
    int running = 0;
    std::vector<int> drops;
    ActionBlock last = P1().action;
    uint16_t life = P2().life;
    RunWhile([this] { return P1().action.current == ACT_THROW; },
             [&](int) {
                 const ActionBlock& now = P1().action;
                 if (now.step != last.step || now.tick != last.tick) ++running;
                 last = now;
                 if (P2().life < life) drops.push_back(running);
                 life = P2().life;
             },
             200);
    EXPECT_EQ(running, c.frames + 1);  // its frames, and the frame the next action starts
    EXPECT_EQ(drops, c.lifeDrops);
    EXPECT_GE(P2().action.current, ACT_LAUNCHED);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavThrowTest,
                         ::testing::Values(ThrowCase{NAV_ITEM_IN_HAND, 42, {19}},
                                           ThrowCase{NAV_ITEM_AWAY, 63, {27, 43}}),
                         rig::PrintedName{});

}  // namespace
}  // namespace navtest
