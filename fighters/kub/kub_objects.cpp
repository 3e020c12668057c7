// kub's object script: the allies of the 236 family who run in, throw and run off (kinds 2 to 4,
// then 6), their three projectiles (wind-up, flight and burst, kinds 7 to 15), the healer of the
// D special (5) and the super's shock wave (16).
#include <cstdlib>

#include "fighters/kub/kub.h"
#include "fighters/toolkit/attack.h"

namespace {

// A runner's thrower index is kind − 2 (0, 1 or 2), which picks both its THROWS row and its
// KUB_RUNNER_SCRIPTS entry.
constexpr int32_t KIND_RUNNER_FIRST = 2;
constexpr int32_t KIND_RUNNER_LAST = 4;
constexpr int32_t KIND_HEALER = 5;
constexpr int32_t KIND_LEAVING = 6;
// Kinds 7 to 15 come in threes, one group per thrower: wind-up, flight, burst. Each kind is 7 + 3
// × thrower + stage.
constexpr int32_t KIND_PROJECTILE_FIRST = 7;
constexpr int32_t KIND_PROJECTILE_LAST = 15;
constexpr int32_t KIND_SHOCK_WAVE = 16;

// Distance moved per frame while the runner is in its run steps.
constexpr int32_t RUN_SPEED = 30;
// On its first frame, the runner sets its stop point this far ahead of where it appears. From x
// 5000 facing +1, the stop is 7000. With five-frame run steps the runner covers 150 a step, so
// after 13 steps it sits at 6950, within RUN_STOP_WITHIN of the stop, and leaves the run steps.
constexpr int32_t RUN_DISTANCE = 2000;
constexpr int32_t RUN_STOP_WITHIN = 70;
constexpr int32_t LEAVE_SPEED = 80;
constexpr int32_t LEAVE_EVERY = 5;
constexpr int32_t LEAVE_DISTANCE = 3700;  // from the screen's middle
// The middle of the two fighters is clamped to this range before the leave distance is measured
// from it.
constexpr int16_t SCREEN_MIDDLE_MIN = 3200;
constexpr int16_t SCREEN_MIDDLE_MAX = 12800;
// The projectile appears this far ahead of the runner along its dir, with THROW_HEIGHT subtracted
// from y.
constexpr int16_t THROW_AHEAD = 500;
constexpr int16_t THROW_HEIGHT = 1000;
constexpr uint32_t PROJECTILE_FLAGS = 1;  // they trade and can be reflected
// Healing runs on every frame from step 3 to step 23 of KUB_HEALER at 24 life a frame, so one
// five-frame step restores 120.
constexpr int32_t HEALER_FIRST_STEP = 3;
constexpr int32_t HEALER_LAST_STEP = 23;
constexpr uint16_t HEAL_PER_FRAME = 24;
constexpr int16_t STAGE_CENTRE = 8000;
// A flying projectile is released once its x is at least this far from STAGE_CENTRE, that is at or
// below −1001 or at or above 17001.
constexpr int32_t PROJECTILE_RELEASE_DISTANCE = 9001;
constexpr int32_t SHOCK_WAVE_STEP_FRAMES = 3;
// Frames 0 to 34 are shown, 35 in all, and the picture index (frames / 3) runs from 0 to 11.
constexpr int32_t SHOCK_WAVE_LAST_FRAME = 11 * SHOCK_WAVE_STEP_FRAMES + 1;  // the second frame of step 11

// Past the frames within the step and the step, the locals hold a value of the kind's own and
// whether the object has run its first frame.
int32_t& Own(BattleObject* object) {
    // Runners keep their stop x here; projectiles in flight keep whether their attack is declared.
    return object->locals[2];
}
int32_t& Started(BattleObject* object) {
    // Read only by the runners, to fix their stop x once.
    return object->locals[3];
}

// Clearing all four counters lets the new kind start from its first frame. WindUp, Flight and
// Healer run the new kind's handler in the same frame and rely on this.
void Become(BattleObject* object, int32_t kind) {
    SetObjectAction(object, kind);
    ObjectTick(object) = 0;
    ObjectStep(object) = 0;
    Own(object) = 0;
    Started(object) = 0;
}

// The allies walk behind the fighters with a shadow; the rest glow in front of them.
void ShowAlly(BattleObject* object, int32_t sprite, uint16_t box) {
    ShowObjectPicture(object, {static_cast<uint16_t>(sprite), box}, SOLID);
}
void ShowGlowing(BattleObject* object, int32_t sprite, uint16_t box) {
    ShowObjectPicture(object, {static_cast<uint16_t>(sprite), box}, GLOWING);
}

// x moves by dir × speed, so after dir is negated the same speed runs the other way; the sum is
// narrowed to int16_t.
void Move(BattleObject* object, int32_t speed) {
    object->x = static_cast<int16_t>(object->x + object->dir * speed);
}

// An ally done with its work turns round and runs off.
void TurnToLeave(BattleObject* object) {
    // dir is flipped before Become, which leaves dir alone.
    object->dir = static_cast<int8_t>(-object->dir);
    Become(object, KIND_LEAVING);
}

// ---- the runners ---------------------------------------------------------------------------------

struct Throw {
    // The kind spawned, which is the wind-up kind of one group of three.
    int32_t projectile;
    // Voice priority for RequestVoice; the next field is the voice id, requested at 100.
    int32_t priority;
    int32_t voice;
};
// Indexed by kind − 2, in the same order as KUB_RUNNER_SCRIPTS and PROJECTILES.
constexpr Throw THROWS[3] = {{7, 3, 5}, {10, 3, 4}, {13, 4, 3}};

void Runner(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t which = object->action - KIND_RUNNER_FIRST;
    const FrameScript& script = KUB_RUNNER_SCRIPTS[which];
    int32_t& frames = ObjectTick(object);
    int32_t& step = ObjectStep(object);
    int32_t& stop = Own(object);
    if (Started(object) == 0) {
        Started(object) = 1;
        stop = object->x + object->dir * RUN_DISTANCE;
    }
    // Decided before the step can change this frame, so the frame that arrives still moves and the
    // step-end branch below still sees running.
    const bool running = step < KUB_RUNNER_RUN_STEPS;
    if (running) Move(object, RUN_SPEED);
    // Spawns only on frame 0 of the throw step given by KUB_RUNNER_THROW_STEP. A runner at x 6000
    // with dir −1 throws from x 5500, 1000 less in y, facing its own dir.
    if (step == KUB_RUNNER_THROW_STEP[which] && frames == 0) {
        const Throw& t = THROWS[which];
        const int16_t x = static_cast<int16_t>(object->x + object->dir * THROW_AHEAD);
        const int16_t y = static_cast<int16_t>(object->y - THROW_HEIGHT);
        SpawnObject(owner, t.projectile, 0, 255, PROJECTILE_FLAGS, x, y, object->dir, object->imageFighter);
        RequestVoice(owner, t.priority, t.voice, 100);
    }
    ShowAlly(object, ScriptStepAt(script, step).sprite, KUB_RUNNER_BOX);
    frames += 1;
    // Stays on this step until the step's frame count is reached.
    if (frames < ScriptStepAt(script, step).frames) return;
    frames = 0;
    if (running) {
        // At each run-step end, an arrived runner jumps to the first step past the run. Otherwise
        // the run steps loop by modulo, so a runner that never comes within 70 of its stop keeps
        // running.
        const bool arrived = std::abs(stop - object->x) <= RUN_STOP_WITHIN;
        step = arrived ? KUB_RUNNER_RUN_STEPS : (step + 1) % KUB_RUNNER_RUN_STEPS;
        return;
    }
    // Past the run, steps advance one at a time; after the script's last step the runner turns and
    // leaves.
    step += 1;
    if (step >= script.count) TurnToLeave(object);
}

// ---- the ally leaving and the healer ---------------------------------------------------------------

void Leaving(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    int32_t& frames = ObjectTick(object);
    Move(object, LEAVE_SPEED);
    // frames / 5 picks the picture, wrapping over KUB_LEAVING_PICTURES; frame 12 shows picture 2
    // when there are at least three pictures.
    const int32_t picture = frames / LEAVE_EVERY % KUB_LEAVING_PICTURES;
    ShowAlly(object, KUB_LEAVING_SPRITE + picture, static_cast<uint16_t>(KUB_LEAVING_BOX + picture));
    frames += 1;
    // With fighters at 1000 and 3000 the middle is 2000, clamped up to 3200, so the ally is
    // released once x goes below −500 or above 6900.
    int32_t middle = (battle->fighters[0].x + battle->fighters[1].x) / 2;
    if (middle < SCREEN_MIDDLE_MIN) middle = SCREEN_MIDDLE_MIN;
    if (middle > SCREEN_MIDDLE_MAX) middle = SCREEN_MIDDLE_MAX;
    if (std::abs(object->x - middle) > LEAVE_DISTANCE) {
        // Clears the flag SpawnAlly raised, so kub can call an ally again.
        KubObjectOut(owner) = 0;
        ReleaseObject(object);
    }
}

void Healer(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    int32_t& frames = ObjectTick(object);
    int32_t& step = ObjectStep(object);
    // Kub stopped calling: the healer goes at once.
    if (owner->action.current != ACT_D_SPECIAL || step >= KUB_HEALER.count) {
        TurnToLeave(object);
        Leaving(battle, owner, object);
        return;
    }
    // Runs once, on frame 0 of step 3: the voice, effect and sound that open the healing.
    if (step == HEALER_FIRST_STEP && frames == 0) {
        RequestVoice(owner, 1, 29, 100);
        SpawnEffect(83, owner->facing, owner->x, Above(owner, 960));
        PlayBattleSound(60);
    }
    // Heals only while the owner is still in ACT_D_SPECIAL, since the check above returns
    // otherwise.
    if (step >= HEALER_FIRST_STEP && step <= HEALER_LAST_STEP) RecoverLife(owner, HEAL_PER_FRAME);
    ShowAlly(object, ScriptStepAt(KUB_HEALER, step).sprite, KUB_HEALER_BOX);
    AdvanceObjectScript(object, KUB_HEALER);
}

// ---- the projectiles -------------------------------------------------------------------------------

struct Projectile {
    int32_t windUpFrames;  // per step
    int32_t windUpSteps;
    int32_t windUpSprite;
    // Declared once, when flight begins, never during the wind-up.
    Attack attack;
    int32_t sound;
    int32_t speed;
    int32_t flightSprite;
    int32_t rearmEvery;  // frames; 0 at every step change
    int32_t burstSprite;
};
// Stagger standing, stun crouching, launch in the air.
constexpr Reactions STAGGER_STUN_LAUNCH = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}};
// By thrower (kinds 7, 10, 13): wind-up, flight (the next kind) and burst (the one after).
constexpr Projectile PROJECTILES[3] = {
    {.windUpFrames = 3,
     .windUpSteps = 6,
     .windUpSprite = 264,
     .attack = {.attackClass = ATTACK_SPECIAL,
                .damage = 800,
                .level = 6,
                .hitstop = 5,
                .spark = 17,
                .tint = 4,
                .reactions = STAGGER_STUN_LAUNCH},
     .sound = 25,
     .speed = 100,
     .flightSprite = 270,
     .rearmEvery = 0,
     .burstSprite = 274},
    {.windUpFrames = 6,
     .windUpSteps = 4,
     .windUpSprite = 276,
     .attack = {.attackClass = ATTACK_SPECIAL,
                .damage = 200,
                .level = 6,
                .hitstop = 5,
                .spark = 18,
                .tint = 5,
                .reactions = AllThree({21, 6, 4, 3})},
     .sound = 26,
     .speed = 50,
     .flightSprite = 280,
     .rearmEvery = 0,
     .burstSprite = 284},
    {.windUpFrames = 3,
     .windUpSteps = 7,
     .windUpSprite = 286,
     .attack = {.attackClass = ATTACK_GAUGE,
                .hits = 5,
                .damage = 500,
                .level = 6,
                .hitstop = 5,
                .spark = 19,
                .tint = 6,
                .reactions = STAGGER_STUN_LAUNCH},
     .sound = 27,
     .speed = 40,
     .flightSprite = 293,
     .rearmEvery = 7,
     .burstSprite = 297},
};
// The shock wave's hit, declared on its first frame and re-armed every SHOCK_WAVE_STEP_FRAMES.
constexpr Attack SHOCK_WAVE_HIT = {.attackClass = ATTACK_SUPER,
                                   .damage = 8000,
                                   .level = 6,
                                   .hitstop = 4,
                                   .spark = 24,
                                   .reactions = AllThree({26, 6, 4, 4})};
