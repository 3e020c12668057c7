// What the hooks of the tap-defence fighters (pim, jem and kub) share: the family's move, jump and
// follow-up checks with the engine's button, crouch, dash and gauge-move checks, and which routine
// of the family's designs runs each movement, tap-defence, guard, stun, launch and recovery action
// and each tap-defence, guard, hit, launch and throw-clash event. Each fighter adds its own rows.
#pragma once

#include <span>

#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/families/tap_defence/tap_defence_movement.h"
#include "fighters/families/tap_defence/tap_defence_reactions.h"
#include "fighters/toolkit/hook_tables.h"
#include "fighters/toolkit/normal_move.h"

struct TapDefenceFighter;
// A fighter's normals and command normals (75-92) as NormalAction runs them: its style and its
// rows, each found by its action id (stand C and air C with a direction have rows of their own).
struct TapDefenceNormals {
    NormalStyle<TapDefenceFighter> style;
    std::span<const NormalMove> moves;
};
// The style kub's, jem's and pim's normals share.
inline constexpr NormalStyle<TapDefenceFighter> TAP_DEFENCE_NORMAL_STYLE = {
    .frame = {.priority = 5}, .landFromAir = LandAirNormal<TapDefenceFighter>};

// The ids kub, jem and pim never start as a request A: the back-defend stances, the air C with a
// direction (85, a request B), the air throw (94, by its connect) and the air versions of the
// specials and the super.
inline constexpr RefusedStarts TAP_DEFENCE_REFUSED_STARTS =
    Refusing({BACK_DEFEND_STANCES, ACT_AIR_C_DIR, ACT_AIR_THROW, AIR_SPECIAL_IDS});

// A fighter's tables of the family's designs.
struct TapDefenceFighter {
    const TapDefenceReactions* reactions;
    const TapDefenceMovement* movement;
    const TapDefenceNormals* normals;
};

// The movement and system actions, on the fighter's movement table.
void StandAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void TurnAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void WalkForwardAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void WalkBackAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void CrouchDownAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void CrouchAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void StandUpAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void CrouchTurnAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void JumpStartAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void JumpLaunchAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void AirborneAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void LandAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void DashAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void DashStopAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void BackdashAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void BurstAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void BurstAirAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void HealingCallAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void HealingFollowAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
// 75-92: the row of the running id in the fighter's normals table; an id without one is an error.
void NormalAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);

// The reactions and their actions, on the fighter's reaction table.
void TapDefendStandReaction(Fighter* fighter, const TapDefenceFighter& design);
void TapDefendCrouchReaction(Fighter* fighter, const TapDefenceFighter& design);
void TapDefendAirReaction(Fighter* fighter, const TapDefenceFighter& design);
void TapDefendStandAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void TapDefendCrouchAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void TapDefendAirAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void GuardStandReaction(Fighter* fighter, uint8_t flag, const TapDefenceFighter& design);
void GuardCrouchReaction(Fighter* fighter, uint8_t flag, const TapDefenceFighter& design);
void GuardAirReaction(Fighter* fighter, uint8_t flag, const TapDefenceFighter& design);
void GuardStandAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void GuardCrouchAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void GuardAirAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void GuardStandStunAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void GuardCrouchStunAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void GuardAirStunAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void HitReaction(Fighter* fighter, int32_t event, uint8_t flag, const TapDefenceFighter& design);
void HitStunAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void LaunchReaction(Fighter* fighter, int32_t event, uint8_t flag, const TapDefenceFighter& design);
void LaunchedAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void KnockdownAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void AirRecoverAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void TechAAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void TechBAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);
void ThrowClashReaction(Fighter* fighter, const TapDefenceFighter& design);
void ThrowEscapeAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design);

