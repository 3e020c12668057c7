// The after-match scene: quotes, continue and game over, the stories after story wins, and how
// each mode's run goes on. The battle's match end is stood in for by setting the game record
// the way it leaves it (winner, characters, run state) and changing to the scene.
#include "scenes/after_match.h"

#include "tests/scenes/scene_fixture.h"

namespace {

class AfterMatchTest : public SceneTest {
  protected:
    // Sets the game record the way a finished match leaves it: side 1 gets colour 0, side 2 gets
    // colour 1, and the stage id is the side-2 character, so tests can compare stageId with the
    // opponent.
    static void Start(int32_t mode, uint8_t winner, int32_t side1, int32_t side2, uint8_t stageNumber = 0) {
        g_game.gameMode = mode;
        g_game.winnerSide = winner;
        g_game.players[0].character = side1;
        g_game.players[1].character = side2;
        g_game.players[0].colour = 0;
        g_game.players[1].colour = 1;
        g_game.stageNumber = stageNumber;
        g_game.stageId = side2;
        Enter(SCENE_AFTER_MATCH);
    }
    // Fills the opponent order from the list and pads every remaining slot up to ROSTER_SIZE with
    // 14.
    static void SetOrder(std::initializer_list<int32_t> order) {
        int i = 0;
        for (int32_t c : order) g_game.opponentOrder[i++] = c;
        while (i < ROSTER_SIZE) g_game.opponentOrder[i++] = 14;
    }
    // The picture of a handle drawn alone into a rectangle, as pixels.
    static std::vector<uint16_t> Picture(int handle) {
        // Clearing first means the capture holds only this handle's drawing, so two handles
        // compare by the pixels they produce and not by handle number.
        ClearDrawScreen();
        DrawRect(handle, 0, 0, 639, 479);
        return std::vector<uint16_t>(headless::DrawBuffer(), headless::DrawBuffer() + 640 * 480);
    }
};

TEST_F(AfterMatchTest, QuoteTable) {
    EXPECT_EQ(PairQuote(ROSTER_KUB, ROSTER_DOV).picture, 17);
    EXPECT_EQ(PairQuote(ROSTER_KUB, ROSTER_DOV).voice, 3);
    EXPECT_EQ(PairQuote(ROSTER_KUB_DATA, ROSTER_WEP).picture, 341);
    EXPECT_EQ(PairQuote(ROSTER_KUB_DATA, ROSTER_WEP).voice, 183);
    EXPECT_EQ(PairQuote(ROSTER_WEP, ROSTER_PIM).picture, 354);
    EXPECT_EQ(PairQuote(ROSTER_WEP, ROSTER_PIM).voice, 184);
    EXPECT_EQ(GenericQuote(ROSTER_BEX, 11).picture, 30 + 26 * 9 + 11);
    EXPECT_EQ(GenericQuote(ROSTER_BEX, 11).voice, 280);
    EXPECT_EQ(GenericQuote(ROSTER_KUB_DATA, 4).voice, 301);
    EXPECT_EQ(GenericQuote(ROSTER_WEP, 0).picture, 355);
    EXPECT_EQ(GenericQuote(ROSTER_WEP, 0).voice, 302);
    // The generic quote count depends on both characters: KUB has 8 against JEM but 11 against
    // PIM.
    EXPECT_EQ(GenericQuoteCount(ROSTER_KUB, ROSTER_JEM), 8);
    EXPECT_EQ(GenericQuoteCount(ROSTER_KUB, ROSTER_PIM), 11);
    EXPECT_EQ(GenericQuoteCount(ROSTER_FID, ROSTER_KUB_DATA), 12);
    EXPECT_EQ(GenericQuoteCount(ROSTER_YOL, ROSTER_DOV), 8);
}

TEST_F(AfterMatchTest, AnEvenRandomNumberChoosesThePairQuote) {
    // Each seed is used twice: first to learn the scene's first two random draws, then reseeded so
    // the scene makes those same draws.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        GameSeedRandom(seed);
        // An even first draw picks the pair quote; otherwise the second draw modulo the generic
        // count picks a generic quote.
        const bool pair = GameRandom() % 2 == 0;
        const int second = GameRandom();
        GameSeedRandom(seed);
        Start(MODE_VERSUS, 1, 3, 7);
        Frame(2);
        const WinQuote expected =
            pair ? PairQuote(ROSTER_GAK, ROSTER_WOX)
                 : GenericQuote(ROSTER_GAK, second % GenericQuoteCount(ROSTER_GAK, ROSTER_WOX));
        const int reference = LoadArchiveImage(ARCHIVE_WIN, expected.picture);
        // Pictures are compared by pixels because the scene loads its own handle, and that handle
        // need not equal the reference handle.
        EXPECT_EQ(Picture(g_afterMatch.quotePicture), Picture(reference)) << "seed " << seed;
        EXPECT_EQ(LastMusic(), "music\\WIN07.dat");
    }
}

