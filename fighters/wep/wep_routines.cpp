// Wep's own routine for each action: each reaches the implementation wep shares with zor, with
// wep's table.
#include "fighters/wep/wep.h"

// Routines given WEP_TABLE read wep's own numbers from it. Routines called without a table can't
// differ from zor's through a table.
void WepIntro(Fighter* fighter, ActionBlock* action) {
    ZorWepIntro(fighter, action, WEP_TABLE);
}
// Called without a table, like crouch, stand-up, land, backdash, burst, knockdown and the D
// special's follow-up.
void WepStand(Fighter* fighter, ActionBlock* action) {
    ZorWepStand(fighter, action);
}
// Both walks share one routine, and the flag selects forward (true) or back (false).
void WepWalkForward(Fighter* fighter, ActionBlock* action) {
    ZorWepWalk(fighter, action, true);
}
void WepWalkBack(Fighter* fighter, ActionBlock* action) {
    ZorWepWalk(fighter, action, false);
}
void WepCrouchDown(Fighter* fighter, ActionBlock* action) {
    ZorWepCrouchDown(fighter, action);
}
void WepStandUp(Fighter* fighter, ActionBlock* action) {
    ZorWepStandUp(fighter, action);
}
void WepJumpLaunch(Fighter* fighter, ActionBlock* action) {
    ZorWepJumpLaunch(fighter, action, WEP_TABLE);
}
void WepAirborne(Fighter* fighter, ActionBlock* action) {
    ZorWepAirborne(fighter, action, WEP_TABLE);
}
void WepLand(Fighter* fighter, ActionBlock* action) {
    ZorWepLand(fighter, action);
}
void WepDash(Fighter* fighter, ActionBlock* action) {
    ZorWepDash(fighter, action, WEP_TABLE);
}
void WepDashStop(Fighter* fighter, ActionBlock* action) {
    ZorWepDashStop(fighter, action, WEP_TABLE);
}
void WepBackdash(Fighter* fighter, ActionBlock* action) {
    ZorWepBackdash(fighter, action);
}
void WepAirDash(Fighter* fighter, ActionBlock* action) {
    ZorWepAirDash(fighter, action, WEP_TABLE);
}
void WepAirDashFall(Fighter* fighter, ActionBlock* action) {
    ZorWepAirDashFall(fighter, action, WEP_TABLE);
}
// The three stances share BackDefendStance with WEP_DEFENCE; only the last argument, standing,
// crouching or air, differs.
void WepBackDefendStand(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, WEP_DEFENCE, DEFEND_STANDING);
}
void WepBackDefendCrouch(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, WEP_DEFENCE, DEFEND_CROUCHING);
}
void WepBackDefendAir(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, WEP_DEFENCE, DEFEND_AIR);
}
void WepBurstAir(Fighter* fighter, ActionBlock* action) {
    ZorWepBurstAir(fighter, action);
}
void WepDSpecial(Fighter* fighter, ActionBlock* action) {
    ZorWepDSpecial(fighter, action, WEP_TABLE);
}
void WepDSpecialFollow(Fighter* fighter, ActionBlock* action) {
    ZorWepDSpecialFollow(fighter, action);
}
void WepWinPose(Fighter* fighter, ActionBlock* action) {
    ZorWepWinPose(fighter, action, WEP_TABLE);
}

// All fifteen normals below make this identical call. Any difference between them must come from
// the fighter or action block the shared routine is given, so changing one normal's table entry
// can affect how all of them are read.
void WepStandA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepStandB(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepStandC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepCrouchA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepCrouchB(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepCrouchC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepAirA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepAirB(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepAirC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepDashA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepDashB(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepDashC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepForwardA(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepDashStopC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
void WepForwardC(Fighter* fighter, ActionBlock* action) {
    ZorWepNormal(fighter, action, WEP_TABLE);
}
// The ground and air throws each have their own shared routine, both given wep's table.
void WepThrowAction(Fighter* fighter, ActionBlock* action) {
    ZorWepThrowAction(fighter, action, WEP_TABLE);
}
void WepAirThrowAction(Fighter* fighter, ActionBlock* action) {
    ZorWepAirThrowAction(fighter, action, WEP_TABLE);
}

// The reactions receive only the event flag and no action block; each one picks its stance the
// same way the stance routines do.
void WepBackDefendStandReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, WEP_DEFENCE, DEFEND_STANDING, flag);
}
void WepBackDefendCrouchReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, WEP_DEFENCE, DEFEND_CROUCHING, flag);
}
void WepBackDefendAirReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, WEP_DEFENCE, DEFEND_AIR, flag);
}
// Hit and launch reactions pass the event on together with WEP_REACTIONS.
void WepHitReaction(Fighter* fighter, int32_t event, uint8_t flag) {
    HitReaction(fighter, WEP_REACTIONS, event, flag);
}
void WepLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag) {
    LaunchReaction(fighter, WEP_REACTIONS, event, flag);
}
// The guard and its stun come in pairs for each stance, all over WEP_DEFENCE.
void WepGuardStandAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, WEP_DEFENCE, DEFEND_STANDING);
}
void WepGuardStandStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, WEP_DEFENCE, DEFEND_STANDING);
}
void WepGuardCrouchAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, WEP_DEFENCE, DEFEND_CROUCHING);
}
void WepGuardCrouchStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, WEP_DEFENCE, DEFEND_CROUCHING);
}
void WepGuardAirAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, WEP_DEFENCE, DEFEND_AIR);
}
void WepGuardAirStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, WEP_DEFENCE, DEFEND_AIR);
}
// Hit stun, launch and air recovery read WEP_REACTIONS; knockdown goes through the shared zor
// routine with no table.
void WepHitStun(Fighter* fighter, ActionBlock* action) {
    HitStun(fighter, action, WEP_REACTIONS);
}
void WepLaunched(Fighter* fighter, ActionBlock* action) {
    Launched(fighter, action, WEP_REACTIONS);
}
void WepKnockdown(Fighter* fighter, ActionBlock* action) {
    ZorWepKnockdown(fighter, action);
}
void WepAirRecover(Fighter* fighter, ActionBlock* action) {
    AirRecover(fighter, action, WEP_REACTIONS);
}
// Both techs take wep's table.
void WepTechA(Fighter* fighter, ActionBlock* action) {
    ZorWepTechA(fighter, action, WEP_TABLE);
}
void WepTechB(Fighter* fighter, ActionBlock* action) {
    ZorWepTechB(fighter, action, WEP_TABLE);
}
// The throw escape also runs the shared routine with wep's table.
void WepThrowEscape(Fighter* fighter, ActionBlock* action) {
    ZorWepThrowEscape(fighter, action, WEP_TABLE);
}
