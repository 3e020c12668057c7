// Zor's own routine for each action: each reaches the implementation zor shares with wep, with
// zor's table.
#include "fighters/zor/zor.h"

// Each wrapper passes the shared routine only what that routine takes: some get ZOR_TABLE, others
// only the fighter and action.
void ZorIntro(Fighter* fighter, ActionBlock* action) {
    ZorWepIntro(fighter, action, ZOR_TABLE);
}
void ZorStand(Fighter* fighter, ActionBlock* action) {
    ZorWepStand(fighter, action);
}
// Forward and back walking share one routine; the bool picks the direction, true forward and false
// back.
void ZorWalkForward(Fighter* fighter, ActionBlock* action) {
    ZorWepWalk(fighter, action, true);
}
void ZorWalkBack(Fighter* fighter, ActionBlock* action) {
    ZorWepWalk(fighter, action, false);
}
void ZorCrouchDown(Fighter* fighter, ActionBlock* action) {
    ZorWepCrouchDown(fighter, action);
}
void ZorStandUp(Fighter* fighter, ActionBlock* action) {
    ZorWepStandUp(fighter, action);
}
void ZorJumpLaunch(Fighter* fighter, ActionBlock* action) {
    ZorWepJumpLaunch(fighter, action, ZOR_TABLE);
}
void ZorAirborne(Fighter* fighter, ActionBlock* action) {
    ZorWepAirborne(fighter, action, ZOR_TABLE);
}
void ZorLand(Fighter* fighter, ActionBlock* action) {
    ZorWepLand(fighter, action);
}
void ZorDash(Fighter* fighter, ActionBlock* action) {
    ZorWepDash(fighter, action, ZOR_TABLE);
}
void ZorDashStop(Fighter* fighter, ActionBlock* action) {
    ZorWepDashStop(fighter, action, ZOR_TABLE);
}
void ZorBackdash(Fighter* fighter, ActionBlock* action) {
    ZorWepBackdash(fighter, action);
}
void ZorAirDash(Fighter* fighter, ActionBlock* action) {
    ZorWepAirDash(fighter, action, ZOR_TABLE);
}
void ZorAirDashFall(Fighter* fighter, ActionBlock* action) {
    ZorWepAirDashFall(fighter, action, ZOR_TABLE);
}
// The three back-defend stances share ZOR_DEFENCE and differ only in the posture constant,
// standing, crouching or air.
void ZorBackDefendStand(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, ZOR_DEFENCE, DEFEND_STANDING);
}
void ZorBackDefendCrouch(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, ZOR_DEFENCE, DEFEND_CROUCHING);
}
void ZorBackDefendAir(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, ZOR_DEFENCE, DEFEND_AIR);
}
void ZorBurstAir(Fighter* fighter, ActionBlock* action) {
    ZorWepBurstAir(fighter, action);
}
void ZorDSpecial(Fighter* fighter, ActionBlock* action) {
    ZorWepDSpecial(fighter, action, ZOR_TABLE);
}
void ZorDSpecialFollow(Fighter* fighter, ActionBlock* action) {
    ZorWepDSpecialFollow(fighter, action);
}
void ZorWinPose(Fighter* fighter, ActionBlock* action) {
    ZorWepWinPose(fighter, action, ZOR_TABLE);
}

// Every normal, standing, crouching, air, dash, forward and dash-stop, makes the same call with
// the same arguments. The shared routine therefore has to tell them apart from the ActionBlock or
// the fighter, since nothing else passed here differs; a normal that needs its own handling can't
// be given it through this wrapper alone.
void ZorStandA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorStandB(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorStandC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorCrouchA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorCrouchB(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorCrouchC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorAirA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorAirB(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorAirC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorDashA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorDashB(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorDashC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorForwardA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorDashStopC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
void ZorForwardC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, ZOR_TABLE);
}
// Ground and air throws reach the shared throw routines with zor's table, unlike yol's throw,
// which builds its own GroundThrow.
void ZorThrowAction(Fighter* fighter, ActionBlock* action) {
    ZorWepThrowAction(fighter, action, ZOR_TABLE);
}
void ZorAirThrowAction(Fighter* fighter, ActionBlock* action) {
    ZorWepAirThrowAction(fighter, action, ZOR_TABLE);
}

// The defence reactions take only the fighter and a flag, with no ActionBlock, and pick their
// posture the same way as the stances above.
void ZorBackDefendStandReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, ZOR_DEFENCE, DEFEND_STANDING, flag);
}
void ZorBackDefendCrouchReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, ZOR_DEFENCE, DEFEND_CROUCHING, flag);
}
void ZorBackDefendAirReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, ZOR_DEFENCE, DEFEND_AIR, flag);
}
// Hit and launch reactions pass the event number through unchanged to the family routines along
// with ZOR_REACTIONS.
void ZorHitReaction(Fighter* fighter, int32_t event, uint8_t flag) {
    HitReaction(fighter, ZOR_REACTIONS, event, flag);
}
void ZorLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag) {
    LaunchReaction(fighter, ZOR_REACTIONS, event, flag);
}
// Guard action and guard stun come in pairs for each posture, all on ZOR_DEFENCE.
void ZorGuardStandAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, ZOR_DEFENCE, DEFEND_STANDING);
}
void ZorGuardStandStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, ZOR_DEFENCE, DEFEND_STANDING);
}
void ZorGuardCrouchAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, ZOR_DEFENCE, DEFEND_CROUCHING);
}
void ZorGuardCrouchStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, ZOR_DEFENCE, DEFEND_CROUCHING);
}
void ZorGuardAirAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, ZOR_DEFENCE, DEFEND_AIR);
}
void ZorGuardAirStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, ZOR_DEFENCE, DEFEND_AIR);
}
// Hit stun, launch and air recovery use ZOR_REACTIONS directly, while knockdown goes to the
// routine shared with wep instead.
void ZorHitStun(Fighter* fighter, ActionBlock* action) {
    HitStun(fighter, action, ZOR_REACTIONS);
}
void ZorLaunched(Fighter* fighter, ActionBlock* action) {
    Launched(fighter, action, ZOR_REACTIONS);
}
void ZorKnockdown(Fighter* fighter, ActionBlock* action) {
    ZorWepKnockdown(fighter, action);
}
void ZorAirRecover(Fighter* fighter, ActionBlock* action) {
    AirRecover(fighter, action, ZOR_REACTIONS);
}
// Both techs and the throw escape take zor's table.
void ZorTechA(Fighter* fighter, ActionBlock* action) {
    ZorWepTechA(fighter, action, ZOR_TABLE);
}
void ZorTechB(Fighter* fighter, ActionBlock* action) {
    ZorWepTechB(fighter, action, ZOR_TABLE);
}
void ZorThrowEscape(Fighter* fighter, ActionBlock* action) {
    ZorWepThrowEscape(fighter, action, ZOR_TABLE);
}