TEST_F(AfterMatchTest, VersusNeverOffersAContinue) {
    for (uint8_t winner : {0, 1}) {
        Start(MODE_VERSUS, winner, 2, 2);
        FramesUntilStep(AFTER_QUOTE_SHOW);
        // Whichever side won, a confirm on the quote goes straight to the fade-out, with no
        // continue prompt.
        Press(1, {KEY_A});
        EXPECT_EQ(g_game.subState, AFTER_QUOTE_FADE_OUT);
        // The fade-out takes 26 frames before the select scene.
        EXPECT_EQ(FramesUntilScene(SCENE_SELECT), 26);
    }
}

TEST_F(AfterMatchTest, ALossConfirmedChangesToTheContinueThemeAndAWaitKeepsTheWinTheme) {
    Start(MODE_ARCADE, 1, 2, 5);
    FramesUntilStep(AFTER_QUOTE_SHOW);
    // After a side-0 loss in arcade, pressing C on the quote moves straight to the continue
    // prompt. The music log must then end with the win theme, a stop and the continue theme.
    Press(0, {KEY_C});
    EXPECT_EQ(g_game.subState, AFTER_CONTINUE_PROMPT);
    std::vector<std::string> calls = MusicCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3], "music\\WIN05.dat");
    EXPECT_EQ(calls[calls.size() - 2], "stop");
    EXPECT_EQ(calls.back(), "music\\continue.dat");

    // With no key pressed, the quote holds for 640 frames before the prompt, and the win theme
    // keeps playing.
    Start(MODE_STORY, 1, 2, 5);
    FramesUntilStep(AFTER_QUOTE_SHOW);
    EXPECT_EQ(FramesUntilStep(AFTER_CONTINUE_PROMPT), 640);
    EXPECT_EQ(LastMusic(), "music\\WIN05.dat");
}

TEST_F(AfterMatchTest, ContinueYesFightsTheSameFightAgain) {
    for (int32_t mode : {MODE_ARCADE, MODE_STORY}) {
        // Stage number 4 and opponent 5 must come through a continue unchanged, so the same fight
        // is fought again.
        Start(mode, 1, 2, 5, 4);
        FramesUntilStep(AFTER_CONTINUE_PROMPT);
        Press(0, {KEY_A});
        EXPECT_EQ(g_game.subState, AFTER_CONTINUE_FADE_OUT);
        EXPECT_EQ(FramesUntilScene(SCENE_PRE_FIGHT), 26);
        EXPECT_EQ(g_game.players[1].character, 5);
        EXPECT_EQ(g_game.stageNumber, 4);
        EXPECT_EQ(g_game.stageId, 5);
    }
}

