// quelvar-sim: runs the real game code on the headless backend. One source file per mode.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

// A mode gets the arguments after its name and returns the process exit code.
using ModeFunction = int (*)(const std::vector<std::string>& args);

int RunGameMode(const std::vector<std::string>& args);
int RunMatchMode(const std::vector<std::string>& args);
int RunRecordMode(const std::vector<std::string>& args);
int RunReplayMode(const std::vector<std::string>& args);

// Replay-mode matches (record and replay): the headless game in the data folder (or the
// current one), with both sides on pads 1 and 2 and no sound.
bool StartReplayHeadless(const std::string& dataDir);
// False, with a message, for a roster slot whose fighter has no code.
bool CheckFighter(const char* side, int32_t character);
// Both sides' pad bits for a frame of the run.
using PadSource = std::function<std::pair<int, int>(int frame)>;
// Runs the replay-mode battle set up in g_game up to its match end, printing the state hash of
// every intro, fight and round-out frame. Returns 0 when the match reached its end.
int RunReplayMatch(bool withData, const PadSource& pads);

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
