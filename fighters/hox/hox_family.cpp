// Hox's tables of the shared designs: ground and air movement, guard and hit stun, launch and
// recovery, reactions and the guard point. Sprite/box pairs are hox's images and box sets.
#include "fighters/hox/hox.h"

namespace {

// ---- ground movement ------------------------------------------------------------------------------

constexpr ScriptStep INTRO[] = {{90, 74, 109}, {5, 0, 110},   {5, 1, 111},   {5, 2, 112},
                                {10, 74, 109}, {5, 0, 110},   {5, 1, 111},   {5, 2, 112},
                                {10, 74, 113}, {10, 21, 114}, {10, 20, 115}, {10, 3, 116}};
// 30 steps of 10 frames.
constexpr std::array<ScriptStep, 30> StandSteps() {
    // Sprite per step: steps 0 to 11 play the sway 4, 3, 4, 5, 6, 5 twice, in step with the two
    // passes of box sets 0 to 5 below.
    constexpr uint16_t SPRITES[30] = {4,  3,  4,  5,  6, 5, 4, 3,  4,  5,  6,  5, 4,  3,  9,
                                      10, 11, 12, 11, 7, 8, 7, 11, 12, 11, 10, 9, 10, 11, 12};
    std::array<ScriptStep, 30> steps{};
    for (std::size_t i = 0; i < 30; ++i) {
        // Box set per step: steps 0 to 11 cycle 0 to 5 twice, steps 12 to 27 take i - 6, and steps
        // 28 and 29 take i - 7. So i = 27 gives 21, i = 28 also gives 21, and the last step ends
        // on box set 22.
        const uint16_t box = i < 12   ? static_cast<uint16_t>(i % 6)
                             : i < 28 ? static_cast<uint16_t>(i - 6)
                                      : static_cast<uint16_t>(i - 7);
        // Every step lasts 10 frames, so one pass of the stand takes 300 frames.
        steps[i] = {10, SPRITES[i], box};
    }
    return steps;
}
constexpr auto STAND = StandSteps();
constexpr auto WALK_FORWARD = CountingSteps<6>(8, 14, 1, 24, 1);
constexpr auto WALK_BACK = CountingSteps<6>(10, 19, -1, 29, -1);
// Two pictures in 2 + 3 = 5 frames, which equals crouchDownFrames; STAND_UP plays the same two
// pictures in reverse for the same 5 frames as standUpFrames.
constexpr ScriptStep CROUCH_DOWN[] = {{2, 20, 30}, {3, 21, 31}};
constexpr ScriptStep CROUCH[] = {{HOLD_STEP, 22, 32}};
constexpr ScriptStep STAND_UP[] = {{2, 21, 31}, {3, 20, 30}};
// The runs change their picture every 6 frames, counted from the first whatever the timing.
constexpr ScriptStep DASH[] = {{6, 27, 38}, {6, 28, 39}};
// Same two-step, 6-frame shape as DASH with its own sprites and box sets, so both runs count their
// pictures alike.
constexpr ScriptStep RUN_BACK[] = {{6, 29, 40}, {6, 30, 41}};
constexpr ScriptStep WIN[] = {{10, 59, 123}, {10, 118, 124}, {HOLD_STEP, 119, 125}};

constexpr int16_t RUN_SOUND = 2;

// INTRO fills both intro entries and lasts 90 + 15 + 10 + 15 + 40 = 170 frames. Its sound steps 1
// and 5 are the first steps of its two runs of sprites 0, 1 and 2. The forward walk is 30 against
// -26 back, while the dash and the backdash run mirror each other at 102 and -102.
constexpr GroundTable GROUND = {
    .intro = {.scripts = {{MakeScript(INTRO), {.step = 0, .first = 0, .choices = 2}},
                          {MakeScript(INTRO), {.step = 0, .first = 0, .choices = 2}}},
              .secondAgainst = 0,
              .soundSteps = {1, 5},
              .sound = 0},
    .stand = {.script = MakeScript(STAND)},
    .turn = {13, 42},
    .crouchTurn = {23, 43},
    .turnFrames = 5,
    .walkForward = {.speed = 30, .script = MakeScript(WALK_FORWARD)},
    .walkBack = {.speed = -26, .script = MakeScript(WALK_BACK)},
    .crouchDown = MakeScript(CROUCH_DOWN),
    .crouchDownFrames = 5,
    .crouch = {.script = MakeScript(CROUCH)},
    .standUp = MakeScript(STAND_UP),
    .standUpFrames = 5,
    .dash = {.speed = 102,
             .images = {.script = MakeScript(DASH), .counted = true},
             .dust = {},
             .startSound = RUN_SOUND},
    .dashStop = {20, 30},
    .backdash = {.kind = BACKDASH_RUN,
                 .run = {.speed = -102,
                         .images = {.script = MakeScript(RUN_BACK), .counted = true},
                         .dust = {},
                         .startSound = RUN_SOUND},
                 .hop = {}},
    .winPose = {.choice = WIN_ONE,
                .life = 0,
                .scripts = {{MakeScript(WIN), Voice(1, 2, 3, 100), -1}},
                .defence = FREE},
};

// ---- jumps and air movement -------------------------------------------------------------------------

constexpr Picture TAKE_OFF = {20, 33};
// The same sprite and box set start the airborne cycle {24, 34, 5, 3}, the escape pose's cycle and
// the air burst's image.
constexpr Picture FLYING = {24, 34};
// Also the first picture of CROUCH_DOWN, and reused for the escape landing and the air-parry
// landing.
constexpr Picture LANDED = {20, 30};

// Hox's flight shows the same three pictures every 5 frames, whatever its speed and jump.
constexpr AirTable AIR = {
    .jumpStart = {.image = TAKE_OFF, .frames = 4, .stocks = {2, 0, 1, 1}},
    .launch = {{0, -113, 4, FLYING},
               {30, -113, 4, FLYING},
               {-30, -113, 4, FLYING},
               {0, 0, 4, FLYING},
               {0, 56, 4, FLYING}},
    .airborne = {.images = AIR_CYCLE,
                 .bands = {},
                 .rows = {},
                 .rowOfVariant = {0, 0, 0, 0, 0},
                 .cycle = {24, 34, 5, 3},
                 .counterFromZero = false},
    .landing = LANDED,
    .landingSound = 5,
    .land = {20, 37},
    .landFrames = 9,
    .airDash = {},  // AIR_DASH_NONE: no air dash
};

// ---- guard and hit stun ------------------------------------------------------------------------------

constexpr HitPhasePoses HIT = {.standing = {{44, 49}, {45, 50}, {44, 51}},
                               .turned = {{46, 52}, {47, 53}, {46, 54}},
                               .crouching = {{48, 55}, {49, 56}, {48, 57}}};

// The fixed guard stun poses reuse the Later guard pairs, {40, 45} standing and {42, 47}
// crouching, and the air poses use the single pair {43, 48} throughout. airLanding and its sound
// repeat the air table's land and landingSound. hitPhases 3 matches the three poses per posture in
// HIT.
constexpr StunTable STUN = {
    .guardStandFirst = {39, 44},
    .guardStandLater = {40, 45},
    .guardCrouchFirst = {41, 46},
    .guardCrouchLater = {42, 47},
    .guardFirstFrames = 5,
    .guardLaterAlternates = false,
    .stunPose = STUN_POSE_FIXED,
    .guardStandStun = {40, 45},
    .guardCrouchStun = {42, 47},
    .airFirst = {43, 48},
    .airLater = {43, 48},
    .airFirstFrames = 0,
    .airLaterAlternates = false,
    .airLanding = {20, 37},
    .airLandingSound = 5,
    .airStunPose = AIR_STUN_POSE_FIXED,
    .airStun = {43, 48},
    .airStunOpensFollowUp = false,
    .hitPhases = 3,
    .hitPoses = UsualHitPoses(HIT),
    .hitCountsFirst = true,
    .hitCountInLocal = true,
};

// ---- launch and recovery -------------------------------------------------------------------------------

// Hox's five poses: rising fast, rising slow, falling slow (the third sprite with the second box
// set), falling (no alternation) and landing.
constexpr LaunchKind Kind(Picture rising, Picture slow, uint16_t fallingSlowSprite, Picture falling,
                          Picture landing) {
    // Six poses in order: rising, slow, falling slow built from fallingSlowSprite and slow's box
    // set, falling twice, then landing. USUAL, for example, gets falling slow {52, 59} from sprite
    // 52 and box set 59.
    return LaunchKind{{rising, slow, {fallingSlowSprite, slow.box}, falling, falling, landing}};
}
// Goes to LaunchPoses with the per-kind list for 2, 3, 4, 5, 7 and 8. Kinds 4 and 5 differ from it
// only in rising fast, which repeats the slow pose {51, 59}.
constexpr LaunchKind USUAL = Kind({50, 58}, {51, 59}, 52, {53, 61}, {54, 62});

// Hox bounces lower than the others.
constexpr LaunchBounce HOX_LAUNCH_BOUNCES[LAUNCH_KINDS] = {
    {3, -6},     // 0
    {2, -6},     // 1
    {0, -3},     // 2
    {3, -6},     // 3
    {15, -3},    // 4
    {15, -3},    // 5
    {-3, -6},    // 6
    {3, -6},     // 7
    {3, -6},     // 8
    {0, -3},     // 9
    {3, -6},     // 10
    {1, -24},    // 11
    {1, -12},    // 12
    {0, -6},     // 13
    {0, -24},    // 14
    {0, -6, 1},  // 15
    {3, -3},     // 16
};

// Kind 2 has its own rising pictures but USUAL's falling and landing, and kind 3 holds {46, 52}
// through five poses before landing on {50, 58}. The four air recoveries each take 5 frames and
// rise -118, except the fourth, which goes straight up at half that, -59.
constexpr LaunchTable LAUNCH = {
    .bounces = HOX_LAUNCH_BOUNCES,
    .kinds =
        LaunchPoses(USUAL, {{2, Kind({57, 341}, {58, 342}, 58, {53, 61}, {54, 62})},
                            {3, LaunchKind{{{46, 52}, {46, 52}, {46, 52}, {46, 52}, {46, 52}, {50, 58}}}},
                            {4, Kind({51, 59}, {51, 59}, 52, {53, 61}, {54, 62})},
                            {5, Kind({51, 59}, {51, 59}, 52, {53, 61}, {54, 62})},
                            {7, OnePoseKind({44, 49})},
                            {8, OnePoseKind({46, 52})}}),
    .relaunchDy = -18,
    .secondBounceDy = -27,
    .highBounceDy = -90,
    .bouncePose = {51, 59},
    .lyingPose = {54, 62},
    .lyingFrames = 30,
    .hittableFrames = 25,
    .getUpPhases = 2,
    .getUpFrames = 5,
    .getUpPoses = {{55, 63}, {56, 64}, {56, 64}},
    .getUpCountsFirst = true,
    .airRecovery = {{0, -118, 5, {24, 33}},
                    {30, -118, 5, {24, 33}},
                    {-30, -118, 5, {24, 33}},
                    {0, -59, 5, {24, 33}}},
    .airRecoveryDashes = 0,
    .recoveryVoice = Voice(6, 40, 1, 50),
    .techASpeed = 80,
    .techAPose = {54, 68, 7, 0},
    .techAPoseCountsFirst = false,
    .techB = TECH_B_ROLL,
    .techBSpeed = 80,
    .techBPose = {54, 68, 7, 0},
    .techBRollPosture = {0, 1, 0},
    .escapeAirPose = {.first = {}, .until = 0, .then = {24, 34, 5, 3}},
    .escapeLanding = LANDED,
    .landingCountInLocal = true,
};

// ---- reactions ------------------------------------------------------------------------------------------

// Hox is launched lower than the others: its own vertical factors by variant (8 hangs in place).
constexpr int16_t LAUNCH_DY[17] = {-18, -14, -18, -6,  -15, -15, -18, -9, 0,
                                   66,  66,  132, -40, -18, -90, -18, -9};

// Every pain voice rolls at priority 9 and 50 percent; only the start and the count of choices
// vary.
constexpr VoiceRoll Pain(int32_t voice, int32_t choices = 2) {
    return Voice(9, voice, choices, 50);
}

// Most entries reuse pictures from the tables above. The guard poses are STUN's Later pairs,
// hitPoses takes the first phase of each HIT posture, and launchPoses lists USUAL's and kind 2's
// rising poses, kind 3's pose, the slow rise, kind 7's pose and the landing. The voice starts 28
// to 38 step by two, matching Pain's default of two choices.
constexpr ReactionTable REACTIONS = {
    .guardStand = {40, 45},
    .guardCrouch = {42, 47},
    .guardAir = {43, 48},
    .airGuardStocks = {1, 0, 1, 1},
    .airGuardRise = -72,
    // The air guard stun never opens slot 20, so its reaction does not either.
    .airGuardOpensFollowUp = false,
    .hitPoses = {HIT.standing[0], HIT.turned[0], HIT.crouching[0]},
    .launchPoses = {{50, 58}, {57, 341}, {46, 52}, {51, 59}, {44, 49}, {54, 62}},
    .launchDy = LAUNCH_DY,
    .thrower = {86, 202},
    .victimAirborne = true,
    .throwClash = {24, 33},
    .hitVoices = {Pain(28), Pain(30), Pain(32)},
    .launchVoices = {Pain(34), Pain(36), Pain(38, 1)},
    .knockOutVoice = Voice(10, 39, 1, 100),
    .throwVoice = Voice(2, 23, 2, 100),
};

// ---- guard point ---------------------------------------------------------------------------------------

constexpr ScriptStep STANCE[] = {
    {1, 31, 77}, {1, 32, 78}, {5, 33, 79}, {5, 34, 80}, {5, 35, 81}, {5, 33, 79}, {5, 34, 80},  {5, 35, 81},
    {5, 33, 79}, {5, 34, 80}, {5, 35, 81}, {5, 36, 82}, {5, 37, 83}, {5, 74, 84}, {10, 21, 85}, {10, 20, 86}};
// Follows STANCE with its own first sprite (38), box sets 87 to 94 in place of 77 to 86, and a
// held last step instead of STANCE's two 10-frame recovery steps. In both stances step 12
// (lastGuardStep, sprite 37) begins after 1 + 1 + 10 × 5 = 52 frames.
constexpr ScriptStep AIR_STANCE[] = {{1, 38, 87}, {1, 32, 88}, {5, 33, 89}, {5, 34, 90},        {5, 35, 91},
                                     {5, 33, 89}, {5, 34, 90}, {5, 35, 91}, {5, 33, 89},        {5, 34, 90},
                                     {5, 35, 91}, {5, 36, 92}, {5, 37, 93}, {HOLD_STEP, 74, 94}};

// The ground burst turns into a dash, the air burst into the burst's launch.
constexpr BurstFrame GROUND_BURST = {
    .effect = 80, .stocks = std::nullopt, .airborne = false, .image = {3, 0}, .next = ACT_DASH};
// Unlike GROUND_BURST, which leaves stocks empty, this burst grants {2, 0, 1, 1}, the same stocks
// as a jump start, and shows the FLYING picture {24, 34}.
constexpr BurstFrame AIR_BURST = {.effect = 81,
                                  .stocks = Stocks{2, 0, 1, 1},
                                  .airborne = true,
                                  .image = {24, 34},
                                  .next = ACT_LAUNCH_BURST};

}  // namespace

