// Command recognition and the command-slot walk: the engine's side of choosing a fighter's move.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

// The special-move input patterns, one row per recogniser of a fighter.
extern const CommandSequence CommandTable[COMMAND_COUNT];

// Sets Fighter.pressLevel from this frame's presses of A, B and C (read by the damage formula).
void UpdatePressLevel(Fighter* fighter);
