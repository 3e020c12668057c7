// Yol's tables of the shared designs: ground and air movement with its scripted dashes and air
// dash, guard and hit stun, launch and recovery, reactions and the guard point. Sprite/box pairs
// are yol's images and box sets.
#include "fighters/yol/yol.h"

namespace {

// ---- ground movement ------------------------------------------------------------------------------

constexpr ScriptStep INTRO[] = {{140, 44, 153}, {5, 0, 153}, {5, 1, 153}, {5, 2, 153},
                                {5, 3, 153},    {5, 4, 153}, {5, 5, 153}, {5, 6, 153},
                                {5, 7, 153},    {5, 8, 153}, {5, 9, 153}, {5, 15, 153}};
constexpr auto STAND = CountingSteps<5>(5, 10, 1, 0, 1);
// The walks show their first picture once, then the second and third in turn.
constexpr auto WALK_FORWARD = CountingSteps<3>(5, 16, 1, 5, 1);
constexpr auto WALK_BACK = CountingSteps<3>(5, 19, 1, 9, 1);
constexpr int8_t WALK_LOOP_STEP = 1;
constexpr ScriptStep CROUCH_DOWN[] = {{6, 22, 13}};
constexpr ScriptStep CROUCH[] = {{HOLD_STEP, 23, 14}};
constexpr ScriptStep STAND_UP[] = {{6, 22, 13}};
constexpr Picture TURN = {15, 71};
constexpr Picture CROUCHED = {22, 13};

// The dash's twelve pictures, played on the ground by the dash and backdash (box sets 47-58) and
// in the air by the air dash's fall (59-70).
constexpr uint16_t DASH_SPRITES[12] = {12, 13, 41, 42, 43, 44, 44, 43, 42, 41, 13, 12};
constexpr std::array<ScriptStep, 12> DashSteps(uint16_t firstBox) {
    std::array<ScriptStep, 12> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i] = {3, DASH_SPRITES[i], static_cast<uint16_t>(firstBox + i)};
    }
    return steps;
}
constexpr auto DASH = DashSteps(47);
constexpr auto AIR_DASH_FALL = DashSteps(59);
constexpr int8_t DASH_MOVING_FIRST = 2;
constexpr int8_t DASH_MOVING_LAST = 9;
constexpr int16_t DASH_SPEED = 128;
constexpr VoiceRoll DASH_VOICE = Voice(1, 24, 2, 100);
// The dash may be cancelled into its attacks, a jump and the specials before it moves, and, with
// the move check too, after.
constexpr SlotValues DASH_START_WINDOW =
    OpenSlots({CMD_JUMP, CMD_DASH_A, CMD_DASH_B, CMD_DASH_C, CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});

constexpr ScriptStep WIN_HIGH_LIFE[] = {
    {5, 222, 154}, {5, 215, 154}, {5, 216, 154}, {5, 84, 154},  {5, 195, 154}, {5, 196, 154}, {5, 197, 154},
    {5, 223, 154}, {5, 224, 154}, {5, 225, 154}, {5, 226, 154}, {5, 227, 154}, {5, 228, 154}, {5, 229, 154}};
constexpr ScriptStep WIN_LOW_LIFE[] = {{5, 215, 154}, {5, 216, 154}, {5, 217, 154},
                                       {5, 218, 154}, {5, 219, 154}, {5, 15, 154},
                                       {5, 220, 154}, {5, 221, 154}, {5, 216, 154}};
constexpr uint16_t WIN_HIGH_LIFE_FROM = 5001;

