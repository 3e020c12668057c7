// Wep's hook group: the tables wep shares with zor, with wep's air moves 102, 104 and 106 and its
// super. Wep fights only under the computer's control.
#include "fighters/wep/wep.h"

namespace {

constexpr uint16_t WEP_GAUGE_PER_RUN = 5;

constexpr CommandChecks CHECKS = WithSlots(ZOR_WEP_CHECKS, {{CMD_SUPER, WepSuperCommand}});
constexpr ActionTable<ZorWepTable> ACTIONS =
    WithActions(ZOR_WEP_ACTIONS, {
                                     {SPECIAL_2_AIR, WepAirHopAction},
                                     {ACT_SUPER, WepSuper},
                                 });
constexpr EventTable<ZorWepTable> EVENTS = WithEvents(ZOR_WEP_EVENTS, {{EVT_GRAB_51, WepSuperGrabReaction}});

}  // namespace

void WepCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void WepEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    RunEvent(fighter, event, flag, EVENTS, WEP_TABLE);
}

void WepActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    ZorWepActionStart(fighter, action);
}

void WepActionRunHook(BattleRecord* battle, Fighter* fighter) {
    FatalCheck(fighter->slot->cpuControlled == 0);
    AddSuperGauge(fighter, WEP_GAUGE_PER_RUN);
    RunAction(battle, fighter, ACTIONS, WEP_TABLE);
}
