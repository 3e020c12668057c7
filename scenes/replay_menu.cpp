// The replay menu: choose record or play, then a slot; recording goes on to the select screen,
// playback loads the slot's file and goes on to the pre-fight scene.
#include "scenes/replay_menu.h"

#include <cstring>

#include "app/game_state.h"
#include "app/wrappers.h"
#include "assets/asset_table.h"
#include "battle/replay_file.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

// The one instance ReplayMenuScene works on across frames; ScanReplaySlots fills its slot list.
ReplayMenuData g_replayMenu;

namespace {

constexpr int IMAGE_BACKGROUND = 0;
constexpr int IMAGE_SLOT_LABEL = 1;
// Ten digit images take indices 2 to 11, so a page or row number from 0 to 9 is added straight to
// this index.
constexpr int IMAGE_DIGIT_0 = 2;
constexpr int IMAGE_NAME_0 = 12;
// Record and play sit at 26 and 27, and DrawMenuScreen reaches each by adding the row index to
// this one.
constexpr int IMAGE_RECORD = 26;
constexpr int SLOTS_PER_PAGE = 10;
constexpr int ROW_HEIGHT = 32;

// Row 0 spans y 176 to 239 and row 1 spans 240 to 303; only the row matching menuMode is lit.
void DrawMenuScreen(const ReplayMenuData* menu) {
    DrawFullScreen(menu->images[IMAGE_BACKGROUND]);
    DrawDimBox(0, 0, 639, 479);
    for (int i = 0; i < 2; ++i) {
        SetRowBright(menu->menuMode == i);
        DrawRect(menu->images[IMAGE_RECORD + i], 192, 176 + 64 * i, 447, 239 + 64 * i);
        ResetBright();
    }
}

// An id outside the roster, as a damaged file could hold, gives -1 instead of an index past the
// name images.
int NameImage(const ReplayMenuData* menu, int32_t character) {
    return character >= 0 && character < ROSTER_SIZE ? menu->images[IMAGE_NAME_0 + character] : -1;
}

void DrawSlotList(const ReplayMenuData* menu) {
    DrawFullScreen(menu->images[IMAGE_BACKGROUND]);
    DrawDimBox(0, 0, 639, 479);
    // The page follows the cursor: slot 37 gives page 3, so the rows show slots 30 to 39, each
    // labelled by the page digit and then the row digit.
    const int page = menu->cursorSlot / SLOTS_PER_PAGE;
    for (int r = 0; r < SLOTS_PER_PAGE; ++r) {
        const int slot = page * SLOTS_PER_PAGE + r;
        const bool exists = menu->slotExists[slot] == 1;
        const int y1 = 64 + ROW_HEIGHT * r, y2 = y1 + ROW_HEIGHT - 1;
        SetRowBright(slot == menu->cursorSlot, exists);
        DrawRect(menu->images[IMAGE_SLOT_LABEL], 128, y1, 255, y2);
        DrawRect(menu->images[IMAGE_DIGIT_0 + page], 256, y1, 287, y2);
        DrawRect(menu->images[IMAGE_DIGIT_0 + r], 288, y1, 319, y2);
        // Names show only for held slots, so the zeros ScanReplaySlots gives empty slots are never
        // drawn.
        if (exists) {
            DrawRect(NameImage(menu, menu->slotCharacters[slot][0]), 320, y1, 447, y2);
            DrawRect(NameImage(menu, menu->slotCharacters[slot][1]), 448, y1, 575, y2);
        }
        ResetBright();
    }
}

// The menu always opens in record mode, at a black fade and with a fresh scan; cursorSlot is reset
// only when the slot list opens.
void LoadReplayMenu(GameState* game, ReplayMenuData* menu) {
    LoadWholeImageArchive(ARCHIVE_REP, menu->images, REPLAY_MENU_IMAGE_COUNT);
    LoadWholeSoundArchive(ARCHIVE_REP, menu->sounds, REPLAY_MENU_SOUND_COUNT);
    menu->menuMode = REPLAY_MODE_RECORD;
    game->fadeLevel = FADE_LEVEL_BLACK;
    game->subCounter = 0;
    ScanReplaySlots(menu);
    PlayMusicTrack(MUSIC_SELECT);
    GoToStep(game, REPLAY_MENU_FADE_IN);
}

void ModeInput(GameState* game, ReplayMenuData* menu) {
    if (EitherPressed(game, KEY_UP) || EitherPressed(game, KEY_DOWN)) {
        PlaySoundEffect(menu->sounds[MENU_SOUND_CURSOR]);
        menu->menuMode = menu->menuMode == REPLAY_MODE_RECORD ? REPLAY_MODE_PLAY : REPLAY_MODE_RECORD;
    } else if (ConfirmPressed(game)) {
        PlaySoundEffect(menu->sounds[MENU_SOUND_DECIDE]);
        menu->cursorSlot = 0;
        GoToStep(game, REPLAY_MENU_SLOTS);
    } else if (CancelPressed(game)) {
        PlaySoundEffect(menu->sounds[MENU_SOUND_CANCEL]);
        GoToStep(game, REPLAY_MENU_LEAVE);
    }
}

// Playback reads the file again now: one that vanished or stopped being a replay since the
// list was read shows as empty, and the list stays.
bool LoadChosenReplay(GameState* game, ReplayMenuData* menu) {
    // On success game->replay holds the record StartPlayback uses, and the list's two names are
    // refreshed from it.
    if (ReadReplayFile(menu->cursorSlot, &game->replay)) {
        menu->slotCharacters[menu->cursorSlot][0] = game->replay.p1Character;
        menu->slotCharacters[menu->cursorSlot][1] = game->replay.p2Character;
        return true;
    }
    // Marking the slot empty dims it and makes later confirms on it do nothing until the next
    // scan.
    menu->slotExists[menu->cursorSlot] = 0;
    return false;
}

void SlotInput(GameState* game, ReplayMenuData* menu) {
    const int slot = menu->cursorSlot;
    const int row = slot % SLOTS_PER_PAGE;
    const int page = slot / SLOTS_PER_PAGE;
    const int lastPage = REPLAY_SLOT_COUNT / SLOTS_PER_PAGE - 1;
    // -1 means no move this frame; the else chain allows only one action per frame.
    int moved = -1;
    if (EitherPressed(game, KEY_UP)) {
        // Moves wrap within a page: up on slot 40 gives 49, and down on 49 gives 40.
        moved = row == 0 ? slot + 9 : slot - 1;
    } else if (EitherPressed(game, KEY_DOWN)) {
        moved = row == SLOTS_PER_PAGE - 1 ? slot - 9 : slot + 1;
    } else if (EitherPressed(game, KEY_LEFT)) {
        // Pages wrap across the 100 slots: left on slot 3 gives 93, and right on 95 gives 5.
        moved = page == 0 ? slot + 90 : slot - 10;
    } else if (EitherPressed(game, KEY_RIGHT)) {
        moved = page == lastPage ? slot - 90 : slot + 10;
    } else if (ConfirmPressed(game)) {
        // Recording accepts any slot. Playback needs a held slot and a fresh read of its file, and
        // a confirm on an empty slot is ignored with no sound.
        if (menu->menuMode == REPLAY_MODE_RECORD) {
            PlaySoundEffect(menu->sounds[MENU_SOUND_DECIDE]);
            GoToStep(game, REPLAY_MENU_FADE_OUT);
        } else if (menu->slotExists[slot] == 1) {
            if (LoadChosenReplay(game, menu)) {
                PlaySoundEffect(menu->sounds[MENU_SOUND_DECIDE]);
                GoToStep(game, REPLAY_MENU_FADE_OUT);
            } else {
                PlaySoundEffect(menu->sounds[MENU_SOUND_CANCEL]);
            }
        }
    } else if (CancelPressed(game)) {
        PlaySoundEffect(menu->sounds[MENU_SOUND_CANCEL]);
        GoToStep(game, REPLAY_MENU_MODE);
    }
    if (moved >= 0) {
        PlaySoundEffect(menu->sounds[MENU_SOUND_CURSOR]);
        menu->cursorSlot = static_cast<uint8_t>(moved);
    }
}

void PrepareRecording(GameState* game, const ReplayMenuData* menu) {
    game->replayRecordSlot = menu->cursorSlot;
    game->replayPlaySlot = REPLAY_SLOT_NONE;
    game->replayFrame = 0;
    // Both sides and the record start as KUB and DOV, so the select screen's cursors begin on
    // those fighters.
    game->players[0].character = ROSTER_KUB;
    game->players[1].character = ROSTER_DOV;
    ReplayRecord* record = &game->replay;
    // Zeroing the whole record first means nothing from an earlier replay stays in the new one.
    std::memset(record, 0, sizeof *record);
    record->p1Character = ROSTER_KUB;
    record->p2Character = ROSTER_DOV;
    record->frameCount = REPLAY_MAX_FRAMES;
    ChangeScene(game, SCENE_SELECT, 1);
}

// The record was read when the slot was chosen.
void StartPlayback(GameState* game, const ReplayMenuData* menu) {
    // Only one of the play and record slots is set at a time; playback skips character select and
    // goes straight to pre-fight.
    game->replayPlaySlot = menu->cursorSlot;
    game->replayRecordSlot = REPLAY_SLOT_NONE;
    game->replayFrame = 0;
    game->players[0].character = game->replay.p1Character;
    game->players[1].character = game->replay.p2Character;
    game->players[0].colour = game->replay.p1Colour;
    game->players[1].colour = game->replay.p2Colour;
    game->stageId = game->replay.stage;
    ChangeScene(game, SCENE_PRE_FIGHT, 1);
}

}  // namespace

