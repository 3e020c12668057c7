// The extras scene: the voiced introduction and text pages, the music room's moves, tracks and
// stops.
#include "scenes/extras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/wrappers.h"
#include "tests/scenes/menu_scene_fixture.h"

namespace {

class ExtrasTest : public MenuSceneTest {
  protected:
    // Maps the scene's sound index to the handle the audio log records, so expectations compare
    // handles with handles.
    int Sound(int which) const { return g_extras.sounds[which]; }
    // Through the fade and the five slides to the menu.
    void EnterMenu() {
        EnterAt(SCENE_EXTRAS, EXTRAS_INTRO);
        // Each KeyPress is a press frame and a release frame, so every slide advances exactly
        // once.
        for (int i = 0; i < EXTRAS_INTRO_SLIDES; ++i) KeyPress({DIK_Z});
        ASSERT_EQ(g_game.subState, EXTRAS_MENU);
    }
    // Steps down from the menu's top item and confirms. Every item checked here opens with text
    // pages, including the music room, which needs one more confirm.
    void ChooseItem(int item) {
        for (int i = 0; i < item; ++i) KeyPress({DIK_DOWN});
        KeyPress({DIK_Z});
        ASSERT_EQ(g_game.subState, EXTRAS_TEXT_PAGES);
    }
    static bool Contains(const std::vector<int>& v, int x) {
        return std::find(v.begin(), v.end(), x) != v.end();
    }
};

}  // namespace

// The expectations imply three columns: 0-10, 11-21 and 22-30. Up and down wrap within a column
// (Up 0 gives 10, Up 22 gives 30). Left and right keep the row but skip a column that lacks it.
// For example, Left 9 would reach row 9 of the third column, which does not exist, so it lands on
// 20 in the second column.
TEST_F(ExtrasTest, MusicRoomMovesFollowItsThreeColumns) {
    struct Case {
        int (*move)(int);
        int from;
        int to;
    };
    const Case cases[] = {
        {MusicRoomLeft, 3, 25},   {MusicRoomRight, 25, 3}, {MusicRoomUp, 22, 30},    {MusicRoomDown, 30, 22},
        {MusicRoomUp, 0, 10},     {MusicRoomUp, 11, 21},   {MusicRoomDown, 10, 0},   {MusicRoomDown, 21, 11},
        {MusicRoomUp, 5, 4},      {MusicRoomDown, 25, 26}, {MusicRoomLeft, 9, 20},   {MusicRoomLeft, 10, 21},
        {MusicRoomLeft, 15, 4},   {MusicRoomLeft, 22, 11}, {MusicRoomRight, 19, 30}, {MusicRoomRight, 20, 9},
        {MusicRoomRight, 21, 10}, {MusicRoomRight, 0, 11}, {MusicRoomRight, 30, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(c.move(c.from), c.to) << "from " << c.from;
    // Every move stays in the room.
    for (int entry = 0; entry < EXTRAS_TRACKS; ++entry) {
        for (auto move : {MusicRoomUp, MusicRoomDown, MusicRoomLeft, MusicRoomRight}) {
            EXPECT_GE(move(entry), 0);
            EXPECT_LT(move(entry), EXTRAS_TRACKS);
        }
    }
}

TEST_F(ExtrasTest, IntroductionVoicesIgnoreTheVoiceSettings) {
    g_game.settings.battleVoices = 0;
    g_game.settings.storyVoices = 0;
    ChangeScene(&g_game, SCENE_EXTRAS, 1);
    KeyFrame();
    // The first frame starts the extras theme even though both voice settings are off.
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"music\\vosel.dat"});
    while (g_game.subState == EXTRAS_FADE_IN) KeyFrame();
    EXPECT_EQ(g_game.subState, EXTRAS_INTRO);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(3)});
    // Each C press stops the current slide's voice (3 + slide) and plays the next one (4 + slide).
    // The fifth press plays nothing and leaves for the menu with its cursor on item 0.
    for (int slide = 0; slide < EXTRAS_INTRO_SLIDES; ++slide) {
        EXPECT_EQ(g_game.subCounter, slide);
        KeyFrame({DIK_C});
        EXPECT_TRUE(Contains(SoundsStopped(), Sound(3 + slide)));
        EXPECT_EQ(SoundsPlayed(), slide < 4 ? std::vector<int>{Sound(4 + slide)} : std::vector<int>{});
        KeyFrame();
    }
    EXPECT_EQ(g_game.subState, EXTRAS_MENU);
    EXPECT_EQ(g_extras.menuPos, 0);
}

