// Character select: offered and locked slots, colour clashes, the arcade's second pick, START, hidden
// colours, and the match set-up of each mode.
#include "scenes/select.h"

#include <algorithm>
#include <string>

#include "tests/scenes/scene_fixture.h"

namespace {

// Fixture for the select screen. It sets the mode and the fighters under both cursors, then runs
// the fade-in until input is taken.
class SelectTest : public SceneTest {
  protected:
    // Enters the select screen in `mode` with the default unlocks (slots 0 to 9).
    static void Start(int32_t mode, int32_t side1 = 0, int32_t side2 = 1) {
        g_game.gameMode = mode;
        g_game.players[0].character = side1;
        g_game.players[1].character = side2;
        Enter(SCENE_SELECT);
        Frame();
        FramesUntilStep(SELECT_INPUT);
        // The log is cleared after the fade-in, so sound counts start from the first input frame.
        headless::ClearAudioLog();
    }
    static const SelectSideState& Side(int side) { return g_selectScene.sides[side]; }
};

// Every grid slot the unlocks open lights up; slots 12 and 13 never do, whatever a settings
// file says of them.
TEST_F(SelectTest, TheUnlockedGridSlotsAreOfferedAndSlotsTwelveAndThirteenNever) {
    struct Case {
        const char* unlocks;  // characterAvailable, slot 0 first
        const char* offered;
    };
    // Each string has one character per roster slot, slot 0 first. Slots 12 and 13 stay dark even
    // when their flags are set.
    const Case cases[] = {
        {"11111111110000", "11111111110000"},  // the default unlocks
        {"11111111111111", "11111111111100"},  // every flag set
        {"10111111111011", "10111111111000"},  // slots 1 and 11 locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocks);
        for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
            // The flags are copied from the string before the scene is entered, so the first frame
            // reads them.
            g_game.unlock.characterAvailable[slot] = c.unlocks[slot] == '1' ? 1 : 0;
        }
        g_game.gameMode = MODE_VERSUS;
        Enter(SCENE_SELECT);
        Frame();
        std::string offered;
        for (int slot = 0; slot < ROSTER_SIZE; ++slot) offered += g_selectScene.available[slot] ? '1' : '0';
        EXPECT_EQ(offered, c.offered);
        for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
            // SelectSlotPickable must agree with the lit grid for every slot.
            EXPECT_EQ(SelectSlotPickable(&g_game, slot), c.offered[slot] == '1') << slot;
        }
    }
}

// A cursor left on slot 13 (wep, the computer's alone) or 12 picks nothing even when a settings
// file marks them available.
TEST_F(SelectTest, ButtonsOnSlotsTwelveAndThirteenDoNothing) {
    // Every unlock flag is set, including those for slots 12 and 13.
    for (uint8_t& flag : g_game.unlock.characterAvailable) flag = 1;
    for (int32_t slot : {12, 13}) {
        SCOPED_TRACE(slot);
        // Side 1's cursor starts on the slot under test.
        Start(MODE_VERSUS, slot, 1);
        Press(0, {KEY_A});
        // The button takes no decision, leaves the colour at COLOUR_NONE and plays no sound.
        EXPECT_EQ(Side(0).decided, 0);
        EXPECT_EQ(g_game.players[0].colour, COLOUR_NONE);
        EXPECT_EQ(SoundPlays(), 0);
    }
}

TEST_F(SelectTest, DefaultUnlocksKeepSlotsTenAndElevenDarkAndTheirButtonsDoNothing) {
    Enter(SCENE_SELECT);
    g_game.gameMode = MODE_VERSUS;
    Frame();
    // After the load frame, the default unlocks leave slots 10 and 11 unlit.
    EXPECT_EQ(g_selectScene.available[10], 0);
    EXPECT_EQ(g_selectScene.available[11], 0);
    FramesUntilStep(SELECT_INPUT);
    Press(0, {KEY_UP});  // slot 0 to slot 10
    ASSERT_EQ(g_game.players[0].character, 10);
    // The log is cleared here, so the cursor move's sound is not counted.
    headless::ClearAudioLog();
    Press(0, {KEY_A});
    EXPECT_EQ(Side(0).decided, 0);
    EXPECT_EQ(g_game.players[0].colour, COLOUR_NONE);
    EXPECT_EQ(SoundPlays(), 0);
}

