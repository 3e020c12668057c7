// Wox's movement and system actions: the intro by opponent, the run's dust and the run stop's
// windows, the back hop's landing, the jump's stocks, the D special's heal and its follow-up,
// and the win pose's voice.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/wox/wox_test.h"

namespace woxtest {
namespace {

using WoxMovementTest = WoxMatch;

TEST_F(WoxMovementTest, TheIntroTakesItsScriptByOpponent) {
    for (const auto& [opponent, frames] :
         {std::pair<int32_t, int>{0, 180}, {2, 180}, {3, 180}, {11, 180}, {8, 185}, {5, 185}}) {
        harness::Battle().fighters[1].slot->character = opponent;
        Start(1, ACT_STAND);
        Start(0, ACT_INTRO);
        harness::RunFrames(1);
        EXPECT_EQ(FramesIn(0, ACT_INTRO, 400) + 1, frames) << "against " << opponent;
        harness::Battle().fighters[1].slot->character = ROSTER_WOX;
    }
}

// Dust and its sound on the run's frames 1, 12, 23, ...; forward held keeps it running.
TEST_F(WoxMovementTest, TheRunRaisesDustEveryElevenFrames) {
    Place(0, 2000);
    Place(1, 8000);
    harness::SetKeys(0, {KEY_RIGHT});
    Start(0, ACT_DASH);
    std::vector<int> dust;
    for (int frame = 1; frame <= 30; ++frame) {
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_DASH);
        if (harness::Battle().soundPlayed[1] != 0) dust.push_back(frame);
    }
    EXPECT_EQ(dust, (std::vector<int>{1, 12, 23}));
    harness::SetKeys(0, {});
}

// Closed for 4 frames, then the ordinary attacks and specials, then every slot on the 12th.
TEST_F(WoxMovementTest, TheRunStopOpensItsWindowInTwoStages) {
    Start(0, ACT_DASH_STOP);
    for (int frame = 1; frame <= 12; ++frame) {
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_DASH_STOP);
        const uint8_t* slots = P1().cancelWindow.slots;
        EXPECT_EQ(slots[CMD_A], frame >= 5 ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(slots[CMD_MOVE], frame == 12 ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(slots[CMD_SPECIAL], frame >= 5 ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(P1().action.requestA, frame == 12 ? ACT_STAND : 0) << "frame " << frame;
    }
}

// Steps of 1, 5, 5, 5, 4 and 2 frames: in the air from the hop on step 1 to the last frame of
// step 4, landing dust on the first frame of step 5.
TEST_F(WoxMovementTest, TheBackHopLandsAtTheEndOfItsFourthStep) {
    Place(0, 7000);
    Place(1, 9000);
    Start(0, ACT_BACKDASH);
    std::vector<int> offFloor;
    int landingDust = 0;
    int frames = 0;
    do {
        harness::RunFrames(1);
        ++frames;
        if (P1().action.current != ACT_BACKDASH) break;
        if (P1().y != STAGE_FLOOR) offFloor.push_back(frames);
        if (harness::Battle().soundPlayed[4] != 0) landingDust = frames;
    } while (frames < 40);
    ASSERT_FALSE(offFloor.empty());
    EXPECT_EQ(offFloor.front(), 2);
    EXPECT_EQ(offFloor.back(), 19);  // the 20th frame's move lands
    EXPECT_EQ(landingDust, 21);
    EXPECT_EQ(frames, 23);  // 22 frames in the back hop, then standing
    EXPECT_EQ(P1().x, 7000 - 69 * 19);
}

TEST_F(WoxMovementTest, AGroundJumpLeavesOneJumpStockAndTheAirPermissions) {
    Start(0, ACT_JUMP_START_FORWARD);
    harness::RunFrames(5);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_EQ(P1().action.variant, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(P1().stocks[i], (i == 1 ? 0 : 1)) << "stock " << i;
}

// D again in frames 7 to 11 of the D special cuts it into the follow-up before any life comes
// back (9 frames down to 5); later it does nothing, and the whole special heals 75 x 30.
TEST_F(WoxMovementTest, TheFollowUpRunsOnTheSpecialsClockAndHealsNothing) {
    for (const auto& [pressFrame, followFrames] :
         {std::pair<int, int>{7, 9}, {8, 8}, {9, 7}, {10, 6}, {11, 5}, {12, -1}}) {
        P1().life = 5000;
        P1().comboStartLife = 5000;
        Start(0, ACT_D_SPECIAL);
        harness::RunFrames(pressFrame - 1);
        harness::SetKeys(0, {KEY_A, KEY_B});  // A and B together are D
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        if (followFrames < 0) {
            EXPECT_EQ(P1().action.current, ACT_D_SPECIAL);
            EXPECT_EQ(FramesIn(0, ACT_D_SPECIAL, 200) + pressFrame, 100);
            EXPECT_EQ(P1().life, 5000 + 75 * 30);
        } else {
            ASSERT_EQ(P1().action.current, ACT_D_SPECIAL_FOLLOW) << "D on frame " << pressFrame;
            EXPECT_EQ(FramesIn(0, ACT_D_SPECIAL_FOLLOW, 40) + 1, followFrames) << "D on frame " << pressFrame;
            EXPECT_EQ(P1().life, 5000);
        }
        harness::RunUntil([this] { return P1().action.current == ACT_STAND; }, 200);
    }
}

// Voice 47 at once after a perfect round, else voice 46 after three steps of 5.
TEST(WoxWinPoseTest, ThePerfectPoseCallsAtOnce) {
    for (const auto& [life, voiceFrame, voice] :
         {std::tuple<uint16_t, int, int32_t>{10000, 0, 47}, {9999, 15, 46}}) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        f->life = life;
        f->action.current = ACT_WIN_POSE;
        int heard = -1;
        for (int frame = 0; frame < 30 && heard < 0; ++frame) {
            f->voiceRequest = -1;
            ResetDeclarations();
            WoxActionRunHook(&g_battle, f);
            if (f->voiceRequest == voice) heard = frame;
        }
        EXPECT_EQ(heard, voiceFrame) << "life " << life;
        EXPECT_EQ(f->frameBox, WOX_WIN_BOX);
        EXPECT_FALSE(Failed());
    }
}

}  // namespace
}  // namespace woxtest
