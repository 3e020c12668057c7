// The family's routines as the hook tables reach them: each runs the design's routine with the
// fighter's movement or reaction table.
#include "fighters/families/tap_defence/tap_defence_hooks.h"

namespace {

// Hands a held pose's fields to HoldAction in the order it takes them: crouching, picture,
// defence, frames, next. Turning, crouch-turning, landing and any posture change without a
// sequence all end here.
void RunHeldPose(Fighter* fighter, ActionBlock* action, const HeldPose& pose) {
    HoldAction(fighter, action, pose.crouching, pose.picture, pose.defence, pose.frames, pose.next);
}

// A posture change is either a pose sequence or a single held pose. A non-null sequence pointer
// wins, and the held fields are then ignored, so a row that sets both runs only the sequence.
void RunPostureChange(Fighter* fighter, ActionBlock* action, const PostureChange& change) {
    if (change.sequence != nullptr) {
        PoseSequenceAction(fighter, action, *change.sequence);
    } else {
        RunHeldPose(fighter, action, change.held);
    }
}

}  // namespace

// Dereferences the stand entry, so every movement table routed here must supply one; the loop step
// goes along unchanged.
void StandAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    StandAction(fighter, action, *design.movement->stand, design.movement->standLoopStep);
}
void TurnAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    RunHeldPose(fighter, action, design.movement->turn);
}
// Forward and back walking share WalkAction and differ only in which picture entry and speed they
// take from the movement table.
void WalkForwardAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    WalkAction(fighter, action, *design.movement->walkForward, design.movement->walkForwardSpeed);
}
void WalkBackAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    WalkAction(fighter, action, *design.movement->walkBack, design.movement->walkBackSpeed);
}
// Crouching down and standing up both go through RunPostureChange, so either can be a sequence or
// a held pose.
void CrouchDownAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    RunPostureChange(fighter, action, design.movement->crouchDown);
}
// Unlike the other movement hooks, this passes no action block; CrouchAction gets only the fighter
// and the crouch entry.
void CrouchAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    CrouchAction(fighter, design.movement->crouch);
}
void StandUpAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    RunPostureChange(fighter, action, design.movement->standUp);
}
void CrouchTurnAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    RunHeldPose(fighter, action, design.movement->crouchTurn);
}
void JumpStartAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    JumpStartAction(fighter, action, design.movement->jumpStart);
}
void JumpLaunchAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    JumpLaunchAction(fighter, action, design.movement->jumpRows);
}
// Reads both tables: the air bands from the movement table and landFromAir from the reaction
// table, so a design needs both pointers set even for this movement action.
void AirborneAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    AirborneAction(fighter, action, design.movement->airBands, design.reactions->landFromAir);
}
void LandAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    RunHeldPose(fighter, action, design.movement->land);
}
void DashAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    DashAction(fighter, action, design.movement->dash);
}
void DashStopAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    DashStopAction(fighter, action, design.movement->dashStop, design.movement->dashStopFrames);
}
// The back hop is optional in the movement table. Without one the routine calls Unreachable and
// returns without running anything.
void BackdashAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    if (!design.movement->backHop) {
        Unreachable();
        return;
    }
    BackHopAction(fighter, action, *design.movement->backHop);
}
// Ground and air bursts share the same burst entry; the third argument is false here and true in
// BurstAirAction.
void BurstAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    BurstAction(fighter, design.movement->burst, false);
}
void BurstAirAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    BurstAction(fighter, design.movement->burst, true);
}
// The healing entry is optional. Both the call and its follow-up check it and call Unreachable and
// return when it is absent.
void HealingCallAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    if (!design.movement->healing) {
        Unreachable();
        return;
    }
    HealingCallAction(fighter, *design.movement->healing);
}
void HealingFollowAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    if (!design.movement->healing) {
        Unreachable();
        return;
    }
    HealingFollowAction(fighter, action, *design.movement->healing);
}

