// The program's one assertion. A failed check ends the run after the current frame with
// EXIT_FATAL_CHECK (the exit log keeps its fixed text); each failure also prints one line on
// stderr naming what failed, so whoever ran the game can see why it stopped.
#pragma once

// A check that failed: `check` is its condition as written, where it stands the rest.
void FatalCheckFailed(const char* check, const char* function, const char* file, int line);
// A failed check whose cause the caller can name, printf-style: "%s cannot be read (%s)".
void FatalCheckBecause(int condition, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A failed check whose cause lies in a file the player has (the settings file, the game's data):
// the line names the file, what is wrong with it and what to do, in a player's words.
void FatalCheckTellPlayer(int condition, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Where the latest failed check stands (all empty before the first, and for FatalCheckBecause):
// a tool tells a hook refusing an id from a check failing in a routine the hook ran.
struct FailedCheckSite {
    const char* function;
    const char* file;
    int line;
};
FailedCheckSite LastFailedCheckSite();

// A condition that holds costs one test and no call.
#define FatalCheck(condition) \
    ((condition) ? FatalCheckFailed(#condition, __func__, __FILE__, __LINE__) : static_cast<void>(0))

// A place the code never reaches (an id no table has, a case no caller gives): it fails as a
// check does, and its line on stderr names where it stands.
#define Unreachable() FatalCheck(1)
