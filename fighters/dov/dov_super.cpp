// Dov's super (113, 63214 + C): the start (a leap to the middle and a grab), and once it lands
// (event 51) the hold with its still image (object 17), the show and the finish.
#include "fighters/dov/dov_specials.h"

namespace {

// The phase is kept in action->variant. Each phase resets step and tick when it hands over.
enum SuperPhase : int32_t { PHASE_START, PHASE_HOLD, PHASE_SHOW, PHASE_FINISH };

// The box on every step of the show and the finish, and on each picture of the hold.
constexpr uint16_t SUPER_BOX = 323;
// 14 steps: the leap on step 3, the flash on 4, the grab on 9 and the fall on 13.
constexpr ScriptStep START[] = {{3, 29, 305},  {3, 30, 306},  {3, 29, 307},  {20, 250, 308}, {1, 268, 309},
                                {1, 269, 310}, {1, 270, 311}, {1, 271, 312}, {1, 272, 313},  {3, 273, 314},
                                {3, 281, 315}, {3, 282, 316}, {3, 283, 317}, {3, 284, 318}};
// The script the show plays (labelled "113 hold" in dov's tables), then the finish.
constexpr ScriptStep SHOW[] = {{45, 274, SUPER_BOX}, {30, 275, SUPER_BOX}, {9, 276, SUPER_BOX},
                               {9, 277, SUPER_BOX},  {18, 278, SUPER_BOX}, {40, 279, SUPER_BOX},
                               {9, 280, SUPER_BOX},  {9, 30, SUPER_BOX},   {9, 29, SUPER_BOX}};
// The finish hit lands on step 2, at the start of its 3-frame step.
constexpr ScriptStep FINISH[] = {{9, 128, SUPER_BOX}, {5, 129, SUPER_BOX},  {3, 130, SUPER_BOX},
                                 {3, 131, SUPER_BOX}, {45, 132, SUPER_BOX}, {5, 118, SUPER_BOX}};
constexpr FrameScript START_SCRIPT = MakeScript(START);
constexpr FrameScript SHOW_SCRIPT = MakeScript(SHOW);
constexpr FrameScript FINISH_SCRIPT = MakeScript(FINISH);

// Start.
constexpr int32_t LEAP_STEP = 3;
// From this step the camera focus is 1 and the leap stops for the flash.
constexpr int32_t FLASH_STEP = 4;
constexpr int32_t GRAB_STEP = 9;
// The last step starts a slow fall for a grab that missed.
constexpr int32_t FALL_STEP = 13;
// The leap's target is clamped to this range.
constexpr int16_t MIDDLE_LEFT = 3700;
constexpr int16_t MIDDLE_RIGHT = 12300;
constexpr int32_t GRAB_FLAGS = 643;  // guarded standing or crouching, no reaction, no knock-out
// 0 damage. Landing it raises event 51, which starts the hold.
constexpr Attack GRAB = DovHit(ATTACK_SUPER, 0, 2, 16, {14, 6, 4, 4});

// Hold.
constexpr int32_t HOLD_FRAMES = 210;
// On this frame dov is set on the floor and the victim is dropped in front of it.
constexpr int32_t DROP_FRAME = 64;
constexpr int32_t HOLD_HIT_FRAME = 140;
// Healed on frames 141-209. That is 69 frames × 28 = 1932 life.
constexpr uint16_t HEAL_PER_FRAME = 28;
constexpr int32_t STILL_IMAGE = 17;
constexpr uint32_t STILL_FLAGS = 7;
// The victim is held 500 ahead, airborne, in pose 12.
constexpr HeldAt DROPPED = {.ahead = 500, .airborne = true, .pose = 12};
// The hold's damaging hit, declared on frame 140.
constexpr Attack HOLD_HIT = DovHit(ATTACK_SUPER, 4000, 2, 1, {14, 6, 4, 4});

// Finish.
constexpr int32_t FINISH_HIT_STEP = 2;
constexpr Attack FINISH_HIT = DovHit(ATTACK_SUPER, 400, 2, 1, {14, 6, 4, 4});

void SuperFrame(Fighter* fighter, Picture picture, uint8_t cameraFocus) {
    // Every super picture shows at priority 8 and clears attack flags. Callers that set flags do
    // so afterwards.
    ShowPicture(fighter, picture, DOV_SUPER_PRIORITY, cameraFocus);
    SetAttackFlags(fighter, 0);
}

// The victim hanging in a pose, where the hold left it.
void HoldStill(Fighter* fighter, int32_t pose) {
    Fighter* victim = fighter->opponent;
    // Keeps the victim frozen, invulnerable and with its window cleared for as long as the hold,
    // show or finish calls this.
    DeclareStop(victim);
    SetPosture(victim, 1, 0, 1);
    SetSprite(victim, 0, static_cast<uint32_t>(PoseSprite(victim, pose)), 2,
              static_cast<uint16_t>(PoseFrameBox(victim, pose)));
    SetAttackFlags(victim, 0);
    DeclareInvulnerable(victim);
    WindowCleared(victim);
}

void Start(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // Tracks whether this frame set or stopped motion. Without that, the stop at the end would
    // cancel a motion started this frame.
    bool moved = false;
    if (step == 0 && tick == 0) {
        SetAfterimage(fighter, DOV_SUPER_TRAIL, 255);
        DeclareAttack(fighter, GRAB);
        SetOnHitEvent(fighter, EVT_GRAB_51);
        RequestVoice(fighter, 5, 50, 100);
        DovReversalNotice(fighter, action);
    }
    if (step == LEAP_STEP && tick == 0) {
        SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(3);
        // Aims at the midpoint between the fighters, clamped. With x 2000 and the opponent at
        // 4000, 3000 clamps to 3700, giving a speed of (3700 - 2000) / 20 = 85.
        int32_t middle = (fighter->x + fighter->opponent->x) / 2;
        if (middle < MIDDLE_LEFT) middle = MIDDLE_LEFT;
        if (middle > MIDDLE_RIGHT) middle = MIDDLE_RIGHT;
        SetMotion(fighter, static_cast<int16_t>((middle - fighter->x) / 20), -100, 0, 2, MOTION_BALLISTIC);
        moved = true;
    }
    if (step == FLASH_STEP && tick == 0) {
        DeclareGaugeFlash(fighter, DOV_SUPER_FLASH);
        DeclareStop(fighter);
        moved = true;
    }
    if (step == FALL_STEP && tick == 0) {
        SetMotion(fighter, 0, -32, 0, 3, MOTION_BALLISTIC);
        moved = true;
    }
    // Between the set moves, dov stops only once the running motion has ended.
    if (!moved && !MotionRuns(fighter)) DeclareStop(fighter);
    // Airborne from the leap on, and standing before it.
    SetPosture(fighter, step >= LEAP_STEP ? 1 : 0, 0, step < LEAP_STEP ? 1 : 0);
    SuperFrame(fighter, StepPicture(START_SCRIPT, step), step >= FLASH_STEP ? 1 : 0);
    // The grab can land only on the first tick of step 9.
    SetAttackFlags(fighter, step == GRAB_STEP && tick == 0 ? GRAB_FLAGS : 0);
    SetDefense(fighter, 1, 1, 1, 1, 0, 0);
    // Reaching the last tick means event 51 never came. The trail, stocks and variant are reset
    // and the air state takes over.
    if (OnLastTick(START_SCRIPT, step, tick)) {
        // Missed: the fall goes on in the air state.
        SetStocks(fighter, 0, 0, 0, 0);
        SetAfterimage(fighter, 0, 0);
        action->variant = 0;
        WindowAir(fighter);
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(START_SCRIPT, &action->step, &action->tick);
}

void Hold(Fighter* fighter, ActionBlock* action) {
    // The hold uses tick as a plain frame counter from 0 to 209, with no script.
    const int32_t frame = action->tick;
    Fighter* victim = fighter->opponent;
    if (frame == 0) {
        // The still image, object 17, is spawned once, on the hold's first frame.
        SpawnObject(fighter, STILL_IMAGE, 0, 0, STILL_FLAGS, fighter->x, fighter->y, fighter->facing,
                    fighter->slot->playerIndex);
    }
    if (frame == DROP_FRAME) {
        SetMotion(fighter, fighter->x, STAGE_FLOOR, 0, 0, MOTION_PLACE);
        HoldVictim(fighter, DROPPED);
        WindowCleared(victim);
    } else {
        DeclareStop(fighter);
        // The victim hangs in pose 8 before the drop and in pose 12 after it.
        HoldStill(fighter, frame < DROP_FRAME ? 8 : 12);
    }
    if (frame == HOLD_HIT_FRAME) {
        DeclareAttack(fighter, HOLD_HIT);
        PlayBattleSound(43);
    }
    if (frame > HOLD_HIT_FRAME && frame < HOLD_FRAMES) RecoverLife(fighter, HEAL_PER_FRAME);
    SetPosture(fighter, 1, 0, 0);
    SuperFrame(fighter, {static_cast<uint16_t>(frame < DROP_FRAME ? 273 : 274), SUPER_BOX}, 1);
    // The HITS_HELD flag is set only on frame 140, the frame that declares HOLD_HIT.
    SetAttackFlags(fighter, frame == HOLD_HIT_FRAME ? HITS_HELD : 0);
    DeclareInvulnerable(fighter);
    WindowClosed(fighter);
    action->tick += 1;
    // After 210 frames, hand over to the show from its first step.
    if (action->tick >= HOLD_FRAMES) {
        action->variant = PHASE_SHOW;
        action->step = 0;
        action->tick = 0;
    }
}

void Show(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    if (step == 0 && action->tick == 0) RequestVoice(fighter, 5, 51, 100);
    DeclareStop(fighter);
    SetPosture(fighter, 0, 0, 0);
    SuperFrame(fighter, StepPicture(SHOW_SCRIPT, step), 1);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    WindowClosed(fighter);
    HoldStill(fighter, 12);
    // Computed before AdvanceScript moves step and tick on.
    const bool last = OnLastTick(SHOW_SCRIPT, step, action->tick);
    AdvanceScript(SHOW_SCRIPT, &action->step, &action->tick);
    if (last) {
        action->variant = PHASE_FINISH;
        action->step = 0;
        action->tick = 0;
    }
}

void Finish(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // Declared on the first frame; it strikes only on the hit frame.
    if (step == 0 && tick == 0) DeclareAttack(fighter, FINISH_HIT);
    const bool hitFrame = step == FINISH_HIT_STEP && tick == 0;
    if (hitFrame) {
        SpawnHitBurst(fighter, 600, 450, 21, 29);
        PlayBattleSound(43);
    }
    // The victim stays frozen until the hit frame. After that it is released.
    if (step < FINISH_HIT_STEP || hitFrame) HoldStill(fighter, 12);
    DeclareStop(fighter);
    PostureStanding(fighter);
    SuperFrame(fighter, StepPicture(FINISH_SCRIPT, step), 1);
    SetAttackFlags(fighter, hitFrame ? HITS_THROWN : 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    // Ends the super and clears the trail on the finish's last tick.
    DovEndOrClose(fighter, OnLastTick(FINISH_SCRIPT, step, tick), true);
    AdvanceScript(FINISH_SCRIPT, &action->step, &action->tick);
}

}  // namespace

void DovSuperAction(Fighter* fighter, ActionBlock* action) {
    switch (action->variant) {
        case PHASE_START:
            Start(fighter, action);
            break;
        case PHASE_HOLD:
            Hold(fighter, action);
            break;
        case PHASE_SHOW:
            Show(fighter, action);
            break;
        case PHASE_FINISH:
            Finish(fighter, action);
            break;
        default:
            // An unknown phase restarts the super from its start.
            Unreachable();
            action->variant = PHASE_START;
            Start(fighter, action);
            break;
    }
}

// The grab has landed: dov hangs where it leapt, the victim held in front of it.
void DovGrab51Reaction(Fighter* fighter) {
    Fighter* victim = fighter->opponent;
    DeclareStop(fighter);
    SetPosture(fighter, 1, 0, 0);
    SuperFrame(fighter, {273, SUPER_BOX}, 1);
    WindowCleared(fighter);
    DeclareInvulnerable(fighter);
    // The hold phase is set before SetAction switches dov to the super.
    fighter->action.variant = PHASE_HOLD;
    SetAction(ACT_SUPER, fighter);
    HoldStill(fighter, 8);
    // The victim is frozen in pose 8 before its action becomes ACT_THROWN.
    SetAction(ACT_THROWN, victim);
}
