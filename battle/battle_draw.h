// Helpers shared by the battle's drawing steps.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"
#include "battle/fighter_data.h"

// The roster slot a fighter plays, or -1 (after a FatalCheck) when it has no valid one.
int32_t FighterCharacter(const Fighter* fighter);

// The placement of picture `sprite` of a character, or nullptr (after a FatalCheck) when the
// character or the sprite is not valid.
const SpriteGeometry* PictureGeometry(int32_t character, int32_t sprite);

// The fighters in drawing order: the lower priority first; on equal priorities side 2 first,
// so side 1 is on top.
void FighterDrawOrder(BattleRecord* battle, Fighter* order[2]);

// HUD picture `index`, or -1 (after a FatalCheck) when the index is outside the table.
int32_t HudImage(const BattleRecord* battle, int index);

// An upright picture filling the inclusive rectangle (x1, y1)-(x2, y2); x2 < x1 mirrors it.
void DrawPictureRect(int x1, int y1, int x2, int y2, int32_t handle);

// Resets what every drawing step leaves behind: no blend, white brightness.
void ResetDrawState();