// Each paired slot points both of its entries at one table, so hox uses the same ground, air,
// stun, launch, reaction and normal tables in either position.
const CommonFighter HOX_COMMON = {
    .timing = ADVANCE_FIRST,
    .ground = {&GROUND, &GROUND},
    .air = {&AIR, &AIR},
    .stun = {&STUN, &STUN},
    .launch = {&LAUNCH, &LAUNCH},
    .reactions = {&REACTIONS, &REACTIONS},
    .guardPoint = &HOX_GUARD_POINT,
    .normals = {&HOX_NORMALS, &HOX_NORMALS},
    .groundBurst = &GROUND_BURST,
    .airBurst = &AIR_BURST,
    .healing = &HOX_HEALING,
};

// The parry's picture counts along with the parry: one more every 6 frames of its count.
const GuardPointTable HOX_GUARD_POINT = {
    .stance = MakeScript(STANCE),
    .airStance = MakeScript(AIR_STANCE),
    .lastGuardStep = 12,
    .stanceVoice = Voice(6, 25, 3, 100),
    .airLandingSound = 5,
    .airLanding = {46, 95, 10, 0},
    .absorb = {33, 79},
    .parry = {33, 79, 6, 0},
    .airAbsorbStocks = {1, 0, 1, 1},
    .airAbsorbRise = -18,
    .airAbsorb = {33, 79},
    .airParry = {33, 79, 6, 0},
    .airParryLanding = LANDED,
};