// Flight pictures change every three frames and cycle over four; by default the hit re-arms at the
// same rate.
constexpr int32_t PROJECTILE_STEP_FRAMES = 3;
constexpr int32_t FLIGHT_PICTURES = 4;
// The burst shows burstSprite for frames 0 to 5 and the next sprite for frames 6 to 10.
constexpr int32_t BURST_STEP_FRAMES = 6;
constexpr int32_t BURST_LAST_FRAME = 10;  // released on its eleventh frame

// Every projectile picture's box sits the same fixed offset below its sprite.
uint16_t ProjectileBox(int32_t sprite) {
    return static_cast<uint16_t>(sprite - KUB_PROJECTILE_BOX_OFFSET);
}

// Declared ahead because WindUp hands over to Flight, and Flight to Burst, within one frame.
void Flight(BattleObject* object, const Projectile& p);
void Burst(BattleObject* object, const Projectile& p);

void WindUp(BattleObject* object, const Projectile& p, int32_t flyingKind) {
    int32_t& frames = ObjectTick(object);
    int32_t& step = ObjectStep(object);
    // Flight begins on frame 1 of the last wind-up step, so that step's picture is shown for one
    // frame only.
    if (step == p.windUpSteps - 1 && frames == 1) {
        Become(object, flyingKind);
        Flight(object, p);
        return;
    }
    const int32_t sprite = p.windUpSprite + step;
    ShowGlowing(object, sprite, ProjectileBox(sprite));
    AdvanceEvenStep(object, p.windUpFrames);
}

