// The ending: the strips' clock, the pictures' turns, the final pictures, and the unlocks.
#include "scenes/ending.h"

#include <cstring>

#include "tests/scenes/scene_fixture.h"

namespace {

class EndingTest : public SceneTest {};

TEST_F(EndingTest, UnlocksByFighterAndModeAndASecondRunChangesNothingMore) {
    struct Case {
        int32_t mode;
        int32_t fighter;
        int titleItem;      // -1: none beyond the gallery
        int fighterUnlock;  // -1: none
    };
    // Story with fighter 9, for example, expects title item 6, gallery 9 and fighter 11. Arcade
    // with fighter 3 expects only title item 7, and versus expects no change.
    const Case cases[] = {{MODE_STORY, 9, -1, 11}, {MODE_STORY, 11, -1, 10}, {MODE_STORY, 10, 1, -1},
                          {MODE_STORY, 0, -1, -1}, {MODE_ARCADE, 3, 7, -1},  {MODE_VERSUS, 3, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.fighter);
        // Resetting first makes each case's baseline independent of what earlier cases unlocked.
        SetDefaultSettings(&g_game);
        g_game.gameMode = c.mode;
        g_game.players[0].character = c.fighter;
        UnlockFlags expected = g_game.unlock;
        if (c.mode == MODE_STORY) {
            expected.titleItem[6] = 1;
            expected.gallery[c.fighter] = 1;
        }
        if (c.titleItem >= 0) expected.titleItem[c.titleItem] = 1;
        if (c.fighterUnlock >= 0) expected.characterAvailable[c.fighterUnlock] = 1;
        // Both runs are compared against the same expected block, so running EndingUnlock a second
        // time must leave every flag as the first run left it.
        for (int run = 0; run < 2; ++run) {
            EndingUnlock(&g_game);
            EXPECT_EQ(std::memcmp(&g_game.unlock, &expected, sizeof expected), 0) << "run " << run;
        }
    }
}

TEST_F(EndingTest, StripsRiseFromTheScrollOrigin) {
    for (int32_t t : {0, 8, 800, 5000, 12344, 86400})
        EXPECT_EQ(EndingStripPosition(t, 0), (6600 - t) / 10) << t;
    // At t = 0 the second strip is at 980, which is 320 more than the first strip's 660.
    EXPECT_EQ(EndingStripPosition(0, 1), 980);
}

// The values fit min(t mod 6000, 6000 - t mod 6000, 255). For example, 5746 leaves 254 before the
// turn ends, and 18010 is 10 into the fourth turn.
TEST_F(EndingTest, PicturesTakeTurnsOf6000AndFadeInAndOut) {
    EXPECT_EQ(EndingPictureAlpha(0), 0);
    EXPECT_EQ(EndingPictureAlpha(254), 254);
    EXPECT_EQ(EndingPictureAlpha(255), 255);
    EXPECT_EQ(EndingPictureAlpha(5745), 255);
    EXPECT_EQ(EndingPictureAlpha(5746), 254);
    EXPECT_EQ(EndingPictureAlpha(6000 * 3 + 10), 10);
}

TEST_F(EndingTest, AStoryEndingScrollsThenUnlocksAndReturnsToTheTitle) {
    g_game.gameMode = MODE_STORY;
    g_game.players[0].character = ROSTER_BEX;
    Enter(SCENE_ENDING);
    EXPECT_EQ(FramesUntilScene(SCENE_TITLE, 20000), 1 + 1 + 10801 + 1);
    EXPECT_EQ(MusicCalls().front(), "music\\end.dat");
    EXPECT_EQ(g_game.unlock.characterAvailable[ROSTER_YOL], 1);
    EXPECT_EQ(g_game.unlock.gallery[ROSTER_BEX], 1);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(EndingTest, AnArcadeEndingShowsAPictureSetAndTheFinalPictures) {
    // The picture set is drawn at random on the first frame, so several seeds are run and either
    // set is accepted. The later step timings are the same for both sets.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        GameSeedRandom(seed);
        g_game.gameMode = MODE_ARCADE;
        Enter(SCENE_ENDING);
        Frame();
        const int32_t set = g_game.subState;
        ASSERT_TRUE(set == ENDING_SET_A_LOAD || set == ENDING_SET_B_LOAD);
        Frame();
        EXPECT_EQ(FramesUntilStep(ENDING_FINAL), 10801);
        EXPECT_EQ(FramesUntilStep(ENDING_FADE), 1501);
        EXPECT_EQ(FramesUntilStep(ENDING_UNLOCK), 25);
        Frame();
        EXPECT_EQ(g_game.sceneId, SCENE_TITLE);
        EXPECT_EQ(g_game.unlock.titleItem[7], 1);
        EXPECT_EQ(MusicCalls().front(), "music\\end2.dat");
        EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    }
}

}  // namespace
