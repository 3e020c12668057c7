// Pim's command grabs (107, 109, 111) and super (113), and the pieces every special shares.
#include "fighters/pim/pim.h"
#include "fighters/pim/pim_specials.h"

namespace {

constexpr int16_t FLASH_HEIGHT = 1280;
constexpr int16_t VICTIM_AHEAD = 600;
constexpr int16_t BURST_AHEAD = 600;
constexpr int16_t BURST_HEIGHT = 700;
constexpr int32_t HIT_SUB_STEP = 5;
constexpr int32_t HELD_POSE = 2;
constexpr int32_t CUT_IN_KIND = 7;
constexpr uint32_t FLASH_OBJECT_FLAGS = 0x01 | OBJF_NO_TRADE | OBJF_NOT_REFLECTABLE;  // 7
constexpr int32_t EARLIER_HIT_FLAGS = ATTACKF_AUTO_HIT | ATTACKF_NO_KO | ATTACKF_NO_REACTION | ATTACKF_PIERCE;
constexpr int32_t FINISHER_FLAGS = ATTACKF_AUTO_HIT | ATTACKF_PIERCE;
constexpr int32_t PRIORITY_SUPER = 8;
constexpr PimReaction HELD_HIT = {14, 6, 4, 4};

struct GrabMove {
    const FrameScript* reach;
    const FrameScript* hold;
    int16_t range;
    int32_t event;
    int32_t attackClass;
    uint16_t damage;
    int32_t hitstop;
    int32_t lastHitTick;  // the finisher's tick within the hit sub-step
    PimReaction finisher[3];
    int32_t voicePriority;
    int32_t voice;
    int32_t priority;
    int32_t objects[2];  // 0: none
    bool gauge;
};

constexpr GrabMove GRAB_LIGHT = {&PIM_GRAB_LIGHT,
                                 &PIM_GRAB_HOLD_LIGHT,
                                 750,
                                 EVT_GRAB_48,
                                 3,
                                 680,
                                 2,
                                 2,
                                 {{19, 6, 4, 3}, {19, 6, 4, 3}, {19, 6, 4, 3}},
                                 3,
                                 10,
                                 6,
                                 {45, 46},
                                 false};
constexpr GrabMove GRAB_HEAVY = {&PIM_GRAB_HEAVY,
                                 &PIM_GRAB_HOLD_HEAVY,
                                 360,
                                 EVT_GRAB_49,
                                 3,
                                 250,
                                 2,
                                 4,
                                 {{11, 6, 6, 2}, {11, 6, 6, 2}, {17, 6, 4, 2}},
                                 3,
                                 10,
                                 6,
                                 {45, 46},
                                 false};
constexpr GrabMove GRAB_GAUGE = {&PIM_GRAB_GAUGE,
                                 &PIM_GRAB_HOLD_GAUGE,
                                 900,
                                 EVT_GRAB_50,
                                 4,
                                 500,
                                 1,
                                 8,
                                 {{19, 6, 6, 3}, {19, 6, 6, 3}, {19, 6, 6, 3}},
                                 4,
                                 12,
                                 7,
                                 {47, 0},
                                 true};

void ShowStep(Fighter* fighter, const FrameScript& script, int32_t step, int32_t priority) {
    const ScriptStep& s = ScriptStepAt(script, step);
    SetSprite(fighter, 0, s.sprite, priority, s.box);
}

bool VictimHeld(const Fighter* thrower) {
    return thrower->opponent->action.current == ACT_THROWN;
}

void GrabReach(Fighter* fighter, ActionBlock* action, const GrabMove& move) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        if (move.gauge) {
            SetAfterimage(fighter, 4, 255);
        } else {
            AddSuperGauge(fighter, 25);
            SetThrow(fighter, move.range, 0, move.event);  // the reach lasts this one frame
        }
        PimReversalNotice(fighter, action);
    }
    if (move.gauge && step == 0 && tick == 3) {
        PimGaugeFreeze(fighter, 1000, FreezeTimes{60, 60, 61, 61, 61, 61}, 76, 56, 5);
    }
    if (move.gauge && step == 0 && tick == 4) {
        SetThrow(fighter, move.range, 0, move.event);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetAttackFlags(fighter, 0);
    const uint16_t invulnerable = move.gauge && step < 2 ? 1 : 0;
    SetDefense(fighter, invulnerable, invulnerable, 1, step < 7 ? 1 : 0, 0, 0);
    ShowStep(fighter, *move.reach, step, move.priority);
    if (move.gauge && OnLastTick(*move.reach, step, tick)) SetAfterimage(fighter, 0, 0);
    PimEndOrClose(fighter, *move.reach, step, tick);
    AdvanceScript(*move.reach, &action->step, &action->tick);
}