TEST_F(SelectTest, TheSecondToPickTheSameFighterAndColourGetsAnother) {
    struct Case {
        int first;
        int second;
        uint8_t expected;
    };
    // Buttons A to D give colours 0 to 3. When the second side picks the same fighter and colour,
    // it gets another colour: C against C gives 0, and B against B gives 2. A against B is no
    // clash, so the second side keeps 1.
    const Case cases[] = {
        {KEY_A, KEY_A, 1}, {KEY_D, KEY_D, 1}, {KEY_C, KEY_C, 0}, {KEY_B, KEY_B, 2}, {KEY_A, KEY_B, 1}};
    for (const Case& c : cases) {
        // The two keys are combined into one number so the trace tells the cases apart.
        SCOPED_TRACE(c.first * 10 + c.second);
        Start(MODE_VERSUS);
        Press(1, {KEY_LEFT});  // side 2 from slot 1 to slot 0
        Press(0, {c.first});
        Press(1, {c.second});
        EXPECT_EQ(g_game.players[0].colour, c.first - KEY_A);
        EXPECT_EQ(g_game.players[1].colour, c.expected);
    }
}

TEST_F(SelectTest, ArcadeSide2PicksWithSide1sKeysFromTheTenthFrameOn) {
    Start(MODE_ARCADE);
    Press(0, {KEY_A});
    ASSERT_EQ(Side(0).decided, 1);
    // Eight frames follow the decision frame, so the next Press runs on the ninth frame after the
    // decision.
    Frame(8);
    Press(0, {KEY_DOWN});  // ninth frame after the decision: side 2 is not served yet
    EXPECT_EQ(g_game.players[1].character, 1);
    Press(0, {KEY_UP});  // tenth frame
    // On the tenth frame, side 1's Up moves side 2's cursor from slot 1 to slot 11.
    EXPECT_EQ(g_game.players[1].character, 11);
    // Down brings side 2's cursor back to slot 1 before B decides.
    Press(0, {KEY_DOWN});
    Press(0, {KEY_B});
    ASSERT_EQ(Side(1).decided, 1);
    // 148 more frames pass with input still taken, and the fade-out begins on the 149th frame
    // after side 2's decision.
    Frame(148);
    EXPECT_EQ(g_game.subState, SELECT_INPUT);
    Frame();
    EXPECT_EQ(g_game.subState, SELECT_FADE_OUT);
}

TEST_F(SelectTest, StartTakesADecisionBackAndTheNameCallPlaysAgain) {
    Start(MODE_VERSUS, 3);
    Press(0, {KEY_A});
    // This is the sound played once when fighter 3 is decided.
    const int nameCall = g_selectScene.sounds[3 + 3];
    EXPECT_EQ(Plays(nameCall), 1);
    // The frame of the decision counts as frame 1, so 147 more frames make 148.
    Frame(147);
    EXPECT_EQ(Side(0).framesSinceDecided, 148);
    Press(0, {KEY_START});
    EXPECT_EQ(Side(0).decided, 0);
    EXPECT_EQ(g_game.players[0].colour, COLOUR_NONE);
    // Taking the decision back with START plays the sound at index 2 once.
    EXPECT_EQ(Plays(g_selectScene.sounds[2]), 1);
    Press(0, {KEY_C});
    EXPECT_EQ(Plays(nameCall), 2);
    Frame(29);
    // Across the two decisions, the sounds at indices 21 and 22 play twice between them.
    EXPECT_EQ(Plays(g_selectScene.sounds[15 + 6]) + Plays(g_selectScene.sounds[15 + 7]), 2);
}

TEST_F(SelectTest, HiddenColoursWithTheExtrasUnlocked) {
    struct Case {
        bool extras;
        int decideWith;
        int waitFrames;
        std::initializer_list<int> held;
        uint8_t expected;
    };
    // With the extras unlocked, holding A and C on the frame after an A decision gives colour 4.
    // Holding B and D three frames after a B decision gives colour 5. After four frames, with the
    // extras locked, or with a third key held, side 1 keeps colour 0.
    const Case cases[] = {
        {true, KEY_A, 0, {KEY_A, KEY_C}, 4},        {true, KEY_B, 3, {KEY_B, KEY_D}, 5},
        {true, KEY_A, 4, {KEY_A, KEY_C}, 0},        {false, KEY_A, 0, {KEY_A, KEY_C}, 0},
        {true, KEY_A, 0, {KEY_A, KEY_B, KEY_C}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.decideWith << " wait " << c.waitFrames);
        // Title item 7's unlock flag turns the hidden colours on.
        g_game.unlock.titleItem[7] = c.extras ? 1 : 0;
        Start(MODE_VERSUS);
        Press(0, {c.decideWith});
        Frame(c.waitFrames);
        // The combination is held for one frame only and then released.
        Hold(0, c.held);
        Frame();
        Hold(0, {});
        EXPECT_EQ(g_game.players[0].colour, c.expected);
    }
}

