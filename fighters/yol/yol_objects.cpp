// Yol's object script: the three summons (145 falls on the opponent, 146 rises away, 147 runs in
// from behind, hops and runs off), the projectiles of the 214 family and of the ring, and the
// bursts they turn into. Each object keeps its script's tick in locals[0] and step in locals[1].
#include <algorithm>
#include <cstdlib>

#include "fighters/yol/yol.h"

namespace {

// The index in locals for the runner's hop speed, the slot after the tick (0) and step (1).
constexpr int RISE = 2;  // the runner's vertical speed while it hops

constexpr int32_t SHOT_SOUND = 28;
// The vertical reference that FarOff measures from, matching STAGE_CENTRE on x.
constexpr int16_t STAGE_MIDDLE_Y = 4000;

// The common advance; past the last step the script goes on at `loopStep`, or (-1) the object's
// script is over: true then.
bool Advance(BattleObject* object, const FrameScript& script, int32_t loopStep) {
    int32_t& step = ObjectStep(object);
    int32_t& tick = ObjectTick(object);
    if (loopStep >= 0) {
        AdvanceLoop(script, &step, &tick, loopStep);
        return false;
    }
    const bool last = OnLastTick(script, step, tick);
    if (!last) AdvanceScript(script, &step, &tick);
    return last;
}

void Move(BattleObject* object, int32_t dx, int32_t dy) {
    // dx is multiplied by dir, so a positive dx moves the object the way it faces. The sums are
    // narrowed to int16_t.
    object->x = static_cast<int16_t>(object->x + object->dir * dx);
    object->y = static_cast<int16_t>(object->y + dy);
}

void BecomeBurst(BattleObject* object, int32_t kind) {
    // Zeroes the shot's tick and step before switching action, so the burst script starts at its
    // own step 0.
    ObjectTick(object) = 0;
    ObjectStep(object) = 0;
    SetObjectAction(object, kind);
}

bool FarOff(const BattleObject* object, int32_t fromX, int32_t fromY) {
    // A fromY of 0 turns off the height test. For example, a ring shot with y 9001 away from
    // STAGE_MIDDLE_Y is out (9001 - 4000 > 5000), while a straight shot is tested on x alone.
    return std::abs(object->x - STAGE_CENTRE) > fromX ||
           (fromY > 0 && std::abs(object->y - STAGE_MIDDLE_Y) > fromY);
}

// ---- the summons ---------------------------------------------------------------------------------------

constexpr Reactions SUMMON_REACTIONS = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}};
// Shared by the faller and the riser; only their per-frame flags differ.
constexpr Attack SUMMON_ATTACK = {.attackClass = ATTACK_SPECIAL,
                                  .damage = 1000,
                                  .level = 4,
                                  .hitstop = 5,
                                  .spark = 14,
                                  .reactions = SUMMON_REACTIONS};

// Fifteen 5-tick steps, 75 ticks. The pictures rise to 237 and come back down to 230.
constexpr uint16_t FALLER_SPRITES[15] = {230, 231, 232, 233, 234, 235, 236, 235,
                                         236, 237, 234, 233, 232, 231, 230};
constexpr uint16_t FALLER_BOXES[15] = {311, 312, 313, 314, 315, 316, 317, 316,
                                       317, 318, 319, 320, 321, 322, 322};
// Built at compile time, with every step lasting 5 ticks.
constexpr std::array<ScriptStep, 15> FallerSteps() {
    std::array<ScriptStep, 15> steps{};
    for (size_t i = 0; i < steps.size(); ++i) steps[i] = {5, FALLER_SPRITES[i], FALLER_BOXES[i]};
    return steps;
}
constexpr auto FALLER = FallerSteps();
constexpr ScriptStep RISER[] = {{5, 230, 323}, {5, 231, 324}, {5, 232, 325}, {5, 233, 326}, {5, 234, 327},
                                {5, 237, 328}, {5, 238, 329}, {5, 239, 328}, {5, 240, 329}, {5, 241, 330}};
// The riser first starts rising at this step and loops back to it, so it keeps climbing until it
// is released.
constexpr int32_t RISER_LOOP_STEP = 6;
constexpr int32_t RISER_GONE_ABOVE = 4801;  // above the fighters' mean height