TEST_F(AfterMatchTest, ContinueNoShowsGameOverThenTheTitle) {
    Start(MODE_ARCADE, 1, 2, 5);
    FramesUntilStep(AFTER_CONTINUE_PROMPT);
    // Input from side 1 also moves the choice, not only input from the losing side.
    Press(1, {KEY_RIGHT});
    EXPECT_EQ(g_afterMatch.continueChoice, CONTINUE_NO);
    // Left and then right leaves the choice back on No before the confirm.
    Press(0, {KEY_LEFT});
    Press(0, {KEY_RIGHT});
    // The audio log is cleared so the check below sees only what the No confirm plays.
    headless::ClearAudioLog();
    Press(0, {KEY_A});
    EXPECT_EQ(g_game.subState, AFTER_GAME_OVER_SHOW);
    EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"stop", "music\\gameover.dat"}));
    // The game-over theme plays with DX_PLAYTYPE_BACK, the DX Library mode that plays in the
    // background.
    EXPECT_EQ(headless::AudioLog().back().playType, DX_PLAYTYPE_BACK);
    // Game over stays up for 1920 frames, then a 26-frame fade leads to the title. The exit status
    // stays running, so refusing a continue does not end the program.
    EXPECT_EQ(FramesUntilStep(AFTER_GAME_OVER_FADE_OUT), 1920);
    EXPECT_EQ(FramesUntilScene(SCENE_TITLE), 26);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(AfterMatchTest, ArcadeWinsMoveToTheNextOpponentAndTheTwelfthToTheEnding) {
    // The match at stage 10 is won, so the next stage is 11. Its opponent is opponentOrder[11],
    // which is 13, and the stage id follows the opponent.
    SetOrder({0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13});
    Start(MODE_ARCADE, 0, 3, 7, 10);
    FramesUntilStep(AFTER_QUOTE_SHOW);
    Press(0, {KEY_A});
    FramesUntilScene(SCENE_PRE_FIGHT);
    EXPECT_EQ(g_game.stageNumber, 11);
    EXPECT_EQ(g_game.players[1].character, 13);
    EXPECT_EQ(g_game.stageId, 13);

    // A win at stage 11, the twelfth fight, leads to the ending instead of another fight, and the
    // stage still counts up to 12.
    Start(MODE_ARCADE, 0, 3, 13, 11);
    FramesUntilStep(AFTER_QUOTE_SHOW);
    Press(0, {KEY_A});
    FramesUntilScene(SCENE_ENDING);
    EXPECT_EQ(g_game.sceneId, SCENE_ENDING);
    EXPECT_EQ(g_game.stageNumber, 12);
}

TEST_F(AfterMatchTest, TheNextArcadeOpponentNeverCopiesSide1OnAMirrorMatch) {
    SetOrder({0, 3, 3, 3});
    g_game.players[0].character = ROSTER_WOX;
    // Over 40 seeds and all four side-1 colours, the next opponent is opponentOrder[1], which is
    // 3. Its colour must differ from side 1's and stay below 4.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GameSeedRandom(seed);
        g_game.gameMode = MODE_ARCADE;
        g_game.winnerSide = 0;
        g_game.stageNumber = 0;
        g_game.players[0].colour = static_cast<uint8_t>(seed % 4);
        // AfterMatchNext is called directly, without running frames, so only the choice of the
        // next fight is tested.
        AfterMatchNext(&g_game, &g_afterMatch);
        ASSERT_EQ(g_game.players[1].character, 3);
        ASSERT_NE(g_game.players[1].colour, g_game.players[0].colour) << "seed " << seed;
        ASSERT_LT(g_game.players[1].colour, 4);
    }
}

