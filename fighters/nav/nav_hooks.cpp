// Nav's hook group: the evade family's tables with nav's own checks, moves and grab reactions
// added, and the hooks that run them. An id with no row is an internal error.
// Each shared routine reads the table of nav's form of the frame from NAV_COMMON.
#include "fighters/families/evade/evade_family.h"
#include "fighters/nav/nav.h"

namespace {

// The evade family's checks, with six slots given to nav's routines; NavCommandHook looks slots up
// in this table.
constexpr CommandChecks CHECKS = WithSlots(EVADE_CHECKS, {
                                                             {CMD_MOVE, NavMoveCommand},
                                                             {CMD_EXTRA_1, NavAirDownCCommand},
                                                             {CMD_D_SPECIAL, NavDSpecialCommand},
                                                             {CMD_SPECIAL, NavSpecialCommand},
                                                             {CMD_GAUGE_SPECIAL, NavGaugeSpecialCommand},
                                                             {CMD_SUPER, NavSuperCommand},
                                                         });

// Nav has no air dash; its launched flight drops the item at a knock-out.
constexpr ActionTable<CommonFighter> ACTIONS =
    WithActions(EVADE_ACTIONS, {
                                   {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_BACK, RunsNothing},
                                   {ACT_LAUNCHED, ACT_LAUNCHED_RECOVER_NEUTRAL, NavLaunchedAction},
                                   {ACT_COMMAND_NORMAL_1, NavCommandNormal1Action},
                                   {ACT_THROW, NavThrowAction},
                                   {ACT_SPECIAL1_LIGHT, NavSpecial1LightAction},
                                   {ACT_SPECIAL1_HEAVY, NavSpecial1HeavyAction},
                                   {ACT_SPECIAL1_GAUGE, NavSpecial1GaugeAction},
                                   {ACT_SPECIAL2_LIGHT, NavSpecial2LightAction},
                                   {ACT_SPECIAL2_HEAVY, NavSpecial2HeavyAction},
                                   {ACT_SPECIAL2_GAUGE, NavSpecial2GaugeAction},
                                   {ACT_SPECIAL3_LIGHT, NavLeapingThrowAction},
                                   {ACT_SPECIAL3_HEAVY, NavLeapingThrowAction},
                                   {ACT_SPECIAL3_GAUGE, NavSpecial3GaugeAction},
                                   {ACT_SUPER, NavSuperAction},
                                   {ACT_BURST, NavBurstAction},
                                   {ACT_BURST_AIR, NavBurstAirAction},
                                   {ACT_D_SPECIAL, NavDSpecialAction},
                                   {ACT_D_SPECIAL_FOLLOW, NavDSpecialFollowAction},
                               });

// The evade family's events, with two grab events given nav's own reactions.
constexpr EventTable<CommonFighter> EVENTS = WithEvents(EVADE_EVENTS, {
                                                                          {EVT_GRAB_44, NavGrab44Reaction},
                                                                          {EVT_GRAB_51, NavGrab51Reaction},
                                                                      });

}  // namespace

// Hands the slot and proposal to the routine that CHECKS holds for that slot.
void NavCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

// Dispatches the event and flag through EVENTS, passing NAV_COMMON so the form's tables are used.
void NavEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    RunEvent(fighter, event, flag, EVENTS, NAV_COMMON);
}

// Nav adds nothing of its own at action start; only the shared start runs.
void NavActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    CommonActionStart(action);
}

// Runs the current action from ACTIONS. The light and heavy SPECIAL3 rows share
// NavLeapingThrowAction, which picks its move by strength, and the air-dash range runs nothing.
void NavActionRunHook(BattleRecord* battle, Fighter* fighter) {
    RunAction(battle, fighter, ACTIONS, NAV_COMMON);
}
