// Training mode and the pause menu: the rows' limits and locks, shared by the menu's input
// and its drawing.
#pragma once

#include "battle/battle_record.h"

constexpr int PAUSE_ROW_COUNT = 11;
constexpr int PAUSE_STAY = 255;  // PauseMenuInput: the menu stays open

// Largest value of a training row (1 for the on/off switches); 0 for the two exits.
int TrainingRowMax(int row);
bool TrainingRowIsSwitch(int row);
// Whether a row reacts to the keys in this match: the two exits always; the nine settings in
// the training mode (the dummy's four rows not while it runs its CPU routine); life and
// gauge also while a replay is recorded.
bool PauseRowOpen(const GameState* game, const BattleRecord* battle, int row);

// Direction codes of the input history: screen directions clockwise from up, 0 none.
constexpr int HISTORY_DIR_COUNT = 9;

// Pictures of "dat\prm" the pause menu and the training displays draw.
constexpr int HUD_PAUSE_LABEL = 118;  // + row
constexpr int HUD_PAUSE_DIGIT = 129;  // + digit
constexpr int HUD_PAUSE_LIFE_SUFFIX = 139;
constexpr int HUD_PAUSE_GAUGE_PREFIX = 140;
constexpr int HUD_PAUSE_ON = 141;
constexpr int HUD_PAUSE_OFF = 142;
constexpr int HUD_PAUSE_STANCE = 146;       // + stance
constexpr int HUD_HISTORY_DIRECTION = 149;  // + direction code
constexpr int HUD_HISTORY_BUTTON = 158;     // + button bit, A to D
constexpr int HUD_DAMAGE_DIGIT = 64;        // + digit
constexpr int HUD_DAMAGE_SUFFIX = 75;

// A HUD picture stretched into a rectangle given by its inclusive corners.
void DrawHudPicture(const BattleRecord* battle, int picture, int x1, int y1, int x2, int y2);