// Steps 29-36 wrap k back to 0-7. For example, i = 30 gives k = 1, which is sprite 243 with box
// 334, so the run-off loop replays the first eight pictures, the walk-in.
constexpr std::array<ScriptStep, 37> RunnerSteps() {
    std::array<ScriptStep, 37> steps{};
    for (int i = 0; i < 37; ++i) {
        const int k = i < 29 ? i : i - 29;
        steps[static_cast<size_t>(i)] = {5, static_cast<uint16_t>(242 + k), static_cast<uint16_t>(333 + k)};
    }
    return steps;
}
constexpr auto RUNNER = RunnerSteps();
constexpr int32_t RUNNER_LOOP_STEP = 29;
constexpr Attack RUNNER_ATTACK = {.attackClass = ATTACK_GAUGE,
                                  .damage = 1000,
                                  .level = 4,
                                  .hitstop = 5,
                                  .spark = 10,
                                  .reactions = AllThree({24, 4, 4, 3})};
// The horizontal distance from the clamped middle of the two fighters at which a running-off
// runner is released.
constexpr int32_t RUNNER_GONE = 3700;
// The bounds that the fighters' middle x is clamped to before the distance test.
constexpr int32_t VIEW_MIDDLE_LOW = 3200;
constexpr int32_t VIEW_MIDDLE_HIGH = 12800;

// Makes one frame of the falling summon: steps 5-8 move it 100 forward and 100 down each frame
// with HITS_AIR. It clears YOL_VAR_SUMMON_LIGHT and is released on the script's last tick.
void Faller(Fighter* owner, BattleObject* object) {
    const FrameScript script = MakeScript(FALLER);
    const int32_t step = ObjectStep(object);
    // The attack is declared only at the start of step 0; later steps just switch the flags.
    if (StartsObjectStep(object, 0)) DeclareObjectAttack(object, SUMMON_ATTACK);
    if (StartsObjectStep(object, 5)) RequestVoiceRoll(owner, Voice(3, 62, 1, 100));
    const bool falling = step >= 5 && step <= 8;
    if (falling) Move(object, 100, 100);
    ShowObjectStep(object, script, SOLID);
    object->attack.flags = falling ? HITS_AIR : 0;
    // With loopStep -1 the script runs once, ending after the final 5-tick step.
    if (Advance(object, script, -1)) {
        owner->charVars[YOL_VAR_SUMMON_LIGHT] = 0;
        ReleaseObject(object);
    }
}

// Makes one frame of the rising summon. From step 6 it climbs 100 per frame with HITS_ANY_GUARD,
// looping steps 6-9, and it ends only on height, not through its script.
void Riser(Fighter* owner, BattleObject* object) {
    const FrameScript script = MakeScript(RISER);
    const bool rising = ObjectStep(object) >= RISER_LOOP_STEP;
    if (StartsObjectStep(object, 0)) DeclareObjectAttack(object, SUMMON_ATTACK);
    if (StartsObjectStep(object, RISER_LOOP_STEP)) RequestVoiceRoll(owner, Voice(3, 63, 1, 100));
    if (rising) Move(object, 100, -100);
    ShowObjectStep(object, script, SOLID);
    object->attack.flags = rising ? HITS_ANY_GUARD : 0;
    Advance(object, script, RISER_LOOP_STEP);
    // Integer mean of the two fighters' y, so the end point follows them: with both at 8000, the
    // riser is released once its y is 3199 or less.
    const int32_t meanY = (owner->y + owner->opponent->y) / 2;
    if (meanY - object->y >= RISER_GONE_ABOVE) {
        owner->charVars[YOL_VAR_SUMMON_HEAVY] = 0;
        ReleaseObject(object);
    }
}

