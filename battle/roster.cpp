#include "battle/roster.h"

#include <array>
#include <cstring>

#include "app/game_state.h"
#include "assets/asset_table.h"

namespace {

// The roster file table is the asset table's, so the counts the battle loads and checks with
// are the ones the archives are made with.
constexpr std::array<RosterEntry, ROSTER_SIZE> MakeRoster() {
    std::array<RosterEntry, ROSTER_SIZE> roster{};
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        roster[slot] = {RosterFileCodes[slot], RosterImageCounts[slot], RosterVoiceCounts[slot]};
    }
    return roster;
}
constexpr std::array<RosterEntry, ROSTER_SIZE> ROSTER = MakeRoster();

// Kub to yol are the ones a person picks.
constexpr int32_t PICKABLE_SLOTS = ROSTER_YOL + 1;

}  // namespace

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

int32_t RosterSlotByCode(const char* code) {
    for (int32_t slot = 0; slot < ROSTER_SIZE; ++slot) {
        if (std::strcmp(ROSTER[slot].code, code) == 0) {
            return slot;
        }
    }
    return -1;
}

bool FighterPickable(int32_t character) {
    return character >= 0 && character < PICKABLE_SLOTS;
}
