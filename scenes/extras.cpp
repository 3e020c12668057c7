// The extras scene. Its introduction and text-page voices play whatever the voice settings say:
// they belong to this corner, not to the story or the battle.
#include "scenes/extras.h"

#include "app/game_state.h"
#include "app/wrappers.h"
#include "assets/asset_table.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

// Runs the extras corner as a step machine on subState. After the whole archive loads and the
// background fades in, voiced introduction slides play, followed by a menu. The chosen item first
// shows its voiced text pages, then opens a picture list, the music room or a single picture; any
// other item fades back to the title. subCounter holds the slide or page number, while the cursors
// in g_extras keep their places as a list hands over to its picture view or commentary and back.
// Every step except loading redraws its whole screen each frame and acts on at most one press,
// taking the first match in a fixed order.
ExtrasSceneData g_extras;

namespace {

constexpr int IMAGE_BACKGROUND = 0;
constexpr int IMAGE_SLIDE_0 = 1;
constexpr int IMAGE_MENU_ITEM_0 = 6;
constexpr int IMAGE_LIST_A_0 = 17;
constexpr int IMAGE_PICTURE_A_0 = 29;
constexpr int IMAGE_TRACK_NAME_0 = 41;
constexpr int IMAGE_LIST_B_0 = 122;
constexpr int IMAGE_PICTURE_B_0 = 131;
constexpr int IMAGE_SINGLE_PICTURE = 140;
constexpr int SOUND_SLIDE_VOICE_0 = 3;

constexpr int LIST_A_ROWS = 6;
constexpr int ROOM_COLUMN_ROWS = 11;  // columns 0 and 1; column 2 holds the last 9 entries
constexpr int ROOM_LAST = EXTRAS_TRACKS - 1;
constexpr int ROOM_LAST_COLUMN_TOP = 2 * ROOM_COLUMN_ROWS;

void PlayExtrasSound(int sound) {
    PlaySoundEffect(g_extras.sounds[sound]);
}

// subCounter is the slide or page number in this scene, so a step change keeps it.
void ChangeStep(GameState* game, int32_t step) {
    game->subState = step;
}

// A slide or text page over its dimmed box.
void DrawTextPage(int image) {
    DrawDimBox(32, 336, 607, 463);
    DrawRect(g_extras.images[image], 32, 336, 607, 463);
}

// A list over the background: its dimmed box from (32, 32), entries in columns 160 pixels apart,
// each entry 256 x 32.
struct ListLayout {
    int boxRight;
    int boxBottom;
    int firstImage;
    int count;
    int rowsPerColumn;
    int rowPitch;
};
constexpr ListLayout MENU_LIST = {191, 191, IMAGE_MENU_ITEM_0, EXTRAS_MENU_ITEMS, EXTRAS_MENU_ITEMS, 32};
constexpr ListLayout LIST_A = {351, 223, IMAGE_LIST_A_0, EXTRAS_PICTURES_A, LIST_A_ROWS, 32};
constexpr ListLayout MUSIC_ROOM = {511, 303, IMAGE_TRACK_NAME_0, EXTRAS_TRACKS, ROOM_COLUMN_ROWS, 24};
constexpr ListLayout LIST_B = {191, 319, IMAGE_LIST_B_0, EXTRAS_PICTURES_B, EXTRAS_PICTURES_B, 32};

void DrawList(const ListLayout& list, int cursor) {
    DrawFullScreen(g_extras.images[IMAGE_BACKGROUND]);
    DrawDimBox(32, 32, list.boxRight, list.boxBottom);
    for (int i = 0; i < list.count; ++i) {
        // Entry i sits in column i / rowsPerColumn and row i % rowsPerColumn. Example for the
        // music room, with 11 rows 24 apart: entry 25 is column 2, row 3, drawn at x = 352, y =
        // 104.
        const int x = 32 + 160 * (i / list.rowsPerColumn), y = 32 + list.rowPitch * (i % list.rowsPerColumn);
        // Only the cursor's entry is highlighted, and ResetBright after each entry stops the
        // highlight from carrying over to the next one.
        SetRowBright(i == cursor);
        DrawRect(g_extras.images[list.firstImage + i], x, y, x + 255, y + 31);
        ResetBright();
    }
}

void Load(GameState* game) {
    LoadWholeImageArchive(ARCHIVE_VOS, g_extras.images, EXTRAS_IMAGE_COUNT);
    LoadWholeSoundArchive(ARCHIVE_VOS, g_extras.sounds, EXTRAS_SOUND_COUNT);
    // Starting from FADE_LEVEL_BLACK lets EXTRAS_FADE_IN raise the background from black, and
    // subCounter 0 makes the introduction begin at slide 0.
    game->subCounter = 0;
    game->fadeLevel = FADE_LEVEL_BLACK;
    PlayMusicTrack(MUSIC_EXTRAS);
    ChangeStep(game, EXTRAS_FADE_IN);
}

void Intro(GameState* game) {
    const int slide = game->subCounter;
    DrawFullScreen(g_extras.images[IMAGE_BACKGROUND]);
    DrawTextPage(IMAGE_SLIDE_0 + slide);
    if (!ConfirmPressed(game)) return;
    // The current voice is stopped before the next one starts, so the two never play over each
    // other. Slide 0's voice comes from EXTRAS_FADE_IN, and this function starts each later one.
    StopSoundEffect(g_extras.sounds[SOUND_SLIDE_VOICE_0 + slide]);
    game->subCounter = slide + 1;
    if (game->subCounter >= EXTRAS_INTRO_SLIDES) {
        // Leaving the introduction always puts the menu cursor on the first item.
        g_extras.menuPos = 0;
        ChangeStep(game, EXTRAS_MENU);
    } else {
        PlayExtrasSound(SOUND_SLIDE_VOICE_0 + game->subCounter);
    }
}

void Menu(GameState* game) {
    DrawList(MENU_LIST, g_extras.menuPos);
    if (EitherPressed(game, KEY_UP)) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        g_extras.menuPos = static_cast<uint8_t>(WrapAround(g_extras.menuPos, -1, EXTRAS_MENU_ITEMS));
    } else if (EitherPressed(game, KEY_DOWN)) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        g_extras.menuPos = static_cast<uint8_t>(WrapAround(g_extras.menuPos, 1, EXTRAS_MENU_ITEMS));
    } else if (ConfirmPressed(game)) {
        PlayExtrasSound(MENU_SOUND_DECIDE);
        game->subCounter = 0;
        ChangeStep(game, EXTRAS_TEXT_PAGES);
        // Page 0's voice starts here because TextPages only starts voices for the pages that
        // follow it.
        PlayExtrasSound(ExtrasMenuPages[g_extras.menuPos].firstVoice);
    }
}

