// Yol's throw (93): it holds the victim up before it hits.
#include "fighters/yol/yol.h"

namespace {

constexpr int32_t PRIORITY = 5;

constexpr ScriptStep THROW[] = {{5, 154, 262}, {5, 155, 262}, {5, 156, 262},
                                {5, 157, 262}, {5, 158, 262}, {5, 159, 262}};

}  // namespace

const FrameScript YOL_THROW = MakeScript(THROW);

namespace {

// Held 450 in front for 15 frames (escapable on the first three), then raised 200 and thrown by a
// hit that needs no box on the third step. The wall rule runs on the hold's first frame and on
// every throwing step's.
const GroundThrow THROW_MOVE = {.hold = {.attack = {.damage = 300,
                                                    .level = 6,
                                                    .hitstop = 5,
                                                    .spark = 1,
                                                    .reactions = AllThree({27, 6, 8, 2}),
                                                    .cancels = WINDOW_CLOSED},
                                         .wallLimit = THROW_WALL_LIMIT,
                                         .picture = {153, 262},
                                         .priority = PRIORITY,
                                         .frames = 15,
                                         .escapeTicks = 4,
                                         .victim = {.ahead = 450, .airborne = true}},
                                .script = &YOL_THROW,
                                .priority = PRIORITY,
                                .wallLimit = THROW_WALL_LIMIT,
                                .hitSubStep = 2,
                                .held = {.ahead = 450, .dy = -200, .airborne = true},
                                .burstAhead = 0,
                                .burstHeight = 0,
                                .burstOnHit = false};
constexpr VoiceRoll THROW_VOICE = {.priority = 2, .first = 23, .choices = 1, .percent = 100};

}  // namespace

void YolThrowAction(Fighter* fighter, ActionBlock* action) {
    if (action->step == 0 && action->tick == 0) RequestVoiceRoll(fighter, THROW_VOICE);
    GroundThrowAction(fighter, action, THROW_MOVE);
}
