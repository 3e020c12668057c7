// Pim's reactions on the real pipeline: guard and hit stun lengths, launches by event, techs,
// air recoveries, knock-down and the knocked-out flight, and the tap-defence actions. Each event
// is delivered between frames with the knock-back the hit outcome would have written.
#include <gtest/gtest.h>

#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

class PimReactionTest : public PimMatch {
  protected:
    void SetUp() override {
        PimMatch::SetUp();
        Place(0, 7000);
        Place(1, 8000);
    }
    // Side 1 reacts to `event` from side 2's attack (which comes from the right).
    void Deliver(int32_t event, int32_t knockX, int32_t knockY, int32_t length) {
        Fighter& f = P1();
        f.knockbackX = -knockX;
        f.knockbackY = -knockY;
        f.reactionFrames = length;
        f.reactionWork[0] = 0;
        f.reactionWork[1] = 0;
        PimEventHook(&harness::Battle(), &f, event, 0);
    }
    // Frames side 1 spends in any of the actions first to last.
    int FramesInRange(int32_t first, int32_t last, int maxFrames) {
        for (int frames = 0; frames < maxFrames; ++frames) {
            harness::RunFrames(1);
            const int32_t current = P1().action.current;
            if (current < first || current > last) return frames;
        }
        return -1;
    }
    void InTheAir(int16_t y) {
        P1().y = y;
        P1().airborne = 1;
    }
};

struct StunCase {
    int32_t event;
    int32_t knockX;
    int frames;
    int32_t next;
};

// A guard stun ends once its counter exceeds |kx| x 4 / 100 + 1; a hit stun lasts
// |kx| x F / 100 + 3 frames (F 16 for event 19, else 4).
const StunCase STUN_CASES[] = {
    {EVT_GUARD_STAND, 300, 14, ACT_STAND}, {EVT_GUARD_STAND, 600, 26, ACT_STAND},
    {EVT_HIT_0, 400, 19, ACT_STAND},       {EVT_HIT_0 + 3, 400, 67, ACT_STAND},
    {EVT_HIT_0 + 2, 300, 15, ACT_CROUCH},  {EVT_HIT_0 + 4, 200, 11, ACT_STAND},
};

TEST_F(PimReactionTest, StunsLastAsTheirKnockBackSays) {
    for (const StunCase& c : STUN_CASES) {
        Place(0, 7000);
        Deliver(c.event, c.knockX, c.knockX, c.event >= EVT_HIT_0 ? 2 : 0);
        const int32_t action = P1().action.current;
        int frames = 0;
        int32_t request = 0;
        while (frames < 200) {
            harness::RunFrames(1);
            if (P1().action.current != action) break;
            ++frames;
            request = P1().action.requestA;
        }
        EXPECT_EQ(frames, c.frames) << "event " << c.event << " kx " << c.knockX;
        EXPECT_EQ(request, c.next) << "event " << c.event;
    }
}

// Letting go of down turns the crouching stun into the standing one; the count goes on.
TEST_F(PimReactionTest, AStunSwitchedToStandingKeepsItsCount) {
    Deliver(EVT_GUARD_CROUCH, 300, 300, 0);
    EXPECT_EQ(P1().action.current, ACT_GUARD_CROUCH_STUN);
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_GUARD_STAND_STUN);
    EXPECT_EQ(FramesInRange(ACT_GUARD_STAND_STUN, ACT_GUARD_CROUCH_STUN, 100), 13);
}

TEST_F(PimReactionTest, ATapDuringAGuardStunDropsTheGuard) {
    Deliver(EVT_GUARD_STAND, 600, 600, 0);
    harness::RunFrames(2);
    EXPECT_EQ(P1().guardFlags, GUARDF_STAND);
    P1().reactionWork[0] = 1;  // as the tap check marks it
    harness::RunFrames(1);
    EXPECT_EQ(P1().guardFlags, 0u);
    EXPECT_EQ(P1().action.current, ACT_GUARD_STAND_STUN);
}

TEST_F(PimReactionTest, AStaggerStandsStillThenFlies) {
    Deliver(EVT_LAUNCH_0 + 8, 300, 300, 4);
    const int16_t x = P1().x;
    harness::RunFrames(40);
    EXPECT_EQ(P1().x, x);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
    EXPECT_EQ(P1().action.variant, 8);
    harness::RunFrames(20);
    EXPECT_EQ(P1().action.variant, 0);
    EXPECT_LT(P1().y, STAGE_FLOOR);
}

TEST_F(PimReactionTest, AWallBounceLaunchReboundsOnceFromTheWall) {
    Place(0, 700);
    Place(1, 1100);
    Deliver(EVT_LAUNCH_0 + 5, 400, 400, 4);
    ASSERT_EQ(P1().action.variant, 5);
    int rebounds = 0;
    RunWhile([this] { return P1().action.current == ACT_LAUNCHED && P1().action.step == 0; },
             [&](int) { rebounds += P1().action.variant == 2 && P1().motion.dx > 0 ? 1 : 0; }, 200);
    EXPECT_GE(rebounds, 1);
    EXPECT_EQ(P1().action.variant, 2);
}

