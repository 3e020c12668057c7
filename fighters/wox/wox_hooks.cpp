// Wox's hook group: the back-defend family's rows (back_defend_hooks.h) with wox's own checks and
// routines, and the hooks that run them.
#include "fighters/wox/wox.h"

namespace {

// Wox never starts as a request A the back-defend stances, the air C with a direction, the air
// throw, the air versions of the specials and the super, or the D special's follow-up.
constexpr RefusedStarts REFUSED_STARTS =
    Refusing({BACK_DEFEND_STANCES, ACT_AIR_C_DIR, ACT_AIR_THROW, AIR_SPECIAL_IDS, ACT_D_SPECIAL_FOLLOW});

constexpr CommandChecks CHECKS =
    WithSlots(BACK_DEFEND_CHECKS, {
                                      {CMD_JUMP, WoxJumpCommand},
                                      {CMD_C, WoxCCommand},
                                      {CMD_EXTRA_2, WoxForwardBCommand},
                                      {CMD_EXTRA_3, WoxDownForwardCCommand},
                                      {CMD_EXTRA_4, nullptr},  // no fourth command normal
                                      {CMD_D_SPECIAL, CmdNeutralD},
                                      {CMD_SPECIAL, WoxSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, WoxGaugeSpecialCommand},
                                      {CMD_SUPER, WoxSuperCommand},
                                  });

// Wox has no air dash (24-26), no air C with a direction (85), no air throw (94) and no air forms
// of its specials (the even ids 96-114): those ids have no row.
constexpr ActionTable<BackDefendFighter> ACTIONS = WithActions(
    BACK_DEFEND_ACTIONS<BackDefendFighter>, {
                                                {ACT_INTRO, WoxIntro},
                                                {ACT_STAND, WoxStand},
                                                {ACT_TURN, WoxTurn},
                                                {ACT_WALK_FORWARD, WoxWalkForward},
                                                {ACT_WALK_BACK, WoxWalkBack},
                                                {ACT_CROUCH_DOWN, WoxCrouchDown},
                                                {ACT_CROUCH, WoxCrouch},
                                                {ACT_STAND_UP, WoxStandUp},
                                                {ACT_CROUCH_TURN, WoxCrouchTurn},
                                                {ACT_JUMP_START_UP, ACT_JUMP_START_BACK, WoxJumpStart},
                                                {ACT_AIR_JUMP_UP, ACT_JUMP_LAUNCH, WoxJumpLaunch},
                                                {ACT_AIRBORNE, WoxAirborne},
                                                {ACT_LAND, WoxLand},
                                                {ACT_DASH, WoxDash},
                                                {ACT_DASH_STOP, WoxDashStop},
                                                {ACT_BACKDASH, WoxBackdash},
                                                {ACT_TECH_A, BackDefendTechA},
                                                {ACT_TECH_B, BackDefendTechB},
                                                {ACT_THROW_ESCAPE, BackDefendThrowEscape},
                                                {ACT_STAND_A, ACT_STAND_C_DIR, WoxNormal},
                                                {ACT_CROUCH_A, ACT_AIR_C, WoxNormal},
                                                {ACT_DASH_A, ACT_COMMAND_NORMAL_3, WoxNormal},
                                                {ACT_COMMAND_NORMAL_4, RunsNothing},  // never requested
                                                {ACT_THROW, WoxThrowAction},
                                                {SPECIAL_1, WoxStandingSpecial},
                                                {SPECIAL_2, WoxStandingSpecial},
                                                {ACT_SPECIAL3_LIGHT, WoxRushSpecial},
                                                {ACT_SPECIAL3_HEAVY, WoxRushSpecial},
                                                {ACT_SPECIAL3_GAUGE, WoxSpecial3Gauge},
                                                {ACT_SUPER, WoxSuper},
                                                {ACT_BURST, WoxBurst},
                                                {ACT_BURST_AIR, WoxBurstAir},
                                                {ACT_D_SPECIAL, WoxDSpecial},
                                                {ACT_D_SPECIAL_FOLLOW, WoxDSpecialFollow},
                                                {ACT_WIN_POSE, WoxWinPose},
                                            });

// Wox has no air throw (40) to react to.
constexpr EventTable<BackDefendFighter> EVENTS =
    WithEvents(BACK_DEFEND_EVENTS<BackDefendFighter>, {
                                                          {EVT_THROW, WoxThrowReaction},
                                                          {EVT_GRAB_51, WoxSuperGrabReaction},
                                                      });

}  // namespace

void WoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

void WoxEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    RunEvent(fighter, event, flag, EVENTS, WOX_BACK_DEFEND);
}

void WoxActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    if (RefusesStart(action, REFUSED_STARTS)) return;
    const int32_t id = action->current;
    // 24 and 25 are never requested: wox has no air dash.
    if (id != ACT_AIR_DASH_FORWARD && id != ACT_AIR_DASH_BACK) SetCommonStartVariant(action);
}

void WoxActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    BackDefendAcceptRequestB(action, {});
}

void WoxActionRunHook(BattleRecord* battle, Fighter* fighter) {
    RunAction(battle, fighter, ACTIONS, WOX_BACK_DEFEND);
}
