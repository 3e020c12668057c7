// jem's throws: the escape window and what an escape leaves, the ground throw's wall rules and
// its one hit, the air throw's leap and slam.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/jem/jem_test.h"

namespace jemtest {
namespace {

using JemThrowMatch = JemMatch;

// An escape on the connect frame or the next three ends the ground throw after its 15th frame.
TEST_F(JemThrowMatch, AnEscapedGroundThrowEndsAfterItsFifteenthFrame) {
    for (int holdFrame : {1, 2, 3, 4}) {
        ASSERT_TRUE(EscapesOnHoldFrame(ACT_STAND_C_DIR, holdFrame)) << "hold frame " << holdFrame;
        EXPECT_EQ(FramesIn(0, ACT_THROW, 30), 15 - holdFrame) << "hold frame " << holdFrame;
        EXPECT_EQ(P1().action.current, ACT_STAND);
        harness::RunFrames(150);
    }
}

// Facing the wall at 15300 jem is placed at 15050 as it connects, and at 14900 on the first frame
// of each sub-step of part 1; the victim is thrown once, on sub-step 7's first frame.
TEST_F(JemThrowMatch, TheGroundThrowKeepsOffTheWallItFaces) {
    P1().x = 15300;
    P2().x = 15600;
    P1().facing = P1().opponentDir = 1;
    P2().facing = P2().opponentDir = -1;
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_THROW);
    EXPECT_EQ(P1().x, 15050);
    std::vector<int16_t> placed;
    int32_t lastSubStep = -1;
    int hits = 0;
    RunWhile([this] { return P1().action.current == ACT_THROW; },
             [&](int) {
                 // A sub-step's first frame has run once its tick is 1 (the hit's hitstop repeats it).
                 const int32_t subStep = P1().action.locals[0];
                 if (P1().action.step == 1 && P1().action.tick == 1 && subStep != lastSubStep) {
                     placed.push_back(P1().x);
                     lastSubStep = subStep;
                 }
                 if (P2().action.current != ACT_THROWN && hits == 0) hits = subStep == 7 ? 1 : -1;
             },
             200);
    EXPECT_EQ(placed, std::vector<int16_t>(13, 14900));
    EXPECT_EQ(hits, 1);
    EXPECT_NE(P2().action.current, ACT_THROWN);
    ASSERT_FALSE(Fatal());
}

// The air throw: an escape leaves jem falling with every stock; unescaped it leaps and slams.
TEST_F(JemThrowMatch, TheAirThrowFallsWithAllStocksOnAnEscapeAndElseSlams) {
    for (bool escape : {true, false}) {
        Place(0, 7000);
        Place(1, 7500);
        for (Fighter* f : {&P1(), &P2()}) {
            f->y = 5000;
            f->airborne = 1;
            f->motion = MotionRecord{0, -40, 0, 1, 0, MOTION_BALLISTIC};
            f->action.current = ACT_AIRBORNE;
            ClearCancelWindow(&f->cancelWindow);  // no ground slot open in the air
        }
        P1().action.requestB = ACT_AIR_C_DIR;
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_AIR_THROW);
        ASSERT_EQ(P2().action.current, ACT_THROWN);
        if (escape) {
            harness::SetKeys(1, {KEY_LEFT, KEY_C});
            harness::RunFrames(1);
            harness::SetKeys(1, {});
            ASSERT_EQ(P2().action.current, ACT_THROW_ESCAPE);
            EXPECT_EQ(FramesIn(0, ACT_AIR_THROW, 30), 14);
            EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
            EXPECT_EQ(P1().action.variant, 3);
            for (uint8_t stock : P1().stocks) EXPECT_EQ(stock, 1);
        } else {
            bool slammed = false;
            RunWhile([this] { return P1().action.current == ACT_AIR_THROW; },
                     [&](int) {
                         // The slam's frame follows the landing and launches the victim.
                         if (InLaunch(P2().action.current) && !slammed) {
                             slammed = true;
                             EXPECT_EQ(P1().action.step, 2);
                             EXPECT_EQ(P1().y, STAGE_FLOOR - 119);
                         }
                     },
                     300);
            EXPECT_TRUE(slammed);
            EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
            EXPECT_EQ(P1().action.variant, 2);
            EXPECT_EQ(P1().motion.kind, MOTION_BALLISTIC);
            for (uint8_t stock : P1().stocks) EXPECT_EQ(stock, 0);
            EXPECT_GE(P2().action.current, ACT_LAUNCHED);
        }
        harness::RunFrames(300);
        ASSERT_FALSE(Fatal());
    }
}

}  // namespace
}  // namespace jemtest
