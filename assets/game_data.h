// Whether the current folder holds the game's data, and the message that tells a player who
// started the game elsewhere where the data is and how to get it.
#pragma once

#include <string>
#include <vector>

// The data folders and archive files the game loads that the current folder lacks, as the
// game names them ("dat/", "wav/kub.bin"); a missing folder stands for every file in it.
std::vector<std::string> FindMissingGameData();

// What to do about missing or damaged data, ending the line that names it: every `make play`
// writes the data afresh.
constexpr const char* REBUILD_DATA_ADVICE = "run `make play` again to write the game's data afresh";

// Prints on stderr what is missing and how to get the data; false when nothing is missing.
bool ReportMissingGameData(const char* program);
