// jem's hook group: the tap-defence family's tables with jem's own rows. jem has no object script.
#include "fighters/jem/jem.h"

namespace {

// Slots 8 to 11 check nothing: jem has no command normals.
constexpr CommandChecks CHECKS =
    WithSlots(TAP_DEFENCE_CHECKS, {
                                      {CMD_C, CmdButtonCDir},
                                      {CMD_D_SPECIAL, JemDSpecialCommand},
                                      {CMD_SPECIAL, JemSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, JemGaugeSpecialCommand},
                                      {CMD_SUPER, JemSuperCommand},
                                  });

// The family's action table with jem's rows laid over it. Light and heavy of the first and second
// specials share one handler each (JemRushStrike, JemRisingStrike); only the gauge versions
// differ. The ACT_COMMAND_NORMAL_1 to _3 range maps to RunsNothing.
constexpr ActionTable<TapDefenceFighter> ACTIONS = WithActions<TapDefenceFighter>(
    TAP_DEFENCE_ACTIONS, {
                             {ACT_INTRO, JemIntro},
                             // 89 to 91 run nothing for jem, as the thrown state
                             {ACT_COMMAND_NORMAL_1, ACT_COMMAND_NORMAL_3, RunsNothing},
                             {ACT_THROW, JemThrow},
                             {ACT_AIR_THROW, JemAirThrow},
                             {ACT_SPECIAL1_LIGHT, JemRushStrike},
                             {ACT_SPECIAL1_HEAVY, JemRushStrike},
                             {ACT_SPECIAL1_GAUGE, JemChargeStrike},
                             {ACT_SPECIAL2_LIGHT, JemRisingStrike},
                             {ACT_SPECIAL2_HEAVY, JemRisingStrike},
                             {ACT_SPECIAL2_GAUGE, JemCounterStance},
                             {ACT_SPECIAL3_LIGHT, JemSpinGrabLight},
                             {ACT_SPECIAL3_HEAVY, JemSpinGrabHeavy},
                             {ACT_SPECIAL3_GAUGE, JemSpinGrabGauge},
                             {ACT_SUPER, JemSuper},
                             {ACT_WIN_POSE, JemWinPose},
                         });

// The throw and air-throw events are the ones that the throw-reach rows in jem_normals.cpp (stand
// C and air C with a direction) name. The four grab events 48 to 51 go to the light, heavy and
// gauge spin-grab connects and to the super's grab connect.
constexpr EventTable<TapDefenceFighter> EVENTS =
    WithEvents<TapDefenceFighter>(TAP_DEFENCE_EVENTS, {
                                                          {EVT_THROW, JemThrowConnect},
                                                          {EVT_AIR_THROW, JemAirThrowConnect},
                                                          {EVT_GRAB_48, JemGrabConnectLight},
                                                          {EVT_GRAB_49, JemGrabConnectHeavy},
                                                          {EVT_GRAB_50, JemGrabConnectGauge},
                                                          {EVT_GRAB_51, JemSuperGrabConnect},
                                                      });

}  // namespace

// Hands the slot and proposal straight to RunCommandCheck with jem's CHECKS; the hook adds no
// check of its own.
void JemCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

// The battle record is not used here; RunEvent gets only the fighter, the event, its flag, EVENTS
// and jem's data.
void JemEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    RunEvent(fighter, event, flag, EVENTS, JEM_TAP_DEFENCE);
}

// Only a start not listed in TAP_DEFENCE_REFUSED_STARTS gets the common start variant; a refused
// start is left as it came in.
void JemActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    if (!RefusesStart(action, TAP_DEFENCE_REFUSED_STARTS)) SetCommonStartVariant(action);
}

// Request B: pim's list and the air C with a direction (85).
void JemActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // The air C with a direction returns before pim's hook runs, so none of pim's validity rules
    // reach it.
    if (action->current == ACT_AIR_C_DIR) return;
    // Every other action is judged exactly as pim's would be.
    PimActionValidHook(battle, fighter, action);
}

// RunAction picks the current action's row from ACTIONS, falling back on nothing jem-specific, and
// passes JEM_TAP_DEFENCE for the movement, reaction and normal values.
void JemActionRunHook(BattleRecord* battle, Fighter* fighter) {
    RunAction(battle, fighter, ACTIONS, JEM_TAP_DEFENCE);
}
