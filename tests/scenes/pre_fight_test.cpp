// The pre-fight scene: the sequence by mode and story stage, story lines, voices, music.
#include "scenes/pre_fight.h"

#include "tests/scenes/scene_fixture.h"

namespace {

// Fixture that starts the pre-fight scene for a chosen mode, story stage and pair of fighters, and
// times each line of a running story.
class PreFightTest : public SceneTest {
  protected:
    // The scene is entered and then one frame is run, so the first step chosen and the music call
    // made on loading are already visible when Start returns.
    static void Start(int32_t mode, uint8_t stageNumber, int32_t side1 = 0, int32_t side2 = 4) {
        g_game.gameMode = mode;
        g_game.stageNumber = stageNumber;
        g_game.players[0].character = side1;
        g_game.players[1].character = side2;
        g_game.stageId = 6;
        // Enter clears the audio log after the scene change, so MusicCalls sees only what the
        // pre-fight scene itself plays.
        Enter(SCENE_PRE_FIGHT);
        Frame();
    }
    // The frames each line of the running story lasted, without input.
    static std::vector<int> LineFrames(int32_t firstLine, int32_t outStep) {
        // One entry is kept per story line, in order; for example, four untouched lines give {640,
        // 640, 640, 640}.
        std::vector<int> frames;
        FramesUntilStep(firstLine);
        // The scene check ends the count if the sequence leaves the scene before it reaches
        // outStep.
        while (g_game.subState != outStep && g_game.sceneId == SCENE_PRE_FIGHT) {
            const int32_t step = g_game.subState;
            int n = 0;
            // The step is read just before this loop, so each line counts at least one frame: the
            // frame that moves it on.
            while (g_game.subState == step) {
                Frame();
                ++n;
            }
            frames.push_back(n);
        }
        return frames;
    }
};

TEST_F(PreFightTest, TheSequenceFollowsTheModeAndTheStoryStage) {
    struct Case {
        int32_t mode;
        uint8_t stageNumber;
        int32_t firstStep;
        const char* music;
    };
    // Story stage 0 opens the intro, 3 opens story A, 7 opens story B, and 5 goes straight to the
    // versus screen. Arcade, training and replay share the rival sequence, and versus gets the
    // duel. Story mode loads fight04 and every other mode loads fight06.
    const Case cases[] = {
        {MODE_STORY, 0, PREFIGHT_INTRO_LOAD, "music\\fight04.dat"},
        {MODE_STORY, 3, PREFIGHT_STORY_A_LOAD, "music\\fight04.dat"},
        {MODE_STORY, 7, PREFIGHT_STORY_B_LOAD, "music\\fight04.dat"},
        {MODE_STORY, 5, PREFIGHT_VERSUS_LOAD, "music\\fight04.dat"},
        {MODE_ARCADE, 0, PREFIGHT_RIVAL_LOAD, "music\\fight06.dat"},
        {MODE_TRAINING, 0, PREFIGHT_RIVAL_LOAD, "music\\fight06.dat"},
        {MODE_REPLAY, 0, PREFIGHT_RIVAL_LOAD, "music\\fight06.dat"},
        {MODE_VERSUS, 0, PREFIGHT_DUEL_LOAD, "music\\fight06.dat"},
    };
    for (const Case& c : cases) {
        // The int cast makes the uint8_t stage print as a number rather than as a character.
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " stage " << int(c.stageNumber));
        Start(c.mode, c.stageNumber);
        EXPECT_EQ(g_game.subState, c.firstStep);
        // Only one music call is expected because Enter cleared the log just before the load.
        EXPECT_EQ(MusicCalls(), std::vector<std::string>{c.music});
    }
}

