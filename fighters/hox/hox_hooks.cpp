// Hox's hook group: the guard-point family's tables (guard_point_family.h) with hox's own checks
// and routines.
#include "fighters/hox/hox.h"

namespace {

// Starts from the guard-point family's checks and puts hox's three command checks in the special,
// gauge special and super slots.
constexpr CommandChecks CHECKS =
    WithSlots(GUARD_POINT_CHECKS, {
                                      {CMD_SPECIAL, HoxSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, HoxGaugeSpecialCommand},
                                      {CMD_SUPER, HoxSuperCommand},
                                  });

// The family's actions, with eight hox routines set under their action numbers: crouching B, the
// throw, the cast, three special-2 strengths, the spin and the super.
constexpr ActionTable<CommonFighter> ACTIONS =
    WithActions(GUARD_POINT_ACTIONS, {
                                         {ACT_CROUCH_B, HoxCrouchBAction},
                                         {ACT_THROW, HoxThrowAction},
                                         {SPECIAL_1, HoxCastAction},
                                         {ACT_SPECIAL2_LIGHT, HoxSpecial2LightAction},
                                         {ACT_SPECIAL2_HEAVY, HoxSpecial2HeavyAction},
                                         {ACT_SPECIAL2_GAUGE, HoxSpecial2GaugeAction},
                                         {SPECIAL_3, HoxSpinAction},
                                         {ACT_SUPER, HoxSuperAction},
                                     });

}  // namespace

// Each command slot is answered from CHECKS, so hox's three slots reach the functions in
// hox_commands.cpp.
void HoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void HoxEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    RunEvent(fighter, event, flag, GUARD_POINT_EVENTS, HOX_COMMON);
}

void HoxActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    CommonActionStart(action);
}

// Runs the current action through ACTIONS with HOX_COMMON, so the family routines use hox's own
// poses, timing and tables.
void HoxActionRunHook(BattleRecord* battle, Fighter* fighter) {
    RunAction(battle, fighter, ACTIONS, HOX_COMMON);
}