TEST_F(ExtrasTest, FirstItemHasTwoVoicedPagesBeforeItsPictureList) {
    EnterMenu();
    KeyFrame({DIK_Z});
    // Confirm plays the decide sound together with the item's first voice. The next confirm stops
    // voice 8 and plays voice 9.
    EXPECT_EQ(SoundsPlayed(), (std::vector<int>{Sound(MENU_SOUND_DECIDE), Sound(8)}));
    KeyFrame();
    KeyFrame({DIK_Z});
    EXPECT_EQ(SoundsPlayed(), (std::vector<int>{Sound(MENU_SOUND_DECIDE), Sound(9)}));
    EXPECT_TRUE(Contains(SoundsStopped(), Sound(8)));
    EXPECT_EQ(g_game.subState, EXTRAS_TEXT_PAGES);
    KeyFrame();
    KeyFrame({DIK_Z});
    EXPECT_EQ(g_game.subState, EXTRAS_LIST_A);
    EXPECT_EQ(g_extras.pictureA, 0);
    // The list's two columns: down wraps within a column, left and right swap columns.
    KeyPress({DIK_UP});
    EXPECT_EQ(g_extras.pictureA, 5);
    KeyPress({DIK_RIGHT});
    EXPECT_EQ(g_extras.pictureA, 11);
    KeyPress({DIK_DOWN});
    EXPECT_EQ(g_extras.pictureA, 6);
    KeyPress({DIK_Z});
    EXPECT_EQ(g_game.subState, EXTRAS_PICTURE_A);
    KeyPress({DIK_LEFT});
    EXPECT_EQ(g_extras.pictureA, 5);
    KeyPress({DIK_X});
    EXPECT_EQ(g_game.subState, EXTRAS_LIST_A);
}

TEST_F(ExtrasTest, MusicRoomPlaysTheEntrysTrackAndStopsOnTheWayOut) {
    EnterMenu();
    ChooseItem(EXTRAS_ITEM_MUSIC_ROOM);
    KeyFrame({DIK_Z});
    EXPECT_EQ(g_game.subState, EXTRAS_MUSIC_ROOM);
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"stop"});  // the theme stops before the room opens
    KeyFrame();
    // Five presses of down from entry 0 select entry 5, whose confirm starts fight05.
    for (int i = 0; i < 5; ++i) KeyPress({DIK_DOWN});
    ASSERT_EQ(g_extras.trackPos, 5);
    KeyFrame({DIK_Z});
    EXPECT_EQ(g_game.subState, EXTRAS_COMMENTARY);
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"music\\fight05.dat"});
    EXPECT_EQ(g_game.subCounter, 0);
    KeyFrame();
    KeyFrame({DIK_Z});  // past entry 5's single page: the area stays empty
    EXPECT_EQ(g_game.subCounter, 1);
    EXPECT_TRUE(SoundsPlayed().empty());
    KeyFrame();
    KeyFrame({DIK_Z});  // and confirm does nothing more
    EXPECT_EQ(g_game.subCounter, 1);
    KeyFrame();
    // Leaving the commentary stops the track and plays cancel. Leaving the room as well brings
    // back the extras theme.
    KeyFrame({DIK_X});
    EXPECT_EQ(g_game.subState, EXTRAS_MUSIC_ROOM);
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"stop"});
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CANCEL)});
    KeyFrame();
    KeyFrame({DIK_X});
    EXPECT_EQ(g_game.subState, EXTRAS_MENU);
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"music\\vosel.dat"});
}

TEST_F(ExtrasTest, EveryRoomEntryPlaysItsTrack) {
    // Entries run fight00 to fight11, then last00 to last11, then fight12 and fight13, and end
    // with the five scene themes. The array has 31 names, matching EXTRAS_TRACKS.
    const char* expected[EXTRAS_TRACKS] = {
        "fight00", "fight01", "fight02", "fight03", "fight04", "fight05", "fight06", "fight07",
        "fight08", "fight09", "fight10", "fight11", "last00",  "last01",  "last02",  "last03",
        "last04",  "last05",  "last06",  "last07",  "last08",  "last09",  "last10",  "last11",
        "fight12", "fight13", "title",   "select",  "end",     "end2",    "vosel"};
    for (int entry = 0; entry < EXTRAS_TRACKS; ++entry) {
        EXPECT_EQ(std::string(MusicTrackFile(ExtrasTrackMusic[entry])),
                  std::string("music\\") + expected[entry] + ".dat");
    }
}

TEST_F(ExtrasTest, TheLastItemLeavesForTheTitle) {
    EnterMenu();
    // Up from item 0 wraps to the back item. Confirming it plays its voice 13 on one text page,
    // and the next confirm starts the leave step.
    KeyFrame({DIK_UP});
    EXPECT_EQ(g_extras.menuPos, EXTRAS_ITEM_BACK);
    KeyFrame();
    KeyFrame({DIK_Z});
    EXPECT_EQ(SoundsPlayed(), (std::vector<int>{Sound(MENU_SOUND_DECIDE), Sound(13)}));
    KeyFrame();
    KeyFrame({DIK_Z});
    EXPECT_EQ(g_game.subState, EXTRAS_LEAVE);
    // The bounded loop gives the fade-out up to 30 frames to reach the title.
    for (int i = 0; i < 30 && g_game.sceneId == SCENE_EXTRAS; ++i) KeyFrame();
    EXPECT_EQ(g_game.sceneId, SCENE_TITLE);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}
