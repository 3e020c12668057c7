// Bex's tables of the shared designs: ground and air movement, guard and hit stun, launch and
// recovery, reactions and the guard point. Sprite/box pairs are bex's images and box sets.
#include <array>

#include "fighters/bex/bex.h"

namespace {

// ---- ground movement ------------------------------------------------------------------------------

// Forty pictures of 5 frames, all on box set 181.
constexpr std::array<ScriptStep, 40> IntroSteps() {
    // Forty picture numbers, one per step, read in order by the loop below, so the intro runs 40 ×
    // 5 = 200 frames. If fewer than forty are listed, the rest are zero, so this list and the
    // array size of 40 must change together.
    constexpr uint16_t SPRITES[40] = {0, 1, 2,  3,  4,  5,  2, 3, 4, 5, 6,  7,  8,  9,  8, 9, 2, 3, 4, 5,
                                      2, 3, 10, 11, 12, 13, 2, 3, 4, 5, 10, 11, 12, 13, 2, 3, 4, 5, 1, 0};
    // Value-initialised so every field has a value during constant evaluation; the loop then
    // overwrites all forty entries.
    std::array<ScriptStep, 40> steps{};
    // Each step pairs SPRITES[i] with the fixed box set 181 for 5 frames; i = 39 gives {5, 0,
    // 181}, the same picture the intro opens on.
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = {5, SPRITES[i], 181};
    return steps;
}
constexpr auto INTRO = IntroSteps();
// Twelve steps of 5 frames make a 60-frame stand script; the two walks use eighteen steps, 90
// frames each.
constexpr auto STAND = CountingSteps<12>(5, 14, 1, 0, 1);
constexpr auto WALK_FORWARD = CountingSteps<18>(5, 27, 1, 12, 1);
constexpr auto WALK_BACK = CountingSteps<18>(5, 45, 1, 30, 1);
// Two steps of 3 frames make the 6 given as crouchDownFrames in GROUND. STAND_UP plays the same
// two pictures in reverse for its 6 standUpFrames, so a step length changed here needs the
// matching frame count changed too.
constexpr ScriptStep CROUCH_DOWN[] = {{3, 63, 48}, {3, 64, 49}};
constexpr auto CROUCH = CountingSteps<12>(5, 65, 1, 50, 1);
constexpr ScriptStep STAND_UP[] = {{3, 64, 49}, {3, 63, 48}};
// The runs change their picture every 3 frames, six pictures counted from the first frame.
constexpr auto DASH = CountingSteps<6>(3, 98, 1, 92, 1);
// Six steps of 3 frames, like DASH. LAUNCH's techBPose repeats 104, 98 and 3 for the tech B roll,
// whose pictures are the run back's, so these numbers move together.
constexpr auto RUN_BACK = CountingSteps<6>(3, 104, 1, 98, 1);
// Ten steps of 10 frames on pictures 328 to 337 and box set 182. The cast keeps the brace
// initialiser from narrowing the size_t sum.
constexpr std::array<ScriptStep, 10> WinSteps() {
    std::array<ScriptStep, 10> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = {10, static_cast<uint16_t>(328 + i), 182};
    // Index 9 is the last step, so the final win picture takes HOLD_STEP instead of 10 frames;
    // resizing the array means moving this index too.
    steps[9].frames = HOLD_STEP;
    return steps;
}
constexpr auto WIN = WinSteps();

// A cloud with sound 1 on every 9th frame of a run from the first; the run back raises it in front.
constexpr DustRule RUN_DUST = {.first = 1, .every = 9, .sound = 1, .inFront = false};
// Identical to RUN_DUST except for inFront, so both runs raise their cloud and sound on the same
// frames.
constexpr DustRule RUN_BACK_DUST = {.first = 1, .every = 9, .sound = 1, .inFront = true};

// Both intro entries are the same script with the same voice roll, so either choice looks alike.
// The walks move at ±30, while the run back's -93 is a little faster than the dash's 90. dashStop
// reuses the crouch-down's first pair, {63, 48}.
constexpr GroundTable GROUND = {
    .intro = {.scripts = {{MakeScript(INTRO), {.step = 1, .first = 0, .choices = 2}},
                          {MakeScript(INTRO), {.step = 1, .first = 0, .choices = 2}}}},
    .stand = {.script = MakeScript(STAND)},
    .turn = {26, 104},
    .crouchTurn = {77, 105},
    .turnFrames = 6,
    .walkForward = {.speed = 30, .script = MakeScript(WALK_FORWARD)},
    .walkBack = {.speed = -30, .script = MakeScript(WALK_BACK)},
    .crouchDown = MakeScript(CROUCH_DOWN),
    .crouchDownFrames = 6,
    .crouch = {.script = MakeScript(CROUCH)},
    .standUp = MakeScript(STAND_UP),
    .standUpFrames = 6,
    .dash = {.speed = 90,
             .images = {.script = MakeScript(DASH), .counted = true},
             .dust = RUN_DUST,
             .startSound = -1},
    .dashStop = {63, 48},
    .backdash = {.kind = BACKDASH_RUN,
                 .run = {.speed = -93,
                         .images = {.script = MakeScript(RUN_BACK), .counted = true},
                         .dust = RUN_BACK_DUST,
                         .startSound = -1},
                 .hop = {}},
    .winPose = {.choice = WIN_ONE,
                .life = 0,
                .scripts = {{MakeScript(WIN), Voice(1, 2, 2, 100), -1}},
                .defence = FREE},
};

// ---- jumps and air movement -------------------------------------------------------------------------

constexpr Picture LANDED = {88, 73};

// The flight's pictures by the vertical speed (up, forward, back jumps), as gak's bands.
constexpr AirTable AIR = {
    .jumpStart = {.image = {78, 63}, .frames = 3, .stocks = {2, 0, 1, 1}},
    .launch = {{0, -148, 5, {79, 64}},
               {41, -148, 5, {90, 75}},
               {-41, -148, 5, {97, 84}},
               {0, 0, 5, {79, 64}},
               {0, 0, 5, {79, 64}}},
    .airborne =
        {.images = AIR_BY_SPEED,
         .bands = USUAL_AIR_BANDS,
         .rows = {{{79, 64}, {80, 65}, {81, 66}, {82, 67}, {83, 68}, {84, 69}, {85, 70}, {86, 71}, {87, 72}},
                  {{90, 75}, {90, 75}, {91, 76}, {92, 77}, {93, 78}, {94, 79}, {94, 79}, {90, 80}, {95, 81}},
                  {{97, 84}, {97, 84}, {94, 85}, {93, 86}, {92, 87}, {91, 88}, {91, 88}, {90, 89}, {95, 90}}},
         .counterFromZero = true},
    .landing = LANDED,
    .landingSound = 4,
    .land = LANDED,
    .landFrames = 6,
    .airDash = {},  // AIR_DASH_NONE: no air dash
};

// ---- guard and hit stun ------------------------------------------------------------------------------

constexpr StunTable STUN = {
    .guardStandFirst = {115, 106},
    .guardStandLater = {116, 107},
    .guardCrouchFirst = {117, 108},
    .guardCrouchLater = {118, 109},
    .guardFirstFrames = 6,
    .guardLaterAlternates = false,
    .stunPose = STUN_POSE_FIXED,
    .guardStandStun = {116, 107},
    .guardCrouchStun = {118, 109},
    .airFirst = {119, 110},
    .airLater = {120, 111},
    .airFirstFrames = 6,
    .airLaterAlternates = false,
    .airLanding = LANDED,
    .airLandingSound = 4,
    .airStunPose = AIR_STUN_POSE_FIXED,
    .airStun = {120, 111},
    .airStunOpensFollowUp = false,
    // Five phases of the hit stun per row.
    .hitPhases = 5,
    .hitPoses = {.rows = {{{121, 128}, {122, 129}, {123, 130}, {122, 131}, {121, 132}},
                          {{124, 133}, {124, 133}, {125, 134}, {125, 134}, {124, 135}},
                          {{126, 136}, {126, 136}, {127, 137}, {127, 137}, {126, 138}},
                          {{121, 128}, {121, 128}, {122, 129}, {122, 129}, {121, 130}},
                          {{121, 128}, {122, 129}, {123, 130}, {122, 131}, {121, 132}},
                          {{126, 136}, {126, 136}, {127, 137}, {127, 137}, {126, 138}}}},
    .hitCountsFirst = true,
    .hitCountInLocal = true,
};

// ---- launch and recovery -------------------------------------------------------------------------------

// Six poses: rising fast, rising slow, falling slow, falling (no alternation), landing.
constexpr Picture RISING = {128, 141};
constexpr Picture RISING_SLOW = {129, 142};
constexpr Picture FALLING_SLOW = {130, 143};
constexpr Picture FALLING = {131, 144};
constexpr Picture LANDING = {133, 146};
// Builds the six slots from two rising pictures. The fourth and fifth slots both take FALLING, so
// kinds made here differ only in their first two slots; kind 2 in LAUNCH passes {139, 139} and
// {140, 140}.
constexpr LaunchKind Kind(Picture rising, Picture slow) {
    return LaunchKind{{rising, slow, FALLING_SLOW, FALLING, FALLING, LANDING}};
}
// The default handed to LaunchPoses. Kinds 2, 3, 7 and 8 are listed with their own poses, and kind
// 3 ends on RISING instead of LANDING.
constexpr LaunchKind USUAL = Kind(RISING, RISING_SLOW);

// airRecovery rises at -158 against the jump's -148 in AIR, with the same ±41 side speeds and
// pictures as the three jumps. Its fourth entry rises at half that speed: 158 / 2 = 79.
constexpr LaunchTable LAUNCH = {
    .kinds = LaunchPoses(
        USUAL, {{2, Kind({139, 139}, {140, 140})},
                {3, LaunchKind{{{124, 133}, {124, 133}, {124, 133}, {124, 133}, {124, 133}, RISING}}},
                {7, OnePoseKind({121, 128})},
                {8, OnePoseKind({124, 133})}}),
    .bouncePose = {129, 142},
    .lyingPose = {136, 150},
    .getUpPhases = 2,
    .getUpFrames = 5,
    .getUpPoses = {{137, 151}, {138, 152}, {138, 152}},
    .getUpCountsFirst = true,
    .airRecovery = {{0, -158, 5, {79, 64}},
                    {41, -158, 5, {90, 75}},
                    {-41, -158, 5, {97, 84}},
                    {0, -79, 5, {79, 64}}},
    .airRecoveryDashes = 0,
    .recoveryVoice = Voice(6, 46, 2, 50),
    .techASpeed = 100,
    .techAPose = {141, 154, 3, 8},
    .techAPoseCountsFirst = false,
    // Tech B rolls backward standing, its pictures those of the run back.
    .techB = TECH_B_ROLL,
    .techBSpeed = 90,
    .techBPose = {104, 98, 3, 18},
    .techBRollPosture = {0, 0, 0},
    .escapeAirPose = {.first = {}, .until = 0, .then = Fixed({97, 84})},
    .escapeLanding = LANDED,
    .landingCountInLocal = true,
};

// ---- reactions ------------------------------------------------------------------------------------------

constexpr VoiceRoll Pain(int32_t voice, int32_t choices) {
    // Fixes Voice's first argument at 9 and its chance at 50, so each hit and launch cry sounds
    // one time in two; for example, Pain(34, 3) is Voice(9, 34, 3, 50).
    return Voice(9, voice, choices, 50);
}
// Bex calls out on every guard, one time in two.
constexpr VoiceRoll GUARD_VOICE = Voice(7, 29, 3, 50);

// The three guard pictures match STUN's guard and air stun poses, and hitPoses are the first poses
// of STUN's first three hit rows, so the two tables now agree on these pictures. Standing and air
// guards share GUARD_VOICE.
constexpr ReactionTable REACTIONS = {
    .guardStand = {116, 107},
    .guardCrouch = {118, 109},
    .guardAir = {120, 111},
    .airGuardStocks = {1, 0, 1, 1},
    .airGuardRise = -88,
    // The air guard stun never opens slot 20, so its reaction does not either.
    .airGuardOpensFollowUp = false,
    .hitPoses = {{121, 128}, {124, 133}, {126, 136}},
    .launchPoses = {RISING, {139, 139}, {124, 133}, RISING_SLOW, {121, 128}, {132, 145}},
    .thrower = {247, 289},
    .victimAirborne = true,
    .throwClash = {97, 84},
    .guardVoice = GUARD_VOICE,
    .airGuardVoice = GUARD_VOICE,
    .hitVoices = {Pain(32, 2), Pain(34, 3), Pain(37, 2)},
    .launchVoices = {Pain(39, 1), Pain(40, 2), Pain(42, 1)},
    .knockOutVoice = Voice(10, 43, 3, 100),
};

// ---- guard point ---------------------------------------------------------------------------------------

constexpr ScriptStep STANCE[] = {{1, 110, 112}, {1, 111, 113}, {5, 112, 114},  {5, 113, 115},
                                 {5, 112, 114}, {5, 112, 114}, {5, 113, 115},  {5, 112, 114},
                                 {5, 112, 114}, {5, 113, 115}, {5, 112, 114},  {5, 112, 114},
                                 {5, 113, 115}, {5, 112, 116}, {10, 114, 117}, {10, 110, 118}};
// Same step lengths and pictures as STANCE for its first thirteen steps, but on box sets 120 to
// 123 instead of 112 to 115. Its last step holds 124 on box set 125, the pair BEX_GUARD_POINT
// gives as airLanding. Index 12, the lastGuardStep, shows picture 113 in both scripts, the picture
// absorb and parry use.
constexpr ScriptStep AIR_STANCE[] = {{1, 110, 120}, {1, 111, 121},        {5, 112, 122}, {5, 113, 123},
                                     {5, 112, 122}, {5, 112, 122},        {5, 113, 123}, {5, 112, 122},
                                     {5, 112, 122}, {5, 113, 123},        {5, 112, 122}, {5, 112, 122},
                                     {5, 113, 123}, {HOLD_STEP, 124, 125}};

// The ground burst stands bex up again.
constexpr BurstFrame GROUND_BURST = {.effect = 79,
                                     .stocks = std::nullopt,
                                     .airborne = false,
                                     .image = {14, 0},
                                     .next = ACT_STAND,
                                     .keepsMotion = true};

}  // namespace

