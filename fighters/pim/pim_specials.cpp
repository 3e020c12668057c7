// Pim's first two special families: the charge strike (95, 97) with its gauge version (99), and
// the wall dive (101, 103) with its gauge version (105) and that one's follow-up combo.
#include "fighters/pim/pim.h"
#include "fighters/toolkit/command_checks.h"

namespace {

// The charge makes a medium strike from 51 frames, a full one from 171, and strikes by itself
// at 480.
enum ChargeFrames : int32_t { CHARGE_MEDIUM = 51, CHARGE_FULL = 171, CHARGE_LIMIT = 480 };
// Speeds are multiplied by fighter->facing before SetMotion, so a positive value here points
// toward the facing. STRIKE_SPEED drives Strike's steps 0 to 2; GAUGE_STRIKE_SPEED drives the
// gauge strike's steps 11 to 13.
constexpr int16_t STRIKE_SPEED = 300;
constexpr int16_t GAUGE_STRIKE_SPEED = 400;
enum SpecialPriority : int32_t { PRIORITY_SPECIAL = 6, PRIORITY_GAUGE = 7 };
// CanCling compares the horizontal gap to the opponent against this on either side, so a gap over
// 5800 in either direction lets the dive cling away from a wall.
constexpr int16_t DIVE_CLING_DISTANCE = 5800;

// GoToPhase stores these in action->step. Each phase keeps its own sub-step in locals[0] and its
// frame count in tick. WallDive's switch and DiveWindow's phase <= DIVE_FLIP test both depend on
// this order.
enum DivePhase { DIVE_START, DIVE_TAKE_OFF, DIVE_FLIP, DIVE_CLING, DIVE_DIVE, DIVE_LANDING, DIVE_COMBO };

// The flash of the gauge strike and the gauge dive.
constexpr GaugeFlash GAUGE_FLASH = MoveFlash(FlashMove::GAUGE_SPECIAL, 1000, PIM_CUT_IN);

// ---- family 1: the charge strike ------------------------------------------------------------------

void Charge(Fighter* fighter, ActionBlock* action) {
    // Counts frames held. Only the call that finds it at 0 adds super gauge and posts the reversal
    // notice. Charge never touches step or tick, so Strike's first-frame set-up runs only if both
    // still read zero when it takes over.
    int32_t& frames = action->locals[0];
    if (frames == 0) {
        AddSuperGauge(fighter, 25);
        ReversalNotice(fighter, action);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetDefense(fighter, 0, 0, 1, 1, 0, 0);
    SetAttackFlags(fighter, 0);
    // Only the special slot: letting go releases the charge, another button cancels it.
    SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_SPECIAL}));
    // Frames 0 to 2 show the first wind-up picture and 3 to 5 the second. From frame 6 the loop
    // index is (frames / 5) % 4, so the loop begins on its second picture (6 / 5 = 1) and reaches
    // the first again at frame 20.
    ShowPicture(fighter, frames < 6 ? PIM_CHARGE_START[frames / 3] : PIM_CHARGE_LOOP[(frames / 5) % 4],
                PRIORITY_SPECIAL);
    frames += 1;
    // At 480 frames variant becomes 1, so ChargeStrike runs Strike from the next call. Strike then
    // reads 480, which is at least 171, and uses the full strike.
    if (frames == CHARGE_LIMIT) action->variant = 1;
}

// Returns the STRIKES index: 50 frames gives 0, 51 to 170 give 1, and 171 or more give 2.
int32_t StrikeStrength(int32_t chargeFrames) {
    if (chargeFrames >= CHARGE_FULL) return 2;
    if (chargeFrames >= CHARGE_MEDIUM) return 1;
    return 0;
}

