// The named routines of a later fighter, each running its shared design with the fighter's
// tables: DECLARE_... in the fighter's header, DEFINE_... once in its tables' file, with the
// fighter's code (Dov, Nav, ...) and its FamilyFighter. So DovStandAction runs StandAction with
// dov's tables, and a fighter's action-run hook calls its routines by the names its Parts use.
#pragma once

#include "fighters/shared/air_movement.h"
#include "fighters/shared/family_reactions.h"
#include "fighters/shared/ground_movement.h"
#include "fighters/shared/guard_hit_stun.h"
#include "fighters/shared/launch_recovery.h"

// Pastes the fighter code and routine name together. For example, (Dov, Stand, style) defines
// DovStandAction(fighter, action), which calls StandAction(fighter, action, style). The style text
// is pasted as written, so it must name something visible where the DEFINE macro is expanded, and
// it is evaluated on each call.
#define FAMILY_ACTION_ROUTINE(Code, Name, style)                     \
    void Code##Name##Action(Fighter* fighter, ActionBlock* action) { \
        Name##Action(fighter, action, style);                        \
    }
// The same wrapper with the battle-hook signature. The battle record is dropped, so the shared
// routine never receives it and works from the fighter and action alone.
#define FAMILY_BATTLE_ROUTINE(Code, Name, style)                                           \
    void Code##Name##Action(BattleRecord* battle, Fighter* fighter, ActionBlock* action) { \
        Name##Action(fighter, action, style);                                              \
    }

// Ground movement: ids 1-9, 21-23 and 119.
#define DECLARE_GROUND_MOVEMENT(Code)                                    \
    void Code##IntroAction(Fighter* fighter, ActionBlock* action);       \
    void Code##StandAction(Fighter* fighter, ActionBlock* action);       \
    void Code##TurnAction(Fighter* fighter, ActionBlock* action);        \
    void Code##WalkForwardAction(Fighter* fighter, ActionBlock* action); \
    void Code##WalkBackAction(Fighter* fighter, ActionBlock* action);    \
    void Code##CrouchDownAction(Fighter* fighter, ActionBlock* action);  \
    void Code##CrouchAction(Fighter* fighter, ActionBlock* action);      \
    void Code##StandUpAction(Fighter* fighter, ActionBlock* action);     \
    void Code##CrouchTurnAction(Fighter* fighter, ActionBlock* action);  \
    void Code##DashAction(Fighter* fighter, ActionBlock* action);        \
    void Code##DashStopAction(Fighter* fighter, ActionBlock* action);    \
    void Code##BackdashAction(Fighter* fighter, ActionBlock* action);    \
    void Code##WinPoseAction(Fighter* fighter, ActionBlock* action);
// Must list the same thirteen routines as DECLARE_GROUND_MOVEMENT, one for one. Adding a routine
// means editing both macros, and a shared NameAction taking (Fighter*, ActionBlock*, const
// FamilyFighter&) must exist for it.
#define DEFINE_GROUND_MOVEMENT(Code, style)         \
    FAMILY_ACTION_ROUTINE(Code, Intro, style)       \
    FAMILY_ACTION_ROUTINE(Code, Stand, style)       \
    FAMILY_ACTION_ROUTINE(Code, Turn, style)        \
    FAMILY_ACTION_ROUTINE(Code, WalkForward, style) \
    FAMILY_ACTION_ROUTINE(Code, WalkBack, style)    \
    FAMILY_ACTION_ROUTINE(Code, CrouchDown, style)  \
    FAMILY_ACTION_ROUTINE(Code, Crouch, style)      \
    FAMILY_ACTION_ROUTINE(Code, StandUp, style)     \
    FAMILY_ACTION_ROUTINE(Code, CrouchTurn, style)  \
    FAMILY_ACTION_ROUTINE(Code, Dash, style)        \
    FAMILY_ACTION_ROUTINE(Code, DashStop, style)    \
    FAMILY_ACTION_ROUTINE(Code, Backdash, style)    \
    FAMILY_ACTION_ROUTINE(Code, WinPose, style)

// Jumps and air movement: ids 10-20 (the air dash 24-25 on its own, for the fighters that have one).
#define DECLARE_AIR_MOVEMENT(Code)                                      \
    void Code##JumpStartAction(Fighter* fighter, ActionBlock* action);  \
    void Code##JumpLaunchAction(Fighter* fighter, ActionBlock* action); \
    void Code##AirborneAction(Fighter* fighter, ActionBlock* action);   \
    void Code##LandAction(Fighter* fighter, ActionBlock* action);
// Only the four jump routines. The air dash has its own pair of macros, so a fighter without one
// defines no AirDash wrapper and needs no AirDashAction.
#define DEFINE_AIR_MOVEMENT(Code, style)           \
    FAMILY_ACTION_ROUTINE(Code, JumpStart, style)  \
    FAMILY_ACTION_ROUTINE(Code, JumpLaunch, style) \
    FAMILY_ACTION_ROUTINE(Code, Airborne, style)   \
    FAMILY_ACTION_ROUTINE(Code, Land, style)
