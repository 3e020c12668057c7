// The gallery: locked cells, the grid's wraps, the full view's steps and the kept cursor.
#include "scenes/gallery.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/scenes/menu_scene_fixture.h"

namespace {

class GalleryTest : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        g_gallery.cursor = 0;
    }
    int Sound(int which) const { return g_gallery.sounds[which]; }
    // The colour shown inside cell i (away from its picture's label).
    static uint16_t CellColour(int cell) {
        const int x = 48 + 96 * (cell / 4) + 2, y = 64 + 80 * (cell % 4) + 2;
        return headless::PresentedFrame()[y * 640 + x];
    }
};

}  // namespace

TEST_F(GalleryTest, LockedCellsAreGreyBoxesAndConfirmDoesNothing) {
    EnterAt(SCENE_GALLERY, GALLERY_GRID);
    g_gallery.cursor = 5;
    KeyFrame();
    EXPECT_EQ(CellColour(5), GetColor(255, 128, 128));
    for (int cell : {0, 4, 6, 23}) EXPECT_EQ(CellColour(cell), GetColor(128, 128, 128)) << cell;
    // The shadow box lies 8 pixels lower right.
    EXPECT_EQ(headless::PresentedFrame()[(64 + 48 + 4) * 640 + 48 + 60], GetColor(0, 0, 0));
    KeyFrame({DIK_Z});
    EXPECT_EQ(g_game.subState, GALLERY_GRID);
    EXPECT_TRUE(SoundsPlayed().empty());
    // Confirm on a locked cell lets cancel of the same frame through.
    KeyFrame({DIK_Z, DIK_X});
    EXPECT_EQ(g_game.subState, GALLERY_FADE_OUT);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CANCEL)});
}

TEST_F(GalleryTest, CursorWrapsWithinColumnsAndRowsOverLockedCells) {
    struct Case {
        int from;
        int key;
        int to;
    };
    const Case cases[] = {
        {20, DIK_RIGHT, 0}, {21, DIK_RIGHT, 1}, {23, DIK_RIGHT, 3}, {0, DIK_LEFT, 20}, {3, DIK_LEFT, 23},
        {4, DIK_UP, 7},     {7, DIK_DOWN, 4},   {5, DIK_UP, 4},     {5, DIK_DOWN, 6},  {9, DIK_RIGHT, 13},
    };
    EnterAt(SCENE_GALLERY, GALLERY_GRID);
    for (const Case& c : cases) {
        g_gallery.cursor = static_cast<uint8_t>(c.from);
        KeyFrame({c.key});
        EXPECT_EQ(g_gallery.cursor, c.to) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CURSOR)});
        KeyFrame();
    }
}

TEST_F(GalleryTest, FullViewStepsOnlyOntoUnlockedPictures) {
    g_game.unlock.gallery[ROSTER_DOV] = 1;  // cells 2 and 3
    g_game.unlock.gallery[ROSTER_WOX] = 1;  // cells 6 and 7; cells 4 and 5 (jem) stay locked
    EnterAt(SCENE_GALLERY, GALLERY_GRID);
    g_gallery.cursor = 2;
    KeyFrame();
    EXPECT_NE(CellColour(2), GetColor(255, 128, 128));  // a picture, not a box
    KeyFrame({DIK_Z});
    ASSERT_EQ(g_game.subState, GALLERY_FULL_VIEW);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_DECIDE)});
    KeyFrame({DIK_LEFT});  // fighter 0 locked
    EXPECT_EQ(g_gallery.cursor, 2);
    EXPECT_TRUE(SoundsPlayed().empty());
    KeyFrame({DIK_RIGHT});
    EXPECT_EQ(g_gallery.cursor, 3);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CURSOR)});
    KeyFrame();
    KeyFrame({DIK_RIGHT});  // cell 4 locked: nothing, and no other input this frame
    EXPECT_EQ(g_gallery.cursor, 3);
    EXPECT_EQ(g_game.subState, GALLERY_FULL_VIEW);
    KeyFrame();
    KeyFrame({DIK_X});
    EXPECT_EQ(g_game.subState, GALLERY_GRID);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CANCEL)});
}

TEST_F(GalleryTest, TheCursorIsKeptBetweenVisits) {
    EnterAt(SCENE_GALLERY, GALLERY_GRID);
    KeyPress({DIK_RIGHT});
    KeyPress({DIK_DOWN});
    ASSERT_EQ(g_gallery.cursor, 5);
    KeyFrame({DIK_X});
    for (int i = 0; i < 30 && g_game.sceneId == SCENE_GALLERY; ++i) KeyFrame();
    ASSERT_EQ(g_game.sceneId, SCENE_TITLE);
    EnterAt(SCENE_GALLERY, GALLERY_GRID);
    EXPECT_EQ(g_gallery.cursor, 5);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}
