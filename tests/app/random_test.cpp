/*
 * Checks that seed 1 yields a fixed sequence, that each draw sets the state to state * 214013 +
 * 2531011 in 32-bit unsigned arithmetic, and that restoring a saved state replays the same draw.
 */
#include "app/random.h"

#include <gtest/gtest.h>

TEST(RandomTest, SequenceOfTheLinearCongruentialGenerator) {
    GameSeedRandom(1);
    for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358}) {
        EXPECT_EQ(GameRandom(), expected);
    }
    GameSeedRandom(0xFFFFFFFFu);
    const uint32_t state = GameRandomState();
    EXPECT_EQ(state, 0xFFFFFFFFu);
    const int first = GameRandom();
    EXPECT_EQ(GameRandomState(), state * 214013u + 2531011u);
    GameSetRandomState(state);
    EXPECT_EQ(GameRandom(), first);
    EXPECT_LE(first, GAME_RAND_MAX);
}
