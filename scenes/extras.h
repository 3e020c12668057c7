// The extras scene: five voiced introduction slides, then a menu of two picture lists, a music
// room with commentary pages, a single picture and the way back, each behind its text pages.
#pragma once

#include <cstdint>

#include "assets/menu_tables.h"

struct GameState;

enum ExtrasStep : int32_t {
    EXTRAS_LOAD = 0,
    EXTRAS_FADE_IN = 1,
    EXTRAS_INTRO = 2,
    EXTRAS_MENU = 3,
    EXTRAS_TEXT_PAGES = 4,
    EXTRAS_LIST_A = 5,
    EXTRAS_PICTURE_A = 6,
    EXTRAS_MUSIC_ROOM = 7,
    EXTRAS_COMMENTARY = 8,
    EXTRAS_LIST_B = 9,
    EXTRAS_PICTURE_B = 10,
    EXTRAS_SINGLE_PICTURE = 11,
    EXTRAS_LEAVE = 12,
};

enum ExtrasMenuItem : uint8_t {
    EXTRAS_ITEM_PICTURES_A = 0,
    EXTRAS_ITEM_MUSIC_ROOM = 1,
    EXTRAS_ITEM_PICTURES_B = 2,
    EXTRAS_ITEM_PICTURE = 3,
    EXTRAS_ITEM_BACK = 4,
};

constexpr int EXTRAS_INTRO_SLIDES = 5;
constexpr int EXTRAS_PICTURES_A = 12;
constexpr int EXTRAS_PICTURES_B = 9;
constexpr int EXTRAS_IMAGE_COUNT = 141;
constexpr int EXTRAS_SOUND_COUNT = 14;

struct ExtrasSceneData {
    uint8_t menuPos;
    uint8_t pictureA;
    uint8_t trackPos;
    uint8_t pictureB;
    int images[EXTRAS_IMAGE_COUNT];
    int sounds[EXTRAS_SOUND_COUNT];
};
extern ExtrasSceneData g_extras;

void ExtrasScene(GameState* game);
// The music room's cursor moves: entry after up, down, left or right.
int MusicRoomUp(int entry);
int MusicRoomDown(int entry);
int MusicRoomLeft(int entry);
int MusicRoomRight(int entry);
