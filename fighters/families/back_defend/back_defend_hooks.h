// What the hooks of every back-defend fighter (wox, zor, wep) share: the family's checks of the
// move, button, crouch, dash, forward + A, burst and follow-up slots, and which of the family's
// routines runs each back-defend, guard, hit, launch and recovery event and action. The hit,
// launch and knock-down reactions are the tap-defence family's, read through the fighter's table
// of that design. A fighter's own design names both tables as `defence` and `reactions` (wox's
// BackDefendFighter, zor and wep's ZorWepTable) and adds its own rows.
#pragma once

#include "fighters/families/back_defend/back_defend_family.h"
#include "fighters/families/tap_defence/tap_defence_reactions.h"
#include "fighters/toolkit/hook_tables.h"

inline constexpr CommandChecks BACK_DEFEND_CHECKS = WithSlots({}, {
                                                                      {CMD_MOVE, ZorMoveCommand},
                                                                      {CMD_A, CmdButtonA},
                                                                      {CMD_B, CmdButtonB},
                                                                      {CMD_CROUCH_A, CmdCrouchA},
                                                                      {CMD_CROUCH_B, CmdCrouchB},
                                                                      {CMD_CROUCH_C, CmdCrouchC},
                                                                      {CMD_EXTRA_1, WepForwardACommand},
                                                                      {CMD_DASH_A, CmdDashA},
                                                                      {CMD_DASH_B, CmdDashB},
                                                                      {CMD_DASH_C, CmdDashC},
                                                                      {CMD_BURST, WepBurstCommand},
                                                                      {CMD_FOLLOW_UP, ZorFollowUpCommand},
                                                                  });

// ---- the family's routines as its rows reach them ------------------------------------------------
// A back-defend routine in one posture, with the fighter's defences.
template <typename Design, auto Routine, DefendPosture Posture>
void PostureAction(Fighter* fighter, ActionBlock* action, const Design& design) {
    Routine(fighter, action, *design.defence, Posture);
}
template <typename Design, auto Reaction, DefendPosture Posture>
void PostureReaction(Fighter* fighter, uint8_t flag, const Design& design) {
    Reaction(fighter, *design.defence, Posture, flag);
}
// A tap-defence routine with the fighter's reactions.
template <typename Design, auto Routine>
void TapDefenceAction(Fighter* fighter, ActionBlock* action, const Design& design) {
    Routine(fighter, action, *design.reactions);
}
template <typename Design, auto Reaction>
void TapDefenceEvent(Fighter* fighter, int32_t event, uint8_t flag, const Design& design) {
    Reaction(fighter, *design.reactions, event, flag);
}
template <typename Design, auto Reaction>
void TapDefencePlain(Fighter* fighter, const Design& design) {
    Reaction(fighter, *design.reactions);
}

template <typename Design>
inline constexpr ActionTable<Design> BACK_DEFEND_ACTIONS = WithActions<Design>(
    {}, {
            // The starts are one-frame actions the reactions set; they never run.
            {ACT_BACK_DEFEND_STAND_START, NeverRuns},
            {ACT_BACK_DEFEND_STAND, PostureAction<Design, BackDefendStance, DEFEND_STANDING>},
            {ACT_BACK_DEFEND_CROUCH_START, NeverRuns},
            {ACT_BACK_DEFEND_CROUCH, PostureAction<Design, BackDefendStance, DEFEND_CROUCHING>},
            {ACT_BACK_DEFEND_AIR_START, NeverRuns},
            {ACT_BACK_DEFEND_AIR, PostureAction<Design, BackDefendStance, DEFEND_AIR>},
            {ACT_GUARD_STAND, PostureAction<Design, BackDefendGuardAction, DEFEND_STANDING>},
            {ACT_GUARD_STAND_STUN, PostureAction<Design, BackDefendGuardStun, DEFEND_STANDING>},
            {ACT_GUARD_CROUCH, PostureAction<Design, BackDefendGuardAction, DEFEND_CROUCHING>},
            {ACT_GUARD_CROUCH_STUN, PostureAction<Design, BackDefendGuardStun, DEFEND_CROUCHING>},
            {ACT_GUARD_AIR, PostureAction<Design, BackDefendGuardAction, DEFEND_AIR>},
            {ACT_GUARD_AIR_STUN, PostureAction<Design, BackDefendGuardStun, DEFEND_AIR>},
            {ACT_HIT_STUN, TapDefenceAction<Design, HitStun>},
            {ACT_LAUNCHED, ACT_LAUNCHED_RECOVER_NEUTRAL, TapDefenceAction<Design, Launched>},
            {ACT_KNOCKDOWN, TapDefenceAction<Design, Knockdown>},
            {ACT_AIR_RECOVER_UP, ACT_AIR_RECOVER_NEUTRAL, TapDefenceAction<Design, AirRecover>},
            {ACT_THROWN, RunsNothing},  // the thrower declares everything for the thrown fighter
        });

template <typename Design>
inline constexpr EventTable<Design> BACK_DEFEND_EVENTS = WithEvents<Design>(
    {}, {
            {EVT_BACK_DEFEND_STAND, PostureReaction<Design, BackDefendReaction, DEFEND_STANDING>},
            {EVT_BACK_DEFEND_CROUCH, PostureReaction<Design, BackDefendReaction, DEFEND_CROUCHING>},
            {EVT_BACK_DEFEND_AIR, PostureReaction<Design, BackDefendReaction, DEFEND_AIR>},
            {EVT_GUARD_STAND, PostureReaction<Design, BackDefendGuardReaction, DEFEND_STANDING>},
            {EVT_GUARD_CROUCH, PostureReaction<Design, BackDefendGuardReaction, DEFEND_CROUCHING>},
            {EVT_GUARD_AIR, PostureReaction<Design, BackDefendGuardReaction, DEFEND_AIR>},
            {EVT_HIT_0, EVT_HIT_5, TapDefenceEvent<Design, HitReaction>},
            {EVT_LAUNCH_0, EVT_LAUNCH_16, TapDefenceEvent<Design, LaunchReaction>},
            {EVT_THROW_CLASH, TapDefencePlain<Design, ThrowClashReaction>},
        });

// ---- a back-defend fighter's own design (wox) ---------------------------------------------------
// Tech A's forward roll.
struct RollMove {
    const FrameScript* script;
    int16_t speed;
};
// What the family's rows read of a fighter with no joint design of its own: its defences, its
// hit, launch and recovery reactions, and the moves of its techs and throw escape, which take the
// reactions' recovery voice and the defences' free window.
struct BackDefendFighter {
    const BackDefendStyle* defence;
    const TapDefenceReactions* reactions;
    RollMove techA;
    HopRecovery techB;
    HopRecovery throwEscape;
};
void BackDefendTechA(Fighter* fighter, ActionBlock* action, const BackDefendFighter& design);
void BackDefendTechB(Fighter* fighter, ActionBlock* action, const BackDefendFighter& design);
void BackDefendThrowEscape(Fighter* fighter, ActionBlock* action, const BackDefendFighter& design);
