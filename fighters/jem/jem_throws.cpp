// jem's two throws: the connects that place both fighters (events 39 and 40), the ground throw 93
// (a hold, then thirteen sub-steps that lift the victim and throw it down) and the air throw 94 (a
// hold, a leap with the victim and the slam that launches it).
#include "fighters/jem/jem.h"

namespace {

constexpr int32_t PRIORITY = 3;
constexpr int16_t HOLD_LIMIT = 7050;      // the connect's and the holds' wall rule
constexpr int16_t THROW_LIMIT = 6900;     // every sub-step of the ground throw's part 1
constexpr int16_t LEAP_LIMIT = 6300;      // the air throw's leap
constexpr int32_t HOLD_FRAMES = 15;       // both holds
constexpr int32_t ESCAPE_SLOT_TICKS = 4;  // the victim's slot 20 while the counted tick is below

constexpr GroundThrow GROUND_THROW = {.hold = {.attack = {.damage = 1520,
                                                          .level = 6,
                                                          .hitstop = 1,
                                                          .spark = 1,
                                                          .reactions = AllThree({19, 6, 4, 2}),
                                                          .cancels = WINDOW_CLOSED},
                                               .wallLimit = HOLD_LIMIT,
                                               .picture = JEM_THROW_HOLD,
                                               .priority = PRIORITY,
                                               .frames = HOLD_FRAMES,
                                               .escapeTicks = ESCAPE_SLOT_TICKS,
                                               .victim = {.ahead = 450, .airborne = true}},
                                      .script = &JEM_THROW,
                                      .priority = PRIORITY,
                                      .wallLimit = THROW_LIMIT,
                                      .hitSubStep = 7,
                                      .held = {.ahead = 600, .dy = -400, .airborne = true},
                                      .burstAhead = 600,
                                      .burstHeight = 1500};

constexpr Attack AIR_THROW_HIT = {.damage = 1480,
                                  .level = 6,
                                  .hitstop = 1,
                                  .spark = 1,
                                  .reactions = AllThree({24, 6, 4, 3}),
                                  .cancels = WINDOW_CLOSED};
constexpr HeldAt AIR_HOLD = {.ahead = 450, .airborne = true, .pose = 8};
constexpr HeldAt AIR_CARRY = {.ahead = 450, .airborne = true, .pose = 7};
// The air throw's parts: the hold, the leap, the slam.
enum AirThrowPart : int32_t { AIR_HOLD_PART, AIR_LEAP_PART, AIR_SLAM_PART };
constexpr int32_t LEAP_PICTURE_FRAMES = 5;

// The air hold: the victim may escape as from the ground throw; an escaped thrower drops.
void AirHold(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) {
        DeclareAttack(fighter, AIR_THROW_HIT);
        KeepOffWall(fighter, HOLD_LIMIT, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 1, 0, 0);
    ShowPicture(fighter, JEM_AIR_THROW_HOLD, PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    action->tick += 1;
    const bool over = action->tick == HOLD_FRAMES;
    if (over && !VictimHeld(fighter)) {
        SetMotion(fighter, 0, 0, 0, 4, MOTION_BALLISTIC);
        DeclareStocks(fighter, {1, 1, 1, 1});
        WindowAir(fighter);
        action->variant = 3;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
    if (VictimHeld(fighter)) {
        HoldVictim(fighter, AIR_HOLD);
        SetCancelWindow(&fighter->opponent->cancelWindow,
                        action->tick < ESCAPE_SLOT_TICKS ? WINDOW_FOLLOW_UP : WINDOW_CLOSED);
    }
    if (over) {
        action->step = AIR_LEAP_PART;
        action->tick = 0;
    }
}

// The leap: off the wall on its first frame, up on its second, and down to the floor.
void AirLeap(Fighter* fighter, ActionBlock* action) {
    int32_t& landed = action->locals[0];
    if (action->tick == 0) {
        KeepOffWall(fighter, LEAP_LIMIT, false);
    } else if (action->tick == 1) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 20), -43, 0, 6, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
        landed = 1;
    }
    SetPosture(fighter, 1, 0, 0);
    ShowPicture(fighter, JEM_AIR_THROW_LEAP[action->tick / LEAP_PICTURE_FRAMES % 2], PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    WindowClosed(fighter);
    if (VictimHeld(fighter)) {
        HoldVictim(fighter, AIR_CARRY);
        WindowCleared(fighter->opponent);
    }
    action->tick += 1;
}

// The slam: the hit lands on the victim, which it launches, and jem hops off.
void AirSlam(Fighter* fighter, ActionBlock* action) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * -40), -123, 0, 4, MOTION_BALLISTIC);
    SetPosture(fighter, 1, 0, 0);
    ShowPicture(fighter, JEM_AIR_THROW_SLAM, PRIORITY);
    WindowAir(fighter);
    SetAttackFlags(fighter, HITS_THROWN);
    DeclareInvulnerable(fighter);
    DeclareStocks(fighter, {0, 0, 0, 0});
    if (VictimHeld(fighter)) {
        HoldVictim(fighter, AIR_CARRY);
        WindowCleared(fighter->opponent);
    }
    action->variant = 2;
    RequestActionB(ACT_AIRBORNE, fighter);
}

}  // namespace

void JemThrowConnect(Fighter* fighter) {
    RequestVoice(fighter, 2, 68, 100);
    StartThrow(fighter, {.wallLimit = HOLD_LIMIT,
                         .picture = JEM_THROW_HOLD,
                         .priority = PRIORITY,
                         .action = ACT_THROW,
                         .escapable = true});
}

void JemAirThrowConnect(Fighter* fighter) {
    RequestVoice(fighter, 2, 69, 100);
    StartThrow(fighter, {.wallLimit = HOLD_LIMIT,
                         .airborne = true,
                         .picture = JEM_AIR_THROW_HOLD,
                         .priority = PRIORITY,
                         .action = ACT_AIR_THROW,
                         .escapable = true,
                         .victim = {.ahead = 450, .airborne = true}});
}

void JemThrow(Fighter* fighter, ActionBlock* action) {
    GroundThrowAction(fighter, action, GROUND_THROW);
}

void JemAirThrow(Fighter* fighter, ActionBlock* action) {
    switch (action->step) {
        case AIR_HOLD_PART:
            AirHold(fighter, action);
            break;
        case AIR_LEAP_PART:
            if (action->locals[0] == 0) {
                AirLeap(fighter, action);
                break;
            }
            // The frame after the landing is the slam's.
            action->step = AIR_SLAM_PART;
            action->tick = 0;
            AirSlam(fighter, action);
            break;
        case AIR_SLAM_PART:
            AirSlam(fighter, action);
            break;
        default:
            Unreachable();
            break;
    }
}
