#include "battle/roster.h"

#include <cstring>

#include "app/game_state.h"

namespace {

struct RosterRow {
    RosterEntry entry;
    bool hasCode;
};

// Slot 12 repeats slot 0's files and has no code of its own; slot 13 is a computer-only variant.
constexpr RosterRow ROSTER[ROSTER_SIZE] = {
    {{"kub", 312, 51}, false}, {{"dov", 318, 52}, false}, {{"jem", 254, 72}, false},
    {{"wox", 281, 48}, false}, {{"nav", 326, 59}, false}, {{"pim", 342, 56}, false},
    {{"hox", 145, 63}, false}, {{"gak", 298, 59}, false}, {{"zor", 368, 51}, false},
    {{"bex", 374, 66}, false}, {{"fid", 306, 69}, false}, {{"yol", 306, 65}, false},
    {{"kub", 312, 51}, false}, {{"wep", 374, 13}, false},
};

}  // namespace

const RosterEntry* RosterEntryFor(int32_t character) {
    if (character < 0 || character >= ROSTER_SIZE) {
        return nullptr;
    }
    return &ROSTER[character].entry;
}

int32_t RosterImageCount(int32_t character) {
    const RosterEntry* entry = RosterEntryFor(character);
    return entry != nullptr ? entry->imageCount : 0;
}

int32_t RosterVoiceCount(int32_t character) {
    const RosterEntry* entry = RosterEntryFor(character);
    return entry != nullptr ? entry->voiceCount : 0;
}

int32_t RosterSlotByCode(const char* code) {
    for (int32_t slot = 0; slot < ROSTER_SIZE; ++slot) {
        if (std::strcmp(ROSTER[slot].entry.code, code) == 0) {
            return slot;
        }
    }
    return -1;
}

bool FighterHasCode(int32_t character) {
    return character >= 0 && character < ROSTER_SIZE && ROSTER[character].hasCode;
}
