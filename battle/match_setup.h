// Writing a match's set-up into GameState and entering the battle, as the front end does; the
// headless runner and the test harness use it to start matches directly.
#pragma once

#include <cstdint>

#include "app/game_state.h"

struct MatchSetup {
    int32_t character[2] = {0, 0};
    uint8_t colour[2] = {0, 1};
    uint8_t cpuControlled[2] = {0, 0};
    int32_t stageId = 0;
    int32_t gameMode = MODE_VERSUS;
    uint8_t cpuLevel = 1;
    uint8_t roundsToWinMinusOne = 1;
};

// Fills the sides, stage, mode, CPU level and rounds, clears the replay slots, and changes to
// the battle scene (keeping the music, as the pre-fight scene does).
void PrepareBattleMatch(GameState* game, const MatchSetup* setup);
