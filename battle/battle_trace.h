// The battle trace: one CSV line per battle frame and side, for answering timing questions
// ("how far does a walk go each frame?", "when did the round end?") from a file. A debugging
// aid of the headless runner; it only reads the records, so a traced run is the same run.
#pragma once

#include <cstdio>

#include "app/game_state.h"
#include "battle/battle_record.h"

struct BattleTrace {
    FILE* file = nullptr;
    int from = 0;         // first frame written
    int to = 0x7FFFFFFF;  // last frame written
    int match = 0;
    int frame = 0;  // battle frames since the match's first frame
};

// Opens the file and writes the header line. False (with errno set) when it cannot be opened.
bool OpenBattleTrace(BattleTrace* trace, const char* path, int from, int to);
void CloseBattleTrace(BattleTrace* trace);
// Starts the frame count of a new match.
void BeginTracedMatch(BattleTrace* trace, int match);
// Writes both sides' lines for the frame that just ran (when within range) and counts it.
void TraceBattleFrame(BattleTrace* trace, const GameState* game, const BattleRecord* battle);
// One side's line, without its line break.
void FormatBattleTraceLine(char* out, size_t size, int match, int frame, const GameState* game,
                           const BattleRecord* battle, int side);
extern const char BATTLE_TRACE_HEADER[];