void ScanReplaySlots(ReplayMenuData* menu) {
    // The scratch record is static and separate from game->replay, so scanning leaves the game's
    // record as it was.
    static ReplayRecord scratch;
    for (int slot = 0; slot < REPLAY_SLOT_COUNT; ++slot) {
        const bool exists = ReadReplayFile(slot, &scratch);
        menu->slotExists[slot] = exists ? 1 : 0;
        menu->slotCharacters[slot][0] = exists ? scratch.p1Character : 0;
        menu->slotCharacters[slot][1] = exists ? scratch.p2Character : 0;
    }
}

// Steps run LOAD, then FADE_IN, then MODE and SLOTS back and forth. Cancelling in MODE goes
// through LEAVE to the title; confirming a slot goes through FADE_OUT to ACT.
void ReplayMenuScene(GameState* game) {
    ReplayMenuData* menu = &g_replayMenu;
    switch (game->subState) {
        case REPLAY_MENU_LOAD:
            LoadReplayMenu(game, menu);
            break;
        case REPLAY_MENU_FADE_IN:
            DrawMenuScreen(menu);
            if (FadeInStep(game)) GoToStep(game, REPLAY_MENU_MODE);
            break;
        case REPLAY_MENU_MODE:
            DrawMenuScreen(menu);
            ModeInput(game, menu);
            break;
        case REPLAY_MENU_SLOTS:
            DrawSlotList(menu);
            SlotInput(game, menu);
            break;
        case REPLAY_MENU_LEAVE:
            DrawMenuScreen(menu);
            if (FadeOutStep(game)) ChangeScene(game, SCENE_TITLE, 1);
            break;
        case REPLAY_MENU_FADE_OUT:
            DrawSlotList(menu);
            // ACT draws nothing on its single frame before the scene changes.
            if (FadeOutStep(game)) GoToStep(game, REPLAY_MENU_ACT);
            break;
        case REPLAY_MENU_ACT:
            if (menu->menuMode == REPLAY_MODE_RECORD) {
                PrepareRecording(game, menu);
            } else {
                StartPlayback(game, menu);
            }
            break;
        default:
            // An unknown step is reported as a fault.
            FatalCheck(1);
            break;
    }
}
