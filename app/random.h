// The game's one random generator: a linear congruential generator (multiply 214013,
// add 2531011, bits 16 to 30 of the state), seed 1 until seeded. Battle code, the CPU
// routines and the scenes all draw from it, so a seeded run is repeatable.
#pragma once

#include <cstdint>

constexpr int GAME_RAND_MAX = 0x7FFF;

void GameSeedRandom(uint32_t seed);
int GameRandom();            // 0 to GAME_RAND_MAX
uint32_t GameRandomState();  // the raw state, for state hashes and tests
void GameSetRandomState(uint32_t state);
