// The front end around real battles: from the title through the select screen and the versus
// screens into a fight, and from its end through the after-match scene. Until fighters have
// code of their own, the test fighter takes over slot 5 and the select screen's lock on that
// slot is lifted by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/after_match.h"
#include "scenes/pre_fight.h"
#include "scenes/select.h"
#include "scenes/title.h"
#include "tests/scenes/scene_fixture.h"
#include "tests/support/test_fighter.h"

namespace {

constexpr int32_t FIGHTER = ROSTER_PIM;

class FlowTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        if (IsSkipped()) return;
        testfighter::Install(FIGHTER);
        g_game.settings.roundsToWinMinusOne = 0;
    }
    void TearDown() override {
        testfighter::Uninstall(FIGHTER);
        SceneTest::TearDown();
    }

    static void ChooseTitleItem(uint8_t item) {
        Enter(SCENE_TITLE);
        FramesUntilStep(TITLE_MENU);
        while (g_titleScene.cursor != item) Tap(0, {KEY_DOWN});
        Press(0, {KEY_A});
        ASSERT_EQ(FramesUntilScene(SCENE_SELECT), 26);
        Frame();  // the select screen loads
        FramesUntilStep(SELECT_INPUT);
    }
    // Side 1 from slot 0 and side 2 from slot 1 onto slot 5.
    static void PickFighter(bool side2Own) {
        Tap(0, {KEY_RIGHT});
        Tap(0, {KEY_DOWN});
        Tap(0, {KEY_A});
        Frame(10);
        Tap(side2Own ? 1 : 0, {KEY_DOWN});
        Tap(side2Own ? 1 : 0, {KEY_C});
    }
    // Runs the battle with side 1 walking in and attacking until the match ends.
    static int FightUntilSceneChange(bool side1Attacks, int maxFrames) {
        int frames = 0;
        while (g_game.sceneId == SCENE_BATTLE && frames < maxFrames && g_game.exitStatus == EXIT_RUNNING) {
            if (side1Attacks) {
                Hold(0, frames % 8 < 2 ? std::initializer_list<int>{KEY_RIGHT, KEY_A}
                                       : std::initializer_list<int>{KEY_RIGHT});
            }
            Frame();
            ++frames;
        }
        Hold(0, {});
        return frames;
    }

    // Every opponent of the run is the small test fighter in its slot, so how the run goes rests
    // on no real fighter's play; the select screen wrote the order, the test rewrites it.
    static void UseTestFighterForTheRun() {
        for (int i = 0; i < 12; ++i) {
            if (g_game.opponentOrder[i] != ROSTER_SIZE) g_game.opponentOrder[i] = FIGHTER;
        }
        g_game.players[1].character = FIGHTER;
        g_game.stageId = FIGHTER;
    }

    struct RunLog {
        std::vector<int> fightsAtStage;  // stageNumber of every battle started
        std::vector<int> preFightFirstSteps;
        std::vector<int> afterMatchFirstSteps;
        int endings = 0;
    };

    // Plays a story or arcade run from the select screen's end to the title: side 1 attacks in
    // battle, confirm is tapped everywhere else (it skips story lines and takes the continue).
    static RunLog PlayRunToTheTitle(int maxFrames) {
        RunLog log;
        int frames = 0;
        int32_t scene = -1;
        while (g_game.sceneId != SCENE_TITLE && frames < maxFrames && g_game.exitStatus == EXIT_RUNNING) {
            if (g_game.sceneId != scene) {
                scene = g_game.sceneId;
                if (scene == SCENE_PRE_FIGHT && g_game.stageNumber == 0 && log.fightsAtStage.empty()) {
                    UseTestFighterForTheRun();
                }
                if (scene == SCENE_BATTLE) log.fightsAtStage.push_back(g_game.stageNumber);
                if (scene == SCENE_ENDING) ++log.endings;
            }
            if (g_game.subCounter == 0 && g_game.subState != 0) {
                if (scene == SCENE_PRE_FIGHT &&
                    (g_game.subState == PREFIGHT_INTRO_LOAD || g_game.subState == PREFIGHT_STORY_A_LOAD ||
                     g_game.subState == PREFIGHT_STORY_B_LOAD)) {
                    log.preFightFirstSteps.push_back(g_game.subState);
                }
            }
            if (scene == SCENE_AFTER_MATCH && g_game.subState == 0) {
                Frame();
                ++frames;
                log.afterMatchFirstSteps.push_back(g_game.subState);
                continue;
            }
            if (scene == SCENE_BATTLE) {
                Hold(0, frames % 8 < 2 ? std::initializer_list<int>{KEY_RIGHT, KEY_A}
                                       : std::initializer_list<int>{KEY_RIGHT});
            } else {
                Hold(0, frames % 40 == 0 ? std::initializer_list<int>{KEY_A} : std::initializer_list<int>{});
            }
            Frame();
            ++frames;
        }
        Hold(0, {});
        return log;
    }
};

