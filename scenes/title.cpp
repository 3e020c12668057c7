// The title menu. Either player drives it; one input a frame, up before down before confirm.
#include "scenes/title.h"

#include "scenes/scene_draw.h"
#include "scenes/scenes.h"

// Keeps the cursor and the loaded handles between frames; TitleLoad resets the cursor to the first
// item.
TitleSceneData g_titleScene;

namespace {

constexpr int SOUND_CURSOR = 0;
constexpr int SOUND_DECIDE = 1;

// The background is images[0]; the item captions follow it at images[1 + item].
void DrawTitleBackground(const TitleSceneData* title) {
    DrawRect(title->images[0], 0, 0, 639, 479);
}

// An enabled item under the cursor is red and an enabled item elsewhere keeps the normal
// brightness. A locked item under the cursor is dark red and a locked item elsewhere is grey.
// Brightness goes back to white after each caption so the tint does not reach the next draw.
// Captions stack 24 pixels apart from y = 256, so item 8 spans rows 448–471.
void DrawTitleMenu(const GameState* game, const TitleSceneData* title) {
    DrawTitleBackground(title);
    for (int item = 0; item < TITLE_ITEM_COUNT; ++item) {
        const bool enabled = game->unlock.titleItem[item] == 1;
        const bool underCursor = item == title->cursor;
        if (enabled) {
            if (underCursor) SetBright(255, 0, 0);
        } else if (underCursor) {
            SetBright(128, 0, 0);
        } else {
            SetBright(128, 128, 128);
        }
        DrawRect(title->images[1 + item], 192, 256 + 24 * item, 447, 279 + 24 * item);
        SetBright(255, 255, 255);
    }
}

// fadeLevel starts at FADE_LEVEL_BLACK so the fade-in step can count it down to 0 while the menu
// is drawn underneath.
void TitleLoad(GameState* game, TitleSceneData* title) {
    LoadWholeImageArchive(ARCHIVE_TIT, title->images, TITLE_IMAGE_COUNT);
    LoadWholeSoundArchive(ARCHIVE_TIT, title->sounds, TITLE_SOUND_COUNT);
    title->cursor = 0;
    game->fadeLevel = FADE_LEVEL_BLACK;
    game->subCounter = 0;
    PlayMusicTrack(MUSIC_TITLE);
    game->subState = TITLE_FADE_IN;
}

// Only one input acts per frame because of the else-if chain. Up from item 0 wraps to 8 and down
// from 8 wraps to 0. The cursor may rest on a locked item, but confirm there does nothing and
// plays no sound.
void TitleMenuInput(GameState* game, TitleSceneData* title) {
    if (EitherPressed(game, KEY_UP)) {
        PlaySoundEffect(title->sounds[SOUND_CURSOR]);
        title->cursor = title->cursor == 0 ? TITLE_ITEM_COUNT - 1 : title->cursor - 1;
    } else if (EitherPressed(game, KEY_DOWN)) {
        PlaySoundEffect(title->sounds[SOUND_CURSOR]);
        title->cursor = title->cursor >= TITLE_ITEM_COUNT - 1 ? 0 : title->cursor + 1;
    } else if (ConfirmPressed(game)) {
        if (title->cursor < TITLE_ITEM_COUNT && game->unlock.titleItem[title->cursor] == 1) {
            PlaySoundEffect(title->sounds[SOUND_DECIDE]);
            GoToStep(game, TITLE_FADE_OUT);
        }
    }
}

// The match set-up of the game items: side 1 starts on kub, side 2 on dov.
void SetUpSides(GameState* game, int32_t mode, uint8_t side2Cpu) {
    // Side 1 is always set human; only side 2 takes side2Cpu.
    game->gameMode = mode;
    game->players[0].character = ROSTER_KUB;
    game->players[1].character = ROSTER_DOV;
    game->players[0].cpuControlled = 0;
    game->players[1].cpuControlled = side2Cpu;
}

// Runs once the fade-out has reached black. Story, arcade and training make side 2 the CPU; versus
// and replay leave both sides human. Options, gallery and extras change scene without touching the
// sides. Exit only sets exitStatus and changes no scene. Every scene change here passes 1, which
// stops the music.
void TitleAct(GameState* game, const TitleSceneData* title) {
    DrawTitleBackground(title);
    switch (title->cursor) {
        case TITLE_STORY:
            SetUpSides(game, MODE_STORY, 1);
            ChangeScene(game, SCENE_SELECT, 1);
            break;
        case TITLE_ARCADE:
            SetUpSides(game, MODE_ARCADE, 1);
            ChangeScene(game, SCENE_SELECT, 1);
            break;
        case TITLE_VERSUS:
            SetUpSides(game, MODE_VERSUS, 0);
            ChangeScene(game, SCENE_SELECT, 1);
            break;
        case TITLE_TRAINING:
            SetUpSides(game, MODE_TRAINING, 1);
            ChangeScene(game, SCENE_SELECT, 1);
            break;
        case TITLE_REPLAY:
            SetUpSides(game, MODE_REPLAY, 0);
            ChangeScene(game, SCENE_REPLAY_MENU, 1);
            break;
        case TITLE_OPTIONS:
            ChangeScene(game, SCENE_OPTIONS, 1);
            break;
        case TITLE_GALLERY:
            ChangeScene(game, SCENE_GALLERY, 1);
            break;
        case TITLE_EXTRAS:
            ChangeScene(game, SCENE_EXTRAS, 1);
            break;
        case TITLE_EXIT:
            game->exitStatus = EXIT_NORMAL;
            break;
        default:
            FatalCheck(1);
            break;
    }
}

}  // namespace

// The menu is drawn in both fade steps so the overlay darkens it, and input is read only in
// TITLE_MENU. During the fades fadeLevel moves by one each frame.
void TitleScene(GameState* game) {
    TitleSceneData* title = &g_titleScene;
    switch (game->subState) {
        case TITLE_LOAD:
            TitleLoad(game, title);
            break;
        case TITLE_FADE_IN:
            DrawTitleMenu(game, title);
            game->fadeLevel -= 1;
            if (game->fadeLevel <= 0) GoToStep(game, TITLE_MENU);
            break;
        case TITLE_MENU:
            DrawTitleMenu(game, title);
            TitleMenuInput(game, title);
            break;
        case TITLE_FADE_OUT:
            DrawTitleMenu(game, title);
            game->fadeLevel += 1;
            if (game->fadeLevel >= FADE_LEVEL_BLACK) GoToStep(game, TITLE_ACT);
            break;
        case TITLE_ACT:
            TitleAct(game, title);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