void GrabHold(Fighter* fighter, ActionBlock* action, const GrabMove& move) {
    int32_t& subStep = action->locals[0];
    const int32_t tick = action->tick;
    if (subStep == 0 && tick == 0) {
        RequestVoice(fighter, move.voicePriority, move.voice + GameRandom() % 2, 100);
        PimKeepOffWall(fighter, PIM_GRAB_LIMIT, true, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowStep(fighter, *move.hold, subStep, move.priority);
    SetDefense(fighter, 1, 1, 1, 0, 0, 0);
    int32_t flags = 0;
    if (subStep == HIT_SUB_STEP) {
        // Every tick of this sub-step is a hit; only the last one reacts and can knock out.
        const bool finisher = tick >= move.lastHitTick;
        SetAttack(fighter, move.attackClass, 1, move.damage, 6, move.hitstop, 1, 1);
        if (finisher) {
            PimSetReactions(fighter, move.finisher[0], move.finisher[1], move.finisher[2]);
        } else {
            PimSetReactions(fighter, HELD_HIT, HELD_HIT, HELD_HIT);
        }
        SetHitCancels(fighter, WINDOW_CLOSED);
        PimGrabBurst(fighter);
        PlayBattleSound(46);
        flags = finisher ? FINISHER_FLAGS : EARLIER_HIT_FLAGS;
        if (tick == 0) {
            for (int32_t kind : move.objects) {
                if (kind != 0) PimSpawnFlash(fighter, kind, BURST_AHEAD, BURST_HEIGHT);
            }
        }
    }
    SetAttackFlags(fighter, flags);
    if (subStep <= HIT_SUB_STEP && VictimHeld(fighter)) PimHoldVictim(fighter);
    if (move.gauge && OnLastTick(*move.hold, subStep, tick)) SetAfterimage(fighter, 0, 0);
    PimEndOrClose(fighter, *move.hold, subStep, tick);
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

bool OpponentLaunched(const Fighter* fighter) {
    const int32_t current = fighter->opponent->action.current;
    return current >= ACT_LAUNCHED && current <= ACT_LAUNCHED_RECOVER_NEUTRAL;
}

void SuperOpener(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = PIM_SUPER_OPENER;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        SetAfterimage(fighter, 3, 255);
        SetAttack(fighter, 5, 1, 2000, 6, 3, 15, 1);
        SetAttackReactions(fighter, 22, 6, 4, 2, 22, 6, 4, 2, 22, 6, 4, 2);
        SetHitCancels(fighter, OpenSlots({CMD_BURST}));
        RequestVoice(fighter, 5, 14 + GameRandom() % 2, 100);
        PimReversalNotice(fighter, action);
    }
    if (step == 0 && tick == 4) PimGaugeFreeze(fighter, 3000, FreezeTimes::All(60), 77, 57, 6);
    if (step == 3 && tick == 0) PlayBattleSound(18);
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetAttackFlags(fighter, step == 4 ? ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH : 0);
    const uint16_t invulnerable = step < 4 ? 1 : 0;
    SetDefense(fighter, invulnerable, invulnerable, 1, step < 6 ? 1 : 0, 0, 0);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    if (OnLastTick(script, step, tick)) {
        if (fighter->attack.hits == 0 && OpponentLaunched(fighter)) {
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
    if (step == 0 && tick == 0) {
        SetAttack(fighter, 5, 1, 3500, 6, 3, 15, 1);
        SetAttackReactions(fighter, 25, 6, 4, 3, 25, 6, 4, 3, 25, 6, 4, 3);
        SetHitCancels(fighter, OpenSlots({CMD_BURST}));
    }
    if (step == 2 && tick == 0) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -100), -250, 0, 9, MOTION_BALLISTIC);
        moved = true;
    }
    if ((step == 3 || step == 4) && tick == 0) {
        DeclareStop(fighter);  // pim hangs in the air
        moved = true;
    }
    if (step == 4 && tick == 0) {
        PimGaugeFreeze(fighter, 0, FreezeTimes::All(60), 78, 58, -1);
    }
    if (step == 7) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 240), 400, 1, 0, MOTION_STEP);
        moved = true;
        if (tick == 0) PlayBattleSound(18);
    }
    if (step == 8 && tick == 0) {
        PimSpawnFlash(fighter, 48, 0, 300);
        PimSpawnFlash(fighter, 49, 0, 300);
        DeclareStop(fighter);
        moved = true;
    }
    if (!moved && !MotionRuns(fighter)) DeclareStop(fighter);
    const bool inAir = step >= 2 && step <= 7;
    SetPosture(fighter, inAir ? 1 : 0, inAir ? 0 : 1, 1);
    SetAttackFlags(fighter, step == 7 ? ATTACKF_GUARD_STAND : 0);
    SetDefense(fighter, 0, inAir ? 1 : 0, inAir ? 0 : 1, step < 8 ? 1 : 0, 0, 0);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    if (OnLastTick(script, step, tick)) SetAfterimage(fighter, 0, 0);
    PimEndOrClose(fighter, script, step, tick);
    AdvanceScript(script, &action->step, &action->tick);
}

}  // namespace