// The strike by strength: below 51 frames of charge, below 171, and fully charged.
constexpr Attack STRIKES[3] = {
    {.attackClass = ATTACK_SPECIAL,
     .damage = 900,
     .level = 4,
     .spark = 14,
     .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}},
     .cancels = OpenSlotRange(17, 19)},
    {.attackClass = ATTACK_SPECIAL,
     .damage = 1500,
     .level = 6,
     .spark = 15,
     .reactions = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}},
     .cancels = OpenSlotRange(17, 19)},
    {.attackClass = ATTACK_SPECIAL,
     .damage = 2500,
     .level = 6,
     .spark = 15,
     .reactions = AllThree({19, 6, 4, 4}),
     .cancels = OpenSlotRange(17, 19)},
};

// A stronger strike recovers faster: its last steps are shortened.
int32_t StrikeStepFrames(const FrameScript& script, int32_t step, int32_t strength, int32_t fastFrames) {
    // Medium strength sets steps 6 and 7 to fastFrames each; full strength sets steps 5 to 7.
    // Fully charged, the light strike's 4, 3, 3 become 2, 2, 2 and its 26 frames drop to 22; the
    // heavy strike goes from 34 frames to 31.
    const bool fast = (strength >= 1 && (step == 6 || step == 7)) || (strength == 2 && step == 5);
    return fast ? fastFrames : ScriptStepAt(script, step).frames;
}

void Strike(Fighter* fighter, ActionBlock* action, bool heavy) {
    const FrameScript& script = heavy ? PIM_STRIKE_HEAVY : PIM_STRIKE_LIGHT;
    const int32_t fastFrames = heavy ? 3 : 2;
    // Worked out once, on the first frame, and kept in locals[1], because locals[0] still holds
    // the charge count that fed it.
    int32_t& strength = action->locals[1];
    if (action->step == 0 && action->tick == 0) {
        strength = StrikeStrength(action->locals[0]);
        DeclareAttack(fighter, STRIKES[strength]);
        RequestVoiceRoll(fighter, {.priority = 3, .first = heavy ? 2 : 0, .choices = 2, .percent = 100});
        // The same effect and sound start the gauge strike's forward run at its step 11.
        SpawnEffect(4, fighter->facing, Ahead(fighter, -640), fighter->y);
        PlayBattleSound(7);
    }
    if (action->step == 2 && action->tick == 0) PlayBattleSound(18);
    if (action->step <= 2) {
        // Moves forward only during steps 0 to 2: 6 frames for the light strike, 12 for the heavy
        // one. After that the fighter is stopped.
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * STRIKE_SPEED), 0, 1, 0, MOTION_STEP);
    } else {
        DeclareStop(fighter);
    }
    // HITS_MID is set only for step 3, whatever the strength: frames 7 to 9 of the light strike
    // and 13 to 15 of the heavy one.
    SetAttackFlags(fighter, action->step == 3 ? HITS_MID : 0);
    SetDefense(fighter, action->step <= 1 ? 1 : 0, 0, 1, action->step < 4 ? 1 : 0, 0, 0);
    PostureStanding(fighter);
    ShowStep(fighter, script, action->step, PRIORITY_SPECIAL);
    const int32_t frames = StrikeStepFrames(script, action->step, strength, fastFrames);
    // Uses the shortened duration, so EndOrClose sees the true last frame. The last step, 8, is
    // never shortened, so in the light script this is tick 2.
    const bool last = action->step == script.count - 1 && action->tick == frames - 1;
    EndOrClose(fighter, last);
    // Ticks are advanced by hand instead of with AdvanceScript because step durations come from
    // StrikeStepFrames, not from the script.
    action->tick += 1;
    if (action->tick >= frames) {
        action->tick = 0;
        action->step += 1;
    }
}

// Plays the 6-frame cancel script once, standing still, with no attack flags.
void ChargeCancel(Fighter* fighter, ActionBlock* action) {
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    SetAttackFlags(fighter, 0);
    ShowStep(fighter, PIM_CHARGE_CANCEL, action->step, PRIORITY_SPECIAL);
    EndOrClose(fighter, PIM_CHARGE_CANCEL, action->step, action->tick);
    AdvanceScript(PIM_CHARGE_CANCEL, &action->step, &action->tick);
}

// variant 0 charges, 1 strikes (Charge sets it at 480 frames) and 2 cancels; any other value
// reaches Unreachable.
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
            Unreachable();
            break;
    }
}

