// Nav's forms on the real pipeline: a form change reaches every table on the next frame at the
// same place, and the knock-out drop happens only in a knocked-out flight that runs at round-end
// clock 65, with one draw.
#include <gtest/gtest.h>

#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

using rig::PrintTo;

using NavFormMatch = NavMatch;

struct Place {
    int32_t step;
    int32_t tick;
    int32_t sprite;
};

// A move and a movement, each switched to the other form in its third frame.
TEST_F(NavFormMatch, AFormChangeSwitchesTablesOnTheNextFrameInPlace) {
    const struct {
        int32_t action;
        std::initializer_list<int> keys;
        int32_t inHandSprite;
        int32_t awaySprite;
    } cases[] = {
        {ACT_STAND_B, {}, 147, 153}, {ACT_WALK_FORWARD, {KEY_RIGHT}, 22, 28}, {ACT_STAND, {}, 8, 14}};
    for (const auto& c : cases) {
        Place(0, 3000);
        Place(1, 9000);
        SetNavForm(&P1(), NAV_ITEM_IN_HAND);
        harness::SetKeys(0, c.keys);
        Start(0, c.action);
        harness::RunFrames(3);
        ASSERT_EQ(P1().action.current, c.action);
        EXPECT_EQ(P1().sprite, c.inHandSprite);
        const ActionBlock before = P1().action;
        SetNavForm(&P1(), NAV_ITEM_AWAY);
        harness::RunFrames(1);
        EXPECT_EQ(P1().sprite, c.awaySprite) << "action " << c.action;
        // The place moved on by one frame, as it would have in the first form.
        EXPECT_EQ(P1().action.step * 100 + P1().action.tick, before.step * 100 + before.tick + 1)
            << "action " << c.action;
        SetNavForm(&P1(), NAV_ITEM_IN_HAND);
        harness::SetKeys(0, {});
        Start(0, ACT_STAND);
        harness::RunFrames(2);
    }
}

// A knocked-out nav flying high: the round is decided on the next frame, and its flight runs in
// every other frame.
void KnockOut(Fighter& f) {
    f.life = 0;
    f.koState = 1;
    f.y = 1000;
    f.motion = MotionRecord{0, -5, 0, 1, 0, MOTION_BALLISTIC};
    f.knockbackX = f.knockbackY = 400;
    f.reactionFrames = 2;
    f.action.variant = 0;
    f.airborne = 1;
    ClearCancelWindow(&f.cancelWindow);
    SetAction(ACT_LAUNCHED, &f);
}

// One draw of the generator from a state whose draw is a multiple of 10.
uint32_t LuckyState(uint32_t* afterOneDraw) {
    for (uint32_t seed = 1;; ++seed) {
        GameSetRandomState(seed);
        const int r = GameRandom();
        if (r % 10 == 0) {
            *afterOneDraw = GameRandomState();
            GameSetRandomState(seed);
            return seed;
        }
    }
}

struct DropCase {
    bool frozenFirst;  // the hit's freeze holds the flight's first frame
    bool runsAt65;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << (c.frozenFirst ? "frozen_first_frame" : "free_first_frame")
        << (c.runsAt65 ? "_runs_at_65" : "_waits_past_65");
}

class NavDropMatch : public NavMatch, public ::testing::WithParamInterface<DropCase> {};

// A frame apart, one of the two slow flights runs at clock 65: only that one draws, once,
// and drops the item.
TEST_P(NavDropMatch, DropsOnlyWhenTheFlightRunsAtClock65) {
    const DropCase& c = GetParam();
    Place(0, 6000);
    Place(1, 9000);
    KnockOut(P1());
    P1().hitstopPending = c.frozenFirst ? 1 : 0;
    ASSERT_GE(harness::RunUntil([] { return harness::Battle().roundEndClock == 64; }, 200), 0);
    ASSERT_EQ(P1().action.current, ACT_LAUNCHED);
    ASSERT_EQ(P1().hitstopPending == 0, c.runsAt65);
    uint32_t afterOneDraw = 0;
    const uint32_t lucky = LuckyState(&afterOneDraw);
    GameSetRandomState(lucky);
    harness::RunFrames(1);
    EXPECT_EQ(NavFormOf(&P1()) == NAV_ITEM_AWAY, c.runsAt65);
    EXPECT_EQ(GameRandomState(), c.runsAt65 ? afterOneDraw : lucky);
    int items = 0;
    for (const BattleObject& o : harness::Battle().objects) items += o.action == NAV_ITEM_DROPPED ? 1 : 0;
    EXPECT_EQ(items, c.runsAt65 ? 1 : 0);
    // Never again this round: the form is 1 or the clock has passed.
    const uint32_t state = GameRandomState();
    harness::RunFrames(4);
    EXPECT_EQ(GameRandomState(), state);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavDropMatch, ::testing::Values(DropCase{false, true}, DropCase{true, false}),
                         rig::PrintedName{});

}  // namespace
}  // namespace navtest
