// Pim's command grabs (107, 109, 111).
#include "fighters/families/tap_defence/tap_defence_grabs.h"
#include "fighters/pim/pim.h"

namespace {

// The held victim, and the bursts and flashes of its hits, 60 pixels in front of pim.
constexpr int16_t HOLD_AHEAD = 600;
constexpr int16_t BURST_HEIGHT = 700;
constexpr int32_t HIT_SUB_STEP = 5;

// A command grab: its one-frame reach, then the hold whose hit sub-step hits on every tick. The
// hits before the finisher's tick cannot knock out and cause no reaction, so the victim stays held.
struct GrabMove {
    const FrameScript* reaching;
    const FrameScript* hold;
    ThrowReach reach;
    Attack hit;  // every hit of the hold, with the finisher's reactions
    int32_t lastHitTick;
    VoiceRoll voice;
    int32_t priority;
    FixedList<int32_t, 2> objects;  // spawned on the hit sub-step's first tick
    bool gauge;
};
constexpr Reactions HELD_HIT = AllThree({14, 6, 4, 4});

constexpr GrabMove GRAB_LIGHT = {
    .reaching = &PIM_GRAB_LIGHT,
    .hold = &PIM_GRAB_HOLD_LIGHT,
    .reach = {.rangeX = 750, .event = EVT_GRAB_48},
    .hit = {.attackClass = ATTACK_SPECIAL,
            .damage = 680,
            .level = 6,
            .hitstop = 2,
            .spark = 1,
            .reactions = AllThree({19, 6, 4, 3}),
            .cancels = WINDOW_CLOSED},
    .lastHitTick = 2,
    .voice = {.priority = 3, .first = 10, .choices = 2, .percent = 100},
    .priority = 6,
    .objects = {45, 46},
    .gauge = false,
};
constexpr GrabMove GRAB_HEAVY = {
    .reaching = &PIM_GRAB_HEAVY,
    .hold = &PIM_GRAB_HOLD_HEAVY,
    .reach = {.rangeX = 360, .event = EVT_GRAB_49},
    .hit = {.attackClass = ATTACK_SPECIAL,
            .damage = 250,
            .level = 6,
            .hitstop = 2,
            .spark = 1,
            .reactions = {{11, 6, 6, 2}, {11, 6, 6, 2}, {17, 6, 4, 2}},
            .cancels = WINDOW_CLOSED},
    .lastHitTick = 4,
    .voice = {.priority = 3, .first = 10, .choices = 2, .percent = 100},
    .priority = 6,
    .objects = {45, 46},
    .gauge = false,
};
constexpr GrabMove GRAB_GAUGE = {
    .reaching = &PIM_GRAB_GAUGE,
    .hold = &PIM_GRAB_HOLD_GAUGE,
    .reach = {.rangeX = 900, .event = EVT_GRAB_50},
    .hit = {.attackClass = ATTACK_GAUGE,
            .damage = 500,
            .level = 6,
            .hitstop = 1,
            .spark = 1,
            .reactions = AllThree({19, 6, 6, 3}),
            .cancels = WINDOW_CLOSED},
    .lastHitTick = 8,
    .voice = {.priority = 4, .first = 12, .choices = 2, .percent = 100},
    .priority = 7,
    .objects = {47},
    .gauge = true,
};
// The gauge grab flashes on tick 3 of its first step and reaches on tick 4; it is invulnerable
// for its first two steps.
constexpr GrabReachTiming GRAB_TIMING = {
    .cutIn = PIM_CUT_IN, .flashTick = 3, .invulnerableSteps = 2, .counterSteps = 7};

void GrabHold(Fighter* fighter, ActionBlock* action, const GrabMove& move) {
    int32_t& subStep = action->locals[0];
    const int32_t tick = action->tick;
    if (subStep == 0 && tick == 0) {
        RequestVoiceRoll(fighter, move.voice);
        KeepOffWall(fighter, PIM_GRAB_LIMIT, true, EITHER_WAY);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowStep(fighter, *move.hold, subStep, move.priority);
    SetDefense(fighter, 1, 1, 1, 0, 0, 0);
    int32_t flags = 0;
    if (subStep == HIT_SUB_STEP) {
        const bool finisher = tick >= move.lastHitTick;
        Attack hit = move.hit;
        if (!finisher) hit.reactions = HELD_HIT;
        DeclareAttack(fighter, hit);
        SpawnHitBurst(fighter, HOLD_AHEAD, BURST_HEIGHT);
        PlayBattleSound(46);
        flags = finisher ? HITS_THROWN : HITS_HELD;
        if (tick == 0) {
            for (int32_t kind : move.objects) SpawnAnimation(fighter, kind, HOLD_AHEAD, BURST_HEIGHT);
        }
    }
    SetAttackFlags(fighter, flags);
    if (subStep <= HIT_SUB_STEP && VictimHeld(fighter)) {
        HoldVictim(fighter, {.ahead = HOLD_AHEAD});
        WindowCleared(fighter->opponent);
    }
    EndOrClose(fighter, *move.hold, subStep, tick, move.gauge);
    AdvanceScript(*move.hold, &subStep, &action->tick);
}

void CommandGrab(Fighter* fighter, ActionBlock* action, const GrabMove& move) {
    if (action->variant == 0) {
        GrabReachFrame(fighter, action, *move.reaching, move.reach, move.priority, move.gauge, GRAB_TIMING);
    } else if (action->variant == 1) {
        GrabHold(fighter, action, move);
    } else {
        Unreachable();
    }
}

}  // namespace

void PimSpecial3Light(Fighter* fighter, ActionBlock* action) {
    CommandGrab(fighter, action, GRAB_LIGHT);
}

void PimSpecial3Heavy(Fighter* fighter, ActionBlock* action) {
    CommandGrab(fighter, action, GRAB_HEAVY);
}

void PimSpecial3Gauge(Fighter* fighter, ActionBlock* action) {
    CommandGrab(fighter, action, GRAB_GAUGE);
}
