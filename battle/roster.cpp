/*
 * Per-slot queries over the resolved ROSTER table, each falling back to nullptr, 0, the id itself
 * or false outside slots 0 to 13.
 */
#include "battle/roster.h"

#include <cstring>

const RosterEntry* RosterEntryFor(int32_t character) {
    if (character < 0 || character >= ROSTER_SIZE) {
        return nullptr;
    }
    return &ROSTER[character];
}

int32_t RosterImageCount(int32_t character) {
    const RosterEntry* entry = RosterEntryFor(character);
    return entry != nullptr ? entry->imageCount : 0;
}

int32_t RosterVoiceCount(int32_t character) {
    const RosterEntry* entry = RosterEntryFor(character);
    return entry != nullptr ? entry->voiceCount : 0;
}

int32_t RosterDataSlot(int32_t character) {
    const RosterEntry* entry = RosterEntryFor(character);
    // Resolution keeps each row's own dataOf, so slot 12 answers 0.
    return entry != nullptr && entry->dataOf >= 0 ? entry->dataOf : character;
}

int32_t RosterSlotByCode(const char* code) {
    for (int32_t slot = 0; slot < ROSTER_SIZE; ++slot) {
        // Slot 12 carries kub's code too, so scanning from 0 finds slot 0 first.
        if (std::strcmp(ROSTER[slot].code, code) == 0) {
            return slot;
        }
    }
    return -1;
}

bool FighterPickable(int32_t character) {
    const RosterEntry* entry = RosterEntryFor(character);
    // player stays the row's own, not the borrowed one, so slot 12 is never pickable.
    return entry != nullptr && entry->player == PLAYED_BY_PEOPLE;
}
