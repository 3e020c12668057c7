// The battle scene's sub-states and round flow, run through the main loop by the harness.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "app/random.h"
#include "battle/engine.h"
#include "battle/state_hash.h"
#include "support/battle_harness.h"

namespace {

// The frames the intro sub-state lasts before the fight. It matches the fadeLevel of 25 that the
// intro starts with, and RunUntilSubState must return exactly this count.
constexpr int INTRO_FADE_FRAMES = 25;

// Each test starts a match through the harness. TearDown ends it, so every test begins from a
// fresh match rather than from the previous test's state.
class RoundFlowTest : public ::testing::Test {
  protected:
    void TearDown() override { harness::EndMatch(); }
    // A default Match keeps the harness's own settings. Tests fill in only what they vary, such as
    // roundsToWinMinusOne or gameMode.
    void Start(harness::Match match = {}) { harness::StartMatch(match); }
    // Runs to the fight sub-state of the current round.
    void ToFight() { ASSERT_GT(harness::RunUntilSubState(BATTLE_FIGHT, 100), 0); }
    // Setting koState and a life of 0 directly lets the next frame decide the round. Calling it
    // for both sides before that frame gives a double knockout.
    static void KnockOut(int side) {
        harness::Side(side).koState = 1;
        harness::Side(side).life = 0;
    }
    // Engine checks report a broken rule by setting EXIT_FATAL_CHECK rather than stopping, so each
    // test ends by checking that it was never set.
    static bool NoFatalCheck() { return harness::ExitStatus() != EXIT_FATAL_CHECK; }
};

// Frame one runs match init and lands in ROUND_INIT with the opponent and slot pointers wired.
// Frame two runs round init into the intro with the fade at 25 and ACT_INTRO requested. Then 25
// frames lead to the fight.
TEST_F(RoundFlowTest, MatchAndRoundSetUpThenIntroFadeThenFight) {
    Start();
    harness::RunFrames(1);
    EXPECT_EQ(harness::SubState(), BATTLE_ROUND_INIT);
    EXPECT_EQ(harness::Side(0).opponent, &harness::Side(1));
    EXPECT_EQ(harness::Side(1).slot, &g_game.players[1]);
    harness::RunFrames(1);
    EXPECT_EQ(harness::SubState(), BATTLE_INTRO);
    EXPECT_EQ(g_game.fadeLevel, 25);
    EXPECT_EQ(harness::Side(0).action.requestA, ACT_INTRO);
    EXPECT_EQ(harness::Side(1).x, 9600);
    // RunUntilSubState returns the frames it ran, so the intro takes exactly INTRO_FADE_FRAMES
    // once round init is done.
    EXPECT_EQ(harness::RunUntilSubState(BATTLE_FIGHT, 100), INTRO_FADE_FRAMES);
    EXPECT_EQ(harness::Battle().roundIntroClock, 0);
    // The intro texts' clock runs 276 frames inside the fight.
    EXPECT_EQ(harness::RunUntil([] { return harness::Battle().roundIntroClock == -1; }, 400), 276);
    EXPECT_EQ(harness::Side(0).action.current, ACT_STAND);
    EXPECT_TRUE(NoFatalCheck());
}

// The knockout is seen on the next frame: the winner is set and roundEndClock reads 1. Frames 1 to
// 299 credit nothing, frame 300 credits the round, and round out comes at 600.
TEST_F(RoundFlowTest, KnockOutCreditsTheRoundAt300AndEndsItAt600) {
    Start();
    ToFight();
    KnockOut(1);
    harness::RunFrames(1);
    EXPECT_EQ(harness::Battle().roundWinner, WINNER_P1);
    EXPECT_EQ(harness::Battle().roundEndClock, 1);
    // 298 more frames take the clock from 1 to 299, one frame short of the credit.
    harness::RunFrames(298);
    EXPECT_EQ(harness::Battle().roundEndClock, 299);
    EXPECT_EQ(harness::Side(0).roundsWon, 0);
    EXPECT_EQ(harness::Side(0).strikeInvuln, 1);  // 2 again at every frame's head
    harness::RunFrames(1);
    EXPECT_EQ(harness::Side(0).roundsWon, 1);
    // Counting from clock 300, another 300 frames reach round out at 600.
    EXPECT_EQ(harness::RunUntilSubState(BATTLE_ROUND_OUT, 400), 300);
    EXPECT_EQ(harness::Battle().roundEndClock, 600);
    // Round out fades to black, then the second round starts standing.
    EXPECT_EQ(harness::RunUntilSubState(BATTLE_ROUND_INIT, 100), 25);
    harness::RunFrames(1);
    EXPECT_EQ(harness::Side(0).action.requestA, ACT_STAND);
    // The new round's setup has replaced the 1 that KnockOut set with -1.
    EXPECT_EQ(harness::Side(1).koState, -1);
    EXPECT_EQ(harness::Side(0).roundsWon, 1);
    EXPECT_TRUE(NoFatalCheck());
}

// Both sides at zero life on one frame give WINNER_DRAW. No point is credited, and the repeated
// round still opens with ACT_INTRO.
TEST_F(RoundFlowTest, DoubleKnockOutRepeatsTheRoundWithoutAPoint) {
    Start();
    ToFight();
    KnockOut(0);
    KnockOut(1);
    harness::RunFrames(1);
    EXPECT_EQ(harness::Battle().roundWinner, WINNER_DRAW);
    // 700 frames cover the 600-frame round end plus the 25-frame fade.
    ASSERT_GT(harness::RunUntilSubState(BATTLE_ROUND_INIT, 700), 0);
    harness::RunFrames(1);
    EXPECT_EQ(harness::Side(0).roundsWon, 0);
    EXPECT_EQ(harness::Side(1).roundsWon, 0);
    EXPECT_EQ(harness::Side(0).action.requestA, ACT_INTRO);  // still the first round
    EXPECT_TRUE(NoFatalCheck());
}

// The parameter is roundsToWinMinusOne, so 0, 1 and 2 ask for one, two and three won rounds.
class RoundsSettingTest : public RoundFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoundsSettingTest, MatchEndsWhenTheWinnerHasEnoughRounds) {
    harness::Match match;
    match.roundsToWinMinusOne = static_cast<uint8_t>(GetParam());
    Start(match);
    int rounds = 0;
    // The cap of 5 stops the loop if the match never ends. Each pass knocks out side 1 and waits
    // for the next intro or for the scene to change.
    while (harness::InBattle() && rounds < 5) {
        ToFight();
        ++rounds;
        KnockOut(1);
        harness::RunUntil([] { return !harness::InBattle() || harness::SubState() == BATTLE_INTRO; }, 1000);
    }
    // Side 1 loses every round, so with parameter 2 the match ends after three knockouts.
    EXPECT_EQ(rounds, GetParam() + 1);
    EXPECT_EQ(g_game.sceneId, SCENE_AFTER_MATCH);
    EXPECT_EQ(g_game.winnerSide, WINNER_P1);
    EXPECT_EQ(harness::Battle().resultCode, RESULT_DECIDED);
    EXPECT_TRUE(NoFatalCheck());
}

