// Dov's hook group: the evade family's tables with dov's own checks, moves and grab reactions
// added, and the hooks that run them. An id with no row is an internal error.
#include "fighters/dov/dov.h"
#include "fighters/families/evade/evade_family.h"

namespace {

// Dov's command checks: the evade family's table, with dov's own function in each of these six
// slots. CMD_EXTRA_1 is the check for the air B chain, which runs as ACT_COMMAND_NORMAL_1.
constexpr CommandChecks CHECKS = WithSlots(EVADE_CHECKS, {
                                                             {CMD_MOVE, DovMoveCommand},
                                                             {CMD_JUMP, DovJumpCommand},
                                                             {CMD_EXTRA_1, DovAirBChainCommand},
                                                             {CMD_SPECIAL, DovSpecialCommand},
                                                             {CMD_GAUGE_SPECIAL, DovGaugeSpecialCommand},
                                                             {CMD_SUPER, DovSuperCommand},
                                                         });

// The first row gives both air dashes one runner. Both strengths of special 3 share
// DovStrikeAction, which picks its script from the strength of the current action.
constexpr ActionTable<CommonFighter> ACTIONS =
    WithActions(EVADE_ACTIONS, {
                                   {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_BACK, AirDashAction},
                                   {ACT_COMMAND_NORMAL_1, DovCommandNormal1Action},
                                   {ACT_THROW, DovThrowAction},
                                   {SPECIAL_1, DovRushAction},
                                   {SPECIAL_2, DovGrabStrikeAction},
                                   {ACT_SPECIAL3_LIGHT, DovStrikeAction},
                                   {ACT_SPECIAL3_HEAVY, DovStrikeAction},
                                   {ACT_SPECIAL3_GAUGE, DovSpecial3GaugeAction},
                                   {ACT_SUPER, DovSuperAction},
                               });

// Dov's grab reactions on top of the evade family's events. Event 51 is the super's grab landing,
// and it moves the super into its hold phase.
constexpr EventTable<CommonFighter> EVENTS = WithEvents(EVADE_EVENTS, {
                                                                          {EVT_GRAB_45, DovGrab45Reaction},
                                                                          {EVT_GRAB_46, DovGrab46Reaction},
                                                                          {EVT_GRAB_47, DovGrab47Reaction},
                                                                          {EVT_GRAB_50, DovGrab50Reaction},
                                                                          {EVT_GRAB_51, DovGrab51Reaction},
                                                                      });

}  // namespace

void DovCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    // CHECKS supplies the function for each slot it names.
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void DovEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    // The battle record is not passed on. Events with no row in EVENTS go through DOV_COMMON with
    // the fighter, event and flag.
    RunEvent(fighter, event, flag, EVENTS, DOV_COMMON);
}

void DovActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // The start of every action is the common one; dov has no per-action start logic.
    CommonActionStart(action);
}

void DovActionRunHook(BattleRecord* battle, Fighter* fighter) {
    // Runs once per frame. It picks the current action's row from ACTIONS, with DOV_COMMON for ids
    // that have no row.
    RunAction(battle, fighter, ACTIONS, DOV_COMMON);
}
