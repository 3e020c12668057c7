// The throws the common-actions fighters write themselves: the phase in locals[0], the hold
// first (counted in the tick), the later phases' steps in step and tick.
#pragma once

#include "fighters/toolkit/hook_tables.h"
#include "fighters/toolkit/throws.h"

// The hold these fighters' ground throws open with: 15 frames, kept off the wall at 7050, the
// victim held 450 ahead in the air, its escape open while the hold's tick is below 4.
constexpr ThrowHold UsualHold(const Attack& attack, Picture picture, int32_t priority) {
    return {.attack = attack,
            .wallLimit = 7050,
            .picture = picture,
            .priority = priority,
            .frames = 15,
            .escapeTicks = 4,
            .victim = {.ahead = 450, .airborne = true}};
}

// The hold's frame (phase 0): once its frames are over the throw ends if the victim escaped, and
// the next phase begins at tick 0.
void HeldThrowHold(Fighter* thrower, ActionBlock* action, const ThrowHold& hold);
// A throw of the hold and one throwing phase, whose frames `throwFrame` runs.
void HeldThrowAction(Fighter* thrower, ActionBlock* action, const ThrowHold& hold, ActionFn* throwFrame);
