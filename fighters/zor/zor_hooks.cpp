// Zor's hook group: the tables zor shares with wep, with zor's super.
#include "fighters/zor/zor.h"

namespace {

// Starts from the checks zor shares with wep and puts ZorSuperCommand in the CMD_SUPER slot, so
// slot 18's super check is the only one that differs from the shared set.
constexpr CommandChecks CHECKS = WithSlots(ZOR_WEP_CHECKS, {{CMD_SUPER, ZorSuperCommand}});
constexpr ActionTable<ZorWepTable> ACTIONS = WithActions(ZOR_WEP_ACTIONS, {{ACT_SUPER, ZorSuper}});
// Event 51 is the one the super's strike sets with SetOnHitEvent, so a landed strike comes back
// through ZorEventHook to ZorSuperGrabReaction.
constexpr EventTable<ZorWepTable> EVENTS = WithEvents(ZOR_WEP_EVENTS, {{EVT_GRAB_51, ZorSuperGrabReaction}});

}  // namespace

void ZorCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void ZorEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    RunEvent(fighter, event, flag, EVENTS, ZOR_TABLE);
}

// The action start goes to the shared routine without zor's table.
void ZorActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    ZorWepActionStart(fighter, action);
}

void ZorActionRunHook(BattleRecord* battle, Fighter* fighter) {
    RunAction(battle, fighter, ACTIONS, ZOR_TABLE);
}
