// Command hooks by character id; the post-command hook by defence family.
#include "battle/command_dispatch.h"

#include "battle/cpu_driver.h"
#include "battle/fighter_api.h"

// Ids 0 to 11 and 13 each have a hook. Id 12, negative ids and ids above 13 reach the default,
// which reports and leaves the proposal untouched. The hook receives the slot being walked and may
// fill the proposal. fighter->slot is dereferenced without a check, so it must be set.
void DispatchCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    switch (fighter->slot->character) {
        case 0:
            KubCommandHook(battle, fighter, slot, proposal);
            break;
        case 1:
            DovCommandHook(battle, fighter, slot, proposal);
            break;
        case 2:
            JemCommandHook(battle, fighter, slot, proposal);
            break;
        case 3:
            WoxCommandHook(battle, fighter, slot, proposal);
            break;
        case 4:
            NavCommandHook(battle, fighter, slot, proposal);
            break;
        case 5:
            PimCommandHook(battle, fighter, slot, proposal);
            break;
        case 6:
            HoxCommandHook(battle, fighter, slot, proposal);
            break;
        case 7:
            GakCommandHook(battle, fighter, slot, proposal);
            break;
        case 8:
            ZorCommandHook(battle, fighter, slot, proposal);
            break;
        case 9:
            BexCommandHook(battle, fighter, slot, proposal);
            break;
        case 10:
            FidCommandHook(battle, fighter, slot, proposal);
            break;
        case 11:
            YolCommandHook(battle, fighter, slot, proposal);
            break;
        case 13:
            WepCommandHook(battle, fighter, slot, proposal);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

// Characters share post-command hooks by group: 0, 2 and 5 run Kub's, and 3, 8 and 13 run Zor's.
// The other listed ids run nothing. An unlisted id such as 12 is reported.
void DispatchPostCommandHook(BattleRecord* battle, Fighter* fighter) {
    switch (fighter->slot->character) {
        case 0:
        case 2:
        case 5:
            KubPostCommandHook(battle, fighter);
            break;
        case 3:
        case 8:
        case 13:
            ZorPostCommandHook(battle, fighter);
            break;
        case 1:
        case 4:
        case 6:
        case 7:
        case 9:
        case 10:
        case 11:
            break;
        default:
            FatalCheck(1);
            break;
    }
}
