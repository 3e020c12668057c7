// Nav's tables of the shared designs, one per form: ground and air movement, guard and hit stun,
// launch and recovery, and reactions. Sprite/box pairs are nav's images and box sets; nav
// advances its scripts first.
#include "fighters/families/common_actions/common_normals.h"
#include "fighters/families/evade/evade_family.h"
#include "fighters/nav/nav.h"

namespace {

// ---- ground movement ------------------------------------------------------------------------------

// 0, 1 eight times; 2, 3 three times; then 4, 5, 6, 7 and the neutral stance. The last five steps
// hold longer.
constexpr std::array<ScriptStep, 27> IntroSteps() {
    // Every entry starts zeroed. The two loops fill steps 0 to 15 and 16 to 21, and the five
    // assignments below fill 22 to 26, so all 27 are set. Each step is {frames, sprite, box set}.
    std::array<ScriptStep, 27> steps{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Only two box sets, 337 and 338, alternate here with sprites 0 and 1; for example, step 7
        // is {5, 1, 338}.
        steps[i] = {5, static_cast<uint16_t>(i % 2), static_cast<uint16_t>(337 + i % 2)};
    }
    for (std::size_t i = 0; i < 6; ++i) {
        // Here the box set rises with every step while the sprite alternates. For example, i = 3
        // gives steps[19] = {5, 3, 344}, and the six steps use box sets 341 to 346.
        steps[16 + i] = {5, static_cast<uint16_t>(2 + i % 2), static_cast<uint16_t>(341 + i)};
    }
    // The whole intro runs 16×5 + 6×5 + 30 + 30 + 5 + 5 + 10 = 190 frames, and from step 23 on the
    // steps carry box set 0.
    steps[22] = {30, 4, 347};
    steps[23] = {30, 5, 0};
    steps[24] = {5, 6, 0};
    steps[25] = {5, 7, 0};
    steps[26] = {10, 147, 0};
    return steps;
}
// Built once at compile time and shared by both entries below.
constexpr auto INTRO = IntroSteps();
// Both entries are the same script with the same settings, and both ground tables point at
// NAV_INTRO, so the intro plays the same steps in either form.
constexpr IntroTable NAV_INTRO = {.scripts = {{MakeScript(INTRO), {.step = 0, .first = 0, .choices = 3}},
                                              {MakeScript(INTRO), {.step = 0, .first = 0, .choices = 3}}}};

// Six 10-frame steps make a 60-frame loop. Sprite 11 shows on steps 3 and 5, with a box set of its
// own each time (210, then 212).
constexpr ScriptStep STAND_0[] = {{10, 8, 207},  {10, 9, 208},  {10, 10, 209},
                                  {10, 11, 210}, {10, 12, 211}, {10, 11, 212}};
// The away form's stand, laid out step for step like STAND_0: sprites 14 to 18 and box sets 0 to
// 5, with sprite 17 repeated on steps 3 and 5.
constexpr ScriptStep STAND_1[] = {{10, 14, 0}, {10, 15, 1}, {10, 16, 2},
                                  {10, 17, 3}, {10, 18, 4}, {10, 17, 5}};
constexpr auto WALK_FORWARD_0 = CountingSteps<6>(6, 22, 1, 213, 1);
// The back walks begin their counts where six forward steps by 1 end (22 + 5 = 27 and 213 + 5 =
// 218; for the away form, 28 + 5 = 33 and 6 + 5 = 11), and they count by -1.
constexpr auto WALK_BACK_0 = CountingSteps<6>(6, 27, -1, 218, -1);
constexpr auto WALK_FORWARD_1 = CountingSteps<6>(6, 28, 1, 6, 1);
constexpr auto WALK_BACK_1 = CountingSteps<6>(6, 33, -1, 11, -1);
// These 2 + 3 frames make the 5 that crouchDownFrames names. STAND_UP_0 is the same two steps in
// reverse order, over the same 5 frames.
constexpr ScriptStep CROUCH_DOWN_0[] = {{2, 34, 219}, {3, 35, 220}};
// A single held step, so the crouch picture stays as long as the crouch lasts.
constexpr ScriptStep CROUCH_0[] = {{HOLD_STEP, 38, 221}};
constexpr ScriptStep STAND_UP_0[] = {{2, 35, 220}, {3, 34, 219}};
// The away form's crouch has the same timing as CROUCH_DOWN_0, with sprites 36 and 37 and box sets
// 12 and 13; STAND_UP_1 reverses it.
constexpr ScriptStep CROUCH_DOWN_1[] = {{2, 36, 12}, {3, 37, 13}};
constexpr ScriptStep CROUCH_1[] = {{HOLD_STEP, 39, 14}};
constexpr ScriptStep STAND_UP_1[] = {{2, 37, 13}, {3, 36, 12}};
constexpr auto DASH_0 = CountingSteps<6>(6, 58, 1, 242, 1);
constexpr auto DASH_1 = CountingSteps<6>(6, 64, 1, 34, 1);
// The away form's only win pose (GROUND_AWAY's WIN_ONE): 10 + 10 + 90 frames, after which the last
// picture holds.
constexpr ScriptStep WIN_AWAY[] = {{10, 302, 101}, {10, 303, 102}, {90, 304, 103}, {HOLD_STEP, 305, 104}};
// Opens on sprite 147, the picture the intro ends on, then runs 5-frame steps before the held
// pose.
constexpr ScriptStep WIN_ROUND[] = {{10, 147, 101}, {5, 276, 102},  {5, 277, 103},
                                    {5, 278, 104},  {10, 300, 105}, {HOLD_STEP, 301, 106}};
// Same shape as WIN_AWAY, with sprites 296 to 299 over box sets 101 to 104; all three win scripts
// start their box sets at 101.
constexpr ScriptStep WIN_MATCH[] = {{10, 296, 101}, {10, 297, 102}, {90, 298, 103}, {HOLD_STEP, 299, 104}};

// Every win pose uses the same roll and differs only in its voice: 3 for the round win, 4 for the
// match win and for the away form's pose.
constexpr VoiceRoll WinVoice(int32_t voice) {
    return Voice(1, voice, 1, 100);
}

// A dust cloud every tenth frame of the run, with sound 1.
constexpr DustRule DASH_DUST = {.first = 10, .every = 10, .sound = 1, .inFront = false};

// The in-hand entry of NAV_COMMON.ground. Its win pose fills the first two of three slots, the
// round script and then the match script, and leaves the third empty. The picture {34, 219} of the
// crouch's first step is also the dash stop here and the landing in AIR_IN_HAND.
constexpr GroundTable GROUND_IN_HAND = {
    .intro = NAV_INTRO,
    .stand = {.script = MakeScript(STAND_0),
              .loopStep = 0,
              .flourishEvery = 3,
              .flourishStep = 4,
              .flourishSprite = 13,
              .lastStepRandomOf = 0},
    .turn = {20, 252},
    .crouchTurn = {40, 253},
    .turnFrames = 5,
    .walkForward = {.speed = 51, .script = MakeScript(WALK_FORWARD_0)},
    .walkBack = {.speed = -33, .script = MakeScript(WALK_BACK_0)},
    .crouchDown = MakeScript(CROUCH_DOWN_0),
    .crouchDownFrames = 5,
    .crouch = {.script = MakeScript(CROUCH_0)},
    .standUp = MakeScript(STAND_UP_0),
    .standUpFrames = 5,
    .dash = {.speed = 149, .images = {.script = MakeScript(DASH_0)}, .dust = DASH_DUST, .startSound = -1},
    .dashStop = {34, 219},
    .backdash = {.kind = BACKDASH_HOP,
                 .run = {},
                 .hop = {.dx = -94, .dy = -37, .accel = 5, .flight = {70, 249, 3, 2}, .landing = {147, 251}}},
    .winPose = {.choice = WIN_BY_MATCH,
                .life = 0,
                .scripts = {{MakeScript(WIN_ROUND), WinVoice(3), -1},
                            {MakeScript(WIN_MATCH), WinVoice(4), -1},
                            {}},
                .defence = UNTOUCHABLE},
};

// The away entry of NAV_COMMON.ground. It has the same frame counts as GROUND_IN_HAND but faster
// speeds: it walks at 53 and -34 against 51 and -33, dashes at 161 against 149, and hops back 103
// against 94. Its win pose is the single WIN_AWAY slot.
constexpr GroundTable GROUND_AWAY = {
    .intro = NAV_INTRO,
    .stand = {.script = MakeScript(STAND_1),
              .loopStep = 0,
              .flourishEvery = 3,
              .flourishStep = 4,
              .flourishSprite = 19,
              .lastStepRandomOf = 0},
    .turn = {21, 44},
    .crouchTurn = {41, 45},
    .turnFrames = 5,
    .walkForward = {.speed = 53, .script = MakeScript(WALK_FORWARD_1)},
    .walkBack = {.speed = -34, .script = MakeScript(WALK_BACK_1)},
    .crouchDown = MakeScript(CROUCH_DOWN_1),
    .crouchDownFrames = 5,
    .crouch = {.script = MakeScript(CROUCH_1)},
    .standUp = MakeScript(STAND_UP_1),
    .standUpFrames = 5,
    .dash = {.speed = 161, .images = {.script = MakeScript(DASH_1)}, .dust = DASH_DUST, .startSound = -1},
    .dashStop = {36, 12},
    .backdash = {.kind = BACKDASH_HOP,
                 .run = {},
                 .hop = {.dx = -103, .dy = -37, .accel = 5, .flight = {72, 41, 3, 2}, .landing = {164, 43}}},
    .winPose = {.choice = WIN_ONE,
                .life = 0,
                .scripts = {{MakeScript(WIN_AWAY), WinVoice(4), -1}, {}, {}},
                .defence = UNTOUCHABLE},
};

// ---- jumps and air movement -------------------------------------------------------------------------

// Seven columns by the vertical speed; the last two alternate.
constexpr AirBands NAV_BANDS = {.upTo = {-60, -30, -1, 29, 59}};

// The in-hand entry of NAV_COMMON.air. Its first three launch rows rise at -198 with 8, the same
// values as the first three air recovery rows of the launch table and the leaping throw's floor
// leap, which also shows this jump-start picture {34, 222}. In airborne rows 1 and 2, columns 1 to
// 4 run through sprites 50 to 53 in opposite orders, and in row 0 columns 2 and 3 are the same
// picture.
constexpr AirTable AIR_IN_HAND = {
    .jumpStart = {.image = {34, 222}, .frames = 2, .stocks = {2, 0, 1, 1}},
    .launch = {{0, -198, 8, {42, 223}},
               {41, -198, 8, {42, 223}},
               {-41, -198, 8, {42, 223}},
               {0, 0, 8, {42, 223}},
               {0, 98, 8, {42, 223}}},
    .airborne = {.images = AIR_BY_SPEED,
                 .bands = NAV_BANDS,
                 .rows = {{{43, 224}, {44, 225}, {45, 226}, {45, 226}, {44, 227}, {43, 228}, {42, 229}},
                          {{43, 233}, {50, 234}, {51, 235}, {52, 236}, {53, 237}, {43, 238}, {42, 239}},
                          {{43, 233}, {53, 237}, {52, 236}, {51, 235}, {50, 234}, {43, 238}, {42, 239}}}},
    .landing = {34, 219},
    .landingSound = 4,
    .land = {34, 230},
    .landFrames = 5,
    .airDash = {},  // none
};

// The away entry of NAV_COMMON.air. It rises higher, -225 with 9 against -198 with 8, and has
// sideways launch speeds of 46. Its fifth launch row has dx 5 where the in-hand table has 0. The
// airborne rows keep the in-hand layout with this form's sprites and box sets.
constexpr AirTable AIR_AWAY = {
    .jumpStart = {.image = {36, 15}, .frames = 2, .stocks = {2, 0, 1, 1}},
    .launch = {{0, -225, 9, {46, 223}},
               {46, -225, 9, {46, 223}},
               {-46, -225, 9, {46, 223}},
               {0, 0, 9, {46, 223}},
               {5, 112, 9, {46, 223}}},
    .airborne = {.images = AIR_BY_SPEED,
                 .bands = NAV_BANDS,
                 .rows = {{{47, 17}, {48, 18}, {49, 19}, {49, 19}, {48, 20}, {47, 21}, {46, 22}},
                          {{47, 26}, {54, 27}, {55, 28}, {56, 29}, {57, 30}, {47, 31}, {46, 32}},
                          {{47, 26}, {57, 30}, {56, 29}, {55, 28}, {54, 27}, {47, 31}, {46, 32}}}},
    .landing = {36, 12},
    .landingSound = 4,
    .land = {36, 23},
    .landFrames = 5,
    .airDash = {},  // none
};

// ---- guard and hit stun ------------------------------------------------------------------------------

constexpr StunTable STUN_IN_HAND = {
    .guardStandFirst = {80, 254},
    .guardStandLater = {81, 255},
    .guardCrouchFirst = {84, 256},
    .guardCrouchLater = {85, 257},
    .guardFirstFrames = 5,
    .guardLaterAlternates = false,
    .stunPose = STUN_POSE_FIXED,
    .guardStandStun = {81, 255},
    .guardCrouchStun = {85, 257},
    .airFirst = {88, 258},
    .airLater = {88, 258},
    .airFirstFrames = 0,
    .airLaterAlternates = false,
    .airLanding = {34, 230},
    .airLandingSound = 4,
    .airStunPose = AIR_STUN_POSE_FIXED,
    .airStun = {88, 258},
    .airStunOpensFollowUp = true,
    .hitPhases = 3,
    .hitPoses = UsualHitPoses({.standing = {{90, 259}, {91, 260}, {90, 261}},
                               .turned = {{94, 262}, {95, 263}, {94, 264}},
                               .crouching = {{98, 265}, {99, 266}, {98, 267}}}),
    .hitCountsFirst = true,
    .hitCountInLocal = true,
};

// The away entry of NAV_COMMON.stun, laid out like STUN_IN_HAND. The guard stun pictures equal the
// later guard pictures, and airFirst, airLater and airStun are all {89, 50}. Each hit row shows
// its first sprite again on phase 3, with a new box set.
constexpr StunTable STUN_AWAY = {
    .guardStandFirst = {82, 46},
    .guardStandLater = {83, 47},
    .guardCrouchFirst = {86, 48},
    .guardCrouchLater = {87, 49},
    .guardFirstFrames = 5,
    .guardLaterAlternates = false,
    .stunPose = STUN_POSE_FIXED,
    .guardStandStun = {83, 47},
    .guardCrouchStun = {87, 49},
    .airFirst = {89, 50},
    .airLater = {89, 50},
    .airFirstFrames = 0,
    .airLaterAlternates = false,
    .airLanding = {36, 23},
    .airLandingSound = 4,
    .airStunPose = AIR_STUN_POSE_FIXED,
    .airStun = {89, 50},
    .airStunOpensFollowUp = true,
    .hitPhases = 3,
    .hitPoses = UsualHitPoses({.standing = {{92, 51}, {93, 52}, {92, 53}},
                               .turned = {{96, 54}, {97, 55}, {96, 56}},
                               .crouching = {{100, 57}, {101, 58}, {100, 59}}}),
    .hitCountsFirst = true,
    .hitCountInLocal = true,
};

// ---- launch and recovery -------------------------------------------------------------------------------

// Six poses of a flight from six sprites and six box sets: the falling-slow pose shows the third
// sprite with the second box set.
constexpr LaunchKind Flight(const uint16_t (&sprites)[6], const uint16_t (&boxes)[6]) {
    return LaunchKind{{{sprites[0], boxes[0]},
                       {sprites[1], boxes[1]},
                       {sprites[2], boxes[1]},
                       {sprites[3], boxes[3]},
                       {sprites[4], boxes[4]},
                       {sprites[5], boxes[5]}}};
}

// The poses of each launch kind are the form's (the bounces are the family's).
struct FlightPoses {
    // Each sprites/boxes pair goes to Flight as one launch kind's six poses; LaunchKinds decides
    // which kind each pair becomes.
    uint16_t usualSprites[6];
    uint16_t usualBoxes[6];
    uint16_t backSprites[6];
    uint16_t backBoxes[6];
    uint16_t turnedSprites[6];
    uint16_t turnedBoxes[6];
    uint16_t lowSprites[6];
    uint16_t lowBoxes[6];
    // One-picture kinds: through OnePoseKind, stagger becomes kind 7 and held becomes kind 8.
    Picture stagger;
    Picture held;
};

// The in-hand flights. The turned kind holds the turned hit picture {94, 262} for five poses
// before the usual first pose. The back kind's last three poses and the low kind's last five equal
// the usual ones. Stagger and held are the first standing and turned hit pictures of STUN_IN_HAND.
constexpr FlightPoses FLIGHT_IN_HAND = {
    .usualSprites = {102, 103, 104, 105, 106, 107},
    .usualBoxes = {271, 272, 273, 274, 275, 276},
    .backSprites = {121, 122, 122, 105, 106, 107},
    .backBoxes = {269, 270, 270, 274, 275, 276},
    .turnedSprites = {94, 94, 94, 94, 94, 102},
    .turnedBoxes = {262, 262, 262, 262, 262, 271},
    .lowSprites = {103, 103, 104, 105, 106, 107},
    .lowBoxes = {272, 272, 273, 274, 275, 276},
    .stagger = {90, 259},
    .held = {94, 262},
};
// The away flights, laid out exactly like FLIGHT_IN_HAND with this form's sprites and box sets.
// Stagger and held are STUN_AWAY's first standing and turned hit pictures.
constexpr FlightPoses FLIGHT_AWAY = {
    .usualSprites = {112, 113, 114, 115, 116, 117},
    .usualBoxes = {63, 64, 65, 66, 67, 68},
    .backSprites = {123, 124, 124, 115, 116, 117},
    .backBoxes = {61, 62, 62, 66, 67, 68},
    .turnedSprites = {96, 96, 96, 96, 96, 112},
    .turnedBoxes = {54, 54, 54, 54, 54, 63},
    .lowSprites = {113, 113, 114, 115, 116, 117},
    .lowBoxes = {64, 64, 65, 66, 67, 68},
    .stagger = {92, 51},
    .held = {96, 54},
};

// The usual flight is passed first. The list then gives kinds 2, 3, 4, 5, 7 and 8 their own
// flights, with kinds 4 and 5 sharing the low one.
constexpr std::array<LaunchKind, LAUNCH_KINDS> LaunchKinds(const FlightPoses& p) {
    return LaunchPoses(Flight(p.usualSprites, p.usualBoxes), {{2, Flight(p.backSprites, p.backBoxes)},
                                                              {3, Flight(p.turnedSprites, p.turnedBoxes)},
                                                              {4, Flight(p.lowSprites, p.lowBoxes)},
                                                              {5, Flight(p.lowSprites, p.lowBoxes)},
                                                              {7, OnePoseKind(p.stagger)},
                                                              {8, OnePoseKind(p.held)}});
}

// Every recovery row takes 8 as its third value. LaunchTableOf passes the same four speeds for
// both forms, so only the pose differs between them.
constexpr AirRecoveryRow Recovery(int16_t dx, int16_t dy, Picture pose) {
    return AirRecoveryRow{dx, dy, 8, pose};
}

// Everything in the result except pictures is fixed here, so the two forms' launch tables differ
// only by these arguments. getUpPoses repeats getUp1 as its third entry while getUpPhases is 2.
// The tech B hop shows hop and lands on hopLanding, and the escape air pose goes to hop with until
// at 0.
constexpr LaunchTable LaunchTableOf(const FlightPoses& poses, Picture bounce, Picture lying, Picture getUp0,
                                    Picture getUp1, Picture airPose, uint16_t techASprite, uint16_t techABox,
                                    CycleImage hop, Picture hopLanding) {
    LaunchTable table = {
        .kinds = LaunchKinds(poses),
        .bouncePose = bounce,
        .lyingPose = lying,
        .getUpPhases = 2,
        .getUpFrames = 8,
        .getUpPoses = {getUp0, getUp1, getUp1},
        .getUpCountsFirst = true,
        .airRecovery = {Recovery(0, -198, airPose), Recovery(41, -198, airPose), Recovery(-41, -198, airPose),
                        Recovery(0, -99, airPose)},
        .airRecoveryDashes = 0,
        .recoveryVoice = Voice(6, 36, 1, 50),
        .techASpeed = 120,
        .techAPose = {techASprite, techABox, 3, 8},
        .techAPoseCountsFirst = true,
        .techB = TECH_B_HOP,
        .techBSpeed = 90,
        .techBRise = -37,
        .techBPose = hop,
        .techBLanding = hopLanding,
        .escapeAirPose = {.first = {}, .until = 0, .then = hop},
        .escapeLanding = hopLanding,
        .landingCountInLocal = true,
    };
    return table;
}

// In-hand form: bounce and lying share box set 278, the recovery pose {42, 222} is sprite 42 with
// the jump-start box set, and tech A shows sprite 125 with box set 282.
constexpr LaunchTable LAUNCH_IN_HAND =
    LaunchTableOf(FLIGHT_IN_HAND, {108, 278}, {109, 278}, {110, 279}, {111, 280}, {42, 222}, 125, 282,
                  {70, 248, 5, 2}, {147, 362});
// Away form, with arguments in the same order as LAUNCH_IN_HAND.
constexpr LaunchTable LAUNCH_AWAY = LaunchTableOf(FLIGHT_AWAY, {113, 64}, {118, 70}, {119, 71}, {120, 72},
                                                  {46, 15}, 133, 74, {72, 40, 5, 2}, {164, 114});

// ---- reactions ------------------------------------------------------------------------------------------

constexpr ReactionTable ReactionsOf(bool away) {
    // Each picture takes the away value when away is true. The guard pictures equal the stun
    // tables' guard stun pictures, and hitPoses are the first standing, turned and crouching hit
    // pictures. launchPoses are the first usual, back, turned and low flight poses, then the
    // stagger picture, then the usual flight's fifth pose ({106, 275} or {116, 67}). Of the
    // voices, only the throw voice differs, 23 against 24.
    return ReactionTable{
        .guardStand = away ? Picture{83, 47} : Picture{81, 255},
        .guardCrouch = away ? Picture{87, 49} : Picture{85, 257},
        .guardAir = away ? Picture{89, 50} : Picture{88, 258},
        .airGuardStocks = {1, 0, 1, 1},
        .airGuardRise = -88,
        .airGuardOpensFollowUp = true,
        .hitPoses = {away ? Picture{92, 51} : Picture{90, 259}, away ? Picture{96, 54} : Picture{94, 262},
                     away ? Picture{100, 57} : Picture{98, 265}},
        .launchPoses = {away ? Picture{112, 63} : Picture{102, 271},
                        away ? Picture{123, 61} : Picture{121, 269},
                        away ? Picture{96, 54} : Picture{94, 262},
                        away ? Picture{113, 64} : Picture{103, 272},
                        away ? Picture{92, 51} : Picture{90, 259},
                        away ? Picture{116, 67} : Picture{106, 275}},
        .thrower = away ? Picture{231, 159} : Picture{147, 432},
        .victimAirborne = false,
        .throwClash = away ? Picture{72, 40} : Picture{70, 248},
        .guardVoice = Voice(7, 25, 1, 50),
        .airGuardVoice = Voice(7, 26, 1, 50),
        .hitVoices = {Voice(9, 27, 1, 50), Voice(9, 28, 1, 50), Voice(9, 29, 1, 50)},
        .launchVoices = {Voice(9, 30, 2, 50), Voice(9, 32, 1, 50), Voice(9, 33, 1, 50)},
        .knockOutVoice = Voice(10, 34, 2, 100),
        .throwVoice = Voice(2, away ? 24 : 23, 1, 100),
    };
}
// Evaluated at compile time, one per form, in the order NAV_COMMON.reactions lists them.
constexpr ReactionTable REACTIONS_IN_HAND = ReactionsOf(false);
constexpr ReactionTable REACTIONS_AWAY = ReactionsOf(true);

// ---- evades and guard cancels ------------------------------------------------------------------------

// Forward: a slide through the opponent on steps 0 and 1, blinking on step 1; the guard cancel's
// last step is shorter and it advances first. Back: a hop, landed for 6 frames (5 in the cancel).
struct EvadePoses {
    // Sprite i pairs with box set i in EvadeSteps, while hopFlight and hopLanding go to BackHop.
    uint16_t sprites[3];
    uint16_t boxes[3];
    CycleImage hopFlight;
    Picture hopLanding;
};
// Values in field order: sprites, box sets, back-hop flight, then landing.
constexpr EvadePoses EVADE_POSES_IN_HAND = {{147, 74, 76}, {293, 294, 296}, {70, 298, 3, 2}, {147, 300}};
constexpr EvadePoses EVADE_POSES_AWAY = {{164, 77, 79}, {85, 86, 88}, {72, 90, 3, 2}, {164, 92}};

// Steps of 5, 15 and last frames, so the evade runs 5 + 15 + 8 = 28 frames and the guard cancel 5
// + 15 + 5 = 25.
constexpr std::array<ScriptStep, 3> EvadeSteps(const EvadePoses& p, uint16_t last) {
    return {
        {{5, p.sprites[0], p.boxes[0]}, {15, p.sprites[1], p.boxes[1]}, {last, p.sprites[2], p.boxes[2]}}};
}
constexpr auto EVADE_FORWARD_IN_HAND = EvadeSteps(EVADE_POSES_IN_HAND, 8);
constexpr auto EVADE_FORWARD_AWAY = EvadeSteps(EVADE_POSES_AWAY, 8);
constexpr auto CANCEL_FORWARD_IN_HAND = EvadeSteps(EVADE_POSES_IN_HAND, 5);
constexpr auto CANCEL_FORWARD_AWAY = EvadeSteps(EVADE_POSES_AWAY, 5);

// Both slides move with dx 70 over two moving steps and blink on step 1; the evade and the cancel
// differ only in script and timing.
constexpr GroundEvade Slide(const FrameScript& script, ScriptTiming timing) {
    return {.script = script, .dx = 70, .movingSteps = 2, .timing = timing, .blinkStep = 1};
}
// A hop has no script and no ground movement of its own. The hop moves -79 sideways and -52 up
// with 5, and landedFrames is 6 for the evade and 5 for the cancel.
constexpr GroundEvade BackHop(const EvadePoses& p, int8_t landedFrames) {
    return {.script = {},
            .dx = 0,
            .movingSteps = 0,
            .kind = EVADE_HOP,
            .hop = {.dx = -79, .dy = -52, .accel = 5, .flight = p.hopFlight, .landing = p.hopLanding},
            .landedFrames = landedFrames};
}
// These rows are named objects at namespace scope because the evade tables store their addresses,
// and a pointer in a constexpr initializer must point at an object with static storage.
constexpr GroundEvade CANCEL_FORWARD_ROW_IN_HAND = Slide(MakeScript(CANCEL_FORWARD_IN_HAND), ADVANCE_FIRST);
constexpr GroundEvade CANCEL_FORWARD_ROW_AWAY = Slide(MakeScript(CANCEL_FORWARD_AWAY), ADVANCE_FIRST);
constexpr GroundEvade CANCEL_BACK_ROW_IN_HAND = BackHop(EVADE_POSES_IN_HAND, 5);
constexpr GroundEvade CANCEL_BACK_ROW_AWAY = BackHop(EVADE_POSES_AWAY, 5);

// The in-hand entry of NAV_COMMON.evade. The forward evade advances last, while both cancels
// advance first, like NAV_COMMON's timing.
constexpr EvadeTable EVADE_IN_HAND = {
    .voice = Voice(8, 37, 1, 50),
    .forward = Slide(MakeScript(EVADE_FORWARD_IN_HAND), ADVANCE_LAST),
    .back = BackHop(EVADE_POSES_IN_HAND, 6),
    .air = {125, 301, 3, 8},
    .airLanded = {34, 219},
    .cancelForward = &CANCEL_FORWARD_ROW_IN_HAND,
    .cancelBack = &CANCEL_BACK_ROW_IN_HAND,
};
constexpr EvadeTable EVADE_AWAY = {
    .voice = Voice(8, 37, 1, 50),
    .forward = Slide(MakeScript(EVADE_FORWARD_AWAY), ADVANCE_LAST),
    .back = BackHop(EVADE_POSES_AWAY, 6),
    .air = {133, 93, 3, 8},
    .airLanded = {36, 12},
    .cancelForward = &CANCEL_FORWARD_ROW_AWAY,
    .cancelBack = &CANCEL_BACK_ROW_AWAY,
};

}  // namespace

