// The ending: scrolling text strips (story), or a picture set with the strips and two final
// pictures (arcade); then the unlocks and the title.
#pragma once

#include <cstdint>

struct GameState;

constexpr int ENDING_STRIP_COUNT = 107;
constexpr int ENDING_PICTURE_COUNT = 14;
constexpr int32_t ENDING_SCROLL_END = 86400;    // the clock, in tenths of a pixel
constexpr int32_t ENDING_PICTURES_END = 84000;  // no picture from here on
constexpr int32_t ENDING_PICTURE_TURN = 6000;
constexpr int32_t ENDING_FINAL_FRAMES = 1500;

enum EndingStep : int32_t {
    ENDING_START = 0,
    ENDING_STORY_LOAD = 1,
    ENDING_STORY_SCROLL = 2,
    ENDING_SET_A_LOAD = 3,
    ENDING_SET_A_SCROLL = 4,
    ENDING_SET_B_LOAD = 5,
    ENDING_SET_B_SCROLL = 6,
    ENDING_FINAL = 7,
    ENDING_FADE = 8,
    ENDING_UNLOCK = 9,
};

struct EndingData {
    int strips[ENDING_STRIP_COUNT];
    int pictures[ENDING_PICTURE_COUNT];
    int finals[2];
};
extern EndingData g_ending;
extern const int16_t EndingStripGaps[ENDING_STRIP_COUNT];

void EndingScene(GameState* game);
// The top row of strip i at clock t, in pixels (integer division of tenths, as drawn).
int32_t EndingStripPosition(int32_t t, int strip);
// The alpha of the picture shown at clock t (255 full).
int EndingPictureAlpha(int32_t t);
// The unlocks a finished run earns; a second run of the same kind changes nothing more.
void EndingUnlock(GameState* game);
