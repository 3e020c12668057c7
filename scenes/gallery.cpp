// The picture gallery: a grid of thumbnails, and a full view that steps through the unlocked
// pictures.
#include "scenes/gallery.h"

#include "app/game_state.h"
#include "app/wrappers.h"
#include "assets/asset_table.h"
#include "platform/platform.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

// Lives for the whole run, so the cursor survives leaving and re-entering the scene; only the load
// step touches it, and only when it is out of range.
GallerySceneData g_gallery;

namespace {

constexpr int IMAGE_BACKGROUND = 0;
constexpr int IMAGE_PICTURE_0 = 1;
constexpr int CELL_WIDTH = 64;
constexpr int CELL_HEIGHT = 48;
constexpr int SHADOW_OFFSET = 8;

// Cells run down each column first: cell / GALLERY_ROWS is the column, 96 pixels apart, and cell %
// GALLERY_ROWS is the row, 80 pixels apart. Cell 5 is column 1, row 1, so it sits at (144, 144);
// cell 23 sits at (528, 304).
int CellX(int cell) {
    return 48 + 96 * (cell / GALLERY_ROWS);
}
int CellY(int cell) {
    return 64 + 80 * (cell % GALLERY_ROWS);
}

void PlayGallerySound(int sound) {
    PlaySoundEffect(g_gallery.sounds[sound]);
}

// The shadow is drawn before the cell, so the cell covers its upper-left part. The cursor cell
// differs only in its red channel, 255 against 128, both for the tinted thumbnail of an unlocked
// cell and for the plain box of a locked one.
void DrawGrid(const GameState* game) {
    DrawFullScreen(g_gallery.images[IMAGE_BACKGROUND]);
    const unsigned int black = GetColor(0, 0, 0);
    for (int cell = 0; cell < GALLERY_CELL_COUNT; ++cell) {
        const int x = CellX(cell), y = CellY(cell);
        DrawBoxInclusive(x + SHADOW_OFFSET, y + SHADOW_OFFSET, x + SHADOW_OFFSET + CELL_WIDTH - 1,
                         y + SHADOW_OFFSET + CELL_HEIGHT - 1, black, 1);
        const bool underCursor = cell == g_gallery.cursor;
        const int red = underCursor ? 255 : 128;
        if (GalleryCellUnlocked(game, cell)) {
            SetBright(red, 128, 128);
            // Thumbnail images sit right after the background: cell 0 uses image 1 and cell 23
            // uses image 24.
            DrawRect(g_gallery.images[IMAGE_PICTURE_0 + cell], x, y, x + CELL_WIDTH - 1, y + CELL_HEIGHT - 1);
            ResetBright();
        } else {
            DrawBoxInclusive(x, y, x + CELL_WIDTH - 1, y + CELL_HEIGHT - 1, GetColor(red, 128, 128), 1);
        }
    }
}

// One action a frame, in the order of the chain below. Up and down wrap the row inside its column;
// left and right wrap the column and keep the row. From cell 3 (column 0, row 3), down gives cell
// 0; from cell 1, left gives column 5, cell 21. Confirm on a locked cell does nothing and lets the
// cancel test run.
void GridInput(GameState* game) {
    const int cursor = g_gallery.cursor;
    const int row = cursor % GALLERY_ROWS;
    const int column = cursor / GALLERY_ROWS;
    // -1 marks no move, so the cursor sound plays only for a direction press.
    int moved = -1;
    if (EitherPressed(game, KEY_UP)) {
        moved = column * GALLERY_ROWS + WrapAround(row, -1, GALLERY_ROWS);
    } else if (EitherPressed(game, KEY_DOWN)) {
        moved = column * GALLERY_ROWS + WrapAround(row, 1, GALLERY_ROWS);
    } else if (EitherPressed(game, KEY_LEFT)) {
        moved = WrapAround(column, -1, GALLERY_COLUMNS) * GALLERY_ROWS + row;
    } else if (EitherPressed(game, KEY_RIGHT)) {
        moved = WrapAround(column, 1, GALLERY_COLUMNS) * GALLERY_ROWS + row;
    } else if (ConfirmPressed(game) && GalleryCellUnlocked(game, cursor)) {
        PlayGallerySound(MENU_SOUND_DECIDE);
        game->subState = GALLERY_FULL_VIEW;
    } else if (CancelPressed(game)) {
        PlayGallerySound(MENU_SOUND_CANCEL);
        game->subState = GALLERY_FADE_OUT;
    }
    if (moved >= 0) {
        PlayGallerySound(MENU_SOUND_CURSOR);
        g_gallery.cursor = static_cast<uint8_t>(moved);
    }
}

// Left and right step only onto unlocked pictures; a locked neighbour stops the step.
void FullViewInput(GameState* game) {
    const int cursor = g_gallery.cursor;
    // The bounds tests stop the view at cells 0 and 23 with no wrap; at an edge the press falls
    // through to the tests that follow.
    if (EitherPressed(game, KEY_LEFT) && cursor > 0) {
        if (GalleryCellUnlocked(game, cursor - 1)) {
            PlayGallerySound(MENU_SOUND_CURSOR);
            g_gallery.cursor = static_cast<uint8_t>(cursor - 1);
        }
    } else if (EitherPressed(game, KEY_RIGHT) && cursor < GALLERY_CELL_COUNT - 1) {
        if (GalleryCellUnlocked(game, cursor + 1)) {
            PlayGallerySound(MENU_SOUND_CURSOR);
            g_gallery.cursor = static_cast<uint8_t>(cursor + 1);
        }
    } else if (ConfirmPressed(game)) {
        PlayGallerySound(MENU_SOUND_DECIDE);
        game->subState = GALLERY_GRID;
    } else if (CancelPressed(game)) {
        PlayGallerySound(MENU_SOUND_CANCEL);
        game->subState = GALLERY_GRID;
    }
}

}  // namespace

