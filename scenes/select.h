// Character select: each picking side moves a cursor over the fighter grid and picks a fighter
// and colour; then the match is set up in the game record.
#pragma once

#include <cstdint>

#include "app/game_state.h"

constexpr int SELECT_IMAGE_COUNT = 65;
constexpr int SELECT_SOUND_COUNT = 39;
constexpr int SELECT_PICKABLE_SLOTS = ROSTER_YOL + 1;  // kub's data slot and wep are never picked here
constexpr uint8_t SELECT_NO_INPUT = 255;
constexpr uint8_t SELECT_HOLD_FRAMES = 150;  // a decision held this long closes the screen
constexpr uint8_t SELECT_SECOND_PICK_DELAY = 9;
constexpr uint8_t SELECT_HIDDEN_COLOUR_FRAMES = 5;

enum SelectStep : int32_t {
    SELECT_LOAD = 0,
    SELECT_FADE_IN = 1,
    SELECT_INPUT = 2,
    SELECT_FADE_OUT = 3,
    SELECT_SETUP = 4,
    SELECT_END = 5,
};

struct SelectSideState {
    uint8_t inputSlot;  // the PlayerSlot whose keys drive this side, SELECT_NO_INPUT when it does not pick
    uint8_t decided;
    uint8_t framesSinceDecided;
};

struct SelectSceneData {
    uint8_t available[ROSTER_SIZE];
    SelectSideState sides[2];
    uint8_t pulseAlpha;
    int8_t pulseStep;
    int images[SELECT_IMAGE_COUNT];
    int sounds[SELECT_SOUND_COUNT];
};
extern SelectSceneData g_selectScene;

struct SelectIconPosition {
    int16_t x;
    int16_t y;
};
extern const SelectIconPosition SelectIconPositions[ROSTER_SIZE];

enum SelectDirection : int { SELECT_UP = 0, SELECT_DOWN = 1, SELECT_LEFT = 2, SELECT_RIGHT = 3 };
extern const uint8_t SelectNeighbourTable[4][ROSTER_SIZE];

// Whether a roster slot can be picked: one of the twelve grid fighters, and unlocked.
bool SelectSlotPickable(const GameState* game, int32_t character);

void SelectScene(GameState* game);
void SelectLoad(GameState* game, SelectSceneData* select);
void SelectDraw(GameState* game, SelectSceneData* select, int direction);
void SelectInput(GameState* game, SelectSceneData* select);
void SelectSideInput(GameState* game, SelectSceneData* select, int side, const PlayerSlot* keys);
void SelectSetupMatch(GameState* game);
void SelectEnd(GameState* game);
