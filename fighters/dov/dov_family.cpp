// Dov's tables of the shared designs: ground and air movement, guard and hit stun, launch and
// recovery, and reactions. Sprite/box pairs are dov's images and box sets.
#include "fighters/dov/dov.h"
#include "fighters/families/evade/evade_family.h"

namespace {

// ---- ground movement ------------------------------------------------------------------------------

// 0, 1, 2, 3 eight times, then 4, 5, 7, 6; five frames each, box set 0.
constexpr std::array<ScriptStep, 36> IntroSteps() {
    // This is built at compile time. Entry 5, for example, is {5, 1, 0}, since 5 % 4 is 1; the
    // whole intro runs 36 × 5 = 180 frames.
    std::array<ScriptStep, 36> steps{};
    constexpr uint16_t LAST[] = {4, 5, 7, 6};
    for (std::size_t i = 0; i < 32; ++i) steps[i] = {5, static_cast<uint16_t>(i % 4), 0};
    for (std::size_t i = 0; i < 4; ++i) steps[32 + i] = {5, LAST[i], 0};
    return steps;
}
constexpr auto INTRO = IntroSteps();

// Sixteen steps of 10 frames, 160 frames in all. Sprite 8 appears with box sets 1, 5 and 9, so the
// box set follows the step and not the sprite.
constexpr ScriptStep STAND[] = {
    {10, 7, 0}, {10, 8, 1},  {10, 9, 2},  {10, 10, 3}, {10, 11, 4}, {10, 8, 5},  {10, 7, 0},  {10, 8, 1},
    {10, 9, 2}, {10, 10, 3}, {10, 11, 4}, {10, 8, 5},  {10, 9, 6},  {10, 10, 7}, {10, 11, 8}, {10, 8, 9},
};
// Eight steps of six frames, in the same CountingSteps form as DASH; WALK_BACK differs only in its
// sprite and box arguments.
constexpr auto WALK_FORWARD = CountingSteps<8>(6, 13, 1, 10, 1);
constexpr auto WALK_BACK = CountingSteps<8>(6, 21, 1, 18, 1);
// Three steps of three frames make the 9 that crouchDownFrames repeats in GROUND. STAND_UP plays
// the same pictures in reverse for its own 9 frames.
constexpr ScriptStep CROUCH_DOWN[] = {{3, 29, 26}, {3, 30, 27}, {3, 31, 28}};
// HOLD_STEP keeps the picture CROUCH_DOWN ends on (31 over 28), so the crouch begins with no
// change of image.
constexpr ScriptStep CROUCH[] = {{HOLD_STEP, 31, 28}};
constexpr ScriptStep STAND_UP[] = {{3, 31, 28}, {3, 30, 27}, {3, 29, 26}};
// Steps 0 to 6 of 3 frames, then 1 to 6 in a loop.
constexpr auto DASH = CountingSteps<7>(3, 45, 1, 62, 1);
// This is used as the backdash run with loopStep 1, as DASH is, and with a negative speed like
// walkBack's.
constexpr auto RUN_BACK = CountingSteps<7>(3, 52, 1, 70, 1);
// Each win script ends on a HOLD_STEP, so its last pose stays shown.
constexpr ScriptStep WIN_FULL_LIFE[] = {{10, 292, 0}, {HOLD_STEP, 293, 0}};
constexpr ScriptStep WIN_LOW_LIFE[] = {
    {10, 294, 0}, {10, 295, 0}, {10, 296, 0}, {10, 297, 0}, {HOLD_STEP, 298, 0}};
constexpr ScriptStep WIN[] = {{10, 289, 0}, {10, 290, 0}, {HOLD_STEP, 291, 0}};

// Only the second argument differs between the three win scripts (2, 3 and 4); the other three
// stay at 1, 1 and 100.
constexpr VoiceRoll WinVoice(int32_t voice) {
    return Voice(1, voice, 1, 100);
}

// Both intro entries use the same INTRO script and choice settings. Speeds are signed: 30 for the
// forward walk and 155 for the dash, against -23 for the back walk and -123 for the back run.
// crouchDownFrames and standUpFrames equal their scripts' length of 9.
constexpr GroundTable GROUND = {
    .intro = {.scripts = {{MakeScript(INTRO), {.step = 0, .first = 0, .choices = 2}},
                          {MakeScript(INTRO), {.step = 0, .first = 0, .choices = 2}}}},
    .stand = {.script = MakeScript(STAND)},
    .turn = {12, 82},
    .crouchTurn = {32, 83},
    .turnFrames = 5,
    .walkForward = {.speed = 30, .script = MakeScript(WALK_FORWARD)},
    .walkBack = {.speed = -23, .script = MakeScript(WALK_BACK)},
    .crouchDown = MakeScript(CROUCH_DOWN),
    .crouchDownFrames = 9,
    .crouch = {.script = MakeScript(CROUCH)},
    .standUp = MakeScript(STAND_UP),
    .standUpFrames = 9,
    .standUpCrouching = true,
    .dash = {.speed = 155,
             .images = {.script = MakeScript(DASH), .loopStep = 1},
             .dust = {.first = 1, .every = 8, .sound = -1, .inFront = false},
             .startSound = -1},
    .dashStop = {45, 69},
    .backdash = {.kind = BACKDASH_RUN,
                 .run = {.speed = -123,
                         .images = {.script = MakeScript(RUN_BACK), .loopStep = 1},
                         .dust = {},
                         .startSound = -1},
                 .hop = {}},
    .winPose = {.choice = WIN_FULL_OR_LOW_LIFE,
                .life = 2500,
                .scripts = {{MakeScript(WIN_FULL_LIFE), WinVoice(2), -1},
                            {MakeScript(WIN_LOW_LIFE), WinVoice(3), -1},
                            {MakeScript(WIN), WinVoice(4), -1}},
                .defence = FREE},
};

// ---- jumps and air movement -------------------------------------------------------------------------

constexpr AirTable AIR = {
    .jumpStart = {.image = {29, 29}, .frames = 2, .stocks = {2, 1, 1, 1}},
    .launch = {{0, -178, 6, {33, 30}},
               {38, -178, 6, {33, 39}},
               {-38, -178, 6, {33, 51}},
               {0, 0, 6, {33, 30}},
               {38, -231, 6, {33, 30}}},
    .airborne =
        {.images = AIR_BY_SPEED,
         .bands = {.upTo = {-120, -60, -30, -1, 29, 59, 119}},
         .rows =
             {{{33, 30}, {34, 31}, {35, 32}, {35, 32}, {36, 33}, {37, 34}, {37, 34}, {38, 35}, {39, 36}},
              {{33, 39}, {34, 40}, {40, 41}, {41, 42}, {42, 43}, {43, 44}, {44, 45}, {38, 46}, {39, 47}},
              {{33, 51}, {34, 52}, {44, 53}, {43, 54}, {42, 55}, {41, 56}, {40, 57}, {38, 58}, {39, 59}}}},
    .landing = {29, 37},
    .landingSound = 4,
    .land = {29, 37},
    .landFrames = 5,
    .airDash = {.kind = AIR_DASH_LEVEL,
                .forwardDx = 165,
                .backDx = -155,
                .param = 10,
                .accel = 0,
                .forward = {59, 78},
                .back = {61, 80},
                .flyingForward = {59, 78, 5, 2},
                .flyingBack = {61, 80, 5, 2},
                .fallDx = 38,
                .fallAccel = 6},
};

// ---- guard and hit stun ------------------------------------------------------------------------------

constexpr HitPhasePoses HIT = {.standing = {{86, 102}, {87, 103}, {86, 104}},
                               .turned = {{88, 105}, {89, 106}, {88, 107}},
                               .crouching = {{90, 108}, {91, 109}, {90, 110}}};

// The first/later guard pairs use sprites 68/69 standing and 74/75 crouching. The guard stun poses
// reuse sprites 69 and 75 with their own box sets, 86 and 92.
constexpr StunTable STUN = {
    .guardStandFirst = {68, 84},
    .guardStandLater = {69, 85},
    .guardCrouchFirst = {74, 90},
    .guardCrouchLater = {75, 91},
    .guardFirstFrames = 6,
    .guardLaterAlternates = false,
    .stunPose = STUN_POSE_BY_COUNT,
    .guardStandStun = {69, 86},
    .guardCrouchStun = {75, 92},
    .airFirst = {80, 96},
    .airLater = {81, 97},
    .airFirstFrames = 6,
    .airLaterAlternates = false,
    .airLanding = {29, 37},
    .airLandingSound = 4,
    .airStunPose = AIR_STUN_POSE_BY_COUNT,
    .airStun = {81, 98},
    .airStunOpensFollowUp = true,
    .hitPhases = 3,
    .hitPoses = UsualHitPoses(HIT),
    .hitCountsFirst = true,
    .hitCountInLocal = false,
};

// ---- launch and recovery -------------------------------------------------------------------------------

constexpr LaunchKind USUAL = FivePoseKind({92, 114}, {93, 115}, {94, 116}, {95, 117}, {96, 118});

// USUAL is the base of LaunchPoses, and the listed numbers 2, 3, 4, 5, 7 and 8 get their own
// poses; kinds 4 and 5 are identical. getUpPoses has three entries to match getUpPhases = 3, and
// all four airRecovery entries share pose {33, 29}.
constexpr LaunchTable LAUNCH = {
    .kinds = LaunchPoses(USUAL, {{2, FivePoseKind({100, 112}, {101, 113}, {94, 116}, {95, 117}, {96, 118})},
                                 {3, FivePoseKind({88, 105}, {88, 105}, {88, 105}, {88, 105}, {92, 114})},
                                 {4, FivePoseKind({93, 115}, {93, 115}, {94, 116}, {95, 117}, {96, 118})},
                                 {5, FivePoseKind({93, 115}, {93, 115}, {94, 116}, {95, 117}, {96, 118})},
                                 {7, OnePoseKind({86, 102})},
                                 {8, OnePoseKind({88, 105})}}),
    .bouncePose = {93, 115},
    .lyingPose = {97, 119},
    .getUpPhases = 3,
    .getUpFrames = 8,
    .getUpPoses = {{98, 120}, {99, 121}, {29, 122}},
    .getUpCountsFirst = false,
    .airRecovery = {{0, -178, 6, {33, 29}},
                    {38, -178, 6, {33, 29}},
                    {-38, -178, 6, {33, 29}},
                    {0, -89, 6, {33, 29}}},
    .airRecoveryDashes = 1,
    .recoveryVoice = Voice(6, 33, 2, 50),
    .techASpeed = 125,
    .techAPose = {102, 26, 3, 8, 1, 0},
    .techAPoseCountsFirst = true,
    .techB = TECH_B_HOP,
    .techBSpeed = 93,
    .techBRise = -37,
    .techBPose = {61, 80, 5, 2},
    .techBLanding = {63, 0},
    .escapeAirPose = {.first = {}, .until = 0, .then = {61, 80, 5, 2}},
    .escapeLanding = {63, 0},
    .landingCountInLocal = false,
};

// ---- reactions ------------------------------------------------------------------------------------------

constexpr VoiceRoll Pain(int32_t voice) {
    // Hit and launch voices both go through this wrapper with 23, 26 and 29, so the two lists are
    // the same.
    return Voice(9, voice, 3, 50);
}

// guardStand and guardCrouch repeat STUN's later guard poses ({69, 85} and {75, 91}). guardAir
// pairs STUN's later air sprite 81 with its first air box set 96.
constexpr ReactionTable REACTIONS = {
    .guardStand = {69, 85},
    .guardCrouch = {75, 91},
    .guardAir = {81, 96},
    .airGuardStocks = {1, 1, 1, 1},
    .airGuardRise = -88,
    .airGuardOpensFollowUp = true,
    .hitPoses = {{86, 102}, {88, 105}, {90, 108}},
    .launchPoses = {{92, 114}, {100, 112}, {88, 105}, {93, 115}, {86, 102}, {95, 117}},
    .thrower = {170, 0},
    .victimAirborne = false,
    .throwClash = {52, 80},
    .hitVoices = {Pain(23), Pain(26), Pain(29)},
    .launchVoices = {Pain(23), Pain(26), Pain(29)},
    .knockOutVoice = Voice(10, 32, 1, 100),
};

// ---- evades and guard cancels ------------------------------------------------------------------------

constexpr ScriptStep EVADE_FORWARD[] = {{5, 63, 0}, {5, 64, 0}, {5, 65, 0}, {5, 64, 0}, {8, 63, 0}};
// Forward and back share the first and last steps and the frame counts, 5 + 5 + 5 + 5 + 8 = 28
// frames. Only the middle sprites differ: 64 and 65 against 66 and 67.
constexpr ScriptStep EVADE_BACK[] = {{5, 63, 0}, {5, 66, 0}, {5, 67, 0}, {5, 66, 0}, {8, 63, 0}};

// dx is signed like the walk speeds, 70 forward and -40 back. In both directions movingSteps is 4
// of the script's 5 steps.
constexpr EvadeTable EVADE = {
    .voice = Voice(8, 22, 1, 100),
    .forward = {.script = MakeScript(EVADE_FORWARD), .dx = 70, .movingSteps = 4},
    .back = {.script = MakeScript(EVADE_BACK), .dx = -40, .movingSteps = 4},
    .air = {102, 0, 3, 8},
    .airLanded = {29, 37},
};

// These are the same four counts as AIR's jumpStart stocks. In the commands file, HasStocks asks
// for one in the second place for an air dash and in the third for the air B chain.
constexpr Stocks BURST_STOCKS = {2, 1, 1, 1};
// The ground burst shows STAND's first picture {7, 0} and goes on to ACT_AIR_JUMP_FORWARD. The air
// burst shows {33, 29}, the airRecovery pose, and goes on to ACT_LAUNCH_BURST.
constexpr BurstFrame GROUND_BURST = {82, BURST_STOCKS, false, {7, 0}, ACT_AIR_JUMP_FORWARD};
constexpr BurstFrame AIR_BURST = {82, BURST_STOCKS, true, {33, 29}, ACT_LAUNCH_BURST};

}  // namespace

// Each pair points both of its entries at the same table, so both slots read identical data.
const CommonFighter DOV_COMMON = {
    .timing = ADVANCE_LAST,
    .ground = {&GROUND, &GROUND},
    .air = {&AIR, &AIR},
    .stun = {&STUN, &STUN},
    .launch = {&LAUNCH, &LAUNCH},
    .reactions = {&REACTIONS, &REACTIONS},
    .evade = {&EVADE, &EVADE},
    .normals = {&DOV_NORMALS, &DOV_NORMALS},
    .groundBurst = &GROUND_BURST,
    .airBurst = &AIR_BURST,
    .healing = &DOV_HEALING,
};