bool GalleryCellUnlocked(const GameState* game, int cell) {
    // The range test runs first, so cell / 2 stays within 0 to 11; the flag must be exactly 1.
    return cell >= 0 && cell < GALLERY_CELL_COUNT && game->unlock.gallery[cell / 2] == 1;
}

void GalleryScene(GameState* game) {
    switch (game->subState) {
        case GALLERY_LOAD:
            LoadWholeImageArchive(ARCHIVE_MEM, g_gallery.images, GALLERY_IMAGE_COUNT);
            LoadWholeSoundArchive(ARCHIVE_MEM, g_gallery.sounds, GALLERY_SOUND_COUNT);
            // A cursor from outside the grid (never set so by the game) starts on the first cell.
            if (g_gallery.cursor >= GALLERY_CELL_COUNT) g_gallery.cursor = 0;
            game->subCounter = 0;
            game->fadeLevel = FADE_LEVEL_BLACK;
            PlayMusicTrack(MUSIC_TITLE);
            game->subState = GALLERY_FADE_IN;
            break;
        case GALLERY_FADE_IN:
            DrawFullScreen(g_gallery.images[IMAGE_BACKGROUND]);
            if (FadeInStep(game)) game->subState = GALLERY_GRID;
            break;
        case GALLERY_GRID:
            DrawGrid(game);
            GridInput(game);
            break;
        case GALLERY_FULL_VIEW:
            // The picture drawn is always the cursor's, so stepping in the full view also moves
            // the grid cursor.
            DrawFullScreen(g_gallery.images[IMAGE_PICTURE_0 + g_gallery.cursor]);
            FullViewInput(game);
            break;
        case GALLERY_FADE_OUT:
            DrawFullScreen(g_gallery.images[IMAGE_BACKGROUND]);
            if (FadeOutStep(game)) ChangeScene(game, SCENE_TITLE, 1);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
