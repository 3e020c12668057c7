/*
 * Runs a held throw in two phases kept in locals[0]: phase 0 holds the victim through HoldThrow
 * until the tick reaches hold.frames, then the phase moves on and every later frame goes to
 * throwFrame.
 */
#include "fighters/families/common_actions/held_throw.h"

namespace {

constexpr int LOCAL_PHASE = 0;
constexpr int32_t PHASE_HOLD = 0;

}  // namespace

void HeldThrowHold(Fighter* thrower, ActionBlock* action, const ThrowHold& hold) {
    action->tick = HoldThrow(thrower, action->tick, hold);
    // The throw ends only on the hold's last frame, and only if the victim is no longer held.
    EndOrClear(thrower, action->tick == hold.frames && !VictimHeld(thrower));
    if (action->tick == hold.frames) {
        action->locals[LOCAL_PHASE] += 1;
        action->tick = 0;
    }
}

void HeldThrowAction(Fighter* thrower, ActionBlock* action, const ThrowHold& hold, ActionFn* throwFrame) {
    if (action->locals[LOCAL_PHASE] == PHASE_HOLD) {
        HeldThrowHold(thrower, action, hold);
    } else {
        throwFrame(thrower, action);
    }
}
