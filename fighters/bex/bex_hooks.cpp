// Bex's hook group: the guard-point family's tables (guard_point_family.h) with bex's own checks
// and routines.
#include "fighters/bex/bex.h"

namespace {

// The family's checks, with the special, gauge special, super and burst slots given bex's
// functions from bex_commands.cpp.
constexpr CommandChecks CHECKS =
    WithSlots(GUARD_POINT_CHECKS, {
                                      {CMD_SPECIAL, BexSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, BexGaugeSpecialCommand},
                                      {CMD_SUPER, BexSuperCommand},
                                      {CMD_BURST, BexBurstCommand},
                                  });

// The family's actions, with these six given bex's routines. The air burst is a routine, while the
// ground burst is only the GROUND_BURST frame handed over through BEX_COMMON.
constexpr ActionTable<CommonFighter> ACTIONS =
    WithActions(GUARD_POINT_ACTIONS, {
                                         {ACT_THROW, BexThrowAction},
                                         {SPECIAL_1, BexCastAction},
                                         {SPECIAL_2, BexRushAction},
                                         {SPECIAL_3, BexFlurryAction},
                                         {ACT_SUPER, BexSuperAction},
                                         {ACT_BURST_AIR, BexBurstAirAction},
                                     });

}  // namespace

void BexCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

// Events go to the family's handlers together with bex's tables; battle is not passed on.
void BexEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    RunEvent(fighter, event, flag, GUARD_POINT_EVENTS, BEX_COMMON);
}

// Only the action block is used; battle and fighter go unused.
void BexActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    CommonActionStart(action);
}

// RunAction picks the routine from ACTIONS and is given BEX_COMMON for the family's shared
// routines.
void BexActionRunHook(BattleRecord* battle, Fighter* fighter) {
    RunAction(battle, fighter, ACTIONS, BEX_COMMON);
}
