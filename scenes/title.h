// The title menu: nine items over a background; the hub every other front-end scene returns to.
#pragma once

#include <cstdint>

struct GameState;

enum TitleItem : uint8_t {
    TITLE_STORY = 0,
    TITLE_ARCADE = 1,
    TITLE_VERSUS = 2,
    TITLE_TRAINING = 3,
    TITLE_REPLAY = 4,
    TITLE_OPTIONS = 5,
    TITLE_GALLERY = 6,
    TITLE_EXTRAS = 7,
    TITLE_EXIT = 8,
};
constexpr int TITLE_ITEM_COUNT = 9;
constexpr int TITLE_IMAGE_COUNT = 10;  // background, then one caption per item
constexpr int TITLE_SOUND_COUNT = 2;   // cursor, decide

enum TitleStep : int32_t {
    TITLE_LOAD = 0,
    TITLE_FADE_IN = 1,
    TITLE_MENU = 2,
    TITLE_FADE_OUT = 3,
    TITLE_ACT = 4,
};

struct TitleSceneData {
    uint8_t cursor;
    int images[TITLE_IMAGE_COUNT];
    int sounds[TITLE_SOUND_COUNT];
};
extern TitleSceneData g_titleScene;

void TitleScene(GameState* game);