INSTANTIATE_TEST_SUITE_P(Rounds, RoundsSettingTest, ::testing::Values(0, 1, 2));

// replayFrame counts fight frames, reaching 10 after 10. A frameCount of 10800 keeps the limit out
// of reach, so the knockout alone ends the playback on its own frame. Side 0 fell, so WINNER_P2 is
// recorded.
TEST_F(RoundFlowTest, ReplayModeEndsAtTheKnockOutFrame) {
    harness::Match match;
    match.gameMode = MODE_REPLAY;
    Start(match);
    g_game.replay.frameCount = 10800;
    ToFight();
    harness::RunFrames(10);
    EXPECT_EQ(g_game.replayFrame, 10);
    KnockOut(0);
    harness::RunFrames(1);
    EXPECT_EQ(harness::SubState(), BATTLE_ROUND_OUT);
    EXPECT_EQ(harness::Battle().resultCode, RESULT_REPLAY_END);
    harness::RunFrames(30);
    EXPECT_EQ(g_game.sceneId, SCENE_REPLAY_MENU);
    EXPECT_EQ(g_game.winnerSide, WINNER_P2);
}

// Starting three frames short of REPLAY_MAX_FRAMES, only that bound can stop playback. The index
// must stop below it and send the round out with RESULT_REPLAY_END.
TEST_F(RoundFlowTest, ReplayIndexNeverPassesTheRecording) {
    harness::Match match;
    match.gameMode = MODE_REPLAY;
    Start(match);
    g_game.replay.frameCount = 0;  // a count that never meets the end test
    ToFight();
    g_game.replayFrame = REPLAY_MAX_FRAMES - 3;
    harness::RunFrames(3);
    EXPECT_LT(g_game.replayFrame, REPLAY_MAX_FRAMES);
    EXPECT_EQ(harness::SubState(), BATTLE_ROUND_OUT);
    EXPECT_EQ(harness::Battle().resultCode, RESULT_REPLAY_END);
}

