// Pim's first two special families: the charge strike (95, 97) with its gauge version (99), and
// the wall dive (101, 103) with its gauge version (105) and that one's follow-up combo.
#include "fighters/pim/pim_specials.h"

#include "fighters/pim/pim.h"

namespace {

constexpr int32_t CHARGE_LIMIT = 480;
constexpr int32_t CHARGE_MEDIUM = 51;
constexpr int32_t CHARGE_FULL = 171;
constexpr int16_t STRIKE_SPEED = 300;
constexpr int16_t GAUGE_STRIKE_SPEED = 400;
constexpr int32_t PRIORITY_SPECIAL = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
constexpr int16_t DIVE_CLING_HEIGHT = 7280;  // the cling needs the fighter above this
constexpr int16_t DIVE_CLING_DISTANCE = 5800;

enum DivePhase { DIVE_START, DIVE_TAKE_OFF, DIVE_FLIP, DIVE_CLING, DIVE_DIVE, DIVE_LANDING, DIVE_COMBO };

void ShowStep(Fighter* fighter, const FrameScript& script, int32_t step, int32_t priority) {
    const ScriptStep& s = ScriptStepAt(script, step);
    SetSprite(fighter, 0, s.sprite, priority, s.box);
}

// ---- family 1: the charge strike ------------------------------------------------------------------

void Charge(Fighter* fighter, ActionBlock* action) {
    int32_t& frames = action->locals[0];
    if (frames == 0) {
        AddSuperGauge(fighter, 25);
        PimReversalNotice(fighter, action);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetDefense(fighter, 0, 0, 1, 1, 0, 0);
    SetAttackFlags(fighter, 0);
    // Only the special slot: letting go releases the charge, another button cancels it.
    SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_SPECIAL}));
    const PimPicture picture = frames < 6 ? PIM_CHARGE_START[frames / 3] : PIM_CHARGE_LOOP[(frames / 5) % 4];
    SetSprite(fighter, 0, picture.sprite, PRIORITY_SPECIAL, picture.box);
    frames += 1;
    if (frames == CHARGE_LIMIT) action->variant = 1;
}

int32_t StrikeStrength(int32_t chargeFrames) {
    if (chargeFrames >= CHARGE_FULL) return 2;
    if (chargeFrames >= CHARGE_MEDIUM) return 1;
    return 0;
}

void DeclareStrike(Fighter* fighter, int32_t strength) {
    switch (strength) {
        case 0:
            SetAttack(fighter, 3, 1, 900, 4, 3, 14, 1);
            SetAttackReactions(fighter, 8, 4, 4, 2, 10, 4, 4, 2, 14, 4, 4, 2);
            break;
        case 1:
            SetAttack(fighter, 3, 1, 1500, 6, 3, 15, 1);
            SetAttackReactions(fighter, 8, 6, 6, 2, 10, 6, 6, 2, 14, 6, 4, 2);
            break;
        default:
            SetAttack(fighter, 3, 1, 2500, 6, 3, 15, 1);
            SetAttackReactions(fighter, 19, 6, 4, 4, 19, 6, 4, 4, 19, 6, 4, 4);
            break;
    }
    SetHitCancels(fighter, OpenSlotRange(17, 19));
}

// A stronger strike recovers faster: its last steps are shortened.
int32_t StrikeStepFrames(const FrameScript& script, int32_t step, int32_t strength, int32_t fastFrames) {
    const bool fast = (strength >= 1 && (step == 6 || step == 7)) || (strength == 2 && step == 5);
    return fast ? fastFrames : ScriptStepAt(script, step).frames;
}

