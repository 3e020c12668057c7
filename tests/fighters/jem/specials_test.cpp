// jem's specials on the real pipeline: the charge strike's release by charge, the counter
// stance's trigger, the spin grabs' reach and sequence, and the super's grabbing strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "fighters/jem/jem_test.h"

namespace jemtest {
namespace {

using JemSpecialsMatch = JemMatch;

// ---- the charge strike ------------------------------------------------------------------------------

struct ChargeCase {
    int32_t charged;  // frames of charge when C is let go (0: never let go)
    uint16_t damage;
    int32_t flags;  // of its active steps
    int releaseFrames;
};

// From 120 frames the release cannot be guarded, from 150 it is strong with a 52-frame step; the
// charge lets go by itself at 270.
const ChargeCase CHARGES[] = {
    {119, 2100, HITS_MID, 56},
    {120, 2100, ATTACKF_UNGUARDABLE, 56},
    {150, 5000, ATTACKF_UNGUARDABLE, 78},
    {0, 5000, ATTACKF_UNGUARDABLE, 78},
};

TEST_F(JemSpecialsMatch, TheChargeStrikeReleasesByItsCharge) {
    for (const ChargeCase& c : CHARGES) {
        Place(0, 2000);
        Place(1, 12000);
        P1().superGauge = 1000;
        Start(0, ACT_SPECIAL1_GAUGE);
        harness::SetKeys(0, {KEY_C});
        RunWhile(
            [&] { return P1().action.variant == 0 && (c.charged == 0 || P1().action.locals[0] < c.charged); },
            [](int) {}, 800);
        harness::SetKeys(0, {});
        if (c.charged == 0) {
            EXPECT_EQ(P1().action.locals[0], 270);
        }
        int frames = 0;
        int32_t flags = 0;
        uint16_t damage = 0;
        RunWhile([&] { return frames == 0 || P1().action.current == ACT_SPECIAL1_GAUGE; },
                 [&](int) {
                     if (P1().action.current != ACT_SPECIAL1_GAUGE) return;
                     ++frames;
                     if (P1().attack.flags != 0) flags = P1().attack.flags;
                     if (frames == 1) damage = P1().attack.damage;
                 },
                 200);
        EXPECT_EQ(damage, c.damage) << "charged " << c.charged;
        EXPECT_EQ(flags, c.flags) << "charged " << c.charged;
        EXPECT_EQ(frames, c.releaseFrames) << "charged " << c.charged;
        harness::RunFrames(30);
        ASSERT_FALSE(Fatal());
    }
}

// ---- the counter stance ---------------------------------------------------------------------------

// A life loss before step 16 turns the stance into its counter; in step 16 it does nothing.
TEST_F(JemSpecialsMatch, TheCounterStanceAnswersALifeLossBeforeItsRecovery) {
    for (const auto& [step, counters] : {std::pair<int32_t, bool>{0, true}, {15, true}, {16, false}}) {
        Place(0, 2000);
        Place(1, 12000);
        P1().superGauge = 1000;
        Start(0, ACT_SPECIAL2_GAUGE);
        harness::RunFrames(1);
        RunWhile([&] { return P1().action.step < step; }, [](int) {}, 300);
        ASSERT_EQ(P1().action.current, ACT_SPECIAL2_GAUGE);
        EXPECT_EQ(P1().guardFlags, GUARDF_ARMOR) << "step " << step;  // the frame before ran in the stance
        P1().life = static_cast<uint16_t>(P1().life - 100);           // the armour took a hit
        harness::RunFrames(1);
        EXPECT_EQ(P1().action.variant, counters ? 1 : 0) << "step " << step;
        if (counters) {
            EXPECT_EQ(P1().action.step, 0);
            harness::RunFrames(1);
            EXPECT_EQ(P1().attack.damage, 4000);
        }
        harness::RunFrames(200);
        ASSERT_FALSE(Fatal());
    }
}

// ---- the spin grabs --------------------------------------------------------------------------------

// 107 and 109 try their grab on their first frame only.
TEST_F(JemSpecialsMatch, ALightOrHeavySpinGrabReachesOnItsFirstFrameOnly) {
    for (int32_t action : {ACT_SPECIAL3_LIGHT, ACT_SPECIAL3_HEAVY}) {
        for (bool inReach : {true, false}) {
            Place(0, 5000);
            Place(1, inReach ? 5600 : 9000);
            Start(0, action);
            harness::RunFrames(1);
            EXPECT_EQ(P2().action.current == ACT_THROWN, inReach) << "action " << action;
            if (!inReach) {
                P2().x = 5600;  // in reach from the second frame on
                harness::RunFrames(1);
                EXPECT_NE(P2().action.current, ACT_THROWN);
            }
            harness::RunFrames(300);
            ASSERT_FALSE(Fatal());
        }
    }
}

// 111 tries its grab on the frame after its flash, when jem runs again and the opponent is still
// frozen for that frame.
TEST_F(JemSpecialsMatch, TheGaugeSpinGrabReachesOnTheFrameAfterItsFlash) {
    Place(0, 5000);
    Place(1, 6400);
    P1().superGauge = 1000;
    Start(0, ACT_SPECIAL3_GAUGE);
    int32_t tickBefore = -1;
    bool victimFrozen = false;
    RunWhile([&] { return P2().action.current != ACT_THROWN; },
             [&](int) {
                 if (P2().action.current == ACT_THROWN) return;
                 tickBefore = P1().action.tick;
                 victimFrozen = P2().hitstop > 0;
             },
             200);
    ASSERT_EQ(P2().action.current, ACT_THROWN);
    EXPECT_EQ(tickBefore, 3);  // the frame that ran tick 3
    EXPECT_TRUE(victimFrozen);
    EXPECT_EQ(P1().superGauge, 0);
}

struct SpinCase {
    int32_t action;
    int holdFrames;  // from the connect's frame
    uint16_t slamDamage;
};

const SpinCase SPINS[] = {{107, 54, 2000}, {109, 54, 3300}, {111, 99, 3600}};

// The hold (its last sub-step a frame short), the 19-frame rise, the spin until the floor and the
// slam that launches the victim.
TEST_F(JemSpecialsMatch, TheSpinGrabsHoldRiseSpinAndSlam) {
    for (const SpinCase& c : SPINS) {
        Place(0, 5000);
        Place(1, 5600);
        P1().superGauge = 1000;
        Start(0, c.action);
        RunWhile([this] { return P2().action.current != ACT_THROWN; }, [](int) {}, 200);
        ASSERT_EQ(P1().action.variant, 1) << "action " << c.action;
        std::vector<int> partFrames(4, 0);
        partFrames[0] = 1;  // the connect's frame is the hold's first tick
        uint16_t slamDamage = 0;
        bool landedBeforeSlam = false;
        // A frame that ran moved the sequence on; the hits' hitstop frames repeat the state.
        std::tuple<int32_t, int32_t, int32_t> last{0, 0, 0};
        RunWhile([&] { return P1().action.current == c.action; },
                 [&](int) {
                     if (P1().action.current != c.action) return;
                     const ActionBlock& a = P1().action;
                     const std::tuple<int32_t, int32_t, int32_t> now{a.step, a.locals[0], a.tick};
                     if (now == last) return;
                     last = now;
                     ASSERT_GE(a.step, 0);
                     ASSERT_LE(a.step, 3);
                     partFrames[a.step] += 1;
                     if (a.step == 3) {
                         slamDamage = P1().attack.damage;
                         landedBeforeSlam = partFrames[2] > 0 && P1().motion.kind == MOTION_BALLISTIC;
                     }
                 },
                 400);
        EXPECT_EQ(partFrames[0], c.holdFrames) << "action " << c.action;
        EXPECT_EQ(partFrames[1], 19) << "action " << c.action;
        EXPECT_GT(partFrames[2], 0) << "action " << c.action;
        EXPECT_EQ(partFrames[3], 1) << "action " << c.action;
        EXPECT_TRUE(landedBeforeSlam);
        EXPECT_EQ(slamDamage, c.slamDamage) << "action " << c.action;
        EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
        EXPECT_EQ(P1().action.variant, 2);
        EXPECT_TRUE(InLaunch(P2().action.current)) << "action " << c.action;
        harness::RunFrames(300);
        ASSERT_FALSE(Fatal());
    }
}

// ---- the super's grabbing strike ----------------------------------------------------------------------

// Stage 11 missing leaves jem in the air with no stocks; touching lifts the victim for 60 frames,
// falls to the floor and slams it for 6600.
TEST_F(JemSpecialsMatch, TheSupersLastStrikeGrabsOnATouch) {
    for (bool touch : {false, true}) {
        Place(0, 5000);
        Place(1, touch ? 5500 : 12000);
        P1().superGauge = 3000;
        Start(0, ACT_SUPER);
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_SUPER);
        P1().action.variant = JEM_SUPER_STRIKE_STAGE;  // as if stage 10 had led on
        P1().action.step = 0;
        P1().action.tick = 0;
        if (!touch) {
            EXPECT_EQ(FramesIn(0, ACT_SUPER, 40), 15);
            EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
            EXPECT_EQ(P1().action.variant, 3);
            for (uint8_t stock : P1().stocks) EXPECT_EQ(stock, 0);
        } else {
            int32_t lift = 0;
            int16_t top = STAGE_FLOOR;
            uint16_t slamDamage = 0;
            RunWhile([this] { return P1().action.current == ACT_SUPER; },
                     [&](int) {
                         const ActionBlock& a = P1().action;
                         if (a.variant == JEM_SUPER_LIFT_STAGE) lift = std::max(lift, a.locals[0]);
                         if (P1().y < top) top = P1().y;
                         // The slam's frame hands over to the air state as variant 2.
                         if (a.current == ACT_SUPER && a.variant == 2) slamDamage = P1().attack.damage;
                     },
                     400);
            EXPECT_EQ(lift, 59);  // counted after each frame; the 60th turns to the fall
            EXPECT_LT(top, 5000);
            EXPECT_EQ(slamDamage, 6600);
            EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
            EXPECT_TRUE(InLaunch(P2().action.current));
        }
        harness::RunFrames(300);
        ASSERT_FALSE(Fatal());
    }
}

}  // namespace
}  // namespace jemtest
