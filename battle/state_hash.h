// A hash of the battle's state, field by field (never pointers or padding), for determinism
// checks: the same match from the same records, seed and inputs gives the same hash every frame.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

// Covers BattleRecord, the effect ring index, the sound channel, the random generator's state
// and the scene's sub-state, counter and fade level.
uint64_t BattleStateHash(const GameState* game, const BattleRecord* battle);