void Strike(Fighter* fighter, ActionBlock* action, bool heavy) {
    const FrameScript& script = heavy ? PIM_STRIKE_HEAVY : PIM_STRIKE_LIGHT;
    const int32_t fastFrames = heavy ? 3 : 2;
    int32_t& strength = action->locals[1];
    if (action->step == 0 && action->tick == 0) {
        strength = StrikeStrength(action->locals[0]);
        DeclareStrike(fighter, strength);
        RequestVoice(fighter, 3, (heavy ? 2 : 0) + GameRandom() % 2, 100);
        SpawnEffect(4, fighter->facing, Ahead(fighter, -640), fighter->y);
        PlayBattleSound(7);
    }
    if (action->step == 2 && action->tick == 0) PlayBattleSound(18);
    if (action->step <= 2) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * STRIKE_SPEED), 0, 1, 0, MOTION_STEP);
    } else {
        DeclareStop(fighter);
    }
    SetAttackFlags(fighter, action->step == 3 ? ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH : 0);
    SetDefense(fighter, action->step <= 1 ? 1 : 0, 0, 1, action->step < 4 ? 1 : 0, 0, 0);
    PostureStanding(fighter);
    ShowStep(fighter, script, action->step, PRIORITY_SPECIAL);
    const int32_t frames = StrikeStepFrames(script, action->step, strength, fastFrames);
    const bool last = action->step == script.count - 1 && action->tick == frames - 1;
    if (last) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowClosed(fighter);
    }
    action->tick += 1;
    if (action->tick >= frames) {
        action->tick = 0;
        action->step += 1;
    }
}

void ChargeCancel(Fighter* fighter, ActionBlock* action) {
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    SetAttackFlags(fighter, 0);
    ShowStep(fighter, PIM_CHARGE_CANCEL, action->step, PRIORITY_SPECIAL);
    PimEndOrClose(fighter, PIM_CHARGE_CANCEL, action->step, action->tick);
    AdvanceScript(PIM_CHARGE_CANCEL, &action->step, &action->tick);
}

void ChargeStrike(Fighter* fighter, ActionBlock* action, bool heavy) {
    switch (action->variant) {
        case 0:
            Charge(fighter, action);
            break;
        case 1:
            Strike(fighter, action, heavy);
            break;
        case 2:
            ChargeCancel(fighter, action);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

// ---- family 2: the wall dive ----------------------------------------------------------------------

struct DiveMove {
    bool gauge;
    int16_t jumpDx;  // toward the facing
    int16_t airJumpDy;
    int16_t groundJumpDy;
    const FrameScript* takeOff;
    int32_t priority;
};
constexpr DiveMove DIVE_LIGHT = {false, -200, -150, -250, &PIM_DIVE_TAKE_OFF, PRIORITY_SPECIAL};
constexpr DiveMove DIVE_HEAVY = {false, 200, -150, -250, &PIM_DIVE_TAKE_OFF, PRIORITY_SPECIAL};
constexpr DiveMove DIVE_GAUGE = {true, -250, -150, -300, &PIM_GAUGE_DIVE_TAKE_OFF, PRIORITY_GAUGE};

void DiveJump(Fighter* fighter, const DiveMove& move, int16_t dy) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * move.jumpDx), dy, 0, 6, MOTION_BALLISTIC);
}

void GoToPhase(ActionBlock* action, int32_t phase) {
    action->step = phase;
    action->locals[0] = 0;
    action->tick = 0;
}

// Strike invulnerable in the gauge version's early phases; throws by posture.
void DiveDefence(Fighter* fighter, const DiveMove& move, bool airborne) {
    if (move.gauge) {
        SetDefense(fighter, 1, 1, 1, 1, 0, 0);
    } else {
        SetDefense(fighter, 0, airborne ? 1 : 0, airborne ? 0 : 1, 1, 0, 0);
    }
}

void DiveWindow(Fighter* fighter, const DiveMove& move, int32_t phase) {
    if (!move.gauge && phase <= DIVE_FLIP) {
        SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_SPECIAL}));
    } else {
        WindowClosed(fighter);
    }
}