constexpr GroundTable GROUND = {
    .intro = {.scripts = {{MakeScript(INTRO), {.step = 1, .first = 0}},
                          {MakeScript(INTRO), {.step = 1, .first = 0}}}},
    .stand = {.script = MakeScript(STAND)},
    .turn = TURN,
    .crouchTurn = TURN,
    .turnFrames = 6,
    .walkForward = {.speed = 49, .script = MakeScript(WALK_FORWARD), .loopStep = WALK_LOOP_STEP},
    .walkBack = {.speed = -33, .script = MakeScript(WALK_BACK), .loopStep = WALK_LOOP_STEP},
    .crouchDown = MakeScript(CROUCH_DOWN),
    .crouchDownFrames = 6,
    .crouch = {.script = MakeScript(CROUCH)},
    .standUp = MakeScript(STAND_UP),
    .standUpFrames = 6,
    .dash = {},
    .scriptedDash = &YOL_DASH,
    .dashStop = CROUCHED,
    .backdash = {.kind = BACKDASH_SCRIPTED, .run = {}, .hop = {}, .scripted = &YOL_BACKDASH},
    .winPose = {.choice = WIN_LIFE_ABOVE,
                .life = WIN_HIGH_LIFE_FROM,
                .scripts = {{MakeScript(WIN_HIGH_LIFE), Voice(1, 1, 1, 100), 11},
                            {MakeScript(WIN_LOW_LIFE), Voice(1, 2, 1, 100), 2},
                            {MakeScript(WIN_LOW_LIFE), Voice(1, 2, 1, 100), 2}},
                .defence = FREE},
};

// ---- jumps and air movement -------------------------------------------------------------------------

constexpr Picture LANDED = {22, 24};

constexpr AirTable AIR = {
    .jumpStart = {.image = {22, 16}, .frames = 3, .stocks = {2, 2, 1, 1}},
    .launch = {{0, -258, 10, {24, 17}},
               {39, -258, 10, {24, 26}},
               {-39, -258, 10, {24, 37}},
               {0, 0, 10, {24, 17}},
               {39, -335, 10, {24, 26}}},
    .airborne =
        {.images = AIR_BY_SPEED,
         .bands = USUAL_AIR_BANDS,
         .rows = {{{24, 17}, {25, 18}, {26, 19}, {26, 19}, {27, 20}, {28, 21}, {28, 21}, {29, 22}, {30, 23}},
                  {{24, 26}, {25, 27}, {31, 28}, {32, 29}, {33, 30}, {34, 31}, {35, 32}, {29, 33}, {30, 34}},
                  {{24, 37}, {25, 38}, {36, 39}, {37, 40}, {38, 41}, {39, 42}, {40, 43}, {29, 44}, {30, 45}}},
         .rowOfVariant = {0, 1, 2, 0, 1},
         .cycle = {},
         .counterFromZero = true},
    .landing = LANDED,
    .landingSound = 4,
    .land = LANDED,
    .landFrames = 6,
    // One still frame, then the fall: a hover, a glide of 128 a frame, a hover and a drop.
    .airDash = {.kind = AIR_DASH_HOVER,
                .forwardDx = 0,
                .backDx = 0,
                .param = 0,
                .accel = 0,
                .forward = {12, 47},
                .back = {12, 47},
                .flyingForward = {},
                .flyingBack = {},
                .fallDx = 64,
                .fallAccel = 10,
                .hover = MakeScript(AIR_DASH_FALL),
                .glideFirst = DASH_MOVING_FIRST,
                .glideLast = DASH_MOVING_LAST,
                .glideSpeed = DASH_SPEED},
};

// ---- guard and hit stun ------------------------------------------------------------------------------

constexpr HitPhasePoses HIT = {.standing = {{56, 77}, {57, 78}, {56, 79}},
                               .turned = {{58, 80}, {59, 81}, {58, 82}},
                               .crouching = {{60, 83}, {61, 84}, {60, 85}}};

constexpr StunTable STUN = {
    .guardStandFirst = {52, 72},
    .guardStandLater = {53, 73},
    .guardCrouchFirst = {54, 74},
    .guardCrouchLater = {55, 75},
    .guardFirstFrames = 6,
    .guardLaterAlternates = false,
    .stunPose = STUN_POSE_FIXED,
    .guardStandStun = {53, 73},
    .guardCrouchStun = {55, 75},
    .airFirst = {53, 76},
    .airLater = {54, 77},
    .airFirstFrames = 6,
    .airLaterAlternates = false,
    .airLanding = LANDED,
    .airLandingSound = 4,
    .airStunPose = AIR_STUN_POSE_FIXED,
    .airStun = {53, 76},
    .airStunOpensFollowUp = false,
    .hitPhases = 3,
    .hitPoses = UsualHitPoses(HIT),
    .hitCountsFirst = true,
    .hitCountInLocal = true,
};

