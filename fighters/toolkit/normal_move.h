// Normal attacks as data: one row per move says what it declares on which step, how it moves, how
// it stands and how it ends, and one routine runs every row. The frame of a normal, in order:
// the cues of tick 0 (gauge on the first frame, the hits, the voice, the sounds and effects, a throw
// reach, the stocks and the objects), the motion, the posture, the step's picture, the attack flags
// of the active steps, the defence with its counter-hit state, the window (the end on the last
// tick, a step's own window while it may be cancelled), then the common advance.
#pragma once

#include <optional>
#include <span>

#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/fixed_list.h"
#include "fighters/toolkit/frame_script.h"
#include "fighters/toolkit/throws.h"

// A hit declared on tick 0 of `step`; declaring again on a later step makes a multi-hit move.
struct NormalHit {
    int8_t step;
    Attack attack;
};

// Steps first..last show `flags` (HITS_MID, HITS_LOW, ...); every other step 0. A move whose hits
// come once a step (`firstTickOnly`) shows them on tick 0 of those steps alone.
struct ActiveSteps {
    int8_t first;
    int8_t last;
    int32_t flags;
    bool firstTickOnly = false;
};

// The voice on tick `tick` of `step`, at a priority (2 unless said): `first` + rand mod `choices`
// (no draw for one choice); percent 0 is none.
struct NormalVoice {
    int32_t first = 0;
    int32_t choices = 1;
    uint16_t percent = 0;
    int8_t step = 0;
    int8_t tick = 0;
    int32_t priority = 2;
};

// A window from the move's first frame through tick `tick` of step `step` (step -1: none).
struct UpTo {
    int8_t step = -1;
    int8_t tick = 0;
};

// A battle sound on tick `tick` of a step.
struct StepSound {
    int8_t step;
    int32_t id;
    int8_t tick = 0;
};

// Another picture than the step's on ticks firstTick..lastTick of `step`.
struct TickPicture {
    int8_t step;
    int8_t firstTick;
    int8_t lastTick;
    Picture picture;
};

// An object spawned on tick 0 of `step`, `ahead` in front of the fighter and `dy` below it,
// facing its way, drawn and run by the fighter's own object script.
struct StepObject {
    int8_t step;
    int32_t kind;
    uint32_t objectFlags;
    int16_t ahead;
    int16_t dy;
};

// The window a busy step declares instead of every slot at 0 (a step that may be cancelled).
struct StepWindow {
    int8_t step;
    SlotValues slots;
};

// An effect on tick 0 of a step, `ahead` of the fighter (times its facing) and `height` above it.
struct StepEffect {
    int8_t step;
    int32_t kind;
    int16_t ahead = 0;
    int16_t height = 0;
};

enum NormalMotionKind : uint8_t {
    MOVE_STEP,       // MOTION_STEP (param 1) on every frame of steps first..last
    MOVE_SLIDE,      // MOTION_SLIDE on tick 0 of step `first`, keeping `percent` a frame
    MOVE_HOP,        // MOTION_BALLISTIC on tick 0 of step `first`
    MOVE_STEP_ONCE,  // MOTION_STEP (param 1) on tick 0 of each of steps first..last
};
// Outside its segments a move stops every frame; a move with a slide or a hop stops only once its
// own motion has ended. Air normals (NORMAL_AIRBORNE) keep the jump's flight between segments.
struct NormalMotion {
    NormalMotionKind kind;
    int8_t first = 0;
    int8_t last = 0;
    int16_t dx = 0;  // times the facing
    int16_t dy = 0;
    int16_t percent = 0;
    int16_t accel = 0;
};

enum NormalPosture : uint8_t {
    NORMAL_STANDING,
    NORMAL_CROUCHING,
    // An air normal: it lands into the fighter's landing (NormalStyle::landFromAir) once the jump's
    // flight has ended, and ends by opening the air slots and requesting B the air state.
    NORMAL_AIRBORNE,
    // Airborne while its own motion is MOTION_BALLISTIC, else standing (crouching on `crouchStep`).
    NORMAL_HOPPING,
    // A hop of its own from the ground: airborne and air-defended from its first frame on, with no
    // landing of the jump's to wait for (dov's dash A).
    NORMAL_LEAPING,
};

