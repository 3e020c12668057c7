/*
 * Runs throws frame by frame. StartThrow makes the connect: it places both fighters, clears their
 * windows and switches the victim to ACT_THROWN and the thrower to its throw action. That action
 * then runs step 0, the hold (ThrowHoldFrame over HoldThrow), counting action->tick up to
 * hold.frames, and after that step 1, a frame script's sub-steps (ThrowThrow). On each frame the
 * thrower declares its own posture, picture, attack flags and invulnerability. While VictimHeld
 * sees the opponent still in ACT_THROWN, the thrower also declares the victim's frame through
 * HoldVictim, so a victim that escapes simply stops being declared.
 */
#include "fighters/toolkit/throws.h"

namespace {

constexpr int32_t HIT_SPARK_COUNT = 10;
constexpr int32_t THROW_SOUND = 46;
// The throw's sub-steps after the hold.
void ThrowThrow(Fighter* fighter, ActionBlock* action, const GroundThrow& to) {
    // One frame of step 1. The sub-step index lives in locals[0] and the frame count within it in
    // action->tick. Every test below reads this frame's values, because AdvanceScript moves both
    // on only at the end.
    const FrameScript& script = *to.script;
    int32_t& subStep = action->locals[0];
    // The wall rule runs only on a sub-step's first frame; its later frames declare a stop
    // instead.
    if (action->tick == 0) {
        KeepOffWall(fighter, to.wallLimit, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowStep(fighter, script, subStep, to.priority);
    DeclareInvulnerable(fighter);
    // The hit lands once, on the first frame of hitSubStep. With hitSubStep 2 it fires when
    // subStep is 2 and tick is 0. Every other frame, later frames of sub-step 2 included, clears
    // the attack flags.
    const bool hitFrame = subStep == to.hitSubStep && action->tick == 0;
    if (hitFrame) {
        SetAttackFlags(fighter, HITS_THROWN);
        if (to.burstOnHit) {
            SpawnHitBurst(fighter, to.burstAhead, to.burstHeight);
            PlayBattleSound(THROW_SOUND);
        }
    } else {
        SetAttackFlags(fighter, 0);
    }
    EndOrClear(fighter, OnLastTick(script, subStep, action->tick));
    // The thrower keeps declaring the victim on the sub-steps before the hit and on the hit frame
    // itself, then lets go. Nothing is declared once the victim has left ACT_THROWN.
    if ((subStep < to.hitSubStep || hitFrame) && VictimHeld(fighter)) {
        HoldVictim(fighter, to.held);
        WindowCleared(fighter->opponent);
    }
    AdvanceScript(script, &subStep, &action->tick);
}

}  // namespace

void KeepOffWall(Fighter* fighter, int16_t limit, bool toFloor, WallSide side) {
    // The thrower's distance from the centre is its offset; end is that offset's sign and picks
    // which half of the stage it is in.
    const int32_t offset = fighter->x - STAGE_CENTRE;
    const int32_t end = Sign(offset);
    // EITHER_WAY always matches. FACING_THE_WALL needs facing equal to end, and BACK_TO_THE_WALL
    // needs them to differ.
    const bool sideMatches = side == EITHER_WAY || (side == FACING_THE_WALL) == (fighter->facing == end);
    // The test is strict, so a fighter exactly at the limit declares a stop. With limit 3000 and x
    // 12000 the offset is 4000, and the fighter is placed at 8000 + 3000 * end.
    if ((offset > limit || offset < -limit) && sideMatches) {
        const int16_t x = static_cast<int16_t>(STAGE_CENTRE + limit * end);
        SetMotion(fighter, x, toFloor ? STAGE_FLOOR : fighter->y, 0, 0, MOTION_PLACE);
    } else {
        DeclareStop(fighter);
    }
}

bool VictimHeld(const Fighter* thrower) {
    // Only the current action is read, so this is false from the first frame the victim runs any
    // other action.
    return thrower->opponent->action.current == ACT_THROWN;
}

void HoldVictim(Fighter* thrower, const HeldAt& at) {
    Fighter* victim = thrower->opponent;
    // When placed is false the victim's own motion goes on; only its posture, sprite, flags and
    // invulnerability are declared.
    if (at.placed) {
        // The x given is an offset relative to the thrower: ahead 450 with facing -1 gives -450.
        SetMotion(victim, static_cast<int16_t>(thrower->facing * at.ahead), at.dy, 0, 0,
                  MOTION_PLACE_OPPONENT);
    }
    SetPosture(victim, at.airborne ? 1 : 0, 0, 1);
    // The pose is resolved through the victim's own tables, so one pose number shows each victim's
    // own art.
    SetSprite(victim, 0, static_cast<uint32_t>(PoseSprite(victim, at.pose)), 2,
              static_cast<uint16_t>(PoseFrameBox(victim, at.pose)));
    // The end-of-frame check wants every declaration of the victim too, its attack flags among
    // them, and the victim's own action declares nothing while it is held.
    SetAttackFlags(victim, 0);
    DeclareInvulnerable(victim);
}

void StartThrow(Fighter* thrower, const ThrowStart& start) {
    // The thrower's frame is declared first, then the victim's, and both fighters switch action
    // last.
    KeepOffWall(thrower, start.wallLimit, start.toFloor);
    SetPosture(thrower, start.airborne ? 1 : 0, 0, 0);
    ShowPicture(thrower, start.picture, start.priority);
    SetAttackFlags(thrower, 0);
    WindowCleared(thrower);
    DeclareInvulnerable(thrower);

    Fighter* victim = thrower->opponent;
    HoldVictim(thrower, start.victim);
    WindowCleared(victim);
    // The follow-up window opens only for escapable throws, right after WindowCleared has closed
    // it.
    if (start.escapable) WindowFollowUp(victim);
    SetAction(ACT_THROWN, victim);
    SetAction(start.action, thrower);
}

void SpawnHitBurst(Fighter* fighter, int16_t ahead, int16_t height, int32_t burst, int32_t sparks) {
    // The point is computed once, so the burst and all HIT_SPARK_COUNT sparks start at the same
    // spot.
    const int16_t x = Ahead(fighter, ahead);
    const int16_t y = Above(fighter, height);
    SpawnEffect(burst, fighter->facing, x, y);
    for (int i = 0; i < HIT_SPARK_COUNT; ++i) SpawnEffect(sparks, fighter->facing, x, y);
}

int32_t HoldThrow(Fighter* thrower, int32_t tick, const ThrowHold& hold) {
    // The throw's attack and the wall rule belong only to the hold's first frame.
    if (tick == 0) {
        DeclareAttack(thrower, hold.attack);
        KeepOffWall(thrower, hold.wallLimit, false);
    } else {
        DeclareStop(thrower);
    }
    SetPosture(thrower, hold.airborne ? 1 : 0, 0, 0);
    ShowPicture(thrower, hold.picture, hold.priority);
    SetAttackFlags(thrower, 0);
    DeclareInvulnerable(thrower);
    // The tick is counted on before the escape test. With escapeTicks 5, incoming ticks 0 to 3
    // keep WINDOW_FOLLOW_UP open and incoming tick 4 closes it.
    tick += 1;
    if (VictimHeld(thrower)) {
        HoldVictim(thrower, hold.victim);
        SetCancelWindow(&thrower->opponent->cancelWindow,
                        tick < hold.escapeTicks ? WINDOW_FOLLOW_UP : WINDOW_CLOSED);
    }
    return tick;
}

void ThrowHoldFrame(Fighter* thrower, ActionBlock* action, const ThrowHold& hold) {
    action->tick = HoldThrow(thrower, action->tick, hold);
    // The victim that escaped has left the hold by its last frame.
    const bool escaped = action->tick == hold.frames && !VictimHeld(thrower);
    // A given escaped handler takes the place of EndOrClear completely.
    if (escaped && hold.escaped != nullptr) {
        hold.escaped(thrower, action);
    } else {
        EndOrClear(thrower, escaped);
    }
    // The hold ends at frames whether or not the victim escaped. The step moves to 1 and the tick
    // resets, so ThrowThrow's first frame sees tick 0.
    if (action->tick == hold.frames) {
        action->step = 1;
        action->tick = 0;
    }
}

void GroundThrowAction(Fighter* fighter, ActionBlock* action, const GroundThrow& to) {
    // Step 0 is the hold; any other step runs the script.
    if (action->step == 0) {
        ThrowHoldFrame(fighter, action, to.hold);
    } else {
        ThrowThrow(fighter, action, to);
    }
}
