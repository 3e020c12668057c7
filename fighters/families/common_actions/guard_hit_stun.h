// Guard and hit stun of the common-actions fighters: the guards 52 and 54, the guard stuns 53 and 55, the
// air guard 56 and its stun 57, and the hit stun 58, one routine per action over a table per
// fighter and form.
#pragma once

#include "fighters/families/common_actions/common_style.h"
#include "fighters/toolkit/hook_tables.h"

// How a guard stun's pose moves along with its count c of D frames.
enum GuardStunPose : uint8_t {
    STUN_POSE_FIXED,
    STUN_POSE_BY_COUNT,         // base + 4 x c / D: offsets 0 to 4, the 4 on the last frame only
    STUN_POSE_BY_COUNT_BEFORE,  // base + 4 x (c - 1) / D: offsets 0 to 3
};
// The same for the air guard stun's count t.
enum AirStunPose : uint8_t {
    AIR_STUN_POSE_FIXED,
    AIR_STUN_POSE_BY_COUNT,       // base + 4 x t / D
    AIR_STUN_POSE_BY_COUNT_SLOW,  // base + 4 x t / (|knock-back| x 4 / 100 + 3)
};

// Hit stun: rows by the variant of 58 (event - 16), phases by the frame count.
constexpr int HIT_STUN_ROWS = 6;
constexpr int HIT_STUN_MAX_PHASES = 5;
constexpr uint8_t HIT_STUN_FACTOR[HIT_STUN_ROWS] = {4, 4, 4, 16, 4, 4};
constexpr uint8_t HIT_STUN_CROUCHING[HIT_STUN_ROWS] = {0, 0, 1, 0, 0, 1};

// The hit stun's poses: a row per variant of 58, a pose per phase.
struct HitStunPoses {
    Picture rows[HIT_STUN_ROWS][HIT_STUN_MAX_PHASES];
};
// The three phases of a fighter's hit poses, standing, turned and crouching.
struct HitPhasePoses {
    Picture standing[3];
    Picture turned[3];
    Picture crouching[3];
};
// The usual three-phase hit stun: standing for the variants 0, 3 and 4, turned for 1, crouching
// for 2 and 5.
constexpr HitStunPoses UsualHitPoses(const HitPhasePoses& poses) {
    HitStunPoses stun{};
    for (int phase = 0; phase < 3; ++phase) {
        stun.rows[0][phase] = stun.rows[3][phase] = stun.rows[4][phase] = poses.standing[phase];
        stun.rows[1][phase] = poses.turned[phase];
        stun.rows[2][phase] = stun.rows[5][phase] = poses.crouching[phase];
    }
    return stun;
}

struct StunTable {
    // 52 and 54: the first pose for guardFirstFrames frames, then the later one, which with
    // guardLaterAlternates steps by ((n - 1) / 5) mod 2 (n the frame).
    Picture guardStandFirst;
    Picture guardStandLater;
    Picture guardCrouchFirst;
    Picture guardCrouchLater;
    int8_t guardFirstFrames;
    bool guardLaterAlternates;
    // 53 and 55.
    GuardStunPose stunPose;
    Picture guardStandStun;
    Picture guardCrouchStun;
    // 56: the air pose (airFirstFrames 0: always the first), the landing.
    Picture airFirst;
    Picture airLater;
    int8_t airFirstFrames;
    bool airLaterAlternates;
    Picture airLanding;
    int16_t airLandingSound;
    // 57.
    AirStunPose airStunPose;
    Picture airStun;
    bool airStunOpensFollowUp;  // slot 20 open during the stun (the swaps and guard cancels)
    // 58.
    int8_t hitPhases;  // 3, or 5
    HitStunPoses hitPoses;
    bool hitCountsFirst;   // the phases are tested with the count after its increment
    bool hitCountInLocal;  // the count is kept in locals[0] (else in the step)
};

// The guard and hit stun routines, each run with the fighter's table.
DesignActionFn<CommonFighter> GuardStandAction, GuardCrouchAction, GuardStandStunAction,
    GuardCrouchStunAction, GuardAirAction, GuardAirStunAction, HitStunAction;