// Walks in for 40 frames, hops for 40 landing where it left, stands 55 frames (it strikes in the
// first 20 after the landing, its other pictures carry no attack box), turns and runs off.
void Runner(Fighter* owner, BattleObject* object) {
    const FrameScript script = MakeScript(RUNNER);
    const int32_t step = ObjectStep(object);
    if (StartsObjectStep(object, 0)) DeclareObjectAttack(object, RUNNER_ATTACK);
    if (StartsObjectStep(object, 9)) RequestVoiceRoll(owner, Voice(3, 64, 1, 100));
    // Set at the start of step 8, one step before the hop moves begin.
    if (StartsObjectStep(object, 8)) object->locals[RISE] = -195;
    // Turns the runner around at step 28, so the Move of 150 in the loop takes it back the way it
    // came.
    if (StartsObjectStep(object, 28)) object->dir = static_cast<int8_t>(-object->dir);
    if (step <= 7) {
        Move(object, 75, 0);
    } else if (step >= 9 && step <= 16) {
        // The rise starts at -195 and grows by 10 each frame over steps 9-16 (40 frames). The sum
        // is 40 × -195 + 10 × (0 + … + 39) = -7800 + 7800 = 0, so it lands at the height it left.
        Move(object, 75, object->locals[RISE]);
        object->locals[RISE] += 10;
    } else if (step >= RUNNER_LOOP_STEP) {
        Move(object, 150, 0);
    }
    ShowObjectStep(object, script, SOLID);
    // Set every frame; per the note above, only the pictures with attack boxes can strike.
    object->attack.flags = ATTACKF_UNGUARDABLE;
    Advance(object, script, RUNNER_LOOP_STEP);
    // Tested with the step read before Advance, and only once the runner is in its run-off loop.
    if (step >= RUNNER_LOOP_STEP) {
        const int32_t middle =
            std::clamp((owner->x + owner->opponent->x) / 2, VIEW_MIDDLE_LOW, VIEW_MIDDLE_HIGH);
        if (std::abs(middle - object->x) > RUNNER_GONE) {
            owner->charVars[YOL_VAR_SUMMON_GAUGE] = 0;
            ReleaseObject(object);
        }
    }
}

// ---- the projectiles -----------------------------------------------------------------------------------

constexpr Reactions SHOT_REACTIONS = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}};
constexpr Reactions RING_REACTIONS = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}};

// Everything RunShot needs for one kind of projectile: its script, live steps, speed, and what it
// becomes on a hit.
struct Shot {
    const ScriptStep* steps;
    int32_t count;
    // Where Advance goes on after the last step; shots never pass -1, so their script never ends
    // by itself.
    int32_t loopStep;
    Attack attack;
    int32_t activeFrom;
    int32_t activeTo;  // -1: to the end
    int16_t dx;        // along its direction
    int16_t dy;
    // The object action the shot switches to through BecomeBurst once its hits are spent.
    int32_t burst;
    // When true, FarOff also releases the shot on distance from STAGE_MIDDLE_Y, not only on x.
    bool leavesByHeight;
};

constexpr ScriptStep SHOT_STEPS[] = {{3, 271, 369}, {3, 272, 370}, {3, 273, 371}, {3, 274, 372}};
constexpr ScriptStep TRAILER_STEPS[] = {{3, 275, 381}, {3, 276, 382}, {3, 277, 383}, {3, 278, 384}};
// Form 0 uses the first three steps of TRAILER_STEPS; each form has three 3-tick steps.
constexpr ScriptStep RING_STEPS[4][3] = {{{3, 275, 381}, {3, 276, 382}, {3, 277, 383}},
                                         {{3, 279, 399}, {3, 280, 400}, {3, 281, 401}},
                                         {{3, 282, 402}, {3, 283, 403}, {3, 284, 404}},
                                         {{3, 285, 405}, {3, 286, 406}, {3, 287, 407}}};

// Unless given, the class is 3 and the level 4. Every shot shares hitstop 5, spark 20 and tint 7.
constexpr Attack ShotAttack(uint8_t hits, uint16_t damage, const Reactions& reactions,
                            int32_t attackClass = 3, uint8_t level = 4) {
    return Attack{.attackClass = attackClass,
                  .hits = hits,
                  .damage = damage,
                  .level = level,
                  .hitstop = 5,
                  .spark = 20,
                  .tint = 7,
                  .reactions = reactions};
}
constexpr Attack RING_ATTACK = ShotAttack(1, 400, RING_REACTIONS, ATTACK_GAUGE, 6);

// The ring's eight shots go round the compass at speed 200 or (140, 140), with dx scaled by dir.
// Opposite shots share a form and a burst.
constexpr Shot RingShot(int form, int16_t dx, int16_t dy, int32_t burst) {
    // Three steps looping at 2, so after 6 ticks the shot stays on step 2, the only step where it
    // can hit.
    return Shot{RING_STEPS[form], 3, 2, RING_ATTACK, 2, 2, dx, dy, burst, true};
}