void Flight(BattleObject* object, const Projectile& p) {
    int32_t& frames = ObjectTick(object);
    int32_t& declared = Own(object);
    // Own starts at 0 from Become, so the attack, its HITS_ANY_GUARD flags and the sound come once
    // per flight.
    if (declared == 0) {
        declared = 1;
        DeclareObjectAttack(object, p.attack);
        object->attack.flags = HITS_ANY_GUARD;
        PlayBattleSound(p.sound);
    }
    // Once the hits are spent, the next kind (the burst) takes over in this same frame.
    if (HitsSpent(object)) {
        Become(object, object->action + 1);
        Burst(object, p);
        return;
    }
    Move(object, p.speed);
    if (std::abs(object->x - STAGE_CENTRE) >= PROJECTILE_RELEASE_DISTANCE) {
        ReleaseObject(object);
        return;
    }
    const bool stepChange = frames > 0 && frames % PROJECTILE_STEP_FRAMES == 0;
    // Re-arming sets the flags back after a hit. With rearmEvery 0 it follows the three-frame
    // step; the third thrower's 7 re-arms on frames 7, 14, 21 and so on.
    const bool rearm = p.rearmEvery == 0 ? stepChange : frames > 0 && frames % p.rearmEvery == 0;
    if (rearm) object->attack.flags = HITS_ANY_GUARD;
    // Frames 0 to 2 show flightSprite, frames 3 to 5 the next sprite, and frame 12 returns to the
    // first.
    const int32_t sprite = p.flightSprite + frames / PROJECTILE_STEP_FRAMES % FLIGHT_PICTURES;
    ShowGlowing(object, sprite, ProjectileBox(sprite));
    frames += 1;
}