// After the item's last text page, its content opens.
void OpenItem(GameState* game) {
    // Each content start puts its cursor back at 0, so a list always opens on its first entry. An
    // item with no case here still shows its pages first and then fades out to the title.
    switch (g_extras.menuPos) {
        case EXTRAS_ITEM_PICTURES_A:
            g_extras.pictureA = 0;
            ChangeStep(game, EXTRAS_LIST_A);
            break;
        case EXTRAS_ITEM_MUSIC_ROOM:
            g_extras.trackPos = 0;
            PlayMusicTrack(MUSIC_STOP);
            ChangeStep(game, EXTRAS_MUSIC_ROOM);
            break;
        case EXTRAS_ITEM_PICTURES_B:
            g_extras.pictureB = 0;
            ChangeStep(game, EXTRAS_LIST_B);
            break;
        case EXTRAS_ITEM_PICTURE:
            ChangeStep(game, EXTRAS_SINGLE_PICTURE);
            break;
        default:
            ChangeStep(game, EXTRAS_LEAVE);
            break;
    }
}

void TextPages(GameState* game) {
    const ExtrasItemPages& pages = ExtrasMenuPages[g_extras.menuPos];
    const int page = game->subCounter;
    DrawList(MENU_LIST, g_extras.menuPos);
    // The range check means an item with no pages draws nothing over the menu, stops no voice, and
    // opens on the first confirm.
    if (page >= 0 && page < pages.count) DrawTextPage(pages.firstImage + page);
    if (!ConfirmPressed(game)) return;
    PlayExtrasSound(MENU_SOUND_DECIDE);
    if (page >= 0 && page < pages.count) StopSoundEffect(g_extras.sounds[pages.firstVoice + page]);
    // Example with 3 pages: confirming on page 1 stops voice firstVoice + 1 and starts firstVoice
    // + 2. Confirming on page 2 gives 3, which is not below the count, so the item opens.
    game->subCounter = page + 1;
    if (game->subCounter < pages.count) {
        PlayExtrasSound(pages.firstVoice + game->subCounter);
    } else {
        OpenItem(game);
    }
}

void ListA(GameState* game) {
    DrawList(LIST_A, g_extras.pictureA);
    // List A is two columns of LIST_A_ROWS each. Left and right both switch to the other column on
    // the same row, so entry 8 (column 1, row 2) goes to 2.
    const int row = g_extras.pictureA % LIST_A_ROWS;
    const int column = g_extras.pictureA / LIST_A_ROWS;
    if (EitherPressed(game, KEY_UP)) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        g_extras.pictureA = static_cast<uint8_t>(column * LIST_A_ROWS + WrapAround(row, -1, LIST_A_ROWS));
    } else if (EitherPressed(game, KEY_DOWN)) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        g_extras.pictureA = static_cast<uint8_t>(column * LIST_A_ROWS + WrapAround(row, 1, LIST_A_ROWS));
    } else if (EitherPressed(game, KEY_LEFT) || EitherPressed(game, KEY_RIGHT)) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        g_extras.pictureA = static_cast<uint8_t>((1 - column) * LIST_A_ROWS + row);
    } else if (ConfirmPressed(game)) {
        PlayExtrasSound(MENU_SOUND_DECIDE);
        ChangeStep(game, EXTRAS_PICTURE_A);
    } else if (CancelPressed(game)) {
        PlayExtrasSound(MENU_SOUND_CANCEL);
        ChangeStep(game, EXTRAS_MENU);
    }
}

