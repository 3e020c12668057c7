// Pim's command grabs (107, 109, 111) and super (113).
#include "fighters/pim/pim.h"

namespace {

// The held victim, and the bursts and flashes of its hits, 60 pixels in front of pim.
constexpr int16_t HOLD_AHEAD = 600;
constexpr int16_t BURST_HEIGHT = 700;
constexpr int32_t HIT_SUB_STEP = 5;
constexpr int32_t PRIORITY_SUPER = 8;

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
constexpr GaugeFlash GRAB_FLASH = {.cost = 1000,
                                   .freeze = {60, 60, 61, 61, 61, 61},
                                   .effect = 76,
                                   .sound = 56,
                                   .notice = 5,
                                   .cutIn = PIM_CUT_IN};

void GrabReach(Fighter* fighter, ActionBlock* action, const GrabMove& move) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        if (move.gauge) {
            SetAfterimage(fighter, 4, 255);
        } else {
            AddSuperGauge(fighter, 25);
            DeclareThrowReach(fighter, move.reach);  // the reach lasts this one frame
        }
        ReversalNotice(fighter, action);
    }
    if (move.gauge && step == 0 && tick == 3) DeclareGaugeFlash(fighter, GRAB_FLASH);
    if (move.gauge && step == 0 && tick == 4) DeclareThrowReach(fighter, move.reach);
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetAttackFlags(fighter, 0);
    const uint16_t invulnerable = move.gauge && step < 2 ? 1 : 0;
    SetDefense(fighter, invulnerable, invulnerable, 1, step < 7 ? 1 : 0, 0, 0);
    ShowStep(fighter, *move.reaching, step, move.priority);
    EndOrClose(fighter, *move.reaching, step, tick, move.gauge);
    AdvanceScript(*move.reaching, &action->step, &action->tick);
}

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
        GrabReach(fighter, action, move);
    } else if (action->variant == 1) {
        GrabHold(fighter, action, move);
    } else {
        FatalCheck(1);
    }
}

constexpr GaugeFlash SUPER_FLASH = {.cost = 3000,
                                    .freeze = FreezeTimes::All(60),
                                    .effect = 77,
                                    .sound = 57,
                                    .notice = 6,
                                    .cutIn = PIM_CUT_IN};
constexpr GaugeOpening SUPER_OPENER = {.afterimage = 3,
                                       .attack = {.attackClass = ATTACK_SUPER,
                                                  .damage = 2000,
                                                  .level = 6,
                                                  .spark = 15,
                                                  .reactions = AllThree({22, 6, 4, 2}),
                                                  .cancels = OpenSlots({CMD_BURST})},
                                       .voice = {.priority = 5, .first = 14, .choices = 2, .percent = 100},
                                       .flashTick = 4,
                                       .flash = SUPER_FLASH};
constexpr Attack SUPER_FOLLOW = {.attackClass = ATTACK_SUPER,
                                 .damage = 3500,
                                 .level = 6,
                                 .spark = 15,
                                 .reactions = AllThree({25, 6, 4, 3}),
                                 .cancels = OpenSlots({CMD_BURST})};
constexpr GaugeFlash FOLLOW_FLASH = {
    .cost = 0, .freeze = FreezeTimes::All(60), .effect = 78, .sound = 58, .cutIn = PIM_CUT_IN};

void SuperOpener(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = PIM_SUPER_OPENER;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    OpenGaugeMove(fighter, action, SUPER_OPENER);
    if (step == 0 && tick == 0) ReversalNotice(fighter, action);
    if (step == 3 && tick == 0) PlayBattleSound(18);
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetAttackFlags(fighter, step == 4 ? HITS_MID : 0);
    const uint16_t invulnerable = step < 4 ? 1 : 0;
    SetDefense(fighter, invulnerable, invulnerable, 1, step < 6 ? 1 : 0, 0, 0);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    if (OnLastTick(script, step, tick)) {
        if (fighter->attack.hits == 0 && InLaunch(fighter->opponent->action.current)) {
            // The opener launched the opponent: the follow-up starts next frame.
            WindowClosed(fighter);
            action->variant = 1;
            action->step = 0;
            action->tick = 0;
            return;
        }
        SetAfterimage(fighter, 0, 0);
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

void SuperFollow(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = PIM_SUPER_FOLLOW;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    bool moved = false;
    if (step == 0 && tick == 0) DeclareAttack(fighter, SUPER_FOLLOW);
    if (step == 2 && tick == 0) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -100), -250, 0, 9, MOTION_BALLISTIC);
        moved = true;
    }
    if ((step == 3 || step == 4) && tick == 0) {
        DeclareStop(fighter);  // pim hangs in the air
        moved = true;
    }
    if (step == 4 && tick == 0) DeclareGaugeFlash(fighter, FOLLOW_FLASH);
    if (step == 7) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 240), 400, 1, 0, MOTION_STEP);
        moved = true;
        if (tick == 0) PlayBattleSound(18);
    }
    if (step == 8 && tick == 0) {
        SpawnAnimation(fighter, 48, 0, 300);
        SpawnAnimation(fighter, 49, 0, 300);
        DeclareStop(fighter);
        moved = true;
    }
    if (!moved && !MotionRuns(fighter)) DeclareStop(fighter);
    const bool inAir = step >= 2 && step <= 7;
    SetPosture(fighter, inAir ? 1 : 0, inAir ? 0 : 1, 1);
    SetAttackFlags(fighter, step == 7 ? HITS_OVERHEAD : 0);
    SetDefense(fighter, 0, inAir ? 1 : 0, inAir ? 0 : 1, step < 8 ? 1 : 0, 0, 0);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    EndOrClose(fighter, script, step, tick, true);
    AdvanceScript(script, &action->step, &action->tick);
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

void PimSuper(Fighter* fighter, ActionBlock* action) {
    if (action->variant == 0) {
        SuperOpener(fighter, action);
    } else if (action->variant == 1) {
        SuperFollow(fighter, action);
    } else {
        FatalCheck(1);
    }
}