void DiveStart(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    if (move.gauge) {
        SetStocks(fighter, 0, 0, 0, 1);
        SetAfterimage(fighter, 4, 255);
    } else {
        AddSuperGauge(fighter, 25);
        SetStocks(fighter, 0, 0, 0, 1);
    }
    PimReversalNotice(fighter, action);
    const bool inAir = fighter->y < STAGE_FLOOR;
    if (inAir) {
        DiveJump(fighter, move, move.airJumpDy);
        PostureAirborne(fighter);
        SetSprite(fighter, 0, PIM_DIVE_AIR.sprite, move.priority, PIM_DIVE_AIR.box);
    } else {
        DeclareStop(fighter);
        PostureCrouching(fighter);
        SetSprite(fighter, 0, PIM_DIVE_GROUND.sprite, move.priority, PIM_DIVE_GROUND.box);
    }
    DiveDefence(fighter, move, inAir);
    SetAttackFlags(fighter, 0);
    DiveWindow(fighter, move, DIVE_START);
    GoToPhase(action, inAir ? DIVE_FLIP : DIVE_TAKE_OFF);
}

void DiveTakeOff(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    int32_t& subStep = action->locals[0];
    if (subStep == 1 && action->tick == 0) {
        SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(3);
        DiveJump(fighter, move, move.groundJumpDy);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    const bool airborne = subStep > 0;
    SetPosture(fighter, airborne ? 1 : 0, airborne ? 0 : 1, 1);
    ShowStep(fighter, *move.takeOff, subStep, move.priority);
    DiveDefence(fighter, move, airborne);
    SetAttackFlags(fighter, 0);
    DiveWindow(fighter, move, DIVE_TAKE_OFF);
    AdvanceScript(*move.takeOff, &subStep, &action->tick);
    if (subStep >= move.takeOff->count) GoToPhase(action, DIVE_FLIP);
}

bool CanCling(const Fighter* fighter, const DiveMove& move, int32_t variant) {
    if (!move.gauge && variant == 0) return false;
    if (fighter->y >= DIVE_CLING_HEIGHT) return false;
    const int32_t distance = fighter->x - fighter->opponent->x;
    return fighter->x <= STAGE_LEFT || fighter->x >= STAGE_RIGHT || distance > DIVE_CLING_DISTANCE ||
           distance < -DIVE_CLING_DISTANCE;
}

void DiveFlip(Fighter* fighter, ActionBlock* action, const DiveMove& move, bool turns) {
    int32_t& subStep = action->locals[0];
    const bool landed = !MotionRuns(fighter);
    if (landed) DeclareStop(fighter);
    SetPosture(fighter, 1, 0, 0);
    ShowStep(fighter, PIM_DIVE_FLIP, subStep, move.priority);
    DiveDefence(fighter, move, true);
    SetAttackFlags(fighter, 0);
    DiveWindow(fighter, move, DIVE_FLIP);
    AdvanceLoop(PIM_DIVE_FLIP, &subStep, &action->tick, 0);
    if (landed) {
        GoToPhase(action, DIVE_LANDING);
    } else if (CanCling(fighter, move, action->variant)) {
        if (turns) ForceTurn(fighter);
        GoToPhase(action, DIVE_CLING);
    }
}

void DiveCling(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    int32_t& subStep = action->locals[0];
    if (subStep == 0 && action->tick == 0) {
        SetAttack(fighter, move.gauge ? 4 : 3, 1, 880, 6, 3, 15, 1);
        SetAttackReactions(fighter, 8, 6, 6, 2, 10, 6, 6, 2, 14, 6, 4, 2);
        SetHitCancels(fighter, OpenSlotRange(17, 19));
        if (move.gauge) {
            RequestVoice(fighter, 4, 8 + GameRandom() % 2, 100);
        } else {
            RequestVoice(fighter, 3, 6 + GameRandom() % 2, 100);
        }
    }
    if (move.gauge && subStep == 1 && action->tick == 0) {
        PimGaugeFreeze(fighter, 1000, FreezeTimes::All(60), 76, 56, 5);
    }
    // Pressed against the wall (or the distance limit) behind.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * -1000), 0, 1, 0, MOTION_STEP);
    SetPosture(fighter, 1, 0, 0);
    ShowStep(fighter, PIM_DIVE_CLING, subStep, move.priority);
    SetAttackFlags(fighter, 0);
    if (move.gauge) {
        DiveDefence(fighter, move, true);
    } else {
        SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    }
    WindowClosed(fighter);
    AdvanceScript(PIM_DIVE_CLING, &subStep, &action->tick);
    if (subStep >= PIM_DIVE_CLING.count) GoToPhase(action, DIVE_DIVE);
}

void DiveLanding(Fighter* fighter, ActionBlock* action, const DiveMove& move);
void DiveCombo(Fighter* fighter, ActionBlock* action);

void DiveDive(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    if (fighter->y >= STAGE_FLOOR) {
        GoToPhase(action, DIVE_LANDING);
        DiveLanding(fighter, action, move);
        return;
    }
    int16_t dx = 500;
    if (!move.gauge) {
        static constexpr int16_t SPEEDS[4] = {125, 125, 250, 375};
        dx = SPEEDS[action->variant >= 1 && action->variant <= 3 ? action->variant : 0];
    }
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * dx), 250, 1, 0, MOTION_STEP);
    PostureAirborne(fighter);
    SetSprite(fighter, 0, PIM_DIVE.sprite, move.priority, PIM_DIVE.box);
    SetAttackFlags(fighter, ATTACKF_GUARD_STAND | ATTACKF_GUARD_AIR);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    WindowClosed(fighter);
}