inline constexpr CommandChecks TAP_DEFENCE_CHECKS = WithSlots({}, {
                                                                      {CMD_MOVE, KubMoveCommand},
                                                                      {CMD_JUMP, KubJumpCommand},
                                                                      {CMD_A, CmdButtonA},
                                                                      {CMD_B, CmdButtonB},
                                                                      {CMD_CROUCH_A, CmdCrouchA},
                                                                      {CMD_CROUCH_B, CmdCrouchB},
                                                                      {CMD_CROUCH_C, CmdCrouchC},
                                                                      {CMD_DASH_A, CmdDashA},
                                                                      {CMD_DASH_B, CmdDashB},
                                                                      {CMD_DASH_C, CmdDashC},
                                                                      {CMD_BURST, CmdGaugeMove},
                                                                      {CMD_FOLLOW_UP, KubFollowUpCommand},
                                                                  });

inline constexpr ActionTable<TapDefenceFighter> TAP_DEFENCE_ACTIONS = WithActions<TapDefenceFighter>(
    {}, {
            {ACT_STAND, StandAction},
            {ACT_TURN, TurnAction},
            {ACT_WALK_FORWARD, WalkForwardAction},
            {ACT_WALK_BACK, WalkBackAction},
            {ACT_CROUCH_DOWN, CrouchDownAction},
            {ACT_CROUCH, CrouchAction},
            {ACT_STAND_UP, StandUpAction},
            {ACT_CROUCH_TURN, CrouchTurnAction},
            {ACT_JUMP_START_UP, ACT_JUMP_START_BACK, JumpStartAction},
            {ACT_AIR_JUMP_UP, ACT_JUMP_LAUNCH, JumpLaunchAction},  // with the launches 16 and burst
            {ACT_AIRBORNE, AirborneAction},
            {ACT_LAND, LandAction},
            {ACT_DASH, DashAction},
            {ACT_DASH_STOP, DashStopAction},
            {ACT_BACKDASH, BackdashAction},
            {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_FALL, NeverRuns},
            {ACT_TAP_DEFEND_STAND, TapDefendStandAction},
            {ACT_TAP_DEFEND_CROUCH, TapDefendCrouchAction},
            {ACT_TAP_DEFEND_AIR, TapDefendAirAction},
            {ACT_GUARD_STAND, GuardStandAction},
            {ACT_GUARD_STAND_STUN, GuardStandStunAction},
            {ACT_GUARD_CROUCH, GuardCrouchAction},
            {ACT_GUARD_CROUCH_STUN, GuardCrouchStunAction},
            {ACT_GUARD_AIR, GuardAirAction},
            {ACT_GUARD_AIR_STUN, GuardAirStunAction},
            {ACT_HIT_STUN, HitStunAction},
            {ACT_LAUNCHED, ACT_LAUNCHED_RECOVER_NEUTRAL, LaunchedAction},
            {ACT_KNOCKDOWN, KnockdownAction},
            {ACT_AIR_RECOVER_UP, ACT_AIR_RECOVER_NEUTRAL, AirRecoverAction},
            {ACT_TECH_A, TechAAction},
            {ACT_TECH_B, TechBAction},
            {ACT_THROWN, RunsNothing},  // the thrower moves the victim
            {ACT_THROW_ESCAPE, ThrowEscapeAction},
            {ACT_BURST, BurstAction},
            {ACT_BURST_AIR, BurstAirAction},
            {ACT_D_SPECIAL, HealingCallAction},
            {ACT_D_SPECIAL_FOLLOW, HealingFollowAction},
            {ACT_STAND_A, ACT_COMMAND_NORMAL_4, NormalAction},
        });

inline constexpr EventTable<TapDefenceFighter> TAP_DEFENCE_EVENTS =
    WithEvents<TapDefenceFighter>({}, {
                                          {EVT_TAP_DEFEND_STAND, TapDefendStandReaction},
                                          {EVT_TAP_DEFEND_CROUCH, TapDefendCrouchReaction},
                                          {EVT_TAP_DEFEND_AIR, TapDefendAirReaction},
                                          {EVT_GUARD_STAND, GuardStandReaction},
                                          {EVT_GUARD_CROUCH, GuardCrouchReaction},
                                          {EVT_GUARD_AIR, GuardAirReaction},
                                          {EVT_HIT_0, EVT_HIT_5, HitReaction},
                                          {EVT_LAUNCH_0, EVT_LAUNCH_16, LaunchReaction},
                                          {EVT_THROW_CLASH, ThrowClashReaction},
                                      });
