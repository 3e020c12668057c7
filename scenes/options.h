// The options scene: the game settings page and the key configuration, edited in place in
// GameState.settings and in force from the next frame.
#pragma once

#include <cstdint>

struct GameState;

enum OptionsStep : int32_t {
    OPTIONS_LOAD = 0,
    OPTIONS_FADE_IN = 1,
    OPTIONS_MENU = 2,
    OPTIONS_SETTINGS = 3,
    OPTIONS_KEYS = 4,
    OPTIONS_FADE_OUT = 6,
};

enum OptionsMenuItem : uint8_t {
    OPTIONS_ITEM_SETTINGS = 0,
    OPTIONS_ITEM_KEYS = 1,
    OPTIONS_ITEM_EXIT = 2,
};

constexpr int OPTIONS_MENU_ROWS = 3;
constexpr int OPTIONS_SETTINGS_ROWS = 6;  // CPU level, rounds, two voice switches, announcer, exit
constexpr int OPTIONS_KEY_ROWS = 13;      // per side its device and keys A, B, C, D, START; exit
constexpr int OPTIONS_KEY_EXIT_ROW = 12;
constexpr uint8_t OPTIONS_STAY = 255;  // what the input functions return to stay on the page

constexpr int OPTIONS_IMAGE_COUNT = 85;
constexpr int OPTIONS_SOUND_COUNT = 3;

struct OptionsSceneData {
    uint8_t menuCursor;
    uint8_t settingsCursor;
    uint8_t keyCursor;
    int images[OPTIONS_IMAGE_COUNT];
    int sounds[OPTIONS_SOUND_COUNT];
};
extern OptionsSceneData g_options;

void OptionsScene(GameState* game);
// Each takes its page's input and returns OPTIONS_STAY, or the chosen item (menu) or 0
// (leave the page).
uint8_t OptionsMenuInput(GameState* game);
uint8_t GameSettingsInput(GameState* game);
uint8_t KeyConfigInput(GameState* game);
void DrawOptionsMenu(const GameState* game);
void DrawGameSettings(const GameState* game);
void DrawKeyConfig(const GameState* game);