TEST_F(PimReactionTest, ASpikeDrivesIntoTheFloorAndBouncesUp) {
    InTheAir(7200);
    Deliver(EVT_LAUNCH_0 + 11, 400, 400, 4);
    harness::RunFrames(1);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.variant, 0);
    EXPECT_LT(P1().y, STAGE_FLOOR);
}

struct TechCase {
    int32_t length;  // the attack's tech class
    int32_t next;
};

TEST_F(PimReactionTest, AGroundTechNeedsATechClassBelowFour) {
    for (const TechCase& c : {TechCase{3, ACT_TECH_A}, TechCase{4, ACT_KNOCKDOWN}}) {
        Place(0, 7000);
        InTheAir(6000);
        Deliver(EVT_LAUNCH_0, 400, 400, c.length);
        P1().action.current = ACT_LAUNCHED_TECH_A;  // D with the tech input, taken as a request B
        FramesInRange(ACT_LAUNCHED, ACT_LAUNCHED_RECOVER_NEUTRAL, 300);
        EXPECT_EQ(P1().action.current, c.next) << "class " << c.length;
    }
}

TEST_F(PimReactionTest, AnAirRecoveryNeedsTechClassTwo) {
    for (const TechCase& c : {TechCase{2, ACT_AIR_RECOVER_FORWARD}, TechCase{3, ACT_KNOCKDOWN}}) {
        Place(0, 7000);
        InTheAir(4000);
        Deliver(EVT_LAUNCH_0, 400, 400, c.length);
        P1().action.current = ACT_LAUNCHED_RECOVER_FORWARD;
        FramesInRange(ACT_LAUNCHED, ACT_LAUNCHED_RECOVER_NEUTRAL, 300);
        EXPECT_EQ(P1().action.current, c.next) << "class " << c.length;
    }
}

TEST_F(PimReactionTest, AKnockDownLastsFortyFrames) {
    Start(0, ACT_KNOCKDOWN);
    harness::RunFrames(1);
    EXPECT_EQ(P1().strikeInvuln == 0 || P1().strikeInvuln == 0xFFFF, true);
    harness::RunFrames(20);
    EXPECT_EQ(P1().strikeInvuln, 1);  // from the 21st frame on
    EXPECT_EQ(FramesIn(0, ACT_KNOCKDOWN, 100), 19);
}

TEST_F(PimReactionTest, AKnockedOutFighterFliesAtHalfSpeedAndStaysDown) {
    const auto flightFrames = [this] {
        int frames = 0;
        RunWhile([this] { return P1().action.current == ACT_LAUNCHED && P1().action.step == 0; },
                 [&](int) { ++frames; }, 600);
        return frames;
    };
    InTheAir(6000);
    Deliver(EVT_LAUNCH_0, 400, 400, 4);
    const int alive = flightFrames();
    harness::RunFrames(100);
    Place(0, 7000);
    InTheAir(6000);
    P1().koState = 1;
    Deliver(EVT_LAUNCH_0, 400, 400, 4);
    EXPECT_EQ(P1().cancelWindow.slots[CMD_FOLLOW_UP], 0);
    const int knockedOut = flightFrames();
    EXPECT_GE(knockedOut, 2 * alive - 2);
    EXPECT_LE(knockedOut, 2 * alive + 2);
    harness::RunFrames(200);
    EXPECT_EQ(P1().action.current, ACT_KNOCKDOWN);
}

TEST_F(PimReactionTest, AStandingTapDefenceLastsSeventeenFramesAndThenOpensEverySlot) {
    PimEventHook(&harness::Battle(), &P1(), EVT_TAP_DEFEND_STAND, 0);
    ASSERT_EQ(P1().action.current, ACT_TAP_DEFEND_STAND);
    for (int frame = 1; frame <= 17; ++frame) {
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_TAP_DEFEND_STAND) << "frame " << frame;
        const bool last = frame == 17;
        EXPECT_EQ(P1().cancelWindow.slots[CMD_MOVE], last ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(P1().cancelWindow.slots[CMD_SUPER], last ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(P1().action.requestA, ACT_STAND);
}

TEST_F(PimReactionTest, AnAirTapDefenceHopsBackIntoTheAirState) {
    InTheAir(5000);
    PimEventHook(&harness::Battle(), &P1(), EVT_TAP_DEFEND_AIR, 0);
    ASSERT_EQ(P1().action.current, ACT_TAP_DEFEND_AIR);
    EXPECT_EQ(P1().stocks[0], 2);
    EXPECT_EQ(FramesIn(0, ACT_TAP_DEFEND_AIR, 40), 17);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_EQ(P1().motion.kind, MOTION_BALLISTIC);
    EXPECT_EQ(P1().y, 5000 - 12 + 6);
}

}  // namespace
}  // namespace pimtest