// START held during the intro is ignored. Side 1's START in the fight enters the pause, then ten
// pause frames run.
TEST_F(RoundFlowTest, PauseKeyIsReadOnlyInTheFightAndFreezesTheFight) {
    Start();
    harness::RunFrames(3);
    harness::SetKeys(0, {KEY_START});
    harness::RunFrames(1);  // intro: not read
    EXPECT_EQ(harness::SubState(), BATTLE_INTRO);
    harness::SetKeys(0, {});
    ToFight();
    harness::RunFrames(5);
    harness::SetKeys(1, {KEY_START});
    harness::RunFrames(1);
    EXPECT_EQ(harness::SubState(), BATTLE_PAUSE);
    harness::SetKeys(1, {});
    // Something for the display timers to count: a flash tint, a combo counter and a notice.
    harness::Side(0).tintKind = 4;
    harness::Side(0).comboTimer = 3;
    harness::Side(0).notices[0] = {1, 8};
    // The snapshots are copies, so the frames run afterwards cannot change them.
    const BattleRecord before = harness::Battle();
    const uint32_t randomBefore = GameRandomState();
    harness::RunFrames(10);
    ASSERT_EQ(harness::SubState(), BATTLE_PAUSE);
    // Nothing of the fight moves; only the drawing's three display timers may.
    BattleRecord after = harness::Battle();
    // The before values of the display timers are written into the after copy, so the two hashes
    // compare every other field.
    for (int side = 0; side < 2; ++side) {
        Fighter& f = after.fighters[side];
        const Fighter& kept = before.fighters[side];
        f.tintKind = kept.tintKind;
        f.tintTimer = kept.tintTimer;
        f.comboTimer = kept.comboTimer;
        for (int k = 0; k < NOTICE_SLOT_COUNT; ++k) {
            f.notices[k] = kept.notices[k];
        }
    }
    EXPECT_EQ(BattleStateHash(&g_game, &after), BattleStateHash(&g_game, &before));
    EXPECT_EQ(GameRandomState(), randomBefore);
    // A changed tint timer shows that the pause frames still ran the drawing.
    EXPECT_NE(harness::Side(0).tintTimer, before.fighters[0].tintTimer);  // the tint ran on
    EXPECT_TRUE(NoFatalCheck());
}

// Two frames later hitstop reads 1: the pending 3 has become hitstop and counted down. Sprite,
// boxes, attack flags, posture, motion and action locals must all match the copy taken before the
// declaration.
TEST_F(RoundFlowTest, FrozenFighterKeepsItsDeclarationsThroughTheFrames) {
    Start();
    ToFight();
    harness::RunFrames(30);
    const Fighter kept = harness::Side(0);
    harness::Side(0).hitstopPending = 3;  // as if declared in the frame just run
    harness::RunFrames(2);
    const Fighter& f = harness::Side(0);
    EXPECT_EQ(f.hitstop, 1);
    EXPECT_EQ(f.sprite, kept.sprite);
    EXPECT_EQ(f.frameBox, kept.frameBox);
    EXPECT_EQ(f.attack.flags, kept.attack.flags);
    EXPECT_EQ(f.airborne, kept.airborne);
    EXPECT_EQ(f.motion.kind, kept.motion.kind);
    EXPECT_EQ(f.action.locals[0], kept.action.locals[0]);
    EXPECT_TRUE(NoFatalCheck());
}

}  // namespace