TEST_F(PreFightTest, EverySequenceEndsInTheBattleWithTheFightThemePlaying) {
    struct Case {
        int32_t mode;
        uint8_t stageNumber;
        int frames;  // from the first frame on, input-free
    };
    // intro: 1 + 1 + 32 + 640 + 32, then the versus screen's 25 + 16 + 16 + 16; rival:
    // 1 + 1 + 25 + 32 + 16 + 16; duel: 1 + 1 + 25 + 20 + 8 + 64 + 16
    const Case cases[] = {
        {MODE_STORY, 0, 779}, {MODE_STORY, 5, 75}, {MODE_ARCADE, 0, 91}, {MODE_VERSUS, 0, 135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Start(c.mode, c.stageNumber);
        // FramesUntilScene does not count the frame Start already ran, so one is added. The rival
        // total is then 1 + 1 + 25 + 32 + 16 + 16 = 91.
        EXPECT_EQ(FramesUntilScene(SCENE_BATTLE) + 1, c.frames);
        // No music stop appears anywhere in the log, so the theme loaded on the first frame is
        // still the one playing when the battle begins.
        for (const std::string& call : MusicCalls()) EXPECT_NE(call, "stop");
        EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    }
}

TEST_F(PreFightTest, StoryLinesFollowTheFightersTable) {
    struct Case {
        int kindStage;
        int32_t fighter;
        size_t lines;
    };
    // Each case is {story stage, side 1 fighter, expected line count}. Stage 3 cases run story A
    // and stage 7 cases run story B.
    const Case cases[] = {{3, 0, 4}, {3, 9, 5}, {7, 6, 6}, {7, 1, 5}, {7, 12, 4}, {7, 13, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.kindStage << " fighter " << c.fighter);
        Start(MODE_STORY, static_cast<uint8_t>(c.kindStage), c.fighter, 0);
        // Any stage other than 3 in this table is a stage 7 case, so it uses story B's steps.
        const bool a = c.kindStage == 3;
        const std::vector<int> frames = LineFrames(a ? PREFIGHT_STORY_A_LINE : PREFIGHT_STORY_B_LINE,
                                                   a ? PREFIGHT_STORY_A_OUT : PREFIGHT_STORY_B_OUT);
        // With no input, every line lasts exactly 640 frames, and the number of lines depends on
        // the stage and the fighter.
        EXPECT_EQ(frames, std::vector<int>(c.lines, 640));
        // Each line played its voice once, on its first frame.
        for (size_t k = 0; k < c.lines; ++k) EXPECT_EQ(Plays(g_preFight.dialogue.voices[k]), 1) << k;
        // The last line is followed by 32 frames before the versus screen's fade-in step, and at
        // that point the fade has reached level 25.
        EXPECT_EQ(FramesUntilStep(PREFIGHT_VERSUS_FADE_IN), 32);
        EXPECT_EQ(g_game.fadeLevel, 25);
    }
}

// A line takes a confirm from its 32nd frame on, its first frame counted as the 1st; the intro
// alike. A confirm on the 31st frame is ignored, one on the 32nd ends the line in that frame.
TEST_F(PreFightTest, TheIntroAndStoryLinesTakeAConfirmFromTheir32ndFrame) {
    struct Case {
        const char* what;
        uint8_t stageNumber;
        int32_t step;
        int32_t next;
    };
    // `next` is the step that follows `step` once the line or the intro ends.
    const Case cases[] = {
        {"intro", 0, PREFIGHT_INTRO_SHOW, PREFIGHT_INTRO_OUT},
        {"story A line", 3, PREFIGHT_STORY_A_LINE, PREFIGHT_STORY_A_LINE + 1},
        {"story B line", 7, PREFIGHT_STORY_B_LINE, PREFIGHT_STORY_B_LINE + 1},
    };
    for (const Case& c : cases) {
        // Frames 31 and 32 sit on either side of LINE_CONFIRM_FROM_FRAME.
        for (int frame : {31, 32}) {
            SCOPED_TRACE(std::string(c.what) + ", confirm on frame " + std::to_string(frame));
            Start(MODE_STORY, c.stageNumber, 0, 4);
            FramesUntilStep(c.step);
            // These frame - 1 frames, plus the one frame Press runs, put the confirm on the
            // frame-th frame of the line.
            Frame(frame - 1);
            ASSERT_EQ(g_game.subState, c.step);
            // Frame 31 is pressed by side 2 with C and frame 32 by side 1 with A, so both sides
            // and both confirm keys are exercised.
            Press(frame % 2, {frame % 2 == 0 ? KEY_A : KEY_C});
            if (frame < LINE_CONFIRM_FROM_FRAME) {
                EXPECT_EQ(g_game.subState, c.step);
                // After an ignored confirm on frame 31, the line still has its remaining 640 - 31
                // = 609 frames to run.
                EXPECT_EQ(FramesUntilStep(c.next), 640 - frame) << "the line runs its whole length";
            } else {
                EXPECT_EQ(g_game.subState, c.next);
                // The next line starts in the same frame with its counter at 0.
                EXPECT_EQ(g_game.subCounter, 0);
            }
        }
    }
    // A skipped line's voice is stopped.
    Start(MODE_STORY, 3, 0, 4);
    FramesUntilStep(PREFIGHT_STORY_A_LINE);
    // These 31 frames plus the frame of the Press put the confirm on the line's 32nd frame.
    Frame(31);
    Press(0, {KEY_A});
    ASSERT_EQ(g_game.subState, PREFIGHT_STORY_A_LINE + 1);
    int stops = 0;
    for (const headless::AudioEvent& event : headless::AudioLog()) {
        if (event.kind == headless::AudioEvent::SOUND_STOP && event.handle == g_preFight.dialogue.voices[0])
            ++stops;
    }
    // The test checks for at least one stop rather than exactly one, so it still passes if the
    // voice is stopped more than once.
    EXPECT_GE(stops, 1);
}

TEST_F(PreFightTest, WithStoryVoicesOffTheLinesShowWithoutVoices) {
    // The setting is cleared before Start, so the scene reads it when it loads.
    g_game.settings.storyVoices = 0;
    Start(MODE_STORY, 7, 2, 4);
    const std::vector<int> frames = LineFrames(PREFIGHT_STORY_B_LINE, PREFIGHT_STORY_B_OUT);
    // Fighter 2 on stage 7 still shows five lines, each of its full length.
    EXPECT_EQ(frames.size(), 5u);
    // The whole log since Enter has no sound play at all.
    EXPECT_EQ(SoundPlays(), 0);
}

}  // namespace
