// Wox's defences, as the back-defend family runs them with wox's pictures and stocks: the
// back-defend and guard reactions, the stances 28, 30 and 32, the guard actions and guard stuns.
#include "fighters/wox/wox.h"

// Each back-defend reaction forwards the shared WOX_DEFENCE style and its posture, with the flag
// unchanged. The three differ only in DEFEND_STANDING, DEFEND_CROUCHING or DEFEND_AIR.
void WoxBackDefendStandReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, WOX_DEFENCE, DEFEND_STANDING, flag);
}
void WoxBackDefendCrouchReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, WOX_DEFENCE, DEFEND_CROUCHING, flag);
}
void WoxBackDefendAirReaction(Fighter* fighter, uint8_t flag) {
    BackDefendReaction(fighter, WOX_DEFENCE, DEFEND_AIR, flag);
}

// Guard reactions read the same WOX_DEFENCE style as the back-defend reactions above, so editing
// that style changes both.
void WoxGuardStandReaction(Fighter* fighter, uint8_t flag) {
    BackDefendGuardReaction(fighter, WOX_DEFENCE, DEFEND_STANDING, flag);
}
void WoxGuardCrouchReaction(Fighter* fighter, uint8_t flag) {
    BackDefendGuardReaction(fighter, WOX_DEFENCE, DEFEND_CROUCHING, flag);
}
void WoxGuardAirReaction(Fighter* fighter, uint8_t flag) {
    BackDefendGuardReaction(fighter, WOX_DEFENCE, DEFEND_AIR, flag);
}

// The stances take the running action block as well as the style and posture; the family's
// BackDefendStance does all the work.
void WoxBackDefendStand(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, WOX_DEFENCE, DEFEND_STANDING);
}
void WoxBackDefendCrouch(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, WOX_DEFENCE, DEFEND_CROUCHING);
}
void WoxBackDefendAir(Fighter* fighter, ActionBlock* action) {
    BackDefendStance(fighter, action, WOX_DEFENCE, DEFEND_AIR);
}

// Guard actions follow the same pattern: one forwarder per posture, all reading WOX_DEFENCE.
void WoxGuardStandAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, WOX_DEFENCE, DEFEND_STANDING);
}
void WoxGuardCrouchAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, WOX_DEFENCE, DEFEND_CROUCHING);
}
void WoxGuardAirAction(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardAction(fighter, action, WOX_DEFENCE, DEFEND_AIR);
}

// Guard stuns also take style and posture only, so their pictures come from the stuns rows in
// WOX_DEFENCE.
void WoxGuardStandStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, WOX_DEFENCE, DEFEND_STANDING);
}
void WoxGuardCrouchStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, WOX_DEFENCE, DEFEND_CROUCHING);
}
void WoxGuardAirStun(Fighter* fighter, ActionBlock* action) {
    BackDefendGuardStun(fighter, action, WOX_DEFENCE, DEFEND_AIR);
}