TEST_F(AfterMatchTest, AStoryRunGoesOnAfterAWin) {
    struct Case {
        uint8_t stageNumber;
        int32_t side1;
        uint8_t side1Colour;
        int32_t opponent;
        uint8_t opponentColour;
    };
    // Each case gives the stage, side 1, the side-1 colour, the expected opponent and the expected
    // colour. A different opponent keeps colour 0. In the mirror at stage 5, the opponent takes
    // colour 1 when side 1 has 0, and colour 0 when side 1 has 2.
    const Case cases[] = {{0, 2, 0, 4, 0}, {5, 4, 0, 4, 1}, {5, 4, 2, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stageNumber));
        SetOrder({4, 4, 4, 4, 4, 4, 4, 4});
        Start(MODE_STORY, 0, c.side1, 4, c.stageNumber);
        // This overrides the colour 0 that Start gave side 1.
        g_game.players[0].colour = c.side1Colour;
        FramesUntilStep(AFTER_QUOTE_SHOW);
        Press(0, {KEY_A});
        FramesUntilScene(SCENE_PRE_FIGHT);
        EXPECT_EQ(g_game.stageNumber, c.stageNumber + 1);
        EXPECT_EQ(g_game.players[1].character, c.opponent);
        EXPECT_EQ(g_game.players[1].colour, c.opponentColour);
        EXPECT_EQ(g_game.stageId, c.opponent);
    }
}

