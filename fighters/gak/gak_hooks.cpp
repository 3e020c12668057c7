// Gak's hook group: the gauge-guard fighters' tables with gak's own checks and routines on top.
// An action or event without a row is an internal error.
#include "fighters/families/gauge_guard/gauge_guard_family.h"
#include "fighters/gak/gak.h"

namespace {

// Five command slots get gak's own checks; every other slot keeps its check from
// GAUGE_GUARD_CHECKS.
constexpr CommandChecks CHECKS =
    WithSlots(GAUGE_GUARD_CHECKS, {
                                      {CMD_JUMP, GakJumpCommand},
                                      {CMD_C, CmdButtonCDir},
                                      {CMD_SPECIAL, GakSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, GakGaugeSpecialCommand},
                                      {CMD_SUPER, GakSuperCommand},
                                  });

// A row with two action ids gives a first and a last action served by one routine. Both standing C
// actions go to GakStandCAction, which picks its move row by the current action. The command
// normals get NeverRuns so that they still have a row, and the three specials share
// GakSpecialAction.
constexpr ActionTable<CommonFighter> ACTIONS =
    WithActions(GAUGE_GUARD_ACTIONS, {
                                         {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_BACK, AirDashAction},
                                         {ACT_STAND_C, ACT_STAND_C_DIR, GakStandCAction},
                                         {ACT_COMMAND_NORMAL_1, ACT_COMMAND_NORMAL_3, NeverRuns},
                                         {ACT_THROW, GakThrowAction},
                                         {ACT_AIR_THROW, GakAirThrowAction},
                                         {SPECIAL_1, GakSpecialAction},
                                         {SPECIAL_2, GakSpecialAction},
                                         {SPECIAL_3, GakSpecialAction},
                                         {ACT_SUPER, GakSuperAction},
                                         {ACT_BURST_AIR, GakBurstAirAction},
                                         {ACT_D_SPECIAL, GakDSpecialAction},
                                         {ACT_D_SPECIAL_FOLLOW, GakDSpecialFollowAction},
                                     });

// Only the air-throw event has a reaction of gak's own.
constexpr EventTable<CommonFighter> EVENTS =
    WithEvents(GAUGE_GUARD_EVENTS, {{EVT_AIR_THROW, GakAirThrowReaction}});

}  // namespace

void GakCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    // The proposal is handed on to RunCommandCheck together with the slot being checked.
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void GakEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    // The battle record is not used here. Events run against gak's table with GAK_COMMON.
    RunEvent(fighter, event, flag, EVENTS, GAK_COMMON);
}

// 85 and 118 start only as B requests, and 94 only by the air throw's reaction.
void GakActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // Only the action block is used; the battle and the fighter are ignored.
    CommonActionStart(action);
}

void GakActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // ACT_AIR_C_DIR is the one extra action handed to the family's validity check.
    GaugeGuardActionValid(action, {ACT_AIR_C_DIR});
}

void GakActionRunHook(BattleRecord* battle, Fighter* fighter) {
    // Runs the current action through ACTIONS each time the hook is called.
    RunAction(battle, fighter, ACTIONS, GAK_COMMON);
}
