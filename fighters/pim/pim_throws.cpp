// Pim's ground throw: the reactions that place both fighters when the throw or a special's grab
// connects, and the throw action 93 that holds and then throws the victim.
#include "fighters/pim/pim.h"

namespace {

// The hold lasts 15 frames with 4 escape ticks and puts the victim 450 ahead, airborne. The throw
// script then hits at sub-step 11 with the victim held 600 ahead. A burst places it 600 ahead and
// 150 high.
constexpr GroundThrow GROUND_THROW = {.hold = {.attack = {.damage = 960,
                                                          .level = 6,
                                                          .hitstop = 1,
                                                          .spark = 1,
                                                          .reactions = AllThree({15, 6, 4, 3}),
                                                          .cancels = WINDOW_CLOSED},
                                               .wallLimit = PIM_THROW_LIMIT,
                                               .picture = PIM_THROW_POSE,
                                               .priority = 3,
                                               .frames = 15,
                                               .escapeTicks = 4,
                                               .victim = {.ahead = 450, .airborne = true}},
                                      .script = &PIM_THROW,
                                      .priority = 5,
                                      .wallLimit = PIM_THROW_LIMIT_LATER,
                                      .hitSubStep = 11,
                                      .held = {.ahead = 600, .airborne = true},
                                      .burstAhead = 600,
                                      .burstHeight = 150};

// A grab of the command grabs connecting: held in front, it cannot be escaped.
void Grab(Fighter* thrower, int32_t action) {
    // The variant is set to 1 on the thrower's action before StartThrow places both fighters.
    thrower->action.variant = 1;
    // Unlike the normal throw, the victim goes to the floor, the priority is 6 rather than 3, and
    // an escape is never allowed.
    StartThrow(thrower, {.wallLimit = PIM_GRAB_LIMIT,
                         .toFloor = true,
                         .picture = PIM_GRAB_POSE,
                         .priority = 6,
                         .action = action,
                         .escapable = false});
}

}  // namespace

// It uses the same wall limit, picture and priority as GROUND_THROW's hold, so the reaction and
// the first hold frame agree; this is the only escapable throw start.
void PimThrowReaction(Fighter* fighter) {
    StartThrow(fighter, {.wallLimit = PIM_THROW_LIMIT,
                         .picture = PIM_THROW_POSE,
                         .priority = 3,
                         .action = ACT_THROW,
                         .escapable = true});
}

// The three grab reactions differ only in the special they start: light, heavy or gauge.
void PimGrab48Reaction(Fighter* fighter) {
    Grab(fighter, ACT_SPECIAL3_LIGHT);
}

void PimGrab49Reaction(Fighter* fighter) {
    Grab(fighter, ACT_SPECIAL3_HEAVY);
}

void PimGrab50Reaction(Fighter* fighter) {
    Grab(fighter, ACT_SPECIAL3_GAUGE);
}

// The whole hold-then-throw action is left to GroundThrowAction, driven by GROUND_THROW.
void PimThrow(Fighter* fighter, ActionBlock* action) {
    GroundThrowAction(fighter, action, GROUND_THROW);
}