void Burst(BattleObject* object, const Projectile& p) {
    int32_t& frames = ObjectTick(object);
    // Cleared on every frame, so a burst never hits.
    object->attack.flags = 0;
    const int32_t sprite = p.burstSprite + frames / BURST_STEP_FRAMES;
    ShowGlowing(object, sprite, ProjectileBox(sprite));
    if (frames == BURST_LAST_FRAME) ReleaseObject(object);
    frames += 1;
}

void RunProjectile(BattleObject* object) {
    // Kind 11 gives 4, which is thrower 1, stage 1, its flight; kind 15 gives thrower 2, stage 2,
    // its burst.
    const int32_t index = (object->action - KIND_PROJECTILE_FIRST) / 3;
    const int32_t stage = (object->action - KIND_PROJECTILE_FIRST) % 3;
    const Projectile& p = PROJECTILES[index];
    switch (stage) {
        case 0:
            WindUp(object, p, object->action + 1);
            break;
        case 1:
            Flight(object, p);
            break;
        default:
            Burst(object, p);
            break;
    }
}

// ---- the shock wave --------------------------------------------------------------------------------

void ShockWave(BattleObject* object) {
    int32_t& frames = ObjectTick(object);
    if (frames == 0) {
        DeclareObjectAttack(object, SHOCK_WAVE_HIT);
        object->attack.flags = HITS_MID;
    }
    const int32_t step = frames / SHOCK_WAVE_STEP_FRAMES;
    // Re-armed at each new picture, on frames 3, 6 and so on; the sound plays once, on frame 3.
    if (frames > 0 && frames % SHOCK_WAVE_STEP_FRAMES == 0) object->attack.flags = HITS_MID;
    if (frames == SHOCK_WAVE_STEP_FRAMES) PlayBattleSound(12);
    ShowGlowing(object, KUB_SHOCK_WAVE_SPRITE + step, static_cast<uint16_t>(KUB_SHOCK_WAVE_BOX + step));
    if (frames == SHOCK_WAVE_LAST_FRAME) ReleaseObject(object);
    frames += 1;
}

}  // namespace

// Dispatches on the object's kind, which is held in action; kinds outside 2 to 16 reach
// Unreachable.
void KubObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t kind = object->action;
    if (kind >= KIND_RUNNER_FIRST && kind <= KIND_RUNNER_LAST) {
        Runner(battle, owner, object);
    } else if (kind == KIND_HEALER) {
        Healer(battle, owner, object);
    } else if (kind == KIND_LEAVING) {
        Leaving(battle, owner, object);
    } else if (kind >= KIND_PROJECTILE_FIRST && kind <= KIND_PROJECTILE_LAST) {
        RunProjectile(object);
    } else if (kind == KIND_SHOCK_WAVE) {
        ShockWave(object);
    } else {
        Unreachable();
    }
}
