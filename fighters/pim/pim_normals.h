// Pim's normal attacks as data: what each declares, on which steps it is active, how it moves and
// how it ends. One routine runs them all; the tests read the same table.
#pragma once

#include "fighters/pim/pim.h"

// One declared hit: on tick 0 of `step`.
struct PimHit {
    int8_t step;
    uint16_t damage;
    uint8_t level;
    uint8_t spark;
    PimReaction stand;
    PimReaction crouch;
    PimReaction air;
    SlotValues cancels;
};

struct PimActive {
    int8_t first;
    int8_t last;
    int32_t flags;
};

struct PimCue {
    int8_t step;  // -1: none
    int32_t id;
};

enum PimNormalMotion : uint8_t {
    NORMAL_STOP,        // a stop every frame
    NORMAL_STEP,        // a step forward every frame up to `motionLastStep`, then stops
    NORMAL_SLIDE,       // a slide on tick 0 of the slide steps, a stop once it has ended
    NORMAL_HOP,         // a hop on the first frame, a stop once it has landed
    NORMAL_FLIGHT,      // the jump's flight goes on
    NORMAL_FLIGHT_HOP,  // a hop of its own on the first frame, then that flight
};

enum PimNormalPosture : uint8_t { NORMAL_STANDING, NORMAL_CROUCHING, NORMAL_AIRBORNE, NORMAL_HOPPING };

struct PimNormal {
    int32_t action;
    const FrameScript* script;
    PimHit hits[6];
    int8_t hitCount;
    PimActive active[2];
    int8_t activeCount;
    int8_t counterHitBelow;  // counter-hit state while the step is below this
    uint16_t gauge;
    int32_t voice;        // -1: none
    int8_t voiceChoices;  // the voice is voice + rand mod choices
    uint16_t voicePercent;
    int8_t voiceStep;
    PimCue sounds[2];
    PimNormalMotion motion;
    int8_t motionSteps[2];  // the slide steps, or the last step of a step motion
    int16_t dx;
    int16_t dy;
    int16_t accel;
    int16_t slidePercent;
    PimNormalPosture posture;
    int32_t endAction;  // 2 stand, 7 crouch, 19 the air state (request B)
};

// The normal of an action id (75-84, 86-92), or nullptr.
const PimNormal* PimNormalFor(int32_t action);
