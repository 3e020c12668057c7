// The roster: per slot, the fighter's file code, its image and voice counts, and which slots a
// person may play.
#pragma once

#include <cstdint>

struct RosterEntry {
    const char* code;  // the three-letter file code of its archives
    int32_t imageCount;
    int32_t voiceCount;
};

// The entry of roster slot 0 to 13, or nullptr for any other id.
const RosterEntry* RosterEntryFor(int32_t character);
// The image count of a roster slot (0 for an id outside the roster).
int32_t RosterImageCount(int32_t character);
int32_t RosterVoiceCount(int32_t character);
// The roster slot whose file code is `code` ("kub" is slot 0, never the data-only slot 12);
// -1 when no slot has it.
int32_t RosterSlotByCode(const char* code);

// True when a person may play the slot's fighter: slots 0 to 11, the select screen's grid. Slot 12
// is slot 0's data and no fighter, and wep (13) fights only under the computer's control, so
// neither is ever picked nor in a replay.
bool FighterPickable(int32_t character);