// ---- family 2: the wall dive ----------------------------------------------------------------------

struct DiveMove {
    // Selects the gauge behaviour at every phase: an afterimage at the start, the full defence of
    // DiveDefence, a closed cancel window, the flash at the cling, a fixed dive speed of 500, and
    // the combo after landing.
    bool gauge;
    int16_t jumpDx;  // toward the facing
    // airJumpDy is used when the move starts in the air and groundJumpDy at take-off. Both are
    // negative, since smaller y is higher (y < STAGE_FLOOR counts as airborne).
    int16_t airJumpDy;
    int16_t groundJumpDy;
    // The take-off phase's script; its count decides when DiveTakeOff hands over to the flip.
    const FrameScript* takeOff;
    int32_t priority;
    VoiceRoll clingVoice;
    bool turns = false;  // the flip turns pim round (the heavy dive, which jumps forward)
};
constexpr DiveMove DIVE_LIGHT = {.gauge = false,
                                 .jumpDx = -200,
                                 .airJumpDy = -150,
                                 .groundJumpDy = -250,
                                 .takeOff = &PIM_DIVE_TAKE_OFF,
                                 .priority = PRIORITY_SPECIAL,
                                 .clingVoice = {.priority = 3, .first = 6, .choices = 2, .percent = 100}};
constexpr DiveMove DIVE_HEAVY = {.gauge = false,
                                 .jumpDx = 200,
                                 .airJumpDy = -150,
                                 .groundJumpDy = -250,
                                 .takeOff = &PIM_DIVE_TAKE_OFF,
                                 .priority = PRIORITY_SPECIAL,
                                 .clingVoice = {.priority = 3, .first = 6, .choices = 2, .percent = 100},
                                 .turns = true};
constexpr DiveMove DIVE_GAUGE = {.gauge = true,
                                 .jumpDx = -250,
                                 .airJumpDy = -150,
                                 .groundJumpDy = -300,
                                 .takeOff = &PIM_GAUGE_DIVE_TAKE_OFF,
                                 .priority = PRIORITY_GAUGE,
                                 .clingVoice = {.priority = 4, .first = 8, .choices = 2, .percent = 100}};

// Horizontal speed is jumpDx times facing and vertical speed is the given dy. A light dive facing
// 1 gets -200, a backward jump.
void DiveJump(Fighter* fighter, const DiveMove& move, int16_t dy) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * move.jumpDx), dy, 0, 6, MOTION_BALLISTIC);
}

// Resets the sub-step and tick so the new phase's script starts from its first frame. Every phase
// change goes through here.
void GoToPhase(ActionBlock* action, int32_t phase) {
    action->step = phase;
    action->locals[0] = 0;
    action->tick = 0;
}

// Strike invulnerable in the gauge version's early phases; throws by posture.
void DiveDefence(Fighter* fighter, const DiveMove& move, bool airborne) {
    // The gauge dive sets the same four flags whether airborne or not. The other dives set the
    // second flag only in the air and the third only on the ground.
    if (move.gauge) {
        SetDefense(fighter, 1, 1, 1, 1, 0, 0);
    } else {
        SetDefense(fighter, 0, airborne ? 1 : 0, airborne ? 0 : 1, 1, 0, 0);
    }
}

// Only the two non-gauge dives keep the special slot open, and only in the start, take-off and
// flip phases. From the cling on, and for the whole gauge dive, the window is closed.
void DiveWindow(Fighter* fighter, const DiveMove& move, int32_t phase) {
    if (!move.gauge && phase <= DIVE_FLIP) {
        SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_SPECIAL}));
    } else {
        WindowClosed(fighter);
    }
}

