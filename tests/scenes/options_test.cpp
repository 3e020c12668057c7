// The options scene: the settings page's limits and the key configuration's device and button
// assignment.
#include "scenes/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/scenes/menu_scene_fixture.h"

namespace {

constexpr int ROW_P1_DEVICE = 0;
constexpr int ROW_P1_B = 2;
constexpr int ROW_P1_C = 3;
constexpr int ROW_P2_A = 7;
constexpr int BUTTON_0 = 0x10;

class OptionsTest : public MenuSceneTest {
  protected:
    // Into a page from the menu: item 0 the settings, 1 the key configuration.
    void EnterPage(int item) {
        EnterAt(SCENE_OPTIONS, OPTIONS_MENU);
        for (int i = 0; i < item; ++i) KeyPress({DIK_DOWN});
        KeyPress({DIK_Z});
        ASSERT_EQ(g_game.subState, item == 0 ? OPTIONS_SETTINGS : OPTIONS_KEYS);
    }
    int Sound(int which) const { return g_options.sounds[which]; }
    std::vector<int> CursorSound() const { return {Sound(MENU_SOUND_CURSOR)}; }
};

}  // namespace

TEST_F(OptionsTest, SettingsValuesStayWithinTheirRanges) {
    struct Case {
        int row;
        uint8_t from;
        int key;
        uint8_t to;
        bool characterElevenUnlocked;
    };
    const Case cases[] = {
        {0, 0, DIK_LEFT, 0, false},
        {0, 0, DIK_RIGHT, 1, false},
        {0, 2, DIK_RIGHT, 2, false},
        {1, 2, DIK_RIGHT, 2, false},
        {1, 1, DIK_LEFT, 0, false},
        {2, 1, DIK_LEFT, 0, false},
        {2, 1, DIK_RIGHT, 1, false},
        {3, 0, DIK_RIGHT, 1, false},
        {3, 0, DIK_LEFT, 0, false},
        // The announcer stops at set 10 until fighter 11 is unlocked; back from 11 always works.
        {4, 10, DIK_RIGHT, 10, false},
        {4, 10, DIK_RIGHT, 11, true},
        {4, 11, DIK_RIGHT, 11, true},
        {4, 11, DIK_LEFT, 10, false},
        {4, 0, DIK_LEFT, 0, false},
    };
    EnterPage(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << int{c.from} << " key " << c.key);
        uint8_t* fields[] = {&g_game.settings.cpuLevel, &g_game.settings.roundsToWinMinusOne,
                             &g_game.settings.battleVoices, &g_game.settings.storyVoices,
                             &g_game.settings.announcerSet};
        g_game.unlock.characterAvailable[ROSTER_YOL] = c.characterElevenUnlocked ? 1 : 0;
        g_options.settingsCursor = static_cast<uint8_t>(c.row);
        *fields[c.row] = c.from;
        KeyFrame({c.key});
        EXPECT_EQ(*fields[c.row], c.to);
        EXPECT_EQ(SoundsPlayed(), c.from != c.to ? CursorSound() : std::vector<int>{});
        KeyFrame();
    }
}

TEST_F(OptionsTest, SettingsRowsActOnTheRowMovedToAndExitReturnsToTheMenu) {
    EnterPage(0);
    g_game.settings.roundsToWinMinusOne = 1;
    KeyFrame({DIK_DOWN, DIK_RIGHT});  // onto the rounds row and up one step in the same frame
    EXPECT_EQ(g_options.settingsCursor, 1);
    EXPECT_EQ(g_game.settings.roundsToWinMinusOne, 2);
    KeyFrame();
    KeyPress({DIK_UP});
    KeyFrame({DIK_UP});
    EXPECT_EQ(g_options.settingsCursor, 5);
    KeyFrame();
    KeyFrame({DIK_C});
    EXPECT_EQ(g_game.subState, OPTIONS_MENU);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_DECIDE)});
}