// The semicolon is inside the macro, so a use needs none. The DEFINE form expands to a function
// body and needs none either.
#define DECLARE_AIR_DASH(Code) void Code##AirDashAction(Fighter* fighter, ActionBlock* action);
#define DEFINE_AIR_DASH(Code, style) FAMILY_ACTION_ROUTINE(Code, AirDash, style)

// Guard and hit stun: ids 52-58.
#define DECLARE_GUARD_AND_HIT_STUN(Code)                                                    \
    void Code##GuardStandAction(Fighter* fighter, ActionBlock* action);                     \
    void Code##GuardStandStunAction(Fighter* fighter, ActionBlock* action);                 \
    void Code##GuardCrouchAction(Fighter* fighter, ActionBlock* action);                    \
    void Code##GuardCrouchStunAction(Fighter* fighter, ActionBlock* action);                \
    void Code##GuardAirAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action); \
    void Code##GuardAirStunAction(Fighter* fighter, ActionBlock* action);                   \
    void Code##HitStunAction(Fighter* fighter, ActionBlock* action);
// GuardAir is declared with the battle signature, so it must be defined with
// FAMILY_BATTLE_ROUTINE. With the other wrapper, the definition would be a separate overload and
// the declared function would stay undefined at link time.
#define DEFINE_GUARD_AND_HIT_STUN(Code, style)          \
    FAMILY_ACTION_ROUTINE(Code, GuardStand, style)      \
    FAMILY_ACTION_ROUTINE(Code, GuardStandStun, style)  \
    FAMILY_ACTION_ROUTINE(Code, GuardCrouch, style)     \
    FAMILY_ACTION_ROUTINE(Code, GuardCrouchStun, style) \
    FAMILY_BATTLE_ROUTINE(Code, GuardAir, style)        \
    FAMILY_ACTION_ROUTINE(Code, GuardAirStun, style)    \
    FAMILY_ACTION_ROUTINE(Code, HitStun, style)

// Launch, knockdown and recovery: ids 59-72 and 74 (73 runs NoOp).
#define DECLARE_LAUNCH_AND_RECOVERY(Code)                                                     \
    void Code##LaunchedAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);   \
    void Code##KnockdownAction(Fighter* fighter, ActionBlock* action);                        \
    void Code##AirRecoverAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action); \
    void Code##TechAAction(Fighter* fighter, ActionBlock* action);                            \
    void Code##TechBAction(Fighter* fighter, ActionBlock* action);                            \
    void Code##ThrowEscapeAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
// Launched, AirRecover and ThrowEscape take the battle signature here, matching
// DECLARE_LAUNCH_AND_RECOVERY. The other three take the plain one.
#define DEFINE_LAUNCH_AND_RECOVERY(Code, style)    \
    FAMILY_BATTLE_ROUTINE(Code, Launched, style)   \
    FAMILY_ACTION_ROUTINE(Code, Knockdown, style)  \
    FAMILY_BATTLE_ROUTINE(Code, AirRecover, style) \
    FAMILY_ACTION_ROUTINE(Code, TechA, style)      \
    FAMILY_ACTION_ROUTINE(Code, TechB, style)      \
    FAMILY_BATTLE_ROUTINE(Code, ThrowEscape, style)

// Reactions to events 13-39 and 41.
#define DECLARE_FAMILY_REACTIONS(Code)                                        \
    void Code##GuardStandReaction(Fighter* fighter, uint8_t flag);            \
    void Code##GuardCrouchReaction(Fighter* fighter, uint8_t flag);           \
    void Code##GuardAirReaction(Fighter* fighter, uint8_t flag);              \
    void Code##HitReaction(Fighter* fighter, int32_t event, uint8_t flag);    \
    void Code##LaunchReaction(Fighter* fighter, int32_t event, uint8_t flag); \
    void Code##ThrowReaction(Fighter* fighter);                               \
    void Code##ThrowClashReaction(Fighter* fighter);
// Written out rather than through a wrapper, because the reactions take flag and event parameters
// instead of an action block. Each forwards its arguments in the same order and adds style last.
#define DEFINE_FAMILY_REACTIONS(Code, style)                                   \
    void Code##GuardStandReaction(Fighter* fighter, uint8_t flag) {            \
        GuardStandReaction(fighter, flag, style);                              \
    }                                                                          \
    void Code##GuardCrouchReaction(Fighter* fighter, uint8_t flag) {           \
        GuardCrouchReaction(fighter, flag, style);                             \
    }                                                                          \
    void Code##GuardAirReaction(Fighter* fighter, uint8_t flag) {              \
        GuardAirReaction(fighter, flag, style);                                \
    }                                                                          \
    void Code##HitReaction(Fighter* fighter, int32_t event, uint8_t flag) {    \
        HitReaction(fighter, event, flag, style);                              \
    }                                                                          \
    void Code##LaunchReaction(Fighter* fighter, int32_t event, uint8_t flag) { \
        LaunchReaction(fighter, event, flag, style);                           \
    }                                                                          \
    void Code##ThrowReaction(Fighter* fighter) {                               \
        ThrowReaction(fighter, style);                                         \
    }                                                                          \
    void Code##ThrowClashReaction(Fighter* fighter) {                          \
        ThrowClashReaction(fighter, style);                                    \
    }