// Runs for one frame. Both kinds set the same stocks; only the gauge dive gets an afterimage, and
// only the others gain 25 super gauge. Starting above the floor skips the take-off: the air jump
// is launched at once and the next frame is the flip.
void DiveStart(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    if (move.gauge) {
        SetStocks(fighter, 0, 0, 0, 1);
        SetAfterimage(fighter, 4, 255);
    } else {
        AddSuperGauge(fighter, 25);
        SetStocks(fighter, 0, 0, 0, 1);
    }
    ReversalNotice(fighter, action);
    const bool inAir = fighter->y < STAGE_FLOOR;
    if (inAir) {
        DiveJump(fighter, move, move.airJumpDy);
        PostureAirborne(fighter);
        ShowPicture(fighter, PIM_DIVE_AIR, move.priority);
    } else {
        DeclareStop(fighter);
        PostureCrouching(fighter);
        ShowPicture(fighter, PIM_DIVE_GROUND, move.priority);
    }
    DiveDefence(fighter, move, inAir);
    SetAttackFlags(fighter, 0);
    DiveWindow(fighter, move, DIVE_START);
    GoToPhase(action, inAir ? DIVE_FLIP : DIVE_TAKE_OFF);
}

// Sub-step 0 stays on the ground. The jump is launched on the first tick of sub-step 1; on other
// frames the fighter is stopped once its motion has ended. With DIVE_TAKE_OFF the jump comes on
// frame 3 of 8, and with the gauge take-off on frame 2 of 5.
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
    // Once the sub-step passes the script's last step, the flip starts on the next frame.
    if (subStep >= move.takeOff->count) GoToPhase(action, DIVE_FLIP);
}

// Declared ahead because Land, defined before it, calls it.
void DiveLanding(Fighter* fighter, ActionBlock* action, const DiveMove& move);

// The flip's flight landing and the dive reaching the floor both make their frame the landing's
// first.
void Land(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    GoToPhase(action, DIVE_LANDING);
    DiveLanding(fighter, action, move);
}

// The light and heavy dives cling only when variant is nonzero; with variant 0 they fly the flip
// until the motion ends and then land. Otherwise the fighter must be above AIR_SPECIAL_LINE and
// either at a stage edge or more than 5800 from the opponent; a gap of 6000 either way qualifies.
bool CanCling(const Fighter* fighter, const DiveMove& move, int32_t variant) {
    if (!move.gauge && variant == 0) return false;
    if (fighter->y >= AIR_SPECIAL_LINE) return false;  // the cling needs the air specials' height
    const int32_t distance = fighter->x - fighter->opponent->x;
    return fighter->x <= STAGE_LEFT || fighter->x >= STAGE_RIGHT || distance > DIVE_CLING_DISTANCE ||
           distance < -DIVE_CLING_DISTANCE;
}

void DiveFlip(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    // Checked first: once the jump's motion has ended, the flip draws nothing this frame and the
    // landing's first frame is played instead.
    if (!MotionRuns(fighter)) {
        Land(fighter, action, move);
        return;
    }
    int32_t& subStep = action->locals[0];
    SetPosture(fighter, 1, 0, 0);
    ShowStep(fighter, PIM_DIVE_FLIP, subStep, move.priority);
    DiveDefence(fighter, move, true);
    SetAttackFlags(fighter, 0);
    DiveWindow(fighter, move, DIVE_FLIP);
    AdvanceLoop(PIM_DIVE_FLIP, &subStep, &action->tick, 0);
    // Tested after the flip frame is drawn, so the cling's first frame runs on the next call. The
    // heavy dive turns first, which reverses the sign of every facing-based speed after it.
    if (CanCling(fighter, move, action->variant)) {
        if (move.turns) ForceTurn(fighter);
        GoToPhase(action, DIVE_CLING);
    }
}

constexpr Attack CLING = {.attackClass = ATTACK_SPECIAL,
                          .damage = 880,
                          .level = 6,
                          .spark = 15,
                          .reactions = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}},
                          .cancels = OpenSlotRange(17, 19)};

