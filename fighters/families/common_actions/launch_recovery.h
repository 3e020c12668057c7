// Launch, knockdown and recovery of the common-actions fighters: the launched flight 59 with the tech and
// recovery requests 60-65, the knockdown 66, the air recoveries 67-70, the techs 71 and 72 and
// the throw escape 74, one routine per family of actions over a table per fighter and form.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "fighters/families/common_actions/common_style.h"
#include "fighters/toolkit/hook_tables.h"

// The flight poses of a launch kind, by the vertical speed dy: rising (dy below -39), rising
// slow (-39 to -1), falling slow (0 to 39), falling A and B (40 and more: A while (lock / 3) is
// even, B while odd), and the landing. A fighter whose tables name one middle pose repeats it as
// rising slow and falling slow; one that does not alternate repeats falling A.
enum LaunchPose : uint8_t {
    POSE_RISING,
    POSE_RISING_SLOW,
    POSE_FALLING_SLOW,
    POSE_FALLING_A,
    POSE_FALLING_B,
    POSE_LANDING
};
constexpr int LAUNCH_POSES = 6;
constexpr int LAUNCH_KINDS = 17;

// The ground bounce of a launch kind (dx = dx x kY / 100, dy = dy x |kY| / 100) and whether the
// camera follows the flight.
struct LaunchBounce {
    int8_t dx;
    int8_t dy;
    uint8_t cameraFocus = 0;
};
// The kinds' bounces, the same for the common-actions fighters but hox (who bounces lower).
inline constexpr LaunchBounce LAUNCH_BOUNCES[LAUNCH_KINDS] = {
    {3, -7},     // 0
    {2, -4},     // 1
    {0, -4},     // 2
    {3, -7},     // 3
    {15, -4},    // 4
    {15, -4},    // 5
    {-3, -7},    // 6
    {3, -7},     // 7
    {3, -7},     // 8
    {0, -4},     // 9
    {3, -7},     // 10
    {1, -30},    // 11
    {1, -15},    // 12
    {0, -7},     // 13
    {0, -30},    // 14
    {0, -7, 1},  // 15
    {3, -4},     // 16
};

// A fighter's poses of one launch kind.
struct LaunchKind {
    Picture poses[LAUNCH_POSES];
};
// A kind of five poses: rising, middle (rising slow and falling slow), falling A and B, landing.
constexpr LaunchKind FivePoseKind(Picture rising, Picture middle, Picture fallingA, Picture fallingB,
                                  Picture landing) {
    return LaunchKind{{rising, middle, middle, fallingA, fallingB, landing}};
}
// A kind that shows one pose throughout.
constexpr LaunchKind OnePoseKind(Picture pose) {
    return FivePoseKind(pose, pose, pose, pose, pose);
}
// A fighter's poses of the kinds: `usual` for each kind but those listed by their index.
struct KindPoses {
    int kind;
    LaunchKind poses;
};
constexpr std::array<LaunchKind, LAUNCH_KINDS> LaunchPoses(LaunchKind usual,
                                                           std::initializer_list<KindPoses> own) {
    std::array<LaunchKind, LAUNCH_KINDS> kinds{};
    kinds.fill(usual);
    for (const KindPoses& k : own) kinds[static_cast<std::size_t>(k.kind)] = k.poses;
    return kinds;
}

// An image that is `first` while the counter is below `until`, then `then` (until 0: `then`).
struct StagedImage {
    CycleImage first;
    int8_t until;
    CycleImage then;
};

enum TechBKind : uint8_t {
    TECH_B_HOP,   // a ballistic hop back, then five landing frames
    TECH_B_ROLL,  // tech A's roll, backward
};

struct AirRecoveryRow {
    int16_t dx;  // along the facing
    int16_t dy;
    int16_t accel;
    Picture pose;
};

struct LaunchTable {
    std::span<const LaunchBounce, LAUNCH_KINDS> bounces = LAUNCH_BOUNCES;
    std::array<LaunchKind, LAUNCH_KINDS> kinds;
    // The speeds of a second launch: kind 8's release and kind 5's wall bounce (dy), kind 10's
    // second bounce, kind 11's high bounce, each x |kY| / 100 (the usual ones; hox's are lower).
    int16_t relaunchDy = -22;
    int16_t secondBounceDy = -33;
    int16_t highBounceDy = -110;
    Picture bouncePose;
    // Knockdown: lying (hittable while the frame is at most hittableFrames), then the get-up in
    // phases of getUpFrames; counting first shortens the first phase by one frame.
    Picture lyingPose;
    int8_t lyingFrames = 25;  // the usual ones; hox lies longer
    int8_t hittableFrames = 20;
    int8_t getUpPhases;
    int8_t getUpFrames;
    Picture getUpPoses[3];
    bool getUpCountsFirst;
    // Air recovery 67-70 by variant (up, forward, back, neutral) and the air-dash stock it gives.
    AirRecoveryRow airRecovery[4];
    uint8_t airRecoveryDashes;
    VoiceRoll recoveryVoice;
    // Techs and escape. The pose counters: tech A counts its frames first (n) or not (t).
    int16_t techASpeed;
    CycleImage techAPose;
    bool techAPoseCountsFirst;
    TechBKind techB;
    int16_t techBSpeed;
    int16_t techBRise = 0;  // TECH_B_HOP
    CycleImage techBPose;
    Picture techBLanding = {};         // TECH_B_HOP
    uint8_t techBRollPosture[3] = {};  // TECH_B_ROLL: airborne, crouching, pushable
    StagedImage escapeAirPose;
    Picture escapeLanding;
    bool landingCountInLocal;  // 72 and 74 count landing frames in locals[0] (else in the step)
};

// The recovery lock (reactionWork[0]) the launch reaction sets, frames before an air recovery.
constexpr int LOCK = 0;

// The launch, knock-down and recovery routines, each run with the fighter's table.
DesignActionFn<CommonFighter> LaunchedAction, KnockdownAction, AirRecoverAction, TechAAction, TechBAction,
    ThrowEscapeAction;
