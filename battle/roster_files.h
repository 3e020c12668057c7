// The fighters' archive files by roster slot: the three-letter code that names "dat\<code>"
// and "wav\<code>", and how many voices the sound archive holds. Image counts are the
// engine's FighterImageCounts.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

struct RosterFiles {
    const char* code;
    int32_t voiceCount;
};

extern const RosterFiles RosterFileTable[ROSTER_SIZE];

// The roster slot a fighter plays, or -1 (after a FatalCheck) when it has no valid one.
int32_t FighterCharacter(const Fighter* fighter);