TEST_F(FlowTest, VersusFromTheTitleThroughAFightAndBackToSelect) {
    ChooseTitleItem(TITLE_VERSUS);
    PickFighter(true);
    EXPECT_EQ(g_game.players[0].character, FIGHTER);
    EXPECT_EQ(g_game.players[1].character, FIGHTER);
    EXPECT_NE(g_game.players[0].colour, g_game.players[1].colour);
    FramesUntilScene(SCENE_PRE_FIGHT);
    headless::ClearAudioLog();
    FramesUntilScene(SCENE_BATTLE);
    const std::string fightTheme = LastMusic();
    EXPECT_EQ(fightTheme, "music\\fight05.dat");
    FightUntilSceneChange(true, 30000);
    ASSERT_EQ(g_game.sceneId, SCENE_AFTER_MATCH);
    // The fight theme played into the battle: nothing stopped it before the match end.
    const std::vector<std::string> calls = MusicCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "music\\fight05.dat");
    EXPECT_EQ(calls[1], "stop");  // the battle's own change to the after-match scene
    FramesUntilStep(AFTER_QUOTE_SHOW);
    Press(0, {KEY_A});
    EXPECT_EQ(FramesUntilScene(SCENE_SELECT), 26);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(FlowTest, AnArcadeRunGoesThroughTwelveFightsToTheEndingAndUnlocksTheExtras) {
    g_game.unlock.titleItem[TITLE_ARCADE] = 1;
    ChooseTitleItem(TITLE_ARCADE);
    PickFighter(false);
    const RunLog log = PlayRunToTheTitle(200000);
    ASSERT_EQ(g_game.sceneId, SCENE_TITLE);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_EQ(log.endings, 1);
    // Every stage 0 to 11 was fought, in order, a lost one again after the continue.
    ASSERT_FALSE(log.fightsAtStage.empty());
    EXPECT_EQ(log.fightsAtStage.front(), 0);
    EXPECT_EQ(log.fightsAtStage.back(), 11);
    for (size_t i = 1; i < log.fightsAtStage.size(); ++i) {
        const int step = log.fightsAtStage[i] - log.fightsAtStage[i - 1];
        EXPECT_TRUE(step == 0 || step == 1) << i;
    }
    EXPECT_EQ(g_game.unlock.titleItem[TITLE_EXTRAS], 1);
    EXPECT_EQ(g_game.unlock.titleItem[TITLE_GALLERY], 0);
}

TEST_F(FlowTest, AStoryRunShowsItsStoriesAndEndsWithItsUnlocksInTheSettingsFile) {
    g_game.settingsLoaded = 1;
    ChooseTitleItem(TITLE_STORY);
    Tap(0, {KEY_RIGHT});
    Tap(0, {KEY_DOWN});
    Tap(0, {KEY_B});
    const RunLog log = PlayRunToTheTitle(200000);
    ASSERT_EQ(g_game.sceneId, SCENE_TITLE);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_EQ(log.endings, 1);
    EXPECT_EQ(log.preFightFirstSteps,
              (std::vector<int>{PREFIGHT_INTRO_LOAD, PREFIGHT_STORY_A_LOAD, PREFIGHT_STORY_B_LOAD}));
    // Wins at stages 3 and 7 bring the after-fight stories; the other wins the quote.
    int storyA = 0;
    int storyB = 0;
    for (int step : log.afterMatchFirstSteps) {
        storyA += step == AFTER_STORY_A_LOAD ? 1 : 0;
        storyB += step == AFTER_STORY_B_LOAD ? 1 : 0;
    }
    EXPECT_EQ(storyA, 1);
    EXPECT_EQ(storyB, 1);
    EXPECT_EQ(log.fightsAtStage.back(), 7);

    g_game.exitStatus = EXIT_NORMAL;
    GameShutdown(&g_game);
    const std::vector<unsigned char> ini = ReadWholeFile("Quelvar.ini");
    ASSERT_EQ(ini.size(), 166u);
    EXPECT_EQ(ini[TITLE_GALLERY], 1);      // titleItem 6
    EXPECT_EQ(ini[10 + 14 + FIGHTER], 1);  // gallery 5
    EXPECT_EQ(ini[10 + 10], 0);            // fighter 10 stays locked
}

TEST_F(FlowTest, ArcadeLossOffersAContinueThatFightsTheSameOpponentAgain) {
    g_game.unlock.titleItem[TITLE_ARCADE] = 1;
    ChooseTitleItem(TITLE_ARCADE);
    PickFighter(false);
    FramesUntilScene(SCENE_PRE_FIGHT);
    UseTestFighterForTheRun();
    FramesUntilScene(SCENE_BATTLE);
    FightUntilSceneChange(false, 30000);
    ASSERT_EQ(g_game.sceneId, SCENE_AFTER_MATCH);
    ASSERT_EQ(g_game.winnerSide, 1);
    FramesUntilStep(AFTER_QUOTE_SHOW);
    Press(0, {KEY_A});
    ASSERT_EQ(g_game.subState, AFTER_CONTINUE_PROMPT);
    Frame();
    Press(0, {KEY_A});
    EXPECT_EQ(FramesUntilScene(SCENE_PRE_FIGHT), 26);
    EXPECT_EQ(g_game.stageNumber, 0);
    EXPECT_EQ(FramesUntilScene(SCENE_BATTLE), 91);
}

}  // namespace