TEST_F(OptionsTest, AJoypadButtonOnTheDeviceRowSwitchesTheSideOnce) {
    EnterPage(1);
    ASSERT_EQ(g_options.keyCursor, ROW_P1_DEVICE);
    ASSERT_EQ(g_game.settings.pads[0].device, PAD_DEVICE_KEYBOARD);
    KeyFrame({}, 0, BUTTON_0 << 3);  // button 3 on joypad 2
    EXPECT_EQ(g_game.settings.pads[0].device, PAD_DEVICE_2);
    EXPECT_EQ(SoundsPlayed(), CursorSound());
    for (int i = 0; i < 3; ++i) {
        KeyFrame({}, 0, BUTTON_0 << 3);
        EXPECT_EQ(g_game.settings.pads[0].device, PAD_DEVICE_2);
        EXPECT_TRUE(SoundsPlayed().empty());
    }
    // A direction alone is no button.
    KeyFrame({}, 0x4, 0);
    EXPECT_EQ(g_game.settings.pads[0].device, PAD_DEVICE_2);
    // The keyboard's buttons bring the side back to the keyboard.
    KeyFrame({DIK_S});
    EXPECT_EQ(g_game.settings.pads[0].device, PAD_DEVICE_KEYBOARD);
}

TEST_F(OptionsTest, KeyRowsTakeOneHeldButtonAndStepTheHeldOne) {
    EnterPage(1);
    KeyPress({DIK_DOWN});
    KeyPress({DIK_DOWN});
    ASSERT_EQ(g_options.keyCursor, ROW_P1_B);
    uint32_t& b = g_game.settings.pads[0].keyMask[KEY_B];
    ASSERT_EQ(b, 0x20u);
    KeyFrame({DIK_Z, DIK_S});  // two buttons: nothing
    EXPECT_EQ(b, 0x20u);
    EXPECT_TRUE(SoundsPlayed().empty());
    KeyFrame();
    KeyFrame({DIK_S});  // button 4 alone
    EXPECT_EQ(b, 0x100u);
    EXPECT_EQ(SoundsPlayed(), CursorSound());
    KeyFrame({DIK_S});  // still held: nothing more
    EXPECT_EQ(b, 0x100u);
    EXPECT_TRUE(SoundsPlayed().empty());
    KeyFrame({DIK_S, DIK_RIGHT});  // holding its own button, right steps up
    EXPECT_EQ(b, 0x200u);
    KeyFrame({DIK_D});  // D is button 5 = 0x200: holding it, left steps down again
    KeyFrame({DIK_D, DIK_LEFT});
    EXPECT_EQ(b, 0x100u);
    KeyFrame();
    // Holding nothing, right does nothing.
    KeyFrame({DIK_RIGHT});
    EXPECT_EQ(b, 0x100u);
    // The ends stay.
    b = 0x2000;
    KeyFrame({DIK_SPACE, DIK_RIGHT});
    EXPECT_EQ(b, 0x2000u);
    EXPECT_TRUE(SoundsPlayed().empty());
    KeyFrame();
    b = 0x10;
    KeyFrame({DIK_Z, DIK_LEFT});
    EXPECT_EQ(b, 0x10u);
    KeyFrame();
    // Two keys may share a bit: C takes B's button.
    b = 0x100;
    KeyFrame({DIK_DOWN, DIK_S});
    ASSERT_EQ(g_options.keyCursor, ROW_P1_C);
    EXPECT_EQ(g_game.settings.pads[0].keyMask[KEY_C], 0x100u);
    EXPECT_EQ(b, 0x100u);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// Escape quits the game whatever page is up; held on a key row it must not become that key's
// button, nor make the keyboard a side's device, on its way out.
TEST_F(OptionsTest, EscapeHeldOnTheKeyPageEndsTheGameAndBindsNothing) {
    struct Case {
        const char* what;
        int row;
        std::initializer_list<int> held;
        uint32_t keyB;  // side 1's B afterwards
    };
    const Case cases[] = {
        {"side 1's B row", ROW_P1_B, {DIK_ESCAPE}, 0x20},
        {"side 1's B row, with S held too", ROW_P1_B, {DIK_ESCAPE, DIK_S}, 0x100},
        {"side 2's device row", ROW_P2_A - 1, {DIK_ESCAPE}, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_game.exitStatus = EXIT_RUNNING;
        EnterPage(1);
        g_options.keyCursor = static_cast<uint8_t>(c.row);
        g_game.settings.pads[0].keyMask[KEY_B] = 0x20;
        const SettingsBlock before = g_game.settings;
        // Held over the frame that sees it and the one the game ends in, as a player's press is.
        KeyFrame(c.held);
        KeyFrame(c.held);
        EXPECT_EQ(g_game.exitStatus, EXIT_FORCED);
        EXPECT_EQ(g_game.settings.pads[1].device, before.pads[1].device);
        EXPECT_EQ(g_game.settings.pads[0].keyMask[KEY_B], c.keyB);
    }
}

TEST_F(OptionsTest, SideTwoKeysReadSideTwosDevice) {
    EnterPage(1);
    g_options.keyCursor = ROW_P2_A;
    KeyFrame({DIK_X});  // the keyboard is side 1's
    EXPECT_EQ(g_game.settings.pads[1].keyMask[KEY_A], 0x10u);
    KeyFrame({}, BUTTON_0 << 2);  // joypad 1, button 2
    EXPECT_EQ(g_game.settings.pads[1].keyMask[KEY_A], 0x40u);
    KeyFrame({}, 0x40 | 0x4);  // held button plus right on side 2's own pad
    EXPECT_EQ(g_game.settings.pads[1].keyMask[KEY_A], 0x80u);
}

TEST_F(OptionsTest, TheKeyPagesExitRowWrapsAndLeavesWithItsSounds) {
    EnterPage(1);
    KeyFrame({DIK_X});  // cancel only counts on the exit row
    EXPECT_EQ(g_game.subState, OPTIONS_KEYS);
    KeyFrame();
    KeyFrame({DIK_UP});
    EXPECT_EQ(g_options.keyCursor, OPTIONS_KEY_EXIT_ROW);
    KeyFrame();
    KeyFrame({DIK_X});
    EXPECT_EQ(g_game.subState, OPTIONS_MENU);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CANCEL)});
    KeyFrame();
    KeyPress({DIK_Z});
    ASSERT_EQ(g_game.subState, OPTIONS_KEYS);
    EXPECT_EQ(g_options.keyCursor, 0);  // the page starts on its first row every visit
    KeyPress({DIK_UP});
    KeyFrame({DIK_C});
    EXPECT_EQ(g_game.subState, OPTIONS_MENU);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_DECIDE)});
}