void DiveCling(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    int32_t& subStep = action->locals[0];
    if (subStep == 0 && action->tick == 0) {
        // A copy, so the gauge version's class change leaves CLING itself unchanged for the other
        // dives.
        Attack cling = CLING;
        if (move.gauge) cling.attackClass = ATTACK_GAUGE;
        DeclareAttack(fighter, cling);
        RequestVoiceRoll(fighter, move.clingVoice);
    }
    // With 3-frame sub-steps, the gauge flash comes on the cling's fourth frame.
    if (move.gauge && subStep == 1 && action->tick == 0) {
        DeclareGaugeFlash(fighter, GAUGE_FLASH);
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
    // The two sub-steps last 6 frames, after which the dive begins.
    if (subStep >= PIM_DIVE_CLING.count) GoToPhase(action, DIVE_DIVE);
}

void DiveCombo(Fighter* fighter, ActionBlock* action);

void DiveDive(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    // Reaching the floor lands at once, before any dive motion this frame.
    if (fighter->y >= STAGE_FLOOR) {
        Land(fighter, action, move);
        return;
    }
    // The gauge dive always moves at 500. The others pick by variant: 1 to 3 give 125, 250 and
    // 375, and any other variant takes index 0, which is 125.
    int16_t dx = 500;
    if (!move.gauge) {
        static constexpr int16_t SPEEDS[4] = {125, 125, 250, 375};
        dx = SPEEDS[action->variant >= 1 && action->variant <= 3 ? action->variant : 0];
    }
    // The vertical 250 is positive, so it moves down toward STAGE_FLOOR.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * dx), 250, 1, 0, MOTION_STEP);
    PostureAirborne(fighter);
    ShowPicture(fighter, PIM_DIVE, move.priority);
    SetAttackFlags(fighter, HITS_AIR);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    WindowClosed(fighter);
}

void DiveLanding(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    int32_t& subStep = action->locals[0];
    // Only for the gauge dive, only on the landing's very first frame, and only when attack.hits
    // reads 0. In that case the landing becomes the combo without showing a landing frame.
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
    // Fifteen frames of landing; the last argument passes whether this is the gauge dive.
    EndOrClose(fighter, PIM_DIVE_LANDING, subStep, action->tick, move.gauge);
    AdvanceScript(PIM_DIVE_LANDING, &subStep, &action->tick);
}

// The combo's three hits, each with a slide forward: on tick 0 of their sub-step.
struct ComboHit {
    // The DIVE_COMBO step whose first tick declares this hit.
    int32_t subStep;
    Attack attack;
    // slide is the forward speed, times facing, given with MOTION_SLIDE; slidePercent is passed
    // alongside it.
    int16_t slide;
    int16_t slidePercent;
};
constexpr ComboHit COMBO_HITS[] = {
    {.subStep = 1,
     .attack = {.attackClass = ATTACK_GAUGE,
                .damage = 300,
                .level = 4,
                .spark = 14,
                .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}},
                .cancels = OpenSlotRange(17, 19)},
     .slide = 100,
     .slidePercent = 90},
    {.subStep = 6,
     .attack = {.attackClass = ATTACK_GAUGE,
                .damage = 600,
                .level = 4,
                .spark = 14,
                .reactions = AllThree({14, 4, 6, 3}),
                .cancels = OpenSlotRange(17, 19)},
     .slide = 100,
     .slidePercent = 90},
    {.subStep = 14,
     .attack = {.attackClass = ATTACK_GAUGE,
                .damage = 1600,
                .level = 6,
                .spark = 15,
                .reactions = AllThree({26, 6, 4, 3}),
                .cancels = OpenSlotRange(17, 19)},
     .slide = 500,
     .slidePercent = 80},
};