// Every pair lists the in-hand table first and the away table second, and normals takes the two
// NAV_NORMALS entries in the same order.
const CommonFighter NAV_COMMON = {
    .timing = ADVANCE_FIRST,
    .hasForms = true,
    .ground = {&GROUND_IN_HAND, &GROUND_AWAY},
    .air = {&AIR_IN_HAND, &AIR_AWAY},
    .stun = {&STUN_IN_HAND, &STUN_AWAY},
    .launch = {&LAUNCH_IN_HAND, &LAUNCH_AWAY},
    .reactions = {&REACTIONS_IN_HAND, &REACTIONS_AWAY},
    .evade = {&EVADE_IN_HAND, &EVADE_AWAY},
    .normals = {&NAV_NORMALS[0], &NAV_NORMALS[1]},
};

// The launched flight of the family, and in its first phase the knock-out drop of the item.
void NavLaunchedAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // Checked only on step 0. NavKnockOutDrop returns unless the round-end clock is 65, the item
    // is in hand and a one-in-ten roll passes. Once the item drops the form is away, so later
    // calls on step 0 return at once.
    if (action->step == 0 && IsKnockedOut(fighter)) NavKnockOutDrop(battle, fighter);
    // Runs after the drop, so on the frame the item drops the shared routine already reads the
    // away form's tables.
    LaunchedAction(fighter, action, NAV_COMMON);
}