// ---- launch and recovery -------------------------------------------------------------------------------

// Six poses, each with its own box set: rising fast, rising slow, falling slow, falling A and B
// (alternating), landing.
constexpr LaunchKind Flight(const uint16_t (&sprites)[6], const uint16_t (&boxes)[6]) {
    LaunchKind kind = {};
    for (int i = 0; i < LAUNCH_POSES; ++i) kind.poses[i] = {sprites[i], boxes[i]};
    return kind;
}
constexpr uint16_t USUAL_SPRITES[6] = {62, 63, 64, 65, 66, 67};
constexpr uint16_t USUAL_BOXES[6] = {88, 89, 90, 91, 92, 93};
constexpr uint16_t BACK_SPRITES[6] = {71, 72, 64, 65, 66, 67};
constexpr uint16_t BACK_BOXES[6] = {86, 87, 90, 91, 92, 93};
constexpr uint16_t TURNED_SPRITES[6] = {58, 58, 58, 58, 58, 62};
constexpr uint16_t TURNED_BOXES[6] = {80, 80, 80, 80, 80, 88};

constexpr LaunchKind USUAL = Flight(USUAL_SPRITES, USUAL_BOXES);

constexpr AirRecoveryRow Recovery(int16_t dx, int16_t dy, Picture pose) {
    return AirRecoveryRow{dx, dy, 5, pose};
}

constexpr LaunchTable LAUNCH = {
    .kinds = LaunchPoses(USUAL, {{2, Flight(BACK_SPRITES, BACK_BOXES)},
                                 {3, Flight(TURNED_SPRITES, TURNED_BOXES)},
                                 {7, OnePoseKind(HIT.standing[0])},
                                 {8, OnePoseKind(HIT.turned[0])}}),
    .bouncePose = {64, 90},
    .lyingPose = {68, 96},
    .getUpPhases = 2,
    .getUpFrames = 5,
    .getUpPoses = {{69, 97}, {70, 98}, {70, 98}},
    .getUpCountsFirst = true,
    .airRecovery = {Recovery(0, -158, {24, 17}), Recovery(41, -158, {24, 26}), Recovery(-41, -158, {24, 37}),
                    Recovery(0, -79, {24, 17})},
    // Yol comes out of an air recovery with its two air dashes.
    .airRecoveryDashes = 2,
    .recoveryVoice = Voice(6, 39, 2, 50),
    .techASpeed = 100,
    .techAPose = {73, 99, 3, 8},
    .techAPoseCountsFirst = false,
    .techB = TECH_B_ROLL,
    .techBSpeed = 90,
    // The roll back counts its pictures down and its box sets up.
    .techBPose = {80, 114, 3, 8, -1, 1},
    .techBRollPosture = {0, 1, 0},
    .escapeAirPose = {.first = {}, .until = 0, .then = {20, 262, 3, 2}},
    .escapeLanding = {19, 117},
    .landingCountInLocal = true,
};

// ---- reactions ------------------------------------------------------------------------------------------

constexpr VoiceRoll Pain(int32_t voice, int32_t choices) {
    return Voice(9, voice, choices, 50);
}

constexpr ReactionTable REACTIONS = {
    .guardStand = {53, 73},
    .guardCrouch = {55, 75},
    // The standing guard's picture with a box set of its own.
    .guardAir = {53, 76},
    // An air guard gives back two air dashes.
    .airGuardStocks = {1, 2, 1, 1},
    .airGuardRise = -88,
    // The air guard stun never opens slot 20, so its reaction does not either.
    .airGuardOpensFollowUp = false,
    .hitPoses = {HIT.standing[0], HIT.turned[0], HIT.crouching[0]},
    .launchPoses = {{62, 88}, {71, 86}, {58, 80}, {63, 89}, {56, 77}, {66, 92}},
    .thrower = {153, 262},
    .victimAirborne = true,
    .throwClash = {20, 115},
    .hitVoices = {Pain(28, 2), Pain(30, 3), Pain(32, 1)},
    .launchVoices = {Pain(33, 1), Pain(34, 2), Pain(36, 1)},
    .knockOutVoice = Voice(10, 37, 2, 100),
};

