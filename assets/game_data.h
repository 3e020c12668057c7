// Whether the current folder holds the game's data, and the message that tells a player who
// started the game elsewhere where the data is and how to get it.
#pragma once

#include <string>
#include <vector>

// The data folders and archive files the game loads that the current folder lacks, as the
// game names them ("dat/", "wav/kub.bin"); a missing folder stands for every file in it.
std::vector<std::string> FindMissingGameData();

// Prints on stderr what is missing and how to get the data; false when nothing is missing.
bool ReportMissingGameData(const char* program);