void DiveCombo(Fighter* fighter, ActionBlock* action) {
    int32_t& subStep = action->locals[0];
    bool slide = false;
    for (const ComboHit& hit : COMBO_HITS) {
        // A hit fires only on tick 0 of its own sub-step, so each one fires once per combo.
        if (action->tick != 0 || hit.subStep != subStep) continue;
        DeclareAttack(fighter, hit.attack);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * hit.slide), 0, hit.slidePercent, 0,
                  MOTION_SLIDE);
        slide = true;
    }
    // Stops the fighter only when no slide started this frame and the last one has run out.
    if (!slide && !MotionRuns(fighter)) DeclareStop(fighter);
    PostureStanding(fighter);
    // The fourth defence flag stays set through step 19 and clears for the last four steps.
    SetDefense(fighter, 0, 0, 1, subStep < 20 ? 1 : 0, 0, 0);
    // The active steps trail the hit declarations: 2 after 1, 8 to 10 after 6, and 18 and 19 after
    // 14.
    const bool active = subStep == 2 || (subStep >= 8 && subStep <= 10) || subStep == 18 || subStep == 19;
    SetAttackFlags(fighter, active ? HITS_MID : 0);
    ShowStep(fighter, PIM_DIVE_COMBO, subStep, PRIORITY_GAUGE);
    EndOrClose(fighter, PIM_DIVE_COMBO, subStep, action->tick, true);
    AdvanceScript(PIM_DIVE_COMBO, &subStep, &action->tick);
}

void WallDive(Fighter* fighter, ActionBlock* action, const DiveMove& move) {
    switch (action->step) {
        case DIVE_START:
            DiveStart(fighter, action, move);
            break;
        case DIVE_TAKE_OFF:
            DiveTakeOff(fighter, action, move);
            break;
        case DIVE_FLIP:
            DiveFlip(fighter, action, move);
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
            // Only the gauge dive reaches the combo phase; for the others this case falls through
            // to Unreachable.
            if (move.gauge) {
                DiveCombo(fighter, action);
                break;
            }
            [[fallthrough]];
        default:
            Unreachable();
            break;
    }
}

}  // namespace

void PimChargeStrike(Fighter* fighter, ActionBlock* action) {
    // Strength 1 uses the heavy script and its 3 fast frames; any other strength uses the light
    // ones.
    ChargeStrike(fighter, action, StrengthOf(action->current) == 1);  // heavy
}

namespace {

// OpenGaugeMove receives this every frame; its flashTick also times the freeze exemption below.
constexpr GaugeOpening GAUGE_STRIKE = {.afterimage = 4,
                                       .attack = {.attackClass = ATTACK_GAUGE,
                                                  .damage = 4000,
                                                  .level = 6,
                                                  .spark = 15,
                                                  .reactions = AllThree({19, 6, 4, 4}),
                                                  .cancels = OpenSlotRange(17, 19)},
                                       .voice = {.priority = 4, .first = 4, .choices = 2, .percent = 100},
                                       .flashTick = 4,
                                       .flash = GAUGE_FLASH};

}  // namespace

void PimSpecial1Gauge(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = PIM_GAUGE_STRIKE;
    // step and tick are copied before OpenGaugeMove, so every test below uses this frame's
    // starting values.
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    OpenGaugeMove(fighter, action, GAUGE_STRIKE);
    if (step == 0 && tick == 0) ReversalNotice(fighter, action);
    // Pim keeps acting through its own flash.
    if (step == 0 && tick == GAUGE_STRIKE.flashTick) SetFreezeExemption(fighter, 60);
    if (step == 11 && tick == 0) {
        SpawnEffect(4, fighter->facing, Ahead(fighter, -640), fighter->y);
        PlayBattleSound(7);
    }
    if (step == 13 && tick == 0) PlayBattleSound(18);
    if (step == 14 && tick == 0) {
        // Object kinds 43 and 44, the first two entries of PIM_OBJECT_SCRIPTS, start with the
        // unguardable step.
        SpawnAnimation(fighter, 43, 0, 960);
        SpawnAnimation(fighter, 44, 0, 960);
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
    EndOrClose(fighter, script, step, tick, true);
    AdvanceScript(script, &action->step, &action->tick);
}

void PimWallDive(Fighter* fighter, ActionBlock* action) {
    static constexpr const DiveMove* DIVES[] = {&DIVE_LIGHT, &DIVE_HEAVY, &DIVE_GAUGE};
    // Strength 0, 1 and 2 pick the light, heavy and gauge dives in that order.
    WallDive(fighter, action, *DIVES[StrengthOf(action->current)]);
}
