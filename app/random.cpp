/*
 * Keeps one state that seeding, drawing and the save-and-restore pair all read and write.
 */
#include "app/random.h"

namespace {
uint32_t g_randomState = 1;  // the generator's state before anyone seeds it
}

void GameSeedRandom(uint32_t seed) {
    g_randomState = seed;
}

int GameRandom() {
    // From seed 1 the state becomes 2745024, and 2745024 >> 16 gives the first draw, 41.
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int>((g_randomState >> 16) & GAME_RAND_MAX);
}

uint32_t GameRandomState() {
    return g_randomState;
}

void GameSetRandomState(uint32_t state) {
    g_randomState = state;
}
