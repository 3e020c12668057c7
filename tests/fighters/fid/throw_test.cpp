// Fid's throw on the real pipeline: the escape in the hold's first three frames, the lift to 320
// above fid's feet, the hit on the first frame of the throw proper, 84 frames in all.
#include <gtest/gtest.h>

#include "fighters/fid/fid_test.h"

namespace fidtest {
namespace {

using FidThrowMatch = FidMatch;

TEST_F(FidThrowMatch, LiftsTheVictimAndThrowsItOnTheFirstFrameOfThePhase) {
    Place(0, 5000);
    Place(1, 5450);
    Start(0, ACT_THROW);
    Start(1, ACT_THROWN);
    const uint16_t life = P2().life;
    int hitFrame = 0;
    int16_t heightAtHit = 0;
    int frames = 0;
    ActionBlock& a = P1().action;
    while (a.current == ACT_THROW || frames == 0) {
        const int16_t victimAbove = static_cast<int16_t>(P1().y - P2().y);
        const int32_t phase = a.locals[0], step = a.step, tick = a.tick;
        harness::RunFrames(1);
        // Frames the hit's freeze stopped do not count.
        if (frames > 0 && a.locals[0] == phase && a.step == step && a.tick == tick) continue;
        ++frames;
        if (hitFrame == 0 && P2().life < life) {
            hitFrame = frames;
            heightAtHit = victimAbove;
        }
        if (frames >= 16 && frames <= 25) {
            EXPECT_EQ(P1().y - P2().y, 320) << "frame " << frames;
        }
        if (frames > 200) break;
    }
    // The hold (15), two lifts of 5, then the throw's first frame: it strikes, its hit shows the
    // same frame after drawing.
    EXPECT_EQ(hitFrame, 26);
    EXPECT_EQ(heightAtHit, 320);
    EXPECT_EQ(frames - 1, 84);
}

// The victim's slot 20 opens in the hold's first three frames only.
TEST_F(FidThrowMatch, TheVictimEscapesInTheFirstThreeFramesOnly) {
    for (int pressFrame : {1, 3, 4}) {
        Place(0, 5000);
        Place(1, 5450);
        Start(0, ACT_THROW);
        Start(1, ACT_THROWN);
        harness::RunFrames(pressFrame);
        harness::SetKeys(1, {KEY_LEFT, KEY_C});  // pim faces left: forward and C
        harness::RunFrames(1);
        harness::SetKeys(1, {});
        EXPECT_EQ(P2().action.current == ACT_THROW_ESCAPE, pressFrame <= 3)
            << "C in frame " << pressFrame + 1;
        harness::RunUntil([&] { return P1().action.current == ACT_STAND; }, 200);
        harness::RunFrames(60);
    }
}

}  // namespace
}  // namespace fidtest
