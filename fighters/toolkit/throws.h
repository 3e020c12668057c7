// What throws and grabs share: keeping the thrower off the wall, holding the victim in front of the
// thrower, the connect that places both fighters, and the burst of a held victim's hit.
#pragma once

#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/frame_script.h"

constexpr int16_t STAGE_CENTRE = 8000;

// A throw's reach and the event its connect delivers (event 0: none). The engine forgets a
// declared reach after the frame, so a throw is tried only on the frames that declare it.
struct ThrowReach {
    int16_t rangeX = 0;
    int16_t rangeY = 0;
    int32_t event = 0;
};
inline void DeclareThrowReach(Fighter* fighter, const ThrowReach& reach) {
    SetThrow(fighter, reach.rangeX, reach.rangeY, reach.event);
}

// Which throwers the wall rule moves: those facing the nearer end of the stage, those with their
// back to it, or any.
enum WallSide { FACING_THE_WALL, BACK_TO_THE_WALL, EITHER_WAY };
// A thrower standing farther than `limit` from the stage centre, on the side `side` names, is moved
// back to that limit (onto the floor when `toFloor`); otherwise it declares a stop.
void KeepOffWall(Fighter* fighter, int16_t limit, bool toFloor, WallSide side = FACING_THE_WALL);

// True while the opponent is still held (in ACT_THROWN): a victim that escaped has left it.
bool VictimHeld(const Fighter* thrower);

// Where and how the held victim is shown: `ahead` of the thrower (times its facing), `dy` below
// it, in one of the common poses.
struct HeldAt {
    int16_t ahead;
    int16_t dy = 0;
    bool airborne = false;
    int32_t pose = 2;
    bool placed = true;  // false: the victim's own flight runs on, and the thrower only shows it
};
// The held victim's frame, declared by the thrower: the victim's own action (ACT_THROWN) declares
// nothing. Its window is left to the caller.
void HoldVictim(Fighter* thrower, const HeldAt& at);

// A throw or grab connecting: the thrower keeps off the wall and switches to its throw action,
// the victim is placed in front of it and switches to ACT_THROWN.
struct ThrowStart {
    int16_t wallLimit;
    bool toFloor = false;   // a thrower moved off the wall lands on the floor
    bool airborne = false;  // the thrower's posture (never pushable while it throws)
    Picture picture;
    int32_t priority;
    int32_t action;
    bool escapable;  // the victim's slot 20 opens (its throw escape)
    HeldAt victim = {.ahead = 450};
};
void StartThrow(Fighter* thrower, const ThrowStart& start);

// The hold that opens a throw (step 0 of the throw action, counted in its tick): the throw's
// attack and the wall check on its first frame, a stop after; the thrower not pushable and
// invulnerable; the victim held, its escape slot open while the tick is below `escapeTicks`.
// After `frames` frames the throw goes on in step 1, or, when the victim escaped, hands back to
// standing (slots 0-18) or does what `escaped` does instead. An air throw's thrower stays airborne.
struct ThrowHold {
    Attack attack;
    int16_t wallLimit;
    Picture picture;
    int32_t priority;
    int32_t frames;
    int32_t escapeTicks;
    HeldAt victim;
    bool airborne = false;  // the thrower hangs in the air
    void (*escaped)(Fighter* thrower, ActionBlock* action) = nullptr;
};
void ThrowHoldFrame(Fighter* thrower, ActionBlock* action, const ThrowHold& hold);
// The hold's frame alone at `tick`, for a throw that keeps its phases elsewhere: returns the tick
// counted on; the thrower's window and the end are the caller's, and a caller may replace the
// stop of the later frames.
int32_t HoldThrow(Fighter* thrower, int32_t tick, const ThrowHold& hold);

// Strike and throw invulnerability for the frame: the hold of every throw.
inline void DeclareInvulnerable(Fighter* fighter) {
    SetDefense(fighter, 1, 1, 1, 0, 0, 0);
}

// The burst of a held victim's hit: one `burst` effect and ten `sparks`, `ahead` and `height` from
// the thrower (pim's 32 and 38; dov and wox throw with 21 and 29, nav with 31 and 36).
void SpawnHitBurst(Fighter* fighter, int16_t ahead, int16_t height, int32_t burst = 32, int32_t sparks = 38);

// A ground throw of the tap-defence family (93): the hold in front of the thrower that the victim
// may escape on its first frames, then the throw's sub-steps, whose hit sub-step lands the attack
// on the held victim. The wall rule runs on the hold's first frame and on every sub-step's.
struct GroundThrow {
    ThrowHold hold;
    const FrameScript* script;
    int32_t priority;
    int16_t wallLimit;
    int32_t hitSubStep;
    HeldAt held;  // up to the hit
    int16_t burstAhead;
    int16_t burstHeight;
    bool burstOnHit = true;  // the hit shows its burst and throw sound
};
void GroundThrowAction(Fighter* fighter, ActionBlock* action, const GroundThrow& to);
