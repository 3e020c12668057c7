// Fid's values in the designs it shares: ground and air movement, guard and hit stun, launch and
// recovery and reactions with dov, nav and gak, and the gauge guard with gak. Sprite/box pairs
// are fid's images and box sets.
#include "fighters/fid/fid.h"

namespace {

// ---- ground movement ------------------------------------------------------------------------------

// Against kub, jem, hox, gak and bex the longer intro A, against everyone else B.
constexpr ScriptStep INTRO_A[] = {{160, 5, 0}, {5, 6, 0}, {5, 7, 0}, {5, 6, 0},
                                  {5, 5, 0},   {5, 2, 0}, {5, 3, 0}, {5, 4, 0}};
// Both intros last 195 frames: B is 130 + 13 × 5 and A is 160 + 7 × 5, so the choice of intro does
// not change its length.
constexpr ScriptStep INTRO_B[] = {{130, 0, 0}, {5, 1, 0}, {5, 0, 0}, {5, 1, 0}, {5, 0, 0},
                                  {5, 1, 0},   {5, 0, 0}, {5, 1, 0}, {5, 0, 0}, {5, 1, 0},
                                  {5, 0, 0},   {5, 2, 0}, {5, 3, 0}, {5, 4, 0}};
// One bit per roster index in a uint16_t, so every ROSTER_ value used here has to be below 16;
// GROUND.intro takes INTRO_A, its second script, when the opponent's bit is set.
constexpr uint16_t INTRO_A_AGAINST =
    (1u << ROSTER_KUB) | (1u << ROSTER_JEM) | (1u << ROSTER_HOX) | (1u << ROSTER_GAK) | (1u << ROSTER_BEX);
// Six steps of 10 frames make a 60-frame loop; the last step goes back to picture 9 while the box
// index keeps counting to 5.
constexpr ScriptStep STAND[] = {{10, 8, 0}, {10, 9, 1}, {10, 10, 2}, {10, 11, 3}, {10, 12, 4}, {10, 9, 5}};
// Six 8-frame steps pairing sprites 15 to 20 with boxes 6 to 11; WALK_BACK steps the same pairs
// from 20 and 11 downward, so the back walk plays the forward pictures in reverse.
constexpr auto WALK_FORWARD = CountingSteps<6>(8, 15, 1, 6, 1);
constexpr auto WALK_BACK = CountingSteps<6>(8, 20, -1, 11, -1);
// Two 3-frame steps, 6 frames in all, the same as GROUND.crouchDownFrames; STAND_UP plays the same
// two pairs in reverse for its 6 standUpFrames.
constexpr ScriptStep CROUCH_DOWN[] = {{3, 21, 12}, {3, 22, 13}};
// A single HOLD_STEP step, so the crouch stays on one picture.
constexpr ScriptStep CROUCH[] = {{HOLD_STEP, 23, 14}};
constexpr ScriptStep STAND_UP[] = {{3, 22, 13}, {3, 21, 12}};
// A counter from the dash's first frame: four pictures of 6 frames, then the last three again.
constexpr auto DASH = CountingSteps<4>(6, 37, 1, 46, 1);
// After sprite 278 it alternates 279 and 280 four times, 60 frames of 5-frame steps in all, then
// holds on 281; every step uses box 0.
constexpr ScriptStep WIN_HIGH_LIFE[] = {
    {5, 43, 0},  {5, 276, 0}, {5, 277, 0}, {5, 278, 0}, {5, 279, 0}, {5, 280, 0},        {5, 279, 0},
    {5, 280, 0}, {5, 279, 0}, {5, 280, 0}, {5, 279, 0}, {5, 280, 0}, {HOLD_STEP, 281, 0}};
// The lambda keeps CountingSteps' nine 5-frame steps (sprites 267 to 275, box 0) and turns the
// last into HOLD_STEP, so the pose stops on sprite 275.
constexpr auto WIN_LOW_LIFE = [] {
    std::array<ScriptStep, 9> steps = CountingSteps<9>(5, 267, 1, 0, 0);
    steps[8].frames = HOLD_STEP;
    return steps;
}();

// The intro scripts are listed B first, since INTRO_A_AGAINST selects the second. The back walk is
// slower than the forward walk (-33 against 49) and the dash runs at 147. winPose fills two
// scripts, the high-life one first, and leaves the third empty.
constexpr GroundTable GROUND = {
    .intro = {.scripts = {{MakeScript(INTRO_B), {.step = 1, .first = 0, .choices = 2}},
                          {MakeScript(INTRO_A), {.step = 1, .first = 2}}},
              .secondAgainst = INTRO_A_AGAINST,
              .soundSteps = {-1, -1},
              .sound = 0},
    .stand = {.script = MakeScript(STAND)},
    .turn = {14, 56},
    .crouchTurn = {24, 57},
    .turnFrames = 5,
    .walkForward = {.speed = 49, .script = MakeScript(WALK_FORWARD)},
    .walkBack = {.speed = -33, .script = MakeScript(WALK_BACK)},
    .crouchDown = MakeScript(CROUCH_DOWN),
    .crouchDownFrames = 6,
    .crouch = {.script = MakeScript(CROUCH)},
    .standUp = MakeScript(STAND_UP),
    .standUpFrames = 6,
    // A dust cloud whenever the images' counter (0 first, winding back to 6) is a multiple of 10.
    .dash = {.speed = 147,
             .images = {.script = MakeScript(DASH), .loopStep = 1, .counted = true},
             .dust = {.first = 1, .every = 10, .sound = 1, .inFront = false, .onImageTime = true},
             .startSound = -1},
    .dashStop = {21, 12},
    .backdash = {.kind = BACKDASH_HOP,
                 .run = {},
                 .hop = {.dx = -63, .dy = -45, .accel = 5, .flight = {44, 53, 3, 2}, .landing = {43, 54}}},
    .winPose = {.choice = WIN_LIFE_ABOVE,
                .life = 7501,
                .scripts = {{MakeScript(WIN_HIGH_LIFE), Voice(1, 6, 2, 100), -1},
                            {MakeScript(WIN_LOW_LIFE), Voice(1, 3, 3, 100), -1},
                            {}},
                .defence = FREE},
};

// ---- jumps and air movement -------------------------------------------------------------------------

constexpr AirTable AIR = {
    .jumpStart = {.image = {21, 15}, .frames = 3, .stocks = {2, 0, 1, 1}},
    .launch = {{0, -178, 7, {25, 16}},
               {49, -178, 7, {25, 25}},
               {-49, -178, 7, {25, 36}},
               {0, 0, 7, {25, 16}},
               {0, 88, 7, {25, 16}}},
    .airborne =
        {.images = AIR_BY_SPEED,
         .bands = USUAL_AIR_BANDS,
         .rows =
             {{{25, 16}, {26, 17}, {27, 18}, {27, 18}, {28, 19}, {29, 20}, {29, 20}, {30, 21}, {31, 22}},
              {{25, 25}, {26, 26}, {32, 27}, {33, 28}, {34, 29}, {35, 30}, {36, 31}, {30, 32}, {31, 33}},
              {{25, 36}, {26, 37}, {36, 38}, {35, 39}, {34, 40}, {33, 41}, {32, 42}, {30, 43}, {31, 44}}}},
    .landing = {21, 23},
    .landingSound = 4,
    .land = {21, 23},
    .landFrames = 5,
    .airDash = {},
};

// ---- guard and hit stun ------------------------------------------------------------------------------

constexpr HitPhasePoses HIT = {.standing = {{57, 63}, {58, 64}, {57, 65}},
                               .turned = {{59, 66}, {60, 67}, {59, 68}},
                               .crouching = {{61, 69}, {62, 70}, {61, 71}}};

// Several pairs here recur: {53, 59}, {55, 61} and {56, 62} are also REACTIONS' guard poses, and
// {21, 23} is AIR's landing, so changing a picture means changing each copy.
constexpr StunTable STUN = {
    .guardStandFirst = {52, 58},
    .guardStandLater = {53, 59},
    .guardCrouchFirst = {54, 60},
    .guardCrouchLater = {55, 61},
    .guardFirstFrames = 6,
    .guardLaterAlternates = false,
    .stunPose = STUN_POSE_FIXED,
    .guardStandStun = {53, 59},
    .guardCrouchStun = {55, 61},
    .airFirst = {56, 62},
    .airLater = {56, 62},
    .airFirstFrames = 0,
    .airLaterAlternates = false,
    .airLanding = {21, 23},
    .airLandingSound = 4,
    .airStunPose = AIR_STUN_POSE_FIXED,
    .airStun = {56, 62},
    .airStunOpensFollowUp = true,
    .hitPhases = 3,
    .hitPoses = UsualHitPoses(HIT),
    .hitCountsFirst = false,
    .hitCountInLocal = false,
};

// ---- launch and recovery -------------------------------------------------------------------------------

constexpr LaunchKind USUAL = FivePoseKind({63, 74}, {64, 75}, {65, 76}, {66, 77}, {67, 78});

// Kinds 4 and 5 get identical poses, and kind 3 repeats {59, 66}, the turned hit pose, in four of
// its five. The airRecovery rows share the -158 rise, straight, 41 forward and 41 back, and the
// last rises only -79, half of that.
constexpr LaunchTable LAUNCH = {
    .kinds = LaunchPoses(USUAL, {{2, FivePoseKind({71, 72}, {72, 73}, {65, 76}, {66, 77}, {67, 78})},
                                 {3, FivePoseKind({59, 66}, {59, 66}, {59, 66}, {59, 66}, {63, 74})},
                                 {4, FivePoseKind({64, 75}, {64, 75}, {65, 76}, {66, 77}, {67, 78})},
                                 {5, FivePoseKind({64, 75}, {64, 75}, {65, 76}, {66, 77}, {67, 78})},
                                 {7, OnePoseKind({57, 63})},
                                 {8, OnePoseKind({59, 66})}}),
    .bouncePose = {64, 79},
    .lyingPose = {68, 79},
    .getUpPhases = 3,
    .getUpFrames = 5,
    .getUpPoses = {{69, 80}, {70, 81}, {21, 82}},
    .getUpCountsFirst = false,
    .airRecovery = {{0, -158, 5, {25, 16}},
                    {41, -158, 5, {25, 16}},
                    {-41, -158, 5, {25, 16}},
                    {0, -79, 5, {25, 16}}},
    .airRecoveryDashes = 1,
    .recoveryVoice = Voice(6, 38, 2, 50),
    .techASpeed = 100,
    .techAPose = {73, 86, 3, 8},
    .techAPoseCountsFirst = true,
    .techB = TECH_B_HOP,
    .techBSpeed = 90,
    .techBRise = -40,
    .techBPose = {44, 95, 3, 2},
    .techBLanding = {43, 96},
    .escapeAirPose = {.first = {}, .until = 0, .then = {44, 97, 3, 2}},
    .escapeLanding = {21, 99},
    .landingCountInLocal = false,
};

// ---- reactions ------------------------------------------------------------------------------------------

constexpr ReactionTable REACTIONS = {
    .guardStand = {53, 59},
    .guardCrouch = {55, 61},
    .guardAir = {56, 62},
    .airGuardStocks = {1, 1, 1, 1},
    .airGuardRise = -88,
    .airGuardOpensFollowUp = true,
    .hitPoses = {{57, 63}, {59, 66}, {61, 69}},
    .launchPoses = {{63, 74}, {71, 72}, {59, 66}, {64, 75}, {57, 63}, {67, 78}},
    .thrower = {166, 0},
    .victimAirborne = true,
    .throwClash = {44, 97},
    .hitVoices = {Voice(9, 27, 3, 50), Voice(9, 30, 4, 50), Voice(9, 34, 3, 50)},
    .launchVoices = {Voice(9, 27, 3, 50), Voice(9, 30, 4, 50), Voice(9, 34, 3, 50)},
    .knockOutVoice = Voice(10, 37, 1, 100),
    .throwVoice = Voice(2, 26, 1, 100),
};

// ---- gauge guard ------------------------------------------------------------------------------------

// One picture each.
constexpr GaugeGuardTable GAUGE_GUARD = {.stand = {46, 100},
                                         .standStun = {47, 101},
                                         .crouch = {48, 103},
                                         .crouchStun = {49, 104},
                                         .air = {50, 106},
                                         .airStun = {51, 107},
                                         .cycle = 1,
                                         .landing = {21, 23}};

// {8, 0} is STAND's first pair, so the ground burst shows the standing picture before it goes on
// to ACT_DASH.
constexpr BurstFrame GROUND_BURST = {
    .effect = 80, .stocks = {}, .airborne = false, .image = {8, 0}, .next = ACT_DASH};
// Its stocks {2, 0, 1, 1} are the same as AIR.jumpStart's; the burst continues into
// ACT_LAUNCH_BURST.
constexpr BurstFrame AIR_BURST = {.effect = 81,
                                  .stocks = Stocks{2, 0, 1, 1},
                                  .airborne = true,
                                  .image = {25, 15},
                                  .next = ACT_LAUNCH_BURST};

}  // namespace

// Each pair names the same table twice, so both entries read fid's one set of values; FID_COMMON
// is what RunEvent, RunAction and RunNormalMove receive in the hook and normal routines.
const CommonFighter FID_COMMON = {
    .timing = ADVANCE_LAST,
    .ground = {&GROUND, &GROUND},
    .air = {&AIR, &AIR},
    .stun = {&STUN, &STUN},
    .launch = {&LAUNCH, &LAUNCH},
    .reactions = {&REACTIONS, &REACTIONS},
    .gaugeGuard = &GAUGE_GUARD,
    .normals = {&FID_NORMALS, &FID_NORMALS},
    .groundBurst = &GROUND_BURST,
    .airBurst = &AIR_BURST,
};
