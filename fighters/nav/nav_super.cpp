// Nav's super (113): the item tossed up behind nav and a grab armed (variant 0); once the grab
// connects (event 51) a juggle while the player mashes C, the catch of the falling item and a
// finish whose damage the count of presses decides (variant 1). Without the item back in time
// the victim is dropped for a small hit.
#include <cstdlib>

#include "fighters/nav/nav.h"

namespace {

// Passed as the draw priority to every ShowStep and ShowPicture call in this file and to
// StartThrow, so nav's toss, hold and finish all draw at the same priority.
constexpr int32_t PRIORITY = 8;
// Used twice: by StartThrow when the grab connects and by KeepOffWall on the hold phase's first
// frame, so both keep nav at the same distance from the wall.
constexpr int16_t WALL_LIMIT = 7050;
constexpr int16_t VICTIM_AHEAD = 450;

// ---- variant 0: the toss and the grab ---------------------------------------------------------------

constexpr ScriptStep TOSS_IN_HAND[] = {{5, 276, 572},  {5, 277, 572}, {5, 278, 572},
                                       {51, 279, 572}, {7, 294, 601}, {7, 295, 602}};
// Has the same six durations as TOSS_IN_HAND, so step numbers and ticks mean the same in both.
// Toss can therefore switch from one script to the other mid-action when the throw changes the
// form, and TOSS_STEP and GUARDED_STEPS still line up.
constexpr ScriptStep TOSS_AWAY[] = {{5, 279, 569},  {5, 279, 570}, {5, 279, 571},
                                    {51, 279, 572}, {7, 294, 601}, {7, 295, 602}};
constexpr FrameScript TOSS_IN_HAND_SCRIPT = MakeScript(TOSS_IN_HAND);
constexpr FrameScript TOSS_AWAY_SCRIPT = MakeScript(TOSS_AWAY);
// The gauge flash and freeze exemption fire on tick 4 of step 0, four frames after the afterimage
// and voice on tick 0.
constexpr int32_t FLASH_TICK = 4;
constexpr int32_t TOSS_STEP = 3;
// Step 3 lasts 51 ticks, numbered 0 to 50, so the grab is armed on the last tick of the step in
// which the item was thrown at tick 0.
constexpr int32_t GRAB_TICK = 50;
constexpr int32_t GUARDED_STEPS = 5;  // invulnerable and counter-hit before this step

// Picks its script from the form on every frame rather than once. Before the throw the in-hand
// script is used; from the throw on, the away script is. Nothing is thrown and no grab is armed
// unless the form allows it at those exact ticks.
void Toss(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = NavFormOf(fighter) == NAV_ITEM_AWAY ? TOSS_AWAY_SCRIPT : TOSS_IN_HAND_SCRIPT;
    if (action->step == 0 && action->tick == 0) {
        SetAfterimage(fighter, 3, 255);
        RequestVoice(fighter, 5, 57, 100);
        NavReversalNotice(fighter, action);
    }
    if (action->step == 0 && action->tick == FLASH_TICK) {
        DeclareGaugeFlash(fighter, MoveFlash(FlashMove::SUPER, 3000, NAV_CUT_IN, 960, 61));
        SetFreezeExemption(fighter, 61);
    }
    if (action->step == TOSS_STEP && action->tick == 0 && NavFormOf(fighter) == NAV_ITEM_IN_HAND) {
        PlayBattleSound(15);
        NavThrowItem(fighter, NAV_ITEM_TOSSED, 1, Ahead(fighter, -500), Above(fighter, 1000));
    }
    // The grab needs the item away: a toss the full pool refused leaves nothing to catch.
    if (action->step == TOSS_STEP && action->tick == GRAB_TICK && NavFormOf(fighter) == NAV_ITEM_AWAY) {
        // Clears the press count before the grab is armed, so the juggle and finish count from
        // zero.
        fighter->charVars[NAV_MASH_BYTE] = 0;
        SetThrow(fighter, 600, 0, EVT_GRAB_51);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, action->step, PRIORITY);
    SetAttackFlags(fighter, 0);
    // For steps 0 to 4, three defense fields are 1. From step 5, the two recovery steps, they drop
    // to 0.
    const uint16_t early = action->step < GUARDED_STEPS ? 1 : 0;
    SetDefense(fighter, early, early, 1, early, 0, 0);
    EndOrClose(fighter, script, action->step, action->tick, true);
    AdvanceScript(script, &action->step, &action->tick);
}

// ---- variant 1: the juggle, the wait for the item, the finish ----------------------------------------

enum JugglePhase : int32_t { JUGGLE_HOLD, JUGGLE_LIFT, JUGGLE_WAIT, JUGGLE_FINISH };
constexpr int32_t HOLD_FRAMES = 5;
constexpr int32_t LIFT_SUB_STEP_FRAMES = 5;
constexpr int32_t LIFT_THROW_SUB_STEP = 4;
constexpr uint16_t LIFT_SPRITES[] = {281, 282, 283, 284, 285, 286, 287, 37, 36};
// Nine sprites of 5 frames each gives 45 frames. subStep = tick / 5 runs from 0 to 8 and picks
// both the sprite and the box 574 + subStep (574 to 582).
constexpr int32_t LIFT_FRAMES = static_cast<int32_t>(std::size(LIFT_SPRITES)) * LIFT_SUB_STEP_FRAMES;
constexpr int32_t WAIT_FRAMES = 80;
// Checked on one frame only. If the item is out of reach then, the wait goes on to the drop at
// frame 66 and ends at frame 80 without a finish.
constexpr int32_t CATCH_FRAME = 10;
constexpr int32_t DROP_FRAME = 66;
constexpr int32_t CATCH_REACH_X = 639;
constexpr int32_t CATCH_REACH_Y = 1280;

// Eighteen steps of 5 frames make 90 frames. The flash step 4 starts at frame 20 and the hit step
// 10 at frame 50.
constexpr ScriptStep FINISH[] = {{5, 289, 584}, {5, 290, 585}, {5, 290, 586}, {5, 256, 587}, {5, 257, 588},
                                 {5, 256, 589}, {5, 258, 590}, {5, 259, 591}, {5, 260, 592}, {5, 261, 593},
                                 {5, 259, 594}, {5, 260, 595}, {5, 261, 596}, {5, 259, 597}, {5, 292, 598},
                                 {5, 293, 599}, {5, 151, 600}, {5, 152, 600}};
constexpr FrameScript FINISH_SCRIPT = MakeScript(FINISH);
constexpr int32_t FINISH_FLASH_STEP = 4;
constexpr int32_t FINISH_HIT_STEP = 10;
// For steps 0 to 6, nav is stopped and the mash window stays open. From step 7, nav steps 10 units
// per frame in its facing direction and the window closes.
constexpr int32_t MASH_STEPS = 7;  // the count goes on through the finish's first steps

// The finish by the count of C presses: exactly 26 is the best; more is a fumble.
struct Finish {
    int32_t upTo;
    uint16_t damage;
    int32_t hitstop;
    uint8_t knockY;
    int32_t burst;
    int32_t sparks;
    int32_t sound;
};
constexpr Finish FINISHES[] = {
    {12, 2000, 3, 4, 20, 29, 43},  {19, 3500, 3, 6, 20, 29, 43},  {25, 5000, 4, 8, 20, 29, 43},
    {26, 7500, 4, 10, 71, 72, 53}, {255, 1000, 3, 2, 20, 29, 43},
};

// Example: 20 presses skips the rows up to 12 and 19 and lands on the 25 row, giving 5000 damage.
// 26 presses gives the 7500 row with its own burst, sparks and sound. 27 or more falls to the 255
// row, which covers every remaining uint8_t count, and gives 1000.
const Finish& FinishFor(uint8_t presses) {
    for (const Finish& f : FINISHES) {
        if (presses <= f.upTo) return f;
    }
    return FINISHES[std::size(FINISHES) - 1];
}

// While counting, only the CMD_SUPER slot is open. Otherwise the window is fully closed.
void MashWindow(Fighter* fighter, bool counting) {
    SetCancelWindow(&fighter->cancelWindow, counting ? OpenSlots({CMD_SUPER}) : WINDOW_CLOSED);
}

// The victim in front of nav in a common pose: placed at (ahead, dy), or left to its own flight.
void HoldVictimAt(Fighter* fighter, int16_t dy, int32_t pose) {
    // A zero dy places the victim on the ground beside nav. Any other dy marks it airborne.
    HoldVictim(fighter, {.ahead = VICTIM_AHEAD, .dy = dy, .airborne = dy != 0, .pose = pose});
    WindowCleared(fighter->opponent);
}
// Leaves a ballistic victim to its own motion and only sets its pose. Pose 8 is used while its dy
// is negative, pose 10 otherwise. A victim that is not ballistic is stopped in pose 10. In every
// case the victim is made invulnerable and unable to attack.
void HoldVictimInFlight(Fighter* fighter) {
    Fighter* victim = fighter->opponent;
    const bool flying = victim->motion.kind == MOTION_BALLISTIC;
    if (!flying) DeclareStop(victim);
    SetPosture(victim, 1, 0, 1);
    const int32_t pose = flying && victim->motion.dy < 0 ? 8 : 10;
    SetSprite(victim, 0, static_cast<uint32_t>(PoseSprite(victim, pose)), 2,
              static_cast<uint16_t>(PoseFrameBox(victim, pose)));
    WindowCleared(victim);
    SetAttackFlags(victim, 0);
    DeclareInvulnerable(victim);
}

bool CaughtTheItem(const Fighter* fighter) {
    return std::abs(fighter->x - NavItemX(fighter)) <= CATCH_REACH_X &&
           std::abs(fighter->y - NavItemY(fighter)) < CATCH_REACH_Y;
}

// Nav slides 12 units per frame against its facing. Sub-steps 0 to 2 (ticks 0 to 14) hold the
// victim at -320 in pose 2, and sub-step 3 (ticks 15 to 19) holds it at -640 in pose 8. At tick 20
// the victim is launched once as a ballistic body, then kept only by HoldVictimInFlight.
void Lift(Fighter* fighter, ActionBlock* action) {
    const int32_t subStep = action->tick / LIFT_SUB_STEP_FRAMES;
    SetMotion(fighter, static_cast<int16_t>(-12 * fighter->facing), 0, 1, 0, MOTION_STEP);
    ShowPicture(fighter, {LIFT_SPRITES[subStep], static_cast<uint16_t>(574 + subStep)}, PRIORITY, 1);
    SetAttackFlags(fighter, 0);
    MashWindow(fighter, true);
    if (!VictimHeld(fighter)) return;
    if (subStep < LIFT_THROW_SUB_STEP - 1) {
        HoldVictimAt(fighter, -320, 2);
    } else if (subStep == LIFT_THROW_SUB_STEP - 1) {
        HoldVictimAt(fighter, -640, 8);
    } else {
        if (action->tick == LIFT_THROW_SUB_STEP * LIFT_SUB_STEP_FRAMES) {
            SetMotion(fighter->opponent, 0, -345, 0, 8, MOTION_BALLISTIC);
        }
        HoldVictimInFlight(fighter);
    }
}

// frame is 1-based (1 to 80) because Juggle advances the tick after this call. The drop hit exists
// only on frame 66, together with HITS_THROWN, and frame 80 ends the action.
void Wait(Fighter* fighter, ActionBlock* action) {
    const int32_t frame = action->tick + 1;
    DeclareStop(fighter);
    ShowPicture(fighter, {288, 583}, PRIORITY, 1);
    const bool drops = frame == DROP_FRAME;
    if (drops) {
        DeclareAttack(fighter, {.attackClass = ATTACK_SUPER,
                                .damage = 500,
                                .level = 6,
                                .hitstop = 1,
                                .spark = 1,
                                .reactions = AllThree({24, 6, 4, 3}),
                                .cancels = WINDOW_CLOSED});
    }
    SetAttackFlags(fighter, drops ? HITS_THROWN : 0);
    const bool ends = frame == WAIT_FRAMES;
    if (ends) {
        SetAfterimage(fighter, 0, 255);
        EndOrClose(fighter, true);
    } else {
        MashWindow(fighter, true);
    }
    // The victim is held until the drop frame. After that it is no longer kept in pose.
    if (frame <= DROP_FRAME && VictimHeld(fighter)) HoldVictimInFlight(fighter);
}

// The script's step lives in locals[0] because action->step already holds the juggle phase
// (JUGGLE_FINISH). The tick is shared with action->tick.
void FinishFrame(Fighter* fighter, ActionBlock* action) {
    int32_t& step = action->locals[0];
    const bool stepStart = action->tick == 0;
    // Puts the item back in hand on the first frame of the finish, since reaching this function
    // means the catch succeeded.
    if (step == 0 && stepStart) SetNavForm(fighter, NAV_ITEM_IN_HAND);
    if (step == FINISH_FLASH_STEP && stepStart) {
        DeclareGaugeFlash(fighter, {.cost = 0,
                                    .freeze = FreezeTimes::All(60),
                                    .effect = 78,
                                    .sound = 58,
                                    .cutIn = NAV_CUT_IN,
                                    .height = 960});
        RequestVoice(fighter, 5, 58, 100);
        PlayBattleSound(15);
    }
    const bool hits = step == FINISH_HIT_STEP && stepStart;
    if (hits) {
        // The count is read at step 10, after the window closed at step 7, so no press after that
        // changes the finish.
        const Finish& f = FinishFor(fighter->charVars[NAV_MASH_BYTE]);
        SpawnHitBurst(fighter, 1000, 640, f.burst, f.sparks);
        DeclareAttack(fighter, {.attackClass = ATTACK_SUPER,
                                .damage = f.damage,
                                .level = 6,
                                .hitstop = f.hitstop,
                                .spark = 1,
                                .reactions = AllThree({14, 6, f.knockY, 4}),
                                .cancels = WINDOW_CLOSED});
        PlayBattleSound(f.sound);
    }
    if (step < MASH_STEPS) {
        DeclareStop(fighter);
    } else {
        SetMotion(fighter, static_cast<int16_t>(10 * fighter->facing), 0, 1, 0, MOTION_STEP);
    }
    ShowStep(fighter, FINISH_SCRIPT, step, PRIORITY, 1);
    SetAttackFlags(fighter, hits ? HITS_THROWN : 0);
    if (OnLastTick(FINISH_SCRIPT, step, action->tick)) {
        SetAfterimage(fighter, 0, 255);
        EndOrClose(fighter, true);
    } else {
        MashWindow(fighter, step < MASH_STEPS);
    }
    // The victim stays held through step 9 and on the hit frame itself, then is released to the
    // hit's reaction.
    if ((step < FINISH_HIT_STEP || hits) && VictimHeld(fighter)) HoldVictimInFlight(fighter);
    AdvanceScript(FINISH_SCRIPT, &step, &action->tick);
}

// Runs every frame of variant 1. action->step selects the phase, and for hold, lift and wait this
// function moves the tick and the phase forward itself. The finish advances its own tick through
// AdvanceScript. Nav stays invulnerable throughout.
void Juggle(Fighter* fighter, ActionBlock* action) {
    SetPosture(fighter, 0, 0, 0);
    DeclareInvulnerable(fighter);
    switch (action->step) {
        case JUGGLE_HOLD:
            if (action->tick == 0) {
                KeepOffWall(fighter, WALL_LIMIT, false);
            } else {
                DeclareStop(fighter);
            }
            ShowPicture(fighter, {280, 573}, PRIORITY, 1);
            SetAttackFlags(fighter, 0);
            MashWindow(fighter, true);
            if (VictimHeld(fighter)) HoldVictimAt(fighter, 0, 2);
            // The hold lasts 5 frames. The wall push happens on tick 0 only, and later frames stop
            // nav in place.
            if (++action->tick == HOLD_FRAMES) {
                action->step = JUGGLE_LIFT;
                action->tick = 0;
            }
            break;
        case JUGGLE_LIFT:
            Lift(fighter, action);
            if (++action->tick == LIFT_FRAMES) {
                action->step = JUGGLE_WAIT;
                action->tick = 0;
            }
            break;
        case JUGGLE_WAIT:
            Wait(fighter, action);
            action->tick += 1;
            // The item within reach on the wait's 10th frame is caught: the finish follows.
            if (action->tick == CATCH_FRAME && CaughtTheItem(fighter)) {
                action->step = JUGGLE_FINISH;
                action->tick = 0;
            }
            break;
        default:
            FinishFrame(fighter, action);
            break;
    }
}

}  // namespace

void NavSuperAction(Fighter* fighter, ActionBlock* action) {
    if (action->variant == 1) {
        Juggle(fighter, action);
    } else {
        Toss(fighter, action);
    }
}

// The grab connected: nav keeps off the wall and holds the victim in front for the juggle.
void NavGrab51Reaction(Fighter* fighter) {
    FatalCheck(NavFormOf(fighter) == NAV_ITEM_IN_HAND);
    // Variant 1 routes later frames of ACT_SUPER to Juggle instead of Toss. StartThrow gets the
    // same wall limit and the picture 280/573 that the hold phase shows.
    fighter->action.variant = 1;
    StartThrow(fighter, {.wallLimit = WALL_LIMIT,
                         .toFloor = true,
                         .picture = {280, 573},
                         .priority = PRIORITY,
                         .action = ACT_SUPER,
                         .escapable = false});
}
