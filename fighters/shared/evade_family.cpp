/*
 * Decides dov's slot-20 follow-up proposals by the action the fighter is in. Guard stuns swap
 * between standing and crouching by the down key unless D is pressed with enough gauge, launched
 * states take a tech or a recovery on D, and a thrown fighter escapes with a side direction and C.
 * NavActionValidHook lets through only a fixed list of action ids and calls FatalCheck(1) for any
 * other.
 */
#include "fighters/shared/evade_family.h"

#include "battle/fighter_hooks.h"
#include "fighters/shared/command_checks.h"

namespace {

// Guard cancels wait for their actions (the next step of dov's work): until then the follow-up
// check offers none, though D with the gauge still holds the stun swap back.
constexpr bool GUARD_CANCELS_READY = false;

// From a ground guard stun: forward or back with D, never with up held.
void GuardCancel(const Fighter* fighter, CommandProposal* proposal) {
    if (!GUARD_CANCELS_READY || KeyHeld(fighter, KEY_UP) || KeyHeld(fighter, KEY_DOWN)) return;
    if (KeyHeld(fighter, KEY_FORWARD)) {
        ProposeA(proposal, ACT_GUARD_CANCEL_FORWARD, PROPOSE_CLEARING);
    } else if (KeyHeld(fighter, KEY_BACK)) {
        ProposeA(proposal, ACT_GUARD_CANCEL_BACK, PROPOSE_CLEARING);
    }
}

// D in a launched flight asks for a tech (by the two motions) or a recovery (by the direction).
void Recovery(Fighter* fighter, CommandProposal* proposal) {
    // Only a fresh D press counts, so holding D through a flight proposes once. The 412 row is
    // tested before the 632 row: when both are ready, tech A wins and only ROW_412D is reset, so
    // the 632 motion stays ready.
    if (!KeyPressed(fighter, KEY_D)) return;
    if (CommandReady(fighter, ROW_412D)) {
        ProposeB(proposal, ACT_LAUNCHED_TECH_A, PROPOSE_TAKE);
        ResetCommand(fighter, ROW_412D);
    } else if (CommandReady(fighter, ROW_632D)) {
        ProposeB(proposal, ACT_LAUNCHED_TECH_B, PROPOSE_TAKE);
        ResetCommand(fighter, ROW_632D);
    } else {
        // With no tech motion, up held makes the up recovery ByDirection's third choice; otherwise
        // it gets the neutral one.
        const int32_t vertical =
            KeyHeld(fighter, KEY_UP) ? ACT_LAUNCHED_RECOVER_UP : ACT_LAUNCHED_RECOVER_NEUTRAL;
        ProposeB(proposal,
                 ByDirection(fighter, ACT_LAUNCHED_RECOVER_FORWARD, ACT_LAUNCHED_RECOVER_BACK, vertical),
                 PROPOSE_TAKE);
    }
}

}  // namespace

void DovFollowUpCommand(Fighter* fighter, CommandProposal* proposal) {
    // Computed once for both stun cases. With gauge 999, D pressed and down held, cancelAsked is
    // false, so a standing guard stun swaps to the crouching one.
    const bool cancelAsked = fighter->superGauge >= GUARD_CANCEL_COST && KeyPressed(fighter, KEY_D);
    const bool down = KeyHeld(fighter, KEY_DOWN);
    switch (fighter->action.current) {
        case ACT_GUARD_STAND_STUN:
            if (cancelAsked) {
                GuardCancel(fighter, proposal);
            } else if (down) {
                ProposeB(proposal, ACT_GUARD_CROUCH_STUN, PROPOSE_TAKE);
            }
            break;
        case ACT_GUARD_CROUCH_STUN:
            if (cancelAsked) {
                GuardCancel(fighter, proposal);
            } else if (!down) {
                ProposeB(proposal, ACT_GUARD_STAND_STUN, PROPOSE_TAKE);
            }
            break;
        case ACT_GUARD_AIR_STUN:
            if (GUARD_CANCELS_READY && cancelAsked && down && NoSideHeld(fighter)) {
                ProposeA(proposal, ACT_GUARD_CANCEL_AIR, PROPOSE_TAKE);
            }
            break;
        // The tech and recovery actions are listed too, so a new D press during one of them
        // proposes again through the same rules.
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            Recovery(fighter, proposal);
            break;
        // Escape needs forward or back, neither up nor down, and a fresh C press. PROPOSE_SPECIAL
        // (11) also clears carried motion and faces the opponent.
        case ACT_THROWN:
            if ((KeyHeld(fighter, KEY_FORWARD) || KeyHeld(fighter, KEY_BACK)) && !KeyHeld(fighter, KEY_UP) &&
                !down && KeyPressed(fighter, KEY_C)) {
                ProposeA(proposal, ACT_THROW_ESCAPE, PROPOSE_SPECIAL);
            }
            break;
        // This slot is expected only in the actions above, so any other current action calls
        // FatalCheck(1).
        default:
            FatalCheck(1);
            break;
    }
}

// Neither battle nor fighter is read. Only the current id decides, and any id not listed calls
// FatalCheck(1).
void NavActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    switch (action->current) {
        case ACT_JUMP_LAUNCH:
        case ACT_AIRBORNE:
        case ACT_AIR_DASH_FALL:
        case ACT_EVADE_AIR:
        case ACT_GUARD_STAND_STUN:
        case ACT_GUARD_CROUCH_STUN:
        case ACT_GUARD_AIR:
        case ACT_GUARD_AIR_STUN:
        case ACT_HIT_STUN:
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
        case ACT_KNOCKDOWN:
        case ACT_AIR_A:
        case ACT_AIR_B:
        case ACT_AIR_C:
        case ACT_COMMAND_NORMAL_1:
        case ACT_D_SPECIAL_FOLLOW:
            break;
        default:
            FatalCheck(1);
            break;
    }
}