// Only addresses are stored, and these are constant whatever order the tables are initialised in,
// so BEX_GUARD_POINT below and BEX_NORMALS and BEX_HEALING from the other bex files can be named
// here. Each pair gives the same table twice.
const CommonFighter BEX_COMMON = {
    .timing = ADVANCE_LAST,
    .ground = {&GROUND, &GROUND},
    .air = {&AIR, &AIR},
    .stun = {&STUN, &STUN},
    .launch = {&LAUNCH, &LAUNCH},
    .reactions = {&REACTIONS, &REACTIONS},
    .guardPoint = &BEX_GUARD_POINT,
    .normals = {&BEX_NORMALS, &BEX_NORMALS},
    .groundBurst = &GROUND_BURST,
    .healing = &BEX_HEALING,
};

// The parry's picture counts down while its box set counts up: one every 9 frames of its count.
const GuardPointTable BEX_GUARD_POINT = {
    .stance = MakeScript(STANCE),
    .airStance = MakeScript(AIR_STANCE),
    .lastGuardStep = 12,
    .stanceVoice = Voice(6, 27, 2, 100),
    .airLandingSound = 4,
    .airLanding = Fixed({124, 125}),
    .absorb = {113, 115},
    .parry = {113, 115, 9, 0, -1, 1},
    .airAbsorbStocks = {1, 0, 1, 1},
    .airAbsorbRise = -22,
    .airAbsorb = {113, 123},
    .airParry = {113, 123, 9, 0, -1, 1},
    .airParryLanding = LANDED,
};
