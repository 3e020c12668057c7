// Pim's hook group: the tap-defence family's tables with pim's own rows.
#include "fighters/pim/pim.h"

namespace {

// Builds pim's three constexpr dispatch tables at compile time by laying pim's entries over the
// tap-defence family's command, action and event tables. It then exposes four hooks that forward
// into the family runners. The command and event hooks hand their inputs to RunCommandCheck and
// RunEvent with the matching table. The action-run hook hands RunAction the action table together
// with PIM_TAP_DEFENCE, the same fighter record the event hook passes. The start hook only filters
// which starts get the common variant.
constexpr CommandChecks CHECKS =
    WithSlots(TAP_DEFENCE_CHECKS, {
                                      {CMD_C, CmdButtonC},
                                      {CMD_EXTRA_1, PimForwardACommand},
                                      {CMD_EXTRA_2, PimDownForwardCCommand},
                                      {CMD_EXTRA_3, PimForwardBCommand},
                                      {CMD_EXTRA_4, PimAirDownBCommand},
                                      {CMD_D_SPECIAL, PimDSpecialCommand},
                                      {CMD_SPECIAL, PimSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, PimGaugeSpecialCommand},
                                      {CMD_SUPER, PimSuperCommand},
                                  });

// ACT_SPECIAL1_LIGHT and ACT_SPECIAL1_HEAVY both map to PimChargeStrike, so one routine serves
// both strengths while the gauge version has its own entry.
constexpr ActionTable<TapDefenceFighter> ACTIONS =
    WithActions<TapDefenceFighter>(TAP_DEFENCE_ACTIONS, {
                                                            {ACT_INTRO, PimIntro},
                                                            {ACT_BACKDASH, PimBackdash},
                                                            {ACT_THROW, PimThrow},
                                                            {ACT_SPECIAL1_LIGHT, PimChargeStrike},
                                                            {ACT_SPECIAL1_HEAVY, PimChargeStrike},
                                                            {ACT_SPECIAL1_GAUGE, PimSpecial1Gauge},
                                                            {SPECIAL_2, PimWallDive},
                                                            {ACT_SPECIAL3_LIGHT, PimSpecial3Light},
                                                            {ACT_SPECIAL3_HEAVY, PimSpecial3Heavy},
                                                            {ACT_SPECIAL3_GAUGE, PimSpecial3Gauge},
                                                            {ACT_SUPER, PimSuper},
                                                            {ACT_WIN_POSE, PimWinPose},
                                                        });

// Pim has no air throw: event 43 passes.
constexpr EventTable<TapDefenceFighter> EVENTS =
    WithEvents<TapDefenceFighter>(TAP_DEFENCE_EVENTS, {
                                                          {EVT_THROW, PimThrowReaction},
                                                          {EVT_AIR_THROW, IgnoresEvent},
                                                          {EVT_GRAB_48, PimGrab48Reaction},
                                                          {EVT_GRAB_49, PimGrab49Reaction},
                                                          {EVT_GRAB_50, PimGrab50Reaction},
                                                      });

}  // namespace

void PimCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    // The slot and proposal go through unchanged, and RunCommandCheck judges them against CHECKS.
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void PimEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    // The battle record is not forwarded; RunEvent sees only the fighter, the event number, its
    // flag and pim's tables.
    RunEvent(fighter, event, flag, EVENTS, PIM_TAP_DEFENCE);
}

void PimActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // An action listed in TAP_DEFENCE_REFUSED_STARTS keeps its variant untouched; every other
    // start gets the family's common start variant.
    if (!RefusesStart(action, TAP_DEFENCE_REFUSED_STARTS)) SetCommonStartVariant(action);
}

void PimActionRunHook(BattleRecord* battle, Fighter* fighter) {
    RunAction(battle, fighter, ACTIONS, PIM_TAP_DEFENCE);
}
