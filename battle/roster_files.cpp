// The fighters' archive codes and voice counts.
#include "battle/roster_files.h"

#include "battle/fighter_api.h"

const RosterFiles RosterFileTable[ROSTER_SIZE] = {
    {"kub", 51}, {"dov", 52}, {"jem", 72}, {"wox", 48}, {"nav", 59}, {"pim", 56}, {"hox", 63},
    {"gak", 59}, {"zor", 51}, {"bex", 66}, {"fid", 69}, {"yol", 65}, {"kub", 51}, {"wep", 13},
};

// The slot pointer is tested before it is read, and && short-circuits, so a null slot never reads
// character.
int32_t FighterCharacter(const Fighter* fighter) {
    const bool valid =
        fighter->slot != nullptr && fighter->slot->character >= 0 && fighter->slot->character < ROSTER_SIZE;
    // FatalCheck gets the negated test, so it fires only for an invalid slot; the return then
    // yields -1.
    FatalCheck(!valid);
    return valid ? fighter->slot->character : -1;
}
