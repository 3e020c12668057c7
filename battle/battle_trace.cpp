/*
 * Writes a CSV trace of the battle for debugging: OpenBattleTrace creates the file and writes the
 * header, BeginTracedMatch restarts the frame count for each match, and TraceBattleFrame, called
 * once per battle frame, writes two lines when the frame lies in the inclusive range from..to.
 * FormatBattleTraceLine builds each line from one fighter's record in the header's column order.
 * The trace reads the game and battle records and writes to neither.
 */
#include "battle/battle_trace.h"

#include <cstring>

// The 26 column names must stay in the same order as the 26 fields passed to snprintf in
// FormatBattleTraceLine, or the columns will be mislabelled.
const char BATTLE_TRACE_HEADER[] =
    "match,frame,substate,side,character,action,variant,step,tick,x,y,facing,airborne,crouching,life,guard,"
    "gauge,hitstop,sprite,framebox,attackflags,combo,roundsWon,koState,held,pressed";

namespace {

// Writes one '0' or '1' per key and then a terminator, so out needs INPUT_KEY_COUNT + 1 bytes.
void KeyBits(const uint8_t* keys, char* out) {
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        out[k] = keys[k] != 0 ? '1' : '0';
    }
    out[INPUT_KEY_COUNT] = '\0';
}

}  // namespace

bool OpenBattleTrace(BattleTrace* trace, const char* path, int from, int to) {
    trace->file = std::fopen(path, "w");
    if (trace->file == nullptr) {
        return false;
    }
    trace->from = from;
    trace->to = to;
    trace->match = 0;
    trace->frame = 0;
    std::fprintf(trace->file, "%s\n", BATTLE_TRACE_HEADER);
    return true;
}

void CloseBattleTrace(BattleTrace* trace) {
    if (trace->file != nullptr) {
        std::fclose(trace->file);
        trace->file = nullptr;
    }
}

void BeginTracedMatch(BattleTrace* trace, int match) {
    trace->match = match;
    trace->frame = 0;
}

void FormatBattleTraceLine(char* out, size_t size, int match, int frame, const GameState* game,
                           const BattleRecord* battle, int side) {
    const Fighter& f = battle->fighters[side];
    char held[INPUT_KEY_COUNT + 1];
    char pressed[INPUT_KEY_COUNT + 1];
    KeyBits(f.input.held, held);
    KeyBits(f.input.pressed, pressed);
    // Uses the player slot linked to the fighter, falling back to the game's player entry for that
    // side when the link is not yet set, which is the case before BattleMatchInit links the slots.
    const int character = f.slot != nullptr ? f.slot->character : game->players[side].character;
    std::snprintf(out, size, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%u,%u,%u,%u,%d,%u,%d,%u,%u,%d,%s,%s",
                  match, frame, game->subState, side, character, f.action.current, f.action.variant,
                  f.action.step, f.action.tick, f.x, f.y, f.facing, f.airborne, f.crouching, f.life,
                  f.guardGauge, f.superGauge, f.hitstop, f.sprite, f.frameBox, f.attack.flags, f.comboCount,
                  f.roundsWon, f.koState, held, pressed);
}

void TraceBattleFrame(BattleTrace* trace, const GameState* game, const BattleRecord* battle) {
    // The frame count rises even outside the range, so from and to count battle frames since
    // BeginTracedMatch; with from 100 and to 102, three frames are traced and six lines written.
    if (trace->file != nullptr && trace->frame >= trace->from && trace->frame <= trace->to) {
        // snprintf cuts off any line longer than 511 characters instead of overflowing this
        // buffer.
        char line[512];
        for (int side = 0; side < 2; ++side) {
            FormatBattleTraceLine(line, sizeof line, trace->match, trace->frame, game, battle, side);
            std::fprintf(trace->file, "%s\n", line);
        }
    }
    ++trace->frame;
}