TEST_F(SelectTest, FadesShowLevels24To0And1To25) {
    g_game.gameMode = MODE_STORY;
    Enter(SCENE_SELECT);
    Frame();
    // After the load frame, the fade-in shows levels 24 down to 0, one per frame, and ends on the
    // input step.
    for (int level = 24; level >= 0; --level) {
        Frame();
        EXPECT_EQ(g_game.fadeLevel, level);
    }
    EXPECT_EQ(g_game.subState, SELECT_INPUT);
    Press(0, {KEY_A});
    // Side 1's decision is followed by 149 frames before the fade-out, which climbs from level 1
    // to 25 one frame at a time.
    Frame(149);
    for (int level = 1; level <= 25; ++level) {
        Frame();
        EXPECT_EQ(g_game.fadeLevel, level);
    }
    EXPECT_EQ(g_game.subState, SELECT_SETUP);
    Frame(2);
    // Two frames after the set-up step, the scene is the pre-fight one.
    EXPECT_EQ(g_game.sceneId, SCENE_PRE_FIGHT);
}

TEST_F(SelectTest, StoryFacesOneFixedOpponentForEightFights) {
    for (const auto& [side1, opponent] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{7, 0}}) {
        g_game.gameMode = MODE_STORY;
        g_game.players[0].character = side1;
        // The set-up is called directly, so no frames run.
        SelectSetupMatch(&g_game);
        EXPECT_EQ(g_game.stageNumber, 0);
        EXPECT_EQ(g_game.players[1].character, opponent);
        EXPECT_EQ(g_game.players[1].colour, 0);
        EXPECT_EQ(g_game.stageId, opponent);
        // The first eight entries of the opponent order are the fixed opponent, and the rest are
        // 14.
        for (int i = 0; i < ROSTER_SIZE; ++i) EXPECT_EQ(g_game.opponentOrder[i], i < 8 ? opponent : 14) << i;
    }
}

TEST_F(SelectTest, ArcadeShuffleStartsWithSide2sPickAndNeverEndsOnSlot8) {
    bool sawThirteen = false;
    // 400 seeds are run so the shuffle is checked across many random orders.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        GameSeedRandom(seed);
        g_game.gameMode = MODE_ARCADE;
        g_game.players[0] = {};
        g_game.players[1] = {};
        // Even seeds put both sides on fighter 8, which exercises the colour clash. Odd seeds pair
        // fighter 3 against fighter 0.
        g_game.players[0].character = seed % 2 == 0 ? 8 : 3;
        g_game.players[0].colour = static_cast<uint8_t>(seed % 4);
        g_game.players[1].character = seed % 2 == 0 ? 8 : 0;
        SelectSetupMatch(&g_game);
        const int32_t* order = g_game.opponentOrder;
        ASSERT_EQ(order[0], g_game.players[1].character);
        ASSERT_EQ(g_game.stageId, order[0]);
        // Only the first twelve entries are fighters; the last two are 14.
        ASSERT_EQ(order[12], 14);
        ASSERT_EQ(order[13], 14);
        ASSERT_NE(order[11], 8);
        std::vector<int32_t> run(order, order + 12);
        // When the order ends on 13, that entry is counted as 8, so the sort then requires every
        // fighter from 0 to 11 to appear exactly once.
        if (order[11] == 13) {
            sawThirteen = true;
            run[11] = 8;
        }
        std::sort(run.begin(), run.end());
        for (int i = 0; i < 12; ++i) ASSERT_EQ(run[i], i) << "seed " << seed;
        if (g_game.players[1].character == g_game.players[0].character) {
            ASSERT_NE(g_game.players[1].colour, g_game.players[0].colour) << "seed " << seed;
        }
        // Side 2's colour always stays below 4, even when it is changed to avoid a clash.
        ASSERT_LT(g_game.players[1].colour, 4);
    }
    EXPECT_TRUE(sawThirteen);
}

TEST_F(SelectTest, VersusAndTrainingStages) {
    g_game.players[0].character = ROSTER_JEM;
    g_game.players[1].character = ROSTER_HOX;
    g_game.gameMode = MODE_TRAINING;
    SelectSetupMatch(&g_game);
    // Training always uses stage 6 for this pair of fighters.
    EXPECT_EQ(g_game.stageId, 6);
    bool sawSide1 = false;
    bool sawSide2 = false;
    for (uint32_t seed = 1; seed < 20; ++seed) {
        GameSeedRandom(seed);
        g_game.gameMode = MODE_VERSUS;
        SelectSetupMatch(&g_game);
        sawSide1 |= g_game.stageId == 2;
        sawSide2 |= g_game.stageId == 6;
        // Over 19 seeds, versus picks only stage 2 or stage 6, and both must appear.
        ASSERT_TRUE(g_game.stageId == 2 || g_game.stageId == 6);
    }
    EXPECT_TRUE(sawSide1 && sawSide2);
    // Mode 7 has no set-up, so the run ends with EXIT_FATAL_CHECK.
    g_game.gameMode = 7;
    SelectSetupMatch(&g_game);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}

}  // namespace
