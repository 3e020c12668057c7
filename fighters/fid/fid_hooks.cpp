// Fid's hook group: the gauge-guard fighters' tables with fid's own checks and routines on top.
// An action or event without a row is an internal error (fid has no air throw: 94, event 40).
#include "fighters/families/gauge_guard/gauge_guard_family.h"
#include "fighters/fid/fid.h"

namespace {

// WithSlots takes GAUGE_GUARD_CHECKS with these seven slots replaced by fid's checks;
// FidCommandHook runs the check of whichever slot it is given.
constexpr CommandChecks CHECKS =
    WithSlots(GAUGE_GUARD_CHECKS, {
                                      {CMD_JUMP, FidJumpCommand},
                                      {CMD_EXTRA_1, FidStandBChainCommand},
                                      {CMD_EXTRA_2, FidAirForwardACommand},
                                      {CMD_EXTRA_3, FidAirBChainCommand},
                                      {CMD_SPECIAL, FidSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, FidGaugeSpecialCommand},
                                      {CMD_SUPER, FidSuperCommand},
                                  });

// The air dash actions run nothing, matching AIR.airDash being empty; the other rows add fid's
// command normals, throw, specials and super over GAUGE_GUARD_ACTIONS.
constexpr ActionTable<CommonFighter> ACTIONS = WithActions(
    GAUGE_GUARD_ACTIONS, {
                             {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_BACK, RunsNothing},  // no air dash
                             {ACT_COMMAND_NORMAL_1, FidCommandNormal1Action},
                             {ACT_COMMAND_NORMAL_2, FidCommandNormal2Action},
                             {ACT_COMMAND_NORMAL_3, FidCommandNormal3Action},
                             {ACT_THROW, FidThrowAction},
                             {SPECIAL_1, FidProjectileAction},
                             {SPECIAL_2, FidRisingAction},
                             {ACT_SPECIAL3_LIGHT, FidAdvanceLightAction},
                             {ACT_SPECIAL3_HEAVY, FidAdvanceHeavyAction},
                             {ACT_SPECIAL3_GAUGE, FidSpecial3GaugeAction},
                             {ACT_SUPER, FidSuperAction},
                             {ACT_D_SPECIAL, FidDSpecialAction},
                             {ACT_D_SPECIAL_FOLLOW, FidDSpecialFollowAction},
                         });

}  // namespace

void FidCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void FidEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    // Events go through GAUGE_GUARD_EVENTS with FID_COMMON, the values set in the family tables.
    RunEvent(fighter, event, flag, GAUGE_GUARD_EVENTS, FID_COMMON);
}

// As gak's: 85 and 94 are never started, 118 only as a B request.
void FidActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    CommonActionStart(action);
}

void FidActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // The two air command normals are named here, the dive and the air B chain, which are proposed
    // with PROPOSE_TAKE; the ground command normal 1 is not.
    GaugeGuardActionValid(action, {ACT_COMMAND_NORMAL_2, ACT_COMMAND_NORMAL_3});
}

void FidActionRunHook(BattleRecord* battle, Fighter* fighter) {
    // Runs the current action through ACTIONS with FID_COMMON; the command normals arrive here
    // through FidCommandNormal1Action to FidCommandNormal3Action.
    RunAction(battle, fighter, ACTIONS, FID_COMMON);
}