enum NormalDefence : uint8_t {
    DEFENCE_BY_POSTURE,  // (0, 0, 1, c) on the ground, (0, 1, 0, c) for an air normal
    DEFENCE_BY_FLIGHT,   // throw-invulnerable while its own motion is ballistic, else air-throw
    DEFENCE_AIRBORNE,    // (0, 1, 0, c) on every frame, on the ground too
};

// Steps first..last, both included.
struct StepSpan {
    int8_t first;
    int8_t last;
};

struct NormalMove {
    int32_t action;
    const FrameScript* script;
    uint16_t gauge = 0;              // AddSuperGauge on the first frame
    bool gaugeThroughStep0 = false;  // ... and on every later frame of step 0
    FixedList<NormalHit, 8> hits{};
    FixedList<ActiveSteps, 6> active{};
    bool strikesOnFirstTick = false;  // the active steps strike on their tick 0 only (flurries)
    int8_t counterHitBelow = 0;       // counter-hit state while the step is below this
    NormalVoice voice{};
    FixedList<StepSound, 6> sounds{};
    FixedList<TickPicture, 2> tickPictures{};
    FixedList<StepEffect, 2> effects{};
    FixedList<NormalMotion, 3> motion{};
    NormalPosture posture = NORMAL_STANDING;
    int8_t crouchStep = -1;                // NORMAL_HOPPING: the step shown crouching once landed
    std::optional<StepSpan> unpushable{};  // steps in which bodies pass through each other
    NormalDefence defence = DEFENCE_BY_POSTURE;
    // Strike and ground-throw invulnerability from the first frame on.
    UpTo strikeInvulnerable{};
    UpTo throwInvulnerable{};
    int32_t afterimage = 0;          // the trail of the first frame, switched off on the last tick
    ThrowReach throwReach{};         // tried on the first frame only
    std::optional<Stocks> stocks{};  // SetStocks on tick 0 of stocksStep (the first frame)
    int8_t stocksStep = 0;
    FixedList<StepObject, 1> objects{};
    FixedList<StepWindow, 1> windows{};
    // ACT_STAND or ACT_CROUCH (slots 0-18, request A), ACT_AIRBORNE (the air slots, request B), or
    // ACT_LAND for a move whose last step holds until it lands.
    int32_t end = ACT_STAND;
    // The last step holds, and the move ends on the frame its own slide or hop has stopped.
    bool endsWhenStopped = false;
    int8_t endVariant = -1;  // the variant handed to the next action (-1: the move's own)
};

// What every frame of a fighter's normals has in common: the sprites' draw priority, the windows a
// normal's last frame opens, and whether its air normals may run in an air dash's fall (and go
// back to it at their end).
struct NormalFrameStyle {
    int32_t priority;
    SlotValues freeWindow = WINDOW_ALL;
    SlotValues airWindow = WINDOW_AIR;
    bool airDashFalls = false;
};
// What a fighter's normals have in common: their frames' style, and what the air state does on
// the frame its flight has landed, run with the fighter's design table (`Design`).
template <typename Design>
struct NormalStyle {
    NormalFrameStyle frame;
    void (*landFromAir)(Fighter* fighter, const Design& design);
};

// The row of `action` in a fighter's table, or nullptr.
const NormalMove* FindNormalMove(std::span<const NormalMove> moves, int32_t action);
// One frame of a normal whose flight, an air normal's, has not landed.
void RunNormalFrame(Fighter* fighter, ActionBlock* action, const NormalMove& move,
                    const NormalFrameStyle& style);
// One frame of a normal, or its landing.
template <typename Design>
void RunNormalMove(Fighter* fighter, ActionBlock* action, const NormalMove& move,
                   const NormalStyle<Design>& style, const Design& design) {
    if (move.posture == NORMAL_AIRBORNE && !MotionRuns(fighter)) {
        style.landFromAir(fighter, design);
        return;
    }
    RunNormalFrame(fighter, action, move, style.frame);
}
// The same move as another action id that also tries a throw on its first frame (stand C with a
// direction held).
constexpr NormalMove WithThrowReach(NormalMove move, int32_t action, ThrowReach reach) {
    move.action = action;
    move.throwReach = reach;
    return move;
}