// By kind, from 148.
constexpr Shot SHOTS[] = {
    {SHOT_STEPS, 4, 2, ShotAttack(3, 440, SHOT_REACTIONS), 2, -1, 150, 0, 163, false},
    {SHOT_STEPS, 4, 2, ShotAttack(3, 220, SHOT_REACTIONS), 2, -1, 200, 0, 163, false},
    {TRAILER_STEPS, 4, 2, ShotAttack(1, 100, AllThree({22, 4, 4, 2})), 2, -1, 200, 0, 163, false},
    RingShot(0, 200, 0, 163),
    RingShot(1, 140, 140, 164),
    RingShot(2, 0, 200, 165),
    RingShot(3, -140, 140, 166),
    RingShot(0, -200, 0, 163),
    RingShot(1, -140, -140, 164),
    RingShot(2, 0, -200, 165),
    RingShot(3, 140, -140, 166),
};
// The x distance from STAGE_CENTRE past which any shot is released.
constexpr int32_t SHOT_GONE_X = 9000;
// The y distance from STAGE_MIDDLE_Y that also releases the ring's shots.
constexpr int32_t SHOT_GONE_Y = 5000;

// Plays one frame of a shot. It moves on every frame, including step 0, and can hit only between
// activeFrom and activeTo. It turns into its burst once HitsSpent, which is tested before
// distance, or is released when far off.
void RunShot(BattleObject* object, const Shot& shot) {
    const FrameScript script = {shot.steps, shot.count};
    const int32_t step = ObjectStep(object);
    if (StartsObjectStep(object, 0)) {
        DeclareObjectAttack(object, shot.attack);
        PlayBattleSound(SHOT_SOUND);
    }
    Move(object, shot.dx, shot.dy);
    ShowObjectStep(object, script, GLOWING);
    // For example, the first straight shot (activeFrom 2, activeTo -1) is live from step 2 onward,
    // and a ring shot only on step 2.
    const bool active = step >= shot.activeFrom && (shot.activeTo < 0 || step <= shot.activeTo);
    object->attack.flags = active ? HITS_ANY_GUARD : 0;
    Advance(object, script, shot.loopStep);
    if (HitsSpent(object)) {
        BecomeBurst(object, shot.burst);
    } else if (FarOff(object, SHOT_GONE_X, shot.leavesByHeight ? SHOT_GONE_Y : 0)) {
        ReleaseObject(object);
    }
}

// Two 3-tick steps per form, all on box set 436.
constexpr ScriptStep BURST_STEPS[4][2] = {{{3, 294, 436}, {3, 295, 436}},
                                          {{3, 296, 436}, {3, 297, 436}},
                                          {{3, 298, 436}, {3, 299, 436}},
                                          {{3, 300, 436}, {3, 301, 436}}};

// The burst never hits, since its flags are zeroed. It is released on its last tick, after 6
// ticks.
void Burst(BattleObject* object, int form) {
    const FrameScript script = MakeScript(BURST_STEPS[form]);
    ShowObjectStep(object, script, GLOWING);
    object->attack.flags = 0;
    if (Advance(object, script, -1)) ReleaseObject(object);
}

}  // namespace

// Routes each object by its action: the three summons, the super's objects to YolSuperObject, then
// the shot and burst ranges.
void YolObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t kind = object->action;
    switch (kind) {
        case YOL_OBJECT_FALLER:
            Faller(owner, object);
            return;
        case YOL_OBJECT_RISER:
            Riser(owner, object);
            return;
        case YOL_OBJECT_RUNNER:
            Runner(owner, object);
            return;
        case YOL_OBJECT_SUPER_RISE:
        case YOL_OBJECT_SUPER_DROP:
        case YOL_OBJECT_METER:
        case YOL_OBJECT_POINTER:
            YolSuperObject(battle, owner, object);
            return;
        default:
            break;
    }
    if (kind >= YOL_OBJECT_SHOT && kind <= YOL_OBJECT_RING_LAST) {
        // The offset from YOL_OBJECT_SHOT picks the row: YOL_OBJECT_SHOT + 3 is SHOTS[3], the
        // ring's first shot.
        RunShot(object, SHOTS[kind - YOL_OBJECT_SHOT]);
    } else if (kind >= YOL_OBJECT_BURST_FIRST && kind <= YOL_OBJECT_BURST_LAST) {
        // The offset from YOL_OBJECT_BURST_FIRST picks one of the four BURST_STEPS forms.
        Burst(object, kind - YOL_OBJECT_BURST_FIRST);
    } else {
        // Any kind outside the cases and both ranges lands here.
        Unreachable();
    }
}
