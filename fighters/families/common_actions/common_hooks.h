// What the hooks of every common-actions fighter (dov, nav, gak, fid, hox, bex, yol) share: the
// engine's own checks of the button, crouch, dash and D-special slots, and which routine of the
// common designs runs each movement, guard, stun, launch and recovery action and each guard, hit,
// launch and throw event. Each defence family adds its rows (evade_family.h, gauge_guard_family.h,
// guard_point_family.h) and each fighter its own.
#pragma once

#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_reactions.h"
#include "fighters/families/common_actions/common_style.h"
#include "fighters/families/common_actions/ground_movement.h"
#include "fighters/families/common_actions/guard_hit_stun.h"
#include "fighters/families/common_actions/healing_stance.h"
#include "fighters/families/common_actions/launch_recovery.h"
#include "fighters/toolkit/hook_tables.h"

// The ids no common-actions fighter requests as A: the other families' defend actions, the air C
// with a direction (85), the air throw (94), the air versions of the specials and the super, and
// the D special's follow-up (118).
inline constexpr RefusedStarts COMMON_REFUSED_STARTS =
    Refusing({BACK_DEFEND_STANCES, ACT_AIR_C_DIR, ACT_AIR_THROW, AIR_SPECIAL_IDS, ACT_D_SPECIAL_FOLLOW});
// The action-start hook's body: the common variants, after turning away the refused ids.
void CommonActionStart(ActionBlock* action);

// One frame of the normal the current id names in the fighter's normals table of its form.
void NormalAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);

inline constexpr CommandChecks COMMON_CHECKS = WithSlots({}, {
                                                                 {CMD_A, CmdButtonA},
                                                                 {CMD_B, CmdButtonB},
                                                                 {CMD_C, CmdButtonC},
                                                                 {CMD_CROUCH_A, CmdCrouchA},
                                                                 {CMD_CROUCH_B, CmdCrouchB},
                                                                 {CMD_CROUCH_C, CmdCrouchC},
                                                                 {CMD_DASH_A, CmdDashA},
                                                                 {CMD_DASH_B, CmdDashB},
                                                                 {CMD_DASH_C, CmdDashC},
                                                                 {CMD_D_SPECIAL, CmdNeutralD},
                                                                 {CMD_BURST, CmdGaugeMove},
                                                             });

inline constexpr ActionTable<CommonFighter> COMMON_ACTIONS = WithActions<CommonFighter>(
    {}, {
            {ACT_INTRO, IntroAction},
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
            {ACT_THROWN, RunsNothing},
            {ACT_THROW_ESCAPE, ThrowEscapeAction},
            {ACT_WIN_POSE, WinPoseAction},
            {ACT_STAND_A, ACT_DASH_C, NormalAction},
            {ACT_BURST, BurstAction},
            {ACT_BURST_AIR, BurstAirAction},
            {ACT_D_SPECIAL, DSpecialAction},
            {ACT_D_SPECIAL_FOLLOW, DSpecialFollowAction},
        });

inline constexpr EventTable<CommonFighter> COMMON_EVENTS =
    WithEvents<CommonFighter>({}, {
                                      {EVT_GUARD_STAND, GuardStandReaction},
                                      {EVT_GUARD_CROUCH, GuardCrouchReaction},
                                      {EVT_GUARD_AIR, GuardAirReaction},
                                      {EVT_HIT_0, EVT_HIT_5, HitReaction},
                                      {EVT_LAUNCH_0, EVT_LAUNCH_16, LaunchReaction},
                                      {EVT_THROW, ThrowReaction},
                                      {EVT_THROW_CLASH, ThrowClashReaction},
                                  });