// The three tap-defend reactions, and the matching actions below, pass the same reaction table and
// differ only in the posture constant.
void TapDefendStandReaction(Fighter* fighter, const TapDefenceFighter& design) {
    TapDefendReaction(fighter, *design.reactions, TAP_DEFENCE_STANDING);
}
void TapDefendCrouchReaction(Fighter* fighter, const TapDefenceFighter& design) {
    TapDefendReaction(fighter, *design.reactions, TAP_DEFENCE_CROUCHING);
}
void TapDefendAirReaction(Fighter* fighter, const TapDefenceFighter& design) {
    TapDefendReaction(fighter, *design.reactions, TAP_DEFENCE_AIRBORNE);
}
void TapDefendStandAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    TapDefendAction(fighter, action, *design.reactions, TAP_DEFENCE_STANDING);
}
void TapDefendCrouchAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    TapDefendAction(fighter, action, *design.reactions, TAP_DEFENCE_CROUCHING);
}
void TapDefendAirAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    TapDefendAction(fighter, action, *design.reactions, TAP_DEFENCE_AIRBORNE);
}

// The guard reactions forward the event's flag untouched, after the posture constant.
void GuardStandReaction(Fighter* fighter, uint8_t flag, const TapDefenceFighter& design) {
    GuardReaction(fighter, *design.reactions, TAP_DEFENCE_STANDING, flag);
}
void GuardCrouchReaction(Fighter* fighter, uint8_t flag, const TapDefenceFighter& design) {
    GuardReaction(fighter, *design.reactions, TAP_DEFENCE_CROUCHING, flag);
}
void GuardAirReaction(Fighter* fighter, uint8_t flag, const TapDefenceFighter& design) {
    GuardReaction(fighter, *design.reactions, TAP_DEFENCE_AIRBORNE, flag);
}
void GuardStandAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    GuardAction(fighter, action, *design.reactions, TAP_DEFENCE_STANDING);
}
void GuardCrouchAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    GuardAction(fighter, action, *design.reactions, TAP_DEFENCE_CROUCHING);
}
void GuardAirAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    GuardAction(fighter, action, *design.reactions, TAP_DEFENCE_AIRBORNE);
}
// The stun actions reuse the reaction table with the posture of the guard they follow.
void GuardStandStunAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    GuardStun(fighter, action, *design.reactions, TAP_DEFENCE_STANDING);
}
void GuardCrouchStunAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    GuardStun(fighter, action, *design.reactions, TAP_DEFENCE_CROUCHING);
}
void GuardAirStunAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    GuardStun(fighter, action, *design.reactions, TAP_DEFENCE_AIRBORNE);
}

// Forwards the event id and flag to the overload that takes the reaction table; the event table
// routes EVT_HIT_0 through EVT_HIT_5 here.
void HitReaction(Fighter* fighter, int32_t event, uint8_t flag, const TapDefenceFighter& design) {
    HitReaction(fighter, *design.reactions, event, flag);
}
void HitStunAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    HitStun(fighter, action, *design.reactions);
}
// Goes to the launch reaction, which rejects any event outside EVT_LAUNCH_0 to EVT_LAUNCH_16
// through Unreachable.
void LaunchReaction(Fighter* fighter, int32_t event, uint8_t flag, const TapDefenceFighter& design) {
    LaunchReaction(fighter, *design.reactions, event, flag);
}
// Runs every frame of the launched ids, from ACT_LAUNCHED through ACT_LAUNCHED_RECOVER_NEUTRAL, as
// the action table routes them.
void LaunchedAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    Launched(fighter, action, *design.reactions);
}
void KnockdownAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    Knockdown(fighter, action, *design.reactions);
}
void AirRecoverAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    AirRecover(fighter, action, *design.reactions);
}
void TechAAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    TechA(fighter, action, *design.reactions);
}
void TechBAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    TechB(fighter, action, *design.reactions);
}
// The throw-clash event takes no flag or action block, only the reaction table.
void ThrowClashReaction(Fighter* fighter, const TapDefenceFighter& design) {
    ThrowClashReaction(fighter, *design.reactions);
}
void ThrowEscapeAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    ThrowEscape(fighter, action, *design.reactions);
}

// Every id from ACT_STAND_A to ACT_COMMAND_NORMAL_4 lands here, so the move is found by the
// running id, action->current, in the design's span of rows.
void NormalAction(Fighter* fighter, ActionBlock* action, const TapDefenceFighter& design) {
    const NormalMove* move = FindNormalMove(design.normals->moves, action->current);
    if (move == nullptr) {
        ActionNotAllowed();  // no row: not an action this fighter has
        return;
    }
    // Passes the whole design along with the shared style, so the style's hooks, such as
    // landFromAir, get the same fighter tables.
    RunNormalMove(fighter, action, *move, design.normals->style, design);
}