// A full picture of a list: left and right step within the list, confirm and cancel go back.
void PictureView(GameState* game, uint8_t* cursor, int count, int firstImage, int32_t listStep) {
    // The cursor is the list's own cursor, so going back highlights the last picture viewed.
    DrawFullScreen(g_extras.images[firstImage + *cursor]);
    // Left and right stop at the ends instead of wrapping. A press at an end falls through to the
    // confirm and cancel checks.
    if (EitherPressed(game, KEY_LEFT) && *cursor > 0) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        *cursor -= 1;
    } else if (EitherPressed(game, KEY_RIGHT) && *cursor < count - 1) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        *cursor += 1;
    } else if (ConfirmPressed(game)) {
        PlayExtrasSound(MENU_SOUND_DECIDE);
        ChangeStep(game, listStep);
    } else if (CancelPressed(game)) {
        PlayExtrasSound(MENU_SOUND_CANCEL);
        ChangeStep(game, listStep);
    }
}

void MusicRoom(GameState* game) {
    DrawList(MUSIC_ROOM, g_extras.trackPos);
    // -1 marks no move. Each direction helper returns the new entry, and the cursor sound plays
    // once below whichever helper ran.
    int moved = -1;
    if (EitherPressed(game, KEY_UP)) {
        moved = MusicRoomUp(g_extras.trackPos);
    } else if (EitherPressed(game, KEY_DOWN)) {
        moved = MusicRoomDown(g_extras.trackPos);
    } else if (EitherPressed(game, KEY_LEFT)) {
        moved = MusicRoomLeft(g_extras.trackPos);
    } else if (EitherPressed(game, KEY_RIGHT)) {
        moved = MusicRoomRight(g_extras.trackPos);
    } else if (ConfirmPressed(game)) {
        PlayExtrasSound(MENU_SOUND_DECIDE);
        // The commentary starts on its first page while the chosen track plays, until cancel stops
        // it.
        game->subCounter = 0;
        PlayMusicTrack(ExtrasTrackMusic[g_extras.trackPos]);
        ChangeStep(game, EXTRAS_COMMENTARY);
    } else if (CancelPressed(game)) {
        PlayExtrasSound(MENU_SOUND_CANCEL);
        PlayMusicTrack(MUSIC_EXTRAS);
        ChangeStep(game, EXTRAS_MENU);
    }
    if (moved >= 0) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        g_extras.trackPos = static_cast<uint8_t>(moved);
    }
}

// After the last page the area stays empty and confirm does nothing more.
void Commentary(GameState* game) {
    const ExtrasPages& pages = ExtrasTrackPages[g_extras.trackPos];
    const bool pageShown = game->subCounter >= 0 && game->subCounter < pages.count;
    DrawList(MUSIC_ROOM, g_extras.trackPos);
    if (pageShown) DrawTextPage(pages.first + game->subCounter);
    // Confirm turns commentary pages with no sound and no voice, unlike the menu's text pages.
    if (ConfirmPressed(game)) {
        if (pageShown) game->subCounter += 1;
    } else if (CancelPressed(game)) {
        PlayExtrasSound(MENU_SOUND_CANCEL);
        game->subCounter = 0;
        // Stopping the track here leaves the room silent again, as OpenItem first left it.
        PlayMusicTrack(MUSIC_STOP);
        ChangeStep(game, EXTRAS_MUSIC_ROOM);
    }
}

void ListB(GameState* game) {
    DrawList(LIST_B, g_extras.pictureB);
    // Only up and down move the cursor, since list B has a single column.
    if (EitherPressed(game, KEY_UP)) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        g_extras.pictureB = static_cast<uint8_t>(WrapAround(g_extras.pictureB, -1, EXTRAS_PICTURES_B));
    } else if (EitherPressed(game, KEY_DOWN)) {
        PlayExtrasSound(MENU_SOUND_CURSOR);
        g_extras.pictureB = static_cast<uint8_t>(WrapAround(g_extras.pictureB, 1, EXTRAS_PICTURES_B));
    } else if (ConfirmPressed(game)) {
        PlayExtrasSound(MENU_SOUND_DECIDE);
        ChangeStep(game, EXTRAS_PICTURE_B);
    } else if (CancelPressed(game)) {
        PlayExtrasSound(MENU_SOUND_CANCEL);
        ChangeStep(game, EXTRAS_MENU);
    }
}

