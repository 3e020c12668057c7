// Stand-ins for the routines of the designs gak shares with dov, nav and fid, until they land:
// a plain frame where the routine would run, nothing where a reaction would.
#include "fighters/gak/gak.h"
#include "fighters/standin/standin.h"

namespace {
void Frame(Fighter* fighter) {
    StandInActionRun(&OPEN_STAND_IN, fighter);
    SetCancelWindow(&fighter->cancelWindow, fighter->y == STAGE_FLOOR ? WINDOW_ALL : WINDOW_AIR);
}
// Reactions switch the fighter back to standing before running the same frame, so a guard, hit,
// launch or throw clash never leaves it in a stun.
void React(Fighter* fighter) {
    SetAction(ACT_STAND, fighter);
    Frame(fighter);
}
}  // namespace

void GakIntroAction(Fighter* f, ActionBlock*) {
    Frame(f);
    // The intro shows one plain frame and then asks for standing; every other action here repeats
    // the frame until something else replaces it.
    RequestAction(ACT_STAND, f);
}
void GakStandAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakTurnAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakWalkForwardAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakWalkBackAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakCrouchDownAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakCrouchAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakStandUpAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakCrouchTurnAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakDashAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakDashStopAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakBackdashAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakWinPoseAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakJumpStartAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakJumpLaunchAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakAirborneAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakLandAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakAirDashAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakGuardStandAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakGuardStandStunAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakGuardCrouchAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakGuardCrouchStunAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
// The battle record and the action block are taken only to fit the routine's shape; none of these
// routines reads them.
void GakGuardAirAction(BattleRecord*, Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakGuardAirStunAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakHitStunAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakLaunchedAction(BattleRecord*, Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakKnockdownAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakAirRecoverAction(BattleRecord*, Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakTechAAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakTechBAction(Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakThrowEscapeAction(BattleRecord*, Fighter* f, ActionBlock*) {
    Frame(f);
}
void GakGuardStandReaction(Fighter* f, uint8_t) {
    React(f);
}
void GakGuardCrouchReaction(Fighter* f, uint8_t) {
    React(f);
}
void GakGuardAirReaction(Fighter* f, uint8_t) {
    React(f);
}
// The two extra arguments are ignored, as in every reaction here.
void GakHitReaction(Fighter* f, int32_t, uint8_t) {
    React(f);
}
void GakLaunchReaction(Fighter* f, int32_t, uint8_t) {
    React(f);
}
// The throw reaction does nothing, not even the switch to standing that the throw clash makes.
void GakThrowReaction(Fighter*) {}
void GakThrowClashReaction(Fighter* f) {
    React(f);
}
// The CPU routine does nothing with either argument.
void GakCpuRoutine(BattleRecord*, Fighter*) {}
