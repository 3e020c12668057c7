// Yol's hook group: the guard-point family's tables (guard_point_family.h) with yol's own checks
// and routines.
#include "fighters/yol/yol.h"

namespace {

constexpr CommandChecks CHECKS =
    WithSlots(GUARD_POINT_CHECKS, {
                                      {CMD_JUMP, YolJumpCommand},
                                      {CMD_EXTRA_1, YolDownForwardCCommand},
                                      {CMD_EXTRA_2, YolAirDownCCommand},
                                      {CMD_SPECIAL, YolSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, YolGaugeSpecialCommand},
                                      {CMD_SUPER, YolSuperCommand},
                                  });

constexpr ActionTable<CommonFighter> ACTIONS =
    WithActions(GUARD_POINT_ACTIONS, {
                                         {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_BACK, AirDashAction},
                                         {ACT_AIR_DASH_FALL, AirDashFallAction},
                                         {ACT_COMMAND_NORMAL_1, YolCommandNormal1Action},
                                         {ACT_COMMAND_NORMAL_2, YolCommandNormal2Action},
                                         {ACT_THROW, YolThrowAction},
                                         {SPECIAL_1, YolFlyingDashAction},
                                         {SPECIAL_2, YolSummonAction},
                                         {ACT_SPECIAL3_LIGHT, YolProjectileAction},
                                         {ACT_SPECIAL3_HEAVY, YolProjectileAction},
                                         {ACT_SPECIAL3_GAUGE, YolSpecial3GaugeAction},
                                         {ACT_SUPER, YolSuperAction},
                                     });

constexpr EventTable<CommonFighter> EVENTS =
    WithEvents(GUARD_POINT_EVENTS, {{EVT_GRAB_51, YolGrab51Reaction}});

}  // namespace

// Hands every command proposal for a slot to RunCommandCheck with CHECKS, the family's checks
// overlaid with yol's six.
void YolCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    // CHECKS decides the outcome for the slot, so yol's routines only take effect for the six
    // slots listed in it.
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void YolEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    // The event and its flag go through EVENTS, where EVT_GRAB_51 has yol's own reaction beside
    // the guard-point family's handlers.
    RunEvent(fighter, event, flag, EVENTS, YOL_COMMON);
}

void YolActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // Action start adds nothing of yol's own beyond CommonActionStart.
    CommonActionStart(action);
}

// Against hox and bex, yol also takes the fall of its air dash and its air down + C dive as B.
void YolActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // The list names the air-dash fall and command normal 2, which is the dive run by
    // YolCommandNormal2Action.
    AcceptFamilyRequestB(action, {ACT_AIR_DASH_FALL, ACT_COMMAND_NORMAL_2});
}

void YolActionRunHook(BattleRecord* battle, Fighter* fighter) {
    // Runs the fighter's current action through ACTIONS, so both air-dash directions land in
    // AirDashAction and the light and heavy special 3 both land in YolProjectileAction.
    RunAction(battle, fighter, ACTIONS, YOL_COMMON);
}