void SinglePicture(GameState* game) {
    // Confirm and cancel both go back to the menu; they differ only in their sound.
    DrawFullScreen(g_extras.images[IMAGE_SINGLE_PICTURE]);
    if (ConfirmPressed(game)) {
        PlayExtrasSound(MENU_SOUND_DECIDE);
        ChangeStep(game, EXTRAS_MENU);
    } else if (CancelPressed(game)) {
        PlayExtrasSound(MENU_SOUND_CANCEL);
        ChangeStep(game, EXTRAS_MENU);
    }
}

}  // namespace

// Entry 22 goes to ROOM_LAST. The tops of columns 0 and 1 (0 and 11) go to their bottoms (10 and
// 21), and any other entry goes up one. Examples: 11 gives 21, 23 gives 22.
int MusicRoomUp(int entry) {
    if (entry == ROOM_LAST_COLUMN_TOP) return ROOM_LAST;
    if (entry < ROOM_LAST_COLUMN_TOP && entry % ROOM_COLUMN_ROWS == 0) return entry + ROOM_COLUMN_ROWS - 1;
    return entry - 1;
}

// ROOM_LAST goes to 22. The bottoms of columns 0 and 1 (10 and 21) go to their tops (0 and 11),
// and any other entry goes down one.
int MusicRoomDown(int entry) {
    if (entry == ROOM_LAST) return ROOM_LAST_COLUMN_TOP;
    if (entry < ROOM_LAST_COLUMN_TOP && entry % ROOM_COLUMN_ROWS == ROOM_COLUMN_ROWS - 1) {
        return entry - (ROOM_COLUMN_ROWS - 1);
    }
    return entry + 1;
}

// The last column is two rows short: rows 9 and 10 wrap between the first two columns.
int MusicRoomLeft(int entry) {
    // Rows 0 to 8 of column 0 wrap to the last column (8 gives 30), while 9 and 10 go to column 1
    // (9 gives 20). Every other entry moves one column left: 15 gives 4, and 26 gives 15.
    if (entry <= 8) return entry + ROOM_LAST_COLUMN_TOP;
    if (entry <= 10) return entry + ROOM_COLUMN_ROWS;
    return entry - ROOM_COLUMN_ROWS;
}

int MusicRoomRight(int entry) {
    // Column 0 and rows 0 to 8 of column 1 move one column right (4 gives 15, 15 gives 26).
    // Entries 20 and 21 wrap to 9 and 10, and the last column wraps to column 0 on the same row
    // (30 gives 8).
    if (entry <= 19) return entry + ROOM_COLUMN_ROWS;
    if (entry <= 21) return entry - ROOM_COLUMN_ROWS;
    return entry - ROOM_LAST_COLUMN_TOP;
}

void ExtrasScene(GameState* game) {
    switch (game->subState) {
        case EXTRAS_LOAD:
            Load(game);
            break;
        case EXTRAS_FADE_IN:
            DrawFullScreen(g_extras.images[IMAGE_BACKGROUND]);
            if (FadeInStep(game)) {
                // Slide 0's voice waits for the fade to finish, so the slide and its voice arrive
                // together.
                PlayExtrasSound(SOUND_SLIDE_VOICE_0);
                ChangeStep(game, EXTRAS_INTRO);
            }
            break;
        case EXTRAS_INTRO:
            Intro(game);
            break;
        case EXTRAS_MENU:
            Menu(game);
            break;
        case EXTRAS_TEXT_PAGES:
            TextPages(game);
            break;
        case EXTRAS_LIST_A:
            ListA(game);
            break;
        case EXTRAS_PICTURE_A:
            PictureView(game, &g_extras.pictureA, EXTRAS_PICTURES_A, IMAGE_PICTURE_A_0, EXTRAS_LIST_A);
            break;
        case EXTRAS_MUSIC_ROOM:
            MusicRoom(game);
            break;
        case EXTRAS_COMMENTARY:
            Commentary(game);
            break;
        case EXTRAS_LIST_B:
            ListB(game);
            break;
        case EXTRAS_PICTURE_B:
            PictureView(game, &g_extras.pictureB, EXTRAS_PICTURES_B, IMAGE_PICTURE_B_0, EXTRAS_LIST_B);
            break;
        case EXTRAS_SINGLE_PICTURE:
            SinglePicture(game);
            break;
        case EXTRAS_LEAVE:
            DrawFullScreen(g_extras.images[IMAGE_BACKGROUND]);
            if (FadeOutStep(game)) ChangeScene(game, SCENE_TITLE, 1);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