void DiveLanding(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    int32_t& subStep = action->locals[0];
    if (move.gauge && subStep == 0 && action->tick == 0 && fighter->attack.hits == 0) {
        // The dive made contact: the combo follows at once.
        GoToPhase(action, DIVE_COMBO);
        DiveCombo(fighter, action);
        return;
    }
    DeclareStop(fighter);
    PostureCrouching(fighter);
    SetDefense(fighter, 0, 0, 1, 1, 0, 0);
    SetAttackFlags(fighter, 0);
    ShowStep(fighter, PIM_DIVE_LANDING, subStep, move.priority);
    if (OnLastTick(PIM_DIVE_LANDING, subStep, action->tick)) {
        if (move.gauge) SetAfterimage(fighter, 0, 0);
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(PIM_DIVE_LANDING, &subStep, &action->tick);
}

void DiveCombo(Fighter* fighter, ActionBlock* action) {
    int32_t& subStep = action->locals[0];
    bool slide = false;
    if (action->tick == 0) {
        switch (subStep) {
            case 1:
                SetAttack(fighter, 4, 1, 300, 4, 3, 14, 1);
                SetAttackReactions(fighter, 8, 4, 4, 2, 10, 4, 4, 2, 14, 4, 4, 2);
                SetHitCancels(fighter, OpenSlotRange(17, 19));
                SetMotion(fighter, static_cast<int16_t>(fighter->facing * 100), 0, 90, 0, MOTION_SLIDE);
                slide = true;
                break;
            case 6:
                SetAttack(fighter, 4, 1, 600, 4, 3, 14, 1);
                SetAttackReactions(fighter, 14, 4, 6, 3, 14, 4, 6, 3, 14, 4, 6, 3);
                SetHitCancels(fighter, OpenSlotRange(17, 19));
                SetMotion(fighter, static_cast<int16_t>(fighter->facing * 100), 0, 90, 0, MOTION_SLIDE);
                slide = true;
                break;
            case 14:
                SetAttack(fighter, 4, 1, 1600, 6, 3, 15, 1);
                SetAttackReactions(fighter, 26, 6, 4, 3, 26, 6, 4, 3, 26, 6, 4, 3);
                SetHitCancels(fighter, OpenSlotRange(17, 19));
                SetMotion(fighter, static_cast<int16_t>(fighter->facing * 500), 0, 80, 0, MOTION_SLIDE);
                slide = true;
                break;
            default:
                break;
        }
    }
    if (!slide && !MotionRuns(fighter)) DeclareStop(fighter);
    PostureStanding(fighter);
    SetDefense(fighter, 0, 0, 1, subStep < 20 ? 1 : 0, 0, 0);
    const bool active = subStep == 2 || (subStep >= 8 && subStep <= 10) || subStep == 18 || subStep == 19;
    SetAttackFlags(fighter, active ? ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH : 0);
    ShowStep(fighter, PIM_DIVE_COMBO, subStep, PRIORITY_GAUGE);
    if (OnLastTick(PIM_DIVE_COMBO, subStep, action->tick)) {
        SetAfterimage(fighter, 0, 0);
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(PIM_DIVE_COMBO, &subStep, &action->tick);
}

void WallDive(Fighter* fighter, ActionBlock* action, const DiveMove& move, bool turns) {
    switch (action->step) {
        case DIVE_START:
            DiveStart(fighter, action, move);
            break;
        case DIVE_TAKE_OFF:
            DiveTakeOff(fighter, action, move);
            break;
        case DIVE_FLIP:
            DiveFlip(fighter, action, move, turns);
            break;
        case DIVE_CLING:
            DiveCling(fighter, action, move);
            break;
        case DIVE_DIVE:
            DiveDive(fighter, action, move);
            break;
        case DIVE_LANDING:
            DiveLanding(fighter, action, move);
            break;
        case DIVE_COMBO:
            if (move.gauge) {
                DiveCombo(fighter, action);
                break;
            }
            [[fallthrough]];
        default:
            FatalCheck(1);
            break;
    }
}

}  // namespace

void PimSpecial1Light(Fighter* fighter, ActionBlock* action) {
    ChargeStrike(fighter, action, false);
}

void PimSpecial1Heavy(Fighter* fighter, ActionBlock* action) {
    ChargeStrike(fighter, action, true);
}

void PimSpecial1Gauge(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = PIM_GAUGE_STRIKE;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        SetAfterimage(fighter, 4, 255);
        SetAttack(fighter, 4, 1, 4000, 6, 3, 15, 1);
        SetAttackReactions(fighter, 19, 6, 4, 4, 19, 6, 4, 4, 19, 6, 4, 4);
        SetHitCancels(fighter, OpenSlotRange(17, 19));
        RequestVoice(fighter, 4, 4 + GameRandom() % 2, 100);
        PimReversalNotice(fighter, action);
    }
    if (step == 0 && tick == 4) {
        PimGaugeFreeze(fighter, 1000, FreezeTimes::All(60), 76, 56, 5);
        SetFreezeExemption(fighter, 60);  // pim keeps acting through its own flash
    }
    if (step == 11 && tick == 0) {
        SpawnEffect(4, fighter->facing, Ahead(fighter, -640), fighter->y);
        PlayBattleSound(7);
    }
    if (step == 13 && tick == 0) PlayBattleSound(18);
    if (step == 14 && tick == 0) {
        PimSpawnFlash(fighter, 43, 0, 960);
        PimSpawnFlash(fighter, 44, 0, 960);
    }
    if (step >= 11 && step <= 13) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * GAUGE_STRIKE_SPEED), 0, 1, 0, MOTION_STEP);
    } else {
        DeclareStop(fighter);
    }
    SetAttackFlags(fighter, step == 14 ? ATTACKF_UNGUARDABLE : 0);
    if (step < 15) {
        // Armoured until the strike is over: hits land without a reaction.
        const uint16_t invulnerable = step < 9 ? 1 : 0;
        SetDefense(fighter, invulnerable, invulnerable, 1, 1, GUARDF_ARMOR, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    }
    PostureStanding(fighter);
    ShowStep(fighter, script, step, PRIORITY_GAUGE);
    if (OnLastTick(script, step, tick)) SetAfterimage(fighter, 0, 0);
    PimEndOrClose(fighter, script, step, tick);
    AdvanceScript(script, &action->step, &action->tick);
}

void PimSpecial2Light(Fighter* fighter, ActionBlock* action) {
    WallDive(fighter, action, DIVE_LIGHT, false);
}

void PimSpecial2Heavy(Fighter* fighter, ActionBlock* action) {
    WallDive(fighter, action, DIVE_HEAVY, true);
}

void PimSpecial2Gauge(Fighter* fighter, ActionBlock* action) {
    WallDive(fighter, action, DIVE_GAUGE, false);
}