TEST_F(AfterMatchTest, StoryAAfterTheFourthWinThenTheFifthFight) {
    SetOrder({0, 0, 0, 0, 0, 0, 0, 0});
    // Winning stage 3 in story mode is the fourth win, so the scene loads the after-fight story A
    // instead of the quote.
    Start(MODE_STORY, 0, 6, 0, 3);
    Frame();
    EXPECT_EQ(g_game.subState, AFTER_STORY_A_LOAD);
    Frame();
    EXPECT_EQ(LastMusic(), "music\\WIN06.dat");
    EXPECT_EQ(g_afterMatch.storyA.lineCount, 6);
    // Six lines of 640 frames after the 32-frame slide in, then the 32-frame slide out.
    EXPECT_EQ(FramesUntilStep(AFTER_NEXT), 32 + 6 * 640 + 32);
    Frame();
    EXPECT_EQ(g_game.sceneId, SCENE_PRE_FIGHT);
    // The stage counts up to 4 and the run goes on to the fifth fight.
    EXPECT_EQ(g_game.stageNumber, 4);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// The lines of the after-fight story take a confirm from their 32nd frame on, as the
// pre-fight story's do: on the 31st it is ignored, on the 32nd the line ends in that frame.
TEST_F(AfterMatchTest, StoryALinesTakeAConfirmFromTheir32ndFrame) {
    for (int frame : {31, 32}) {
        SCOPED_TRACE("confirm on frame " + std::to_string(frame));
        SetOrder({0, 0, 0, 0, 0, 0, 0, 0});
        Start(MODE_STORY, 0, 6, 0, 3);
        FramesUntilStep(AFTER_STORY_A_LINE);
        // Frame(frame - 1) followed by the Press's own frame makes the confirm land on frame
        // number `frame` of the line.
        Frame(frame - 1);
        ASSERT_EQ(g_game.subState, AFTER_STORY_A_LINE);
        Press(1, {KEY_A});
        if (frame < LINE_CONFIRM_FROM_FRAME) {
            EXPECT_EQ(g_game.subState, AFTER_STORY_A_LINE);
            // An ignored confirm leaves the line to run its full 640 frames, so 640 - frame frames
            // remain.
            EXPECT_EQ(FramesUntilStep(AFTER_STORY_A_LINE + 1), 640 - frame);
        } else {
            EXPECT_EQ(g_game.subState, AFTER_STORY_A_LINE + 1);
            // A counter of zero shows the next line started fresh in the same frame as the
            // confirm.
            EXPECT_EQ(g_game.subCounter, 0);
        }
    }
}

TEST_F(AfterMatchTest, StoryALinesFillTheTwoPanels) {
    // Fighter 0's last line empties the top panel; fighter 6's last picture does not slide.
    const AfterStoryARun* zero = AfterStoryARunFor(ROSTER_KUB);
    EXPECT_EQ(zero->lineCount, 4);
    EXPECT_EQ(zero->lines[3].top, PANEL_EMPTY);
    EXPECT_EQ(zero->lines[3].bottom, 3);
    EXPECT_EQ(AfterStoryARunFor(ROSTER_HOX)->lastLineStill, 1);
    // KUB_DATA and WEP return the same run pointer as ZOR.
    EXPECT_EQ(AfterStoryARunFor(ROSTER_KUB_DATA), AfterStoryARunFor(ROSTER_ZOR));
    EXPECT_EQ(AfterStoryARunFor(ROSTER_WEP), AfterStoryARunFor(ROSTER_ZOR));
    // For every fighter, line k sets one of the two panels to picture k, so each line shows its
    // own picture.
    for (int c = 0; c < STORY_FIGHTERS; ++c) {
        const AfterStoryARun* run = AfterStoryARunFor(c);
        for (int k = 0; k < run->lineCount; ++k) {
            EXPECT_TRUE(run->lines[k].top == k || run->lines[k].bottom == k) << c << " line " << k;
        }
    }
}

TEST_F(AfterMatchTest, StoryBAfterTheEighthWinThenTheEnding) {
    struct Case {
        int32_t fighter;
        int panels;
    };
    // Each case pairs a fighter with its panel count. With no input each panel lasts 960 frames,
    // so fighter 4's 17 panels take 16320 frames.
    for (const Case& c : {Case{0, 13}, Case{4, 17}, Case{5, 8}}) {
        SCOPED_TRACE(c.fighter);
        SetOrder({1, 1, 1, 1, 1, 1, 1, 1});
        Start(MODE_STORY, 0, c.fighter, 1, 7);
        Frame(2);
        // The theme name is built as last0 plus the fighter's number as one digit, as for fighters
        // 0, 4 and 5 here.
        EXPECT_EQ(LastMusic(), std::string("music\\last0") + char('0' + c.fighter) + ".dat");
        EXPECT_EQ(FramesUntilStep(AFTER_NEXT), c.panels * 960);
        const StoryPanelList& list = StoryPanelTable[c.fighter];
        int voices = 0;
        // Panels with a negative voice play no sound, so the expected number of sound plays counts
        // only the panels whose voice is zero or more.
        for (int j = 0; j < c.panels; ++j) voices += list.panels[j].voice >= 0 ? 1 : 0;
        EXPECT_EQ(SoundPlays(), voices);
        Frame();
        EXPECT_EQ(g_game.sceneId, SCENE_ENDING);
        EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    }
}

TEST_F(AfterMatchTest, StoryBPanelsStayWithinTheirFightersLists) {
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        const StoryBAssets& assets = WinStoryBAssets[c];
        const StoryPanelList& list = StoryPanelTable[c];
        // Lists longer than STORY_PANEL_MAX are checked only up to that cap, which matters for
        // counts such as 18.
        const int shown = list.count < STORY_PANEL_MAX ? list.count : STORY_PANEL_MAX;
        for (int j = 0; j < shown; ++j) {
            const StoryPanel& p = list.panels[j];
            EXPECT_LT(p.name, assets.nameCount) << c << " " << j;
            EXPECT_LT(p.text, assets.textCount) << c << " " << j;
            EXPECT_LT(p.voice, assets.voiceCount) << c << " " << j;
        }
    }
    const int counts[ROSTER_SIZE] = {13, 11, 17, 15, 18, 8, 12, 17, 16, 17, 15, 10, 13, 16};
    for (int c = 0; c < ROSTER_SIZE; ++c) EXPECT_EQ(StoryPanelTable[c].count, counts[c]);
}

TEST_F(AfterMatchTest, PanelsAndLinesCanBeSkipped) {
    SetOrder({1, 1, 1, 1, 1, 1, 1, 1});
    Start(MODE_STORY, 0, 0, 1, 7);
    Frame(2);
    // Fighter 0 has 13 panels. Twelve confirms from alternating sides pass the first twelve, and C
    // ends the thirteenth, so the scene reaches AFTER_NEXT without waiting.
    for (int j = 0; j < 12; ++j) Tap(j % 2, {KEY_A});
    Press(0, {KEY_C});
    EXPECT_EQ(g_game.subState, AFTER_NEXT);
}

}  // namespace
