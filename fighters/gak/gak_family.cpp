// Gak's values in the designs it shares: ground and air movement, guard and hit stun, launch and
// recovery and reactions with dov, nav and fid, and the gauge guard with fid. Sprite/box pairs
// are gak's images and box sets.
#include "fighters/gak/gak.h"

namespace {

// ---- ground movement ------------------------------------------------------------------------------

constexpr ScriptStep INTRO[] = {{130, 0, 145}, {5, 1, 146}, {20, 2, 147}, {5, 0, 148},
                                {5, 3, 149},   {5, 4, 150}, {5, 5, 151},  {5, 6, 152}};
// Five ten-frame steps and a last step of 180, whose first value is the frame count; the third
// step is where the stand loop returns. Pictures 8 through 11 run in order, and the last step
// shows picture 8 again.
constexpr ScriptStep STAND[] = {{10, 7, 0}, {10, 8, 1}, {10, 9, 2}, {10, 10, 3}, {10, 11, 4}, {180, 8, 5}};
// Six eight-frame steps built by the same counter as the dash, starting from picture 13 and box
// set 6, both counting up by one.
constexpr auto WALK_FORWARD = CountingSteps<6>(8, 13, 1, 6, 1);
// The same counting as the forward walk, starting from picture 19 and box set 12, so the back
// walk's six pictures follow the forward walk's.
constexpr auto WALK_BACK = CountingSteps<6>(8, 19, 1, 12, 1);
// 2 + 3 frames make the 5 that crouchDownFrames states; changing one means changing the other.
constexpr ScriptStep CROUCH_DOWN[] = {{2, 25, 18}, {3, 26, 19}};
// One held step: picture 27 stays for as long as the crouch lasts.
constexpr ScriptStep CROUCH[] = {{HOLD_STEP, 27, 20}};
// The crouch-down steps in reverse order, again 2 + 3 = 5 frames to match standUpFrames.
constexpr ScriptStep STAND_UP[] = {{2, 26, 19}, {3, 25, 18}};
// A counter from the dash's first frame: four pictures of 6 frames, then the last three again.
constexpr auto DASH = CountingSteps<4>(6, 46, 1, 52, 1);
// The script is built by a lambda that runs once and patches the counter's output, because
// CountingSteps gives every step the same length.
constexpr auto WIN = [] {
    // Six ten-frame steps over pictures 247 to 252 and box sets 153 to 158.
    std::array<ScriptStep, 6> steps = CountingSteps<6>(10, 247, 1, 153, 1);
    // The fifth pose lasts 20 frames, so the four ten-frame steps before it plus this one give 60
    // frames until the last pose.
    steps[4].frames = 20;
    // The last pose stays with no end, so the win script never finishes by itself.
    steps[5].frames = HOLD_STEP;
    // The lambda is constant-evaluated, so the patched array can initialize the constexpr WIN.
    return steps;
}();

// Gak's ground values are gathered here from the scripts above; negative speeds, such as the back
// walk's -33 and the back hop's -93, move it away from where it faces. Both intro entries are the
// same, and the dash counts its images from the step after its first.
constexpr GroundTable GROUND = {
    .intro =
        {.scripts =
             {{MakeScript(INTRO),
               {.step = 3, .first = 0, .choices = 2, .againstCharacter = ROSTER_KUB, .againstVoice = 2}},
              {MakeScript(INTRO),
               {.step = 3, .first = 0, .choices = 2, .againstCharacter = ROSTER_KUB, .againstVoice = 2}}}},
    // The last picture stays 61 to 180 frames, by a new draw each pass; then the loop goes on
    // from the third.
    .stand = {.script = MakeScript(STAND),
              .loopStep = 2,
              .flourishEvery = 0,
              .flourishStep = 0,
              .flourishSprite = 0,
              .lastStepRandomOf = 120},
    .turn = {12, 72},
    .crouchTurn = {28, 73},
    .turnFrames = 5,
    .walkForward = {.speed = 41, .script = MakeScript(WALK_FORWARD)},
    .walkBack = {.speed = -33, .script = MakeScript(WALK_BACK)},
    .crouchDown = MakeScript(CROUCH_DOWN),
    .crouchDownFrames = 5,
    .crouch = {.script = MakeScript(CROUCH)},
    .standUp = MakeScript(STAND_UP),
    .standUpFrames = 5,
    .dash = {.speed = 123,
             .images = {.script = MakeScript(DASH), .loopStep = 1, .counted = true},
             .dust = {.first = 1, .every = 0, .sound = 6, .inFront = false},
             .startSound = -1},
    .dashStop = {46, 56},
    .backdash = {.kind = BACKDASH_HOP,
                 .run = {},
                 .hop = {.dx = -93, .dy = -40, .accel = 5, .flight = {51, 58, 3, 3}, .landing = {50, 61}}},
    .winPose = {.choice = WIN_ONE,
                .life = 0,
                .scripts = {{MakeScript(WIN), Voice(1, 3, 1, 100), -1}, {}, {}},
                .defence = FREE},
};

// ---- jumps and air movement -------------------------------------------------------------------------

constexpr AirTable AIR = {
    .jumpStart = {.image = {25, 21}, .frames = 3, .stocks = {2, 1, 1, 1}},
    .launch = {{0, -158, 5, {29, 22}},
               {41, -158, 5, {29, 31}},
               {-41, -158, 5, {29, 42}},
               {0, 0, 5, {29, 22}},
               {0, 0, 5, {29, 22}}},
    .airborne =
        {.images = AIR_BY_SPEED,
         .bands = USUAL_AIR_BANDS,
         .rows =
             {{{29, 22}, {30, 23}, {31, 24}, {31, 24}, {32, 25}, {33, 26}, {33, 26}, {34, 27}, {35, 28}},
              {{29, 31}, {30, 32}, {36, 33}, {37, 34}, {38, 35}, {39, 36}, {40, 37}, {34, 38}, {35, 39}},
              {{29, 42}, {30, 43}, {41, 44}, {42, 45}, {43, 46}, {44, 47}, {45, 48}, {34, 49}, {35, 50}}}},
    .landing = {25, 29},
    .landingSound = 4,
    .land = {25, 29},
    .landFrames = 5,
    // Sinking at once under accel 3, the dash's pictures held until the landing.
    .airDash = {.kind = AIR_DASH_BALLISTIC,
                .forwardDx = 123,
                .backDx = -98,
                .param = 0,
                .accel = 3,
                .forward = {46, 52},
                .back = {50, 41},
                .flyingForward = {47, 63, 6, 3},
                .flyingBack = {51, 68, 6, 3},
                .fallDx = 0,
                .fallAccel = 0},
};

// ---- guard and hit stun ------------------------------------------------------------------------------

constexpr HitPhasePoses HIT = {.standing = {{84, 95}, {85, 96}, {84, 97}},
                               .turned = {{86, 98}, {87, 99}, {86, 100}},
                               .crouching = {{88, 101}, {89, 102}, {88, 103}}};

// The first guard picture lasts 5 frames before the later ones take turns. hitPhases is 3 to match
// the three poses of each posture in HIT, and both guard stuns use pictures that REACTIONS also
// names.
constexpr StunTable STUN = {
    .guardStandFirst = {63, 74},
    .guardStandLater = {64, 75},
    .guardCrouchFirst = {70, 81},
    .guardCrouchLater = {71, 82},
    .guardFirstFrames = 5,
    .guardLaterAlternates = true,
    .stunPose = STUN_POSE_BY_COUNT_BEFORE,
    .guardStandStun = {66, 77},
    .guardCrouchStun = {73, 84},
    .airFirst = {77, 88},
    .airLater = {78, 89},
    .airFirstFrames = 5,
    .airLaterAlternates = true,
    .airLanding = {25, 25},
    .airLandingSound = 4,
    .airStunPose = AIR_STUN_POSE_BY_COUNT_SLOW,
    .airStun = {80, 91},
    .airStunOpensFollowUp = true,
    .hitPhases = 3,
    .hitPoses = UsualHitPoses(HIT),
    .hitCountsFirst = false,
    .hitCountInLocal = true,
};

// ---- launch and recovery -------------------------------------------------------------------------------

// The usual poses: rising, middle, falling A and B, landing.
constexpr LaunchKind USUAL = FivePoseKind({90, 106}, {91, 107}, {92, 108}, {93, 109}, {94, 110});

// Kinds 2, 3, 4, 5, 7 and 8 replace the usual five poses; 4 and 5 are the same, and 7 and 8 hold
// one pose throughout. The first three air recoveries rise at -158 like the jump's launches, while
// the fourth rises half as high, at -79.
constexpr LaunchTable LAUNCH = {
    .kinds = LaunchPoses(USUAL, {{2, FivePoseKind({98, 104}, {99, 105}, {92, 108}, {93, 109}, {94, 110})},
                                 {3, FivePoseKind({86, 98}, {86, 98}, {86, 98}, {86, 98}, {90, 106})},
                                 {4, FivePoseKind({91, 107}, {91, 107}, {92, 108}, {93, 109}, {94, 110})},
                                 {5, FivePoseKind({91, 107}, {91, 107}, {92, 108}, {93, 109}, {94, 110})},
                                 {7, OnePoseKind({84, 95})},
                                 {8, OnePoseKind({86, 98})}}),
    .bouncePose = {91, 111},
    .lyingPose = {95, 113},
    .getUpPhases = 2,
    .getUpFrames = 5,
    .getUpPoses = {{96, 114}, {97, 115}, {97, 115}},
    .getUpCountsFirst = false,
    .airRecovery = {{0, -158, 5, {29, 21}},
                    {41, -158, 5, {29, 21}},
                    {-41, -158, 5, {29, 21}},
                    {0, -79, 5, {29, 21}}},
    .airRecoveryDashes = 1,
    .recoveryVoice = Voice(6, 39, 2, 50),
    .techASpeed = 100,
    .techAPose = {100, 117, 3, 8},
    .techAPoseCountsFirst = true,
    .techB = TECH_B_HOP,
    .techBSpeed = 90,
    .techBRise = -40,
    .techBPose = {51, 126, 3, 3},
    .techBLanding = {50, 128},
    // Three pictures of three frames, then two alternating.
    .escapeAirPose = {.first = {43, 46, 3, 0}, .until = 9, .then = {34, 49, 3, 2}},
    .escapeLanding = {25, 18},
    .landingCountInLocal = true,
};

// ---- reactions ------------------------------------------------------------------------------------------

constexpr ReactionTable REACTIONS = {
    .guardStand = {66, 77},
    .guardCrouch = {73, 84},
    .guardAir = {80, 91},
    .airGuardStocks = {1, 1, 1, 1},
    .airGuardRise = -88,
    .airGuardOpensFollowUp = true,
    .hitPoses = {{84, 95}, {86, 98}, {88, 101}},
    .launchPoses = {{90, 106}, {98, 104}, {86, 98}, {91, 107}, {84, 95}, {94, 110}},
    .thrower = {175, 241},
    .victimAirborne = true,
    .throwClash = {43, 46},
    .hitVoices = {Voice(9, 27, 1, 50), Voice(9, 28, 2, 50), Voice(9, 30, 2, 50)},
    .launchVoices = {Voice(9, 32, 1, 50), Voice(9, 33, 2, 50), Voice(9, 35, 2, 50)},
    .knockOutVoice = Voice(10, 37, 2, 100),
    .throwVoice = Voice(2, 25, 2, 100),
};

// ---- gauge guard ------------------------------------------------------------------------------------

// Three pictures a posture, changing every five frames.
constexpr GaugeGuardTable GAUGE_GUARD = {.stand = {54, 129},
                                         .standStun = {54, 129},
                                         .crouch = {57, 132},
                                         .crouchStun = {57, 132},
                                         .air = {60, 135},
                                         .airStun = {60, 135},
                                         .cycle = 3,
                                         .landing = {25, 25}};

// The ground burst: one frame, the motion carried in going on.
constexpr BurstFrame GROUND_BURST = {.effect = 79,
                                     .stocks = std::nullopt,
                                     .airborne = false,
                                     .image = {7, 0},
                                     .next = ACT_STAND,
                                     .keepsMotion = true};

}  // namespace

// Each pair points at the same table in both places, so either index reads the same values, and a
// change to a table reaches both. Only the gauge guard and the ground burst are single pointers.
const CommonFighter GAK_COMMON = {
    .timing = ADVANCE_FIRST,
    .ground = {&GROUND, &GROUND},
    .air = {&AIR, &AIR},
    .stun = {&STUN, &STUN},
    .launch = {&LAUNCH, &LAUNCH},
    .reactions = {&REACTIONS, &REACTIONS},
    .gaugeGuard = &GAUGE_GUARD,
    .normals = {&GAK_NORMALS, &GAK_NORMALS},
    .groundBurst = &GROUND_BURST,
};