TEST_F(OptionsTest, MenuExitFadesToTheTitleAndTheSettingsReachTheFile) {
    EnterAt(SCENE_OPTIONS, OPTIONS_MENU);
    EXPECT_EQ(g_options.menuCursor, 0);
    g_game.settings.cpuLevel = 2;
    g_game.settings.pads[0].keyMask[KEY_B] = 0x100;
    KeyFrame({DIK_UP, DIK_Z});  // up and confirm in one frame: the exit item is chosen
    EXPECT_EQ(g_options.menuCursor, 2);
    EXPECT_EQ(g_game.subState, OPTIONS_FADE_OUT);
    for (int i = 0; i < 30 && g_game.sceneId == SCENE_OPTIONS; ++i) KeyFrame();
    EXPECT_EQ(g_game.sceneId, SCENE_TITLE);
    g_game.settingsLoaded = 1;
    g_game.exitStatus = EXIT_NORMAL;
    GameShutdown(&g_game);
    const std::vector<unsigned char> file = ReadWholeFile("Quelvar.ini");
    ASSERT_EQ(file.size(), 166u);
    EXPECT_EQ(file[38], 2);
    const size_t p1KeyB = 38 + 8 + 4 + 4 * KEY_B;
    EXPECT_EQ(file[p1KeyB], 0x00);
    EXPECT_EQ(file[p1KeyB + 1], 0x01);
}

TEST_F(OptionsTest, AnnouncerTenShowsItsPlaceholderUntilFighterTenIsUnlocked) {
    EnterPage(0);
    g_game.settings.announcerSet = 10;
    auto valueArea = [] {
        std::vector<uint16_t> area;
        for (int y = 32 + 32 * 4; y < 64 + 32 * 4; ++y) {
            const uint16_t* row = headless::PresentedFrame() + y * 640;
            area.insert(area.end(), row + 352, row + 480);
        }
        return area;
    };
    KeyFrame();
    const std::vector<uint16_t> locked = valueArea();
    g_game.unlock.characterAvailable[ROSTER_FID] = 1;
    KeyFrame();
    const std::vector<uint16_t> unlocked = valueArea();
    EXPECT_NE(locked, unlocked);
    const int setTen = g_options.images[36 + 10];
    g_options.images[36 + 10] = g_options.images[35];
    KeyFrame();
    EXPECT_EQ(valueArea(), locked);
    g_options.images[36 + 10] = setTen;
}