// ---- guard point ---------------------------------------------------------------------------------------

constexpr ScriptStep STANCE[] = {{1, 84, 118}, {1, 85, 119}, {1, 45, 120}, {4, 45, 121}, {5, 46, 122},
                                 {5, 47, 123}, {5, 48, 124}, {5, 45, 121}, {5, 46, 122}, {5, 47, 123},
                                 {5, 48, 124}, {5, 45, 121}, {5, 46, 122}, {5, 47, 123}, {5, 48, 124},
                                 {5, 49, 125}, {15, 50, 126}};
constexpr ScriptStep AIR_STANCE[] = {{1, 84, 127}, {1, 85, 128}, {1, 45, 129},        {4, 46, 130},
                                     {5, 47, 131}, {5, 48, 132}, {5, 49, 133},        {5, 46, 130},
                                     {5, 47, 131}, {5, 48, 132}, {5, 49, 133},        {5, 50, 134},
                                     {5, 58, 135}, {5, 59, 136}, {HOLD_STEP, 59, 136}};

// The bursts both give back the whole air allowance, the ground one jumping forward off the floor,
// the air one into the burst's launch.
constexpr Stocks FULL_AIR = {2, 2, 1, 1};
constexpr BurstFrame GROUND_BURST = {
    .effect = 82, .stocks = FULL_AIR, .airborne = false, .image = {10, 0}, .next = ACT_AIR_JUMP_FORWARD};
constexpr BurstFrame AIR_BURST = {
    .effect = 82, .stocks = FULL_AIR, .airborne = true, .image = {24, 17}, .next = ACT_LAUNCH_BURST};

}  // namespace

const ScriptedDash YOL_DASH = {.script = MakeScript(DASH),
                               .voice = DASH_VOICE,
                               .movingFirst = DASH_MOVING_FIRST,
                               .movingLast = DASH_MOVING_LAST,
                               .speed = DASH_SPEED,
                               .motion = MOTION_STEP,
                               .param = 1,
                               .startWindow = DASH_START_WINDOW,
                               .endWindow = WINDOW_DASH};
// The backdash slides back and can be cancelled on its last frame only.
const ScriptedDash YOL_BACKDASH = {.script = MakeScript(DASH),
                                   .voice = DASH_VOICE,
                                   .movingFirst = DASH_MOVING_FIRST,
                                   .movingLast = DASH_MOVING_LAST,
                                   .speed = -DASH_SPEED,
                                   .motion = MOTION_SLIDE,
                                   .param = 90,
                                   .startWindow = WINDOW_CLOSED,
                                   .endWindow = WINDOW_CLOSED};

const CommonFighter YOL_COMMON = {
    .timing = ADVANCE_LAST,
    .ground = {&GROUND, &GROUND},
    .air = {&AIR, &AIR},
    .stun = {&STUN, &STUN},
    .launch = {&LAUNCH, &LAUNCH},
    .reactions = {&REACTIONS, &REACTIONS},
    .guardPoint = &YOL_GUARD_POINT,
    .normals = {&YOL_NORMALS, &YOL_NORMALS},
    .groundBurst = &GROUND_BURST,
    .airBurst = &AIR_BURST,
    .healing = &YOL_HEALING,
};

// The parries' pictures count along with the parry: one more every 6 frames of its count.
const GuardPointTable YOL_GUARD_POINT = {
    .stance = MakeScript(STANCE),
    .airStance = MakeScript(AIR_STANCE),
    .lastGuardStep = 13,
    .stanceVoice = Voice(6, 26, 2, 100),
    .airLandingSound = 4,
    .airLanding = Fixed({59, 136}),
    .absorb = {47, 122},
    .parry = {47, 121, 6, 0},
    .airAbsorbStocks = {1, 2, 1, 1},
    .airAbsorbRise = -22,
    .airAbsorb = {47, 131},
    .airParry = {47, 130, 6, 0},
    .airParryLanding = LANDED,
};
