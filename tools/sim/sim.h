// quelvar-sim: runs the real game code on the headless backend. One source file per mode.
#pragma once

#include <string>
#include <vector>

namespace sim {

// A mode gets the arguments after its name and returns the process exit code.
using ModeFunction = int (*)(const std::vector<std::string>& args);

int RunGameMode(const std::vector<std::string>& args);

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
