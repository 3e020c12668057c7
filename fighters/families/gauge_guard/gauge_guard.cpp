/*
 * Runs the gauge guard's six actions and three hit reactions over a fighter's GaugeGuardTable. A
 * reaction declares the hit frame (a hop or a stop, the attacker pushed back unless flag is 1,
 * throw-proof defence) and then sets its stun action. The ground stuns count in
 * Fighter.reactionFrames up to GaugeGuardStunFrames, which is worked out again from knockbackX
 * every frame, and then end into standing or crouching. The air stun counts its own ticks instead
 * and ends into the air state, or into ACT_LAND when it lands. Every one of the six actions first
 * passes the gauge check.
 */
#include "fighters/families/gauge_guard/gauge_guard.h"

namespace {

constexpr int32_t PRIORITY = 4;
constexpr int32_t LANDING_PRIORITY = 3;
constexpr int32_t PICTURE_FRAMES = 5;
constexpr int32_t GUARD_SOUND = 34;
constexpr int32_t LANDING_EFFECT = 3;
constexpr int32_t LANDING_SOUND = 4;
constexpr uint16_t STUN_THROW_PROOF = 20;
constexpr int16_t AIR_HOP_DY = -88;
constexpr int16_t AIR_HOP_ACCEL = 5;
constexpr int32_t PUSH_PERCENT = -50;
constexpr int16_t PUSH_DECAY = 90;
constexpr uint32_t GUARD_STAND = GUARDF_CANCEL | GUARDF_AIR | GUARDF_STAND;    // 13
constexpr uint32_t GUARD_CROUCH = GUARDF_CANCEL | GUARDF_AIR | GUARDF_CROUCH;  // 14
constexpr uint32_t GUARD_AIR = GUARD_STAND | GUARDF_CROUCH;                    // 15

enum Posture { STANDING, CROUCHING, AIRBORNE };

// The counter's picture of a cycle starting at `base`.
Picture Cycled(Picture base, int8_t cycle, int32_t counter) {
    // With cycle 3 and counter 12, offset is (12 / 5) % 3 = 2, so both sprite and box move two
    // past base; a cycle of 0 or 1 always shows base.
    const int32_t offset = cycle > 1 ? (counter / PICTURE_FRAMES) % cycle : 0;
    return Picture{static_cast<uint16_t>(base.sprite + offset), static_cast<uint16_t>(base.box + offset)};
}

void DeclarePosture(Fighter* fighter, Posture posture) {
    SetPosture(fighter, posture == AIRBORNE ? 1 : 0, posture == CROUCHING ? 1 : 0, 1);
}

// Every gauge-guard action runs only on the gauge it was entered with.
void CheckGauge(const Fighter* fighter) {
    // Hands FatalCheck the case of a gauge below GAUGE_GUARD_COST, so an action running with less
    // than 100 gauge is reported there.
    FatalCheck(fighter->superGauge < GAUGE_GUARD_COST);
}

// 36 and 38: slot 0 decides again every frame (a released D gives the plain guard, an ended
// threat the walk back), and any button or special may follow.
void GroundGuard(Fighter* fighter, ActionBlock* action, Picture base, int8_t cycle, Posture posture,
                 uint32_t guard) {
    // The guard sound plays on the first frame only; the tick also drives the picture cycle.
    if (action->tick == 0) PlayBattleSound(GUARD_SOUND);
    CheckGauge(fighter);
    DeclareStop(fighter);
    DeclarePosture(fighter, posture);
    ShowPicture(fighter, Cycled(base, cycle, action->tick), PRIORITY);
    WindowAll(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, guard, 0);
    action->tick += 1;
}

// The stun of a gauge-guarded hit: |knock-back| x 4 / 100 + 2 frames.
int32_t GaugeGuardStunFrames(const Fighter* fighter) {
    const int32_t knockback = fighter->knockbackX < 0 ? -fighter->knockbackX : fighter->knockbackX;
    // A knock-back of -250 gives 250 x 4 / 100 + 2 = 12 frames; zero knock-back still gives 2.
    return knockback * 4 / 100 + 2;
}

// 37 and 39 count on Fighter.reactionFrames, which a B start keeps: a swap between 37, 39, 53
// and 55 goes on with one count.
void GroundStun(Fighter* fighter, Picture base, int8_t cycle, Posture posture, uint32_t guard, int32_t end) {
    CheckGauge(fighter);
    // A motion still running, such as a push, is left to finish; the stop is declared only once it
    // has ended.
    if (!MotionRuns(fighter)) DeclareStop(fighter);
    DeclarePosture(fighter, posture);
    ShowPicture(fighter, Cycled(base, cycle, fighter->reactionFrames), PRIORITY);
    SetAttackFlags(fighter, 0);
    // The stun is throw-proof for 20 and keeps the guard flags of the guard it came from.
    SetDefense(fighter, 0, STUN_THROW_PROOF, STUN_THROW_PROOF, 0, guard, 1);
    fighter->reactionFrames += 1;
    // The count is raised before the test, so a count entering at 0 against 12 frames keeps the
    // follow-up slot open for 11 frames and ends on the 12th.
    if (fighter->reactionFrames < GaugeGuardStunFrames(fighter)) {
        WindowFollowUp(fighter);
        return;
    }
    SetNeutral(fighter, 1);
    DeclareStop(fighter);
    // Ends into the caller's end action, ACT_STAND or ACT_CROUCH.
    EndOrClose(fighter, true, end);
}

void Reaction(Fighter* fighter, uint8_t flag, Picture picture, Posture posture, uint32_t guard,
              int32_t stun) {
    // In the air the reaction refills the stocks and starts a ballistic hop at -88 with
    // acceleration 5; on the ground it only stops.
    if (posture == AIRBORNE) {
        SetStocks(fighter, 1, 1, 1, 1);
        SetMotion(fighter, 0, AIR_HOP_DY, 0, AIR_HOP_ACCEL, MOTION_BALLISTIC);
    } else {
        DeclareStop(fighter);
    }
    // A blow is paid back by pushing its attacker off by half its knock-back; a projectile's
    // owner stands where it is.
    if (flag != 1) {
        // With knockbackX 300 the attacker moves by 300 x -50 / 100 = -150, against the
        // knock-back's sign, slowed by PUSH_DECAY.
        const int16_t dx = static_cast<int16_t>(fighter->knockbackX * PUSH_PERCENT / 100);
        SetOpponentMotion(fighter, dx, 0, PUSH_DECAY, 1, MOTION_DECAY_PUSH);
    }
    DeclarePosture(fighter, posture);
    ShowPicture(fighter, picture, PRIORITY);
    WindowCleared(fighter);
    WindowFollowUp(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, STUN_THROW_PROOF, STUN_THROW_PROOF, 0, guard, 1);
    // The stun is set only after the reaction frame is declared, with the follow-up slot open, so
    // D and down can swap stuns from the stun's first frame.
    SetAction(stun, fighter);
}

}  // namespace

void GaugeGuardStandAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table) {
    GroundGuard(fighter, action, table.stand, table.cycle, STANDING, GUARD_STAND);
}

void GaugeGuardCrouchAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table) {
    GroundGuard(fighter, action, table.crouch, table.cycle, CROUCHING, GUARD_CROUCH);
}

// 40 lasts while slot 1 keeps it, or until it lands.
void GaugeGuardAirAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table) {
    CheckGauge(fighter);
    SetAttackFlags(fighter, 0);
    // A stopped motion means the fighter has landed. That frame becomes the landing: a lower
    // priority, no guard flags and every slot open, and ACT_LAND is requested.
    if (!MotionRuns(fighter)) {
        SpawnEffect(LANDING_EFFECT, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(LANDING_SOUND);
        DeclareStop(fighter);
        PostureStanding(fighter);
        ShowPicture(fighter, table.landing, LANDING_PRIORITY);
        WindowAll(fighter);
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
        RequestAction(ACT_LAND, fighter);
        return;
    }
    if (action->tick == 0) PlayBattleSound(GUARD_SOUND);
    PostureAirborne(fighter);
    ShowPicture(fighter, Cycled(table.air, table.cycle, action->tick), PRIORITY);
    WindowAir(fighter);
    SetDefense(fighter, 0, 1, 0, 0, GUARD_AIR, 0);
    action->tick += 1;
}

void GaugeGuardStandStunAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table) {
    GroundStun(fighter, table.standStun, table.cycle, STANDING, GUARD_STAND, ACT_STAND);
}

void GaugeGuardCrouchStunAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table) {
    GroundStun(fighter, table.crouchStun, table.cycle, CROUCHING, GUARD_CROUCH, ACT_CROUCH);
}

// 41 counts its own ticks from 0, so a swap from 57 starts the length anew; it keeps slot 20
// closed, so it cannot turn back.
void GaugeGuardAirStunAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table) {
    CheckGauge(fighter);
    // Landing ends the air stun at once into ACT_LAND, whatever its count.
    if (!MotionRuns(fighter)) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        PostureStanding(fighter);
        EndOrClose(fighter, true, ACT_LAND);
    } else {
        PostureAirborne(fighter);
        // Unlike the ground stuns, this length is measured in the action's own tick. Once the tick
        // reaches it, the fighter is neutral again and goes to the air state through a B request
        // with variant 2.
        if (action->tick >= GaugeGuardStunFrames(fighter)) {
            SetNeutral(fighter, 1);
            WindowAir(fighter);
            action->variant = 2;
            RequestActionB(ACT_AIRBORNE, fighter);
        } else {
            // Until then every slot stays closed, the follow-up included, so D cannot swap this
            // stun back.
            WindowClosed(fighter);
        }
    }
    ShowPicture(fighter, Cycled(table.airStun, table.cycle, action->tick), PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, STUN_THROW_PROOF, STUN_THROW_PROOF, 0, GUARD_AIR, 1);
    action->tick += 1;
}

void GaugeGuardStandReaction(Fighter* fighter, uint8_t flag, const GaugeGuardTable& table) {
    Reaction(fighter, flag, table.standStun, STANDING, GUARD_STAND, ACT_GUARD_STAND_STUN);
}

void GaugeGuardCrouchReaction(Fighter* fighter, uint8_t flag, const GaugeGuardTable& table) {
    Reaction(fighter, flag, table.crouchStun, CROUCHING, GUARD_CROUCH, ACT_GUARD_CROUCH_STUN);
}

void GaugeGuardAirReaction(Fighter* fighter, uint8_t flag, const GaugeGuardTable& table) {
    Reaction(fighter, flag, table.airStun, AIRBORNE, GUARD_AIR, ACT_GUARD_AIR_STUN);
}
