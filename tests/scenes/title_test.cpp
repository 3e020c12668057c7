// The title menu: locked items, wrap-around, one input a frame, the set-up of each item.
#include "scenes/title.h"

#include "tests/scenes/scene_fixture.h"

namespace {

// Fixture that opens the title menu with its fade-in finished and the audio log empty.
class TitleTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The base SetUp may skip the test; in that case the title scene is not entered.
        if (IsSkipped()) return;
        Enter(SCENE_TITLE);
        FramesUntilStep(TITLE_MENU);
        headless::ClearAudioLog();
    }
    // Each Tap runs a press and then the release frame, so every step counts as a fresh Down
    // press. The log is then cleared so the cursor sounds are not counted.
    static void MoveCursorTo(uint8_t item) {
        while (g_titleScene.cursor != item) Tap(0, {KEY_DOWN});
        headless::ClearAudioLog();
    }
};

TEST_F(TitleTest, LoadsFadesInAndPlaysTheTitleTheme) {
    // SetUp has already run the fade-in, so the fade level is 0 and the cursor is on the first
    // item.
    EXPECT_EQ(g_game.fadeLevel, 0);
    EXPECT_EQ(g_titleScene.cursor, 0);
    ChangeScene(&g_game, SCENE_TITLE, 1);
    headless::ClearAudioLog();
    EXPECT_EQ(FramesUntilStep(TITLE_MENU), 26);  // the load frame, then 25 frames of fade
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"music\\title.dat"});
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(TitleTest, LockedItemsTakeNoConfirmAndPlayNothing) {
    for (uint8_t item : {TITLE_ARCADE, TITLE_GALLERY, TITLE_EXTRAS}) {
        SCOPED_TRACE(static_cast<int>(item));
        MoveCursorTo(item);
        // Both sides and both confirm keys are tried, and three more frames give any transition
        // time to show.
        Press(0, {KEY_A});
        Press(1, {KEY_C});
        Frame(3);
        EXPECT_EQ(g_game.subState, TITLE_MENU);
        EXPECT_EQ(SoundPlays(), 0);
    }
}

TEST_F(TitleTest, CursorWrapsAndTakesOneInputAFrame) {
    // Side 2's Up from the first item wraps round to exit, and side 1's Down wraps back.
    Press(1, {KEY_UP});
    EXPECT_EQ(g_titleScene.cursor, TITLE_EXIT);
    Press(0, {KEY_DOWN});
    EXPECT_EQ(g_titleScene.cursor, TITLE_STORY);
    // Up and confirm together only move; up before down as well.
    Press(0, {KEY_UP, KEY_A});
    EXPECT_EQ(g_titleScene.cursor, TITLE_EXIT);
    EXPECT_EQ(g_game.subState, TITLE_MENU);
    Frame();
    // When Up and Down are pressed together, Up wins and moves from exit to extras.
    Press(0, {KEY_UP, KEY_DOWN});
    EXPECT_EQ(g_titleScene.cursor, TITLE_EXTRAS);
    // The four moves each played the cursor sound once.
    EXPECT_EQ(Plays(g_titleScene.sounds[0]), 4);
}

TEST_F(TitleTest, GameItemsSetUpTheSidesAndOpenTheirScene) {
    struct Case {
        uint8_t item;
        int32_t mode;
        uint8_t side2Cpu;
        int32_t scene;
    };
    const Case cases[] = {
        {TITLE_STORY, MODE_STORY, 1, SCENE_SELECT},       {TITLE_VERSUS, MODE_VERSUS, 0, SCENE_SELECT},
        {TITLE_TRAINING, MODE_TRAINING, 1, SCENE_SELECT}, {TITLE_REPLAY, MODE_REPLAY, 0, SCENE_REPLAY_MENU},
        {TITLE_ARCADE, MODE_ARCADE, 1, SCENE_SELECT},
    };
    // Arcade is unlocked, so it can take a confirm.
    g_game.unlock.titleItem[TITLE_ARCADE] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        Enter(SCENE_TITLE);
        FramesUntilStep(TITLE_MENU);
        // Side 1 is given a non-default fighter and CPU control, so the test can show that the
        // item resets them.
        g_game.players[0].character = ROSTER_GAK;
        g_game.players[0].cpuControlled = 1;
        MoveCursorTo(c.item);
        Press(0, {KEY_A});
        EXPECT_EQ(Plays(g_titleScene.sounds[1]), 1);
        // Each item reaches its scene 26 frames after the confirm.
        EXPECT_EQ(FramesUntilScene(c.scene, 40), 26);
        EXPECT_EQ(g_game.gameMode, c.mode);
        EXPECT_EQ(g_game.players[0].character, 0);
        EXPECT_EQ(g_game.players[1].character, 1);
        EXPECT_EQ(g_game.players[0].cpuControlled, 0);
        EXPECT_EQ(g_game.players[1].cpuControlled, c.side2Cpu);
    }
}

TEST_F(TitleTest, ExitEndsTheRunNormally) {
    MoveCursorTo(TITLE_EXIT);
    Press(0, {KEY_C});
    // Exit ends the run after the 26 frames, and the scene is still the title.
    Frame(26);
    EXPECT_EQ(g_game.exitStatus, EXIT_NORMAL);
    EXPECT_EQ(g_game.sceneId, SCENE_TITLE);
}

}  // namespace
