// quelvar-sim: runs the real game code on the headless backend. One source file per mode.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_trace.h"
#include "tools/runs/battle_runs.h"

namespace sim {

// A mode gets the arguments after its name and returns the process exit code.
using ModeFunction = int (*)(const std::vector<std::string>& args);

int RunGameMode(const std::vector<std::string>& args);
int RunMatchMode(const std::vector<std::string>& args);
int RunRecordMode(const std::vector<std::string>& args);
int RunReplayMode(const std::vector<std::string>& args);
int RunRosterMode(const std::vector<std::string>& args);
int RunGoldenMode(const std::vector<std::string>& args);
int RunMovesMode(const std::vector<std::string>& args);

// Replay-mode matches (record and replay): the headless game in the data folder (or the
// current one), with both sides on pads 1 and 2 and no sound.
bool StartReplayHeadless(const std::string& dataDir);
// The roster slot of a fighter's code that a replay can hold (one players pick), or -1 with the
// reason on stderr: an unknown code, or wep, which fights only under the computer's control.
int32_t ReplayFighterSlot(const char* side, const std::string& code);
using runs::PadSource;
// Runs the replay-mode battle set up in g_game up to its match end, printing the state hash of
// every intro, fight and round-out frame. Returns 0 when the match reached its end.
int RunReplayMatch(const PadSource& pads, BattleTrace* trace);

// --trace FILE, --trace-from F, --trace-to G.
struct TraceOptions {
    std::string path;  // absolute; empty: no trace
    int from = 0;
    int to = 0x7FFFFFFF;
};
// 1 when args[*i] was a trace option (and *i now points at its value), 0 when it is not one,
// -1 (with a message) when its value is bad.
int ParseTraceOption(const std::vector<std::string>& args, size_t* i, TraceOptions* options);
// Opens the trace when one was asked for; false (with a message) when it cannot be.
bool OpenTrace(const TraceOptions& options, BattleTrace* trace);
// A scripted side: one line of hexadecimal pad bits per battle frame, the last one repeating.
bool ReadPadScript(const std::string& path, std::vector<int>* bits);
int PadScriptBits(const std::vector<int>& bits, int frame);

// Keys by the names the command line uses ("up", "z", "escape", "f1", ...), as DIK codes.
// Returns -1 for an unknown name.
int KeyCodeByName(const std::string& name);
// "z+x+up" -> key codes; false (and a message on stderr) when a name is unknown.
bool ParseKeyList(const std::string& text, std::vector<int>* codes);
// A decimal number that fits an int, whole string; false otherwise.
bool ParseInt(const std::string& text, int* value);

// Keys held over a range of frames, both ends included.
struct KeySpan {
    int first;
    int last;
    std::vector<int> codes;
};
// "FRAME:KEYS" (one frame) or "FIRST-LAST:KEYS" (a range when allowRange).
bool ParseKeySpan(const std::string& text, bool allowRange, KeySpan* span);

}  // namespace sim