void PimGaugeFreeze(Fighter* fighter, uint16_t cost, FreezeTimes freeze, int32_t effect, int32_t sound,
                    int32_t notice) {
    if (cost > 0) SpendSuperGauge(fighter, cost);
    StartCutIn(fighter, CUT_IN_KIND);
    SetFreezeTimers(fighter, freeze.ownWindow, freeze.ownHitstop, freeze.ownObjects, freeze.oppWindow,
                    freeze.oppHitstop, freeze.oppObjects);
    SpawnEffect(effect, fighter->facing, fighter->x, Above(fighter, FLASH_HEIGHT));
    PlayBattleSound(sound);
    if (notice >= 0) PushNotice(fighter, notice);
}

void PimEndOrClose(Fighter* fighter, const FrameScript& script, int32_t step, int32_t tick) {
    if (OnLastTick(script, step, tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowClosed(fighter);
    }
}

void PimReversalNotice(Fighter* fighter, const ActionBlock* action) {
    switch (action->previous) {
        case ACT_TAP_DEFEND_STAND:
        case ACT_TAP_DEFEND_CROUCH:
        case ACT_TAP_DEFEND_AIR:
        case ACT_GUARD_STAND_STUN:
        case ACT_GUARD_CROUCH_STUN:
        case ACT_GUARD_AIR_STUN:
        case ACT_HIT_STUN:
        case ACT_KNOCKDOWN:
            PushNotice(fighter, 4);
            break;
        default:
            break;
    }
}

void PimHoldVictim(Fighter* thrower) {
    Fighter* victim = thrower->opponent;
    SetMotion(victim, static_cast<int16_t>(thrower->facing * VICTIM_AHEAD), 0, 0, 0, MOTION_PLACE_OPPONENT);
    PostureStanding(victim);
    SetSprite(victim, 0, static_cast<uint32_t>(PoseSprite(victim, HELD_POSE)), 2,
              static_cast<uint16_t>(PoseFrameBox(victim, HELD_POSE)));
    WindowCleared(victim);
    SetAttackFlags(victim, 0);
    SetDefense(victim, 1, 1, 1, 0, 0, 0);
}

void PimGrabBurst(Fighter* fighter) {
    const int16_t x = Ahead(fighter, BURST_AHEAD);
    const int16_t y = Above(fighter, BURST_HEIGHT);
    SpawnEffect(32, fighter->facing, x, y);
    for (int i = 0; i < 10; ++i) SpawnEffect(38, fighter->facing, x, y);
}

void PimSpawnFlash(Fighter* fighter, int32_t kind, int32_t ahead, int32_t height) {
    SpawnObject(fighter, kind, 0, 0, FLASH_OBJECT_FLAGS, Ahead(fighter, ahead), Above(fighter, height),
                fighter->facing, fighter->slot->playerIndex);
}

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
