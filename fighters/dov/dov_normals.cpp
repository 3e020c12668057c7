// Dov's normal attacks (75-84, 87-89) as rows of the shared normal runner, and its hop (86).
#include "fighters/dov/dov.h"
#include "fighters/families/common_actions/common_normals.h"
#include "fighters/toolkit/normal_move.h"
#include "fighters/toolkit/throws.h"

namespace {

// Priority of the normals' pictures, below the specials' 6 and the super's 8.
constexpr int32_t PRIORITY = 5;

// Frame scripts: durations, sprites and box sets of each step.
constexpr ScriptStep STAND_A[] = {{2, 110, 125}, {2, 111, 126}, {5, 112, 127}, {5, 110, 128}};
// Each step is {frames, sprite, box}. Stand B lasts 7+3+2+2+11+5 = 30 frames.
constexpr ScriptStep STAND_B[] = {{7, 113, 129}, {3, 114, 130},  {2, 115, 131},
                                  {2, 116, 132}, {11, 117, 133}, {5, 118, 134}};
// Stand C has 7 steps, 49 frames. Its two attacks are declared on steps 0 and 4 and are active on
// steps 2 and 4.
constexpr ScriptStep STAND_C[] = {{5, 119, 135},  {5, 120, 136}, {8, 121, 137}, {3, 122, 138},
                                  {12, 123, 139}, {8, 124, 140}, {8, 125, 141}};
constexpr ScriptStep CROUCH_A[] = {{5, 126, 142}, {5, 127, 143}, {4, 126, 144}};
constexpr ScriptStep CROUCH_B[] = {{4, 128, 145}, {5, 129, 146},  {3, 130, 147},
                                   {3, 131, 148}, {15, 132, 149}, {5, 118, 150}};
constexpr ScriptStep CROUCH_C[] = {{6, 133, 151},  {10, 134, 152}, {6, 135, 153}, {6, 136, 154},
                                   {12, 137, 155}, {8, 134, 156},  {5, 133, 157}};
constexpr ScriptStep AIR_A[] = {{5, 138, 180}, {5, 139, 181}, {6, 138, 182}};
constexpr ScriptStep AIR_B[] = {{6, 140, 183}, {5, 141, 184}, {3, 142, 185}, {8, 143, 186}, {8, 144, 187}};
constexpr ScriptStep AIR_C[] = {{5, 145, 192}, {5, 146, 193}, {5, 147, 194}, {2, 148, 195}, {2, 149, 196},
                                {2, 150, 197}, {2, 151, 198}, {8, 152, 199}, {8, 145, 200}};
// The hop's script: five 3-frame steps, 15 frames in all.
constexpr ScriptStep DASH_A[] = {{3, 29, 26}, {3, 40, 41}, {3, 41, 42}, {3, 42, 43}, {3, 43, 44}};
constexpr ScriptStep DASH_B[] = {{6, 153, 163}, {6, 154, 164}, {6, 155, 165},  {3, 156, 166},
                                 {3, 157, 167}, {3, 158, 168}, {30, 159, 169}, {5, 118, 170}};
constexpr ScriptStep DASH_C[] = {{8, 63, 171},  {3, 160, 172}, {3, 161, 173}, {5, 162, 174}, {8, 163, 175},
                                 {5, 164, 176}, {3, 165, 177}, {3, 166, 178}, {15, 5, 179}};
// The air B chain: 4 steps, 24 frames.
constexpr ScriptStep AIR_B_CHAIN[] = {{5, 167, 188}, {4, 168, 189}, {3, 169, 190}, {12, 117, 191}};

// The voice of a normal: the first id, how many ids to pick from, and the percent chance it plays.
constexpr NormalVoice Says(int32_t first, int32_t choices, uint16_t percent) {
    return NormalVoice{.first = first, .choices = choices, .percent = percent};
}
// Moves 20 forward on each step from 0 through lastStep. Stand A steps through 2; stand B through
// 4.
constexpr NormalMotion StepForward(int8_t lastStep) {
    return NormalMotion{.kind = MOVE_STEP, .first = 0, .last = lastStep, .dx = 20};
}
// A slide of dx starting on step 0, with percent 90. Dash B passes 200 and dash C passes 300.
constexpr NormalMotion SlideForward(int16_t dx) {
    return NormalMotion{.kind = MOVE_SLIDE, .first = 0, .dx = dx, .percent = 90};
}

// Stand C's first attack opens more cancel slots (1, 7, 13, 14 and 16-19) than its second (1, 7
// and 12-19).
constexpr Attack STAND_C_FIRST =
    Normal(700, 6, 15, {{12, 6, 6, 2}, {13, 6, 6, 2}, {20, 6, 4, 2}}, Cancels({1, 7, 13, 14}, {{16, 19}}));
constexpr Attack STAND_C_SECOND =
    Normal(520, 4, 14, {{12, 4, 4, 2}, {13, 4, 4, 2}, {20, 4, 4, 2}}, Cancels({1, 7}, {{12, 19}}));
// The first two hits of crouch C use the usual reactions. The third hit, on step 4, gives one
// reaction to all three postures.
constexpr Attack CROUCH_C_LOW = Normal(350, 4, 14, UsualReactions(9, 4), Cancels({1}, {{12, 19}}));
constexpr Attack CROUCH_C_LIFT = Normal(350, 4, 14, AllThree({15, 4, 4, 3}), Cancels({1}, {{12, 19}}));
// One attack shared by the four hits of air C, on steps 3 to 6. Each step declares it again, so
// each can land.
constexpr Attack AIR_C_HIT = Normal(360, 3, 10, UsualReactions(8, 3), Cancels({1}, {{15, 19}}));
constexpr Attack DASH_C_FIRST = Normal(400, 6, 15, UsualReactions(8, 6), Cancels({}, {{16, 19}}));
// Dash C's second hit differs from its first only in its first value, 800 against 400.
constexpr Attack DASH_C_SECOND = Normal(800, 6, 15, UsualReactions(8, 6), Cancels({}, {{16, 19}}));

// The hits are keyed by the step that declares them. Steps below counterHitBelow, here 0-4, leave
// dov open to counter hits.
constexpr NormalMove STAND_C_MOVE = {
    .action = ACT_STAND_C,
    .script = &SCRIPT_OF<STAND_C>,
    .gauge = 15,
    .hits = {{0, STAND_C_FIRST}, {4, STAND_C_SECOND}},
    .active = {{2, 2, HITS_MID}, {4, 4, HITS_MID}},
    .counterHitBelow = 5,
    .voice = Says(8, 1, 50),
    .sounds = {{1, 18}},
};

constexpr NormalMove STAND_A_MOVE = {
    .action = ACT_STAND_A,
    .script = &SCRIPT_OF<STAND_A>,
    .gauge = 5,
    .hits = {{0, Normal(200, 2, 13, UsualReactions(8, 2), Cancels({1, 2, 7}, {{12, 19}}))}},
    .active = {{2, 2, HITS_MID}},
    .counterHitBelow = 3,
    .voice = Says(5, 1, 50),
    .sounds = {{1, 16}},
    .motion = {StepForward(2)},
};
// Stand B is active on steps 1 to 3. It walks forward on steps 0 to 4.
constexpr NormalMove STAND_B_MOVE = {
    .action = ACT_STAND_B,
    .script = &SCRIPT_OF<STAND_B>,
    .gauge = 10,
    .hits = {{0, Normal(800, 4, 10, UsualReactions(8, 4), Cancels({1, 4, 6, 7}, {{12, 19}}))}},
    .active = {{1, 3, HITS_MID}},
    .counterHitBelow = 4,
    .voice = Says(6, 2, 50),
    .sounds = {{1, 14}},
    .motion = {StepForward(4)},
};
// A low hit, active on step 1 only. Crouching normals end in ACT_CROUCH, not the stand.
constexpr NormalMove CROUCH_A_MOVE = {
    .action = ACT_CROUCH_A,
    .script = &SCRIPT_OF<CROUCH_A>,
    .gauge = 5,
    .hits = {{0, Normal(240, 2, 13, UsualReactions(9, 2), Cancels({1, 3, 4, 6, 7}, {{12, 19}}))}},
    .active = {{1, 1, HITS_LOW}},
    .counterHitBelow = 2,
    .voice = Says(9, 1, 50),
    .sounds = {{0, 16}},
    .posture = NORMAL_CROUCHING,
    .end = ACT_CROUCH,
};
constexpr NormalMove CROUCH_B_MOVE = {
    .action = ACT_CROUCH_B,
    .script = &SCRIPT_OF<CROUCH_B>,
    .gauge = 10,
    .hits = {{0, Normal(780, 4, 10, AllThree({27, 4, 4, 2}), Cancels({1, 4, 7}, {{12, 19}}))}},
    .active = {{2, 3, HITS_MID}},
    .counterHitBelow = 4,
    .voice = Says(10, 2, 50),
    .sounds = {{1, 14}},
    .posture = NORMAL_CROUCHING,
    .end = ACT_CROUCH,
};
// Crouch C declares an attack on each of steps 2, 3 and 4, and all three are active low.
constexpr NormalMove CROUCH_C_MOVE = {
    .action = ACT_CROUCH_C,
    .script = &SCRIPT_OF<CROUCH_C>,
    .gauge = 15,
    .hits = {{2, CROUCH_C_LOW}, {3, CROUCH_C_LOW}, {4, CROUCH_C_LIFT}},
    .active = {{2, 4, HITS_LOW}},
    .counterHitBelow = 5,
    .voice = Says(12, 1, 50),
    .sounds = {{1, 18}},
    .posture = NORMAL_CROUCHING,
    .end = ACT_CROUCH,
};
constexpr NormalMove AIR_A_MOVE = {
    .action = ACT_AIR_A,
    .script = &SCRIPT_OF<AIR_A>,
    .gauge = 5,
    .hits = {{0, Normal(250, 2, 13, UsualReactions(8, 2), Cancels({1, 3, 4}, {{15, 19}}))}},
    .active = {{1, 1, HITS_AIR}},
    .counterHitBelow = 2,
    .voice = Says(17, 1, 50),
    .sounds = {{1, 16}},
    .posture = NORMAL_AIRBORNE,
    .end = ACT_AIRBORNE,
};
constexpr NormalMove AIR_B_MOVE = {
    .action = ACT_AIR_B,
    .script = &SCRIPT_OF<AIR_B>,
    .gauge = 10,
    .hits = {{0, Normal(280, 4, 9, UsualReactions(8, 4), Cancels({1, 4, 8}, {{15, 19}}))}},
    .active = {{1, 2, HITS_AIR}},
    .counterHitBelow = 3,
    .voice = Says(18, 2, 50),
    .sounds = {{1, 14}},
    .posture = NORMAL_AIRBORNE,
    .end = ACT_AIRBORNE,
};
// The counter-hit window, steps 0-6, closes right after the last active step.
constexpr NormalMove AIR_C_MOVE = {
    .action = ACT_AIR_C,
    .script = &SCRIPT_OF<AIR_C>,
    .gauge = 15,
    .hits = {{3, AIR_C_HIT}, {4, AIR_C_HIT}, {5, AIR_C_HIT}, {6, AIR_C_HIT}},
    .active = {{3, 6, HITS_AIR}},
    .counterHitBelow = 7,
    .voice = Says(20, 1, 50),
    .sounds = {{1, 15}},
    .posture = NORMAL_AIRBORNE,
    .end = ACT_AIRBORNE,
};
// The voice plays every time (100 percent). The slide starts on step 0.
constexpr NormalMove DASH_B_MOVE = {
    .action = ACT_DASH_B,
    .script = &SCRIPT_OF<DASH_B>,
    .gauge = 10,
    .hits = {{0, Normal(1000, 6, 10, AllThree({19, 6, 4, 2}), Cancels({1}, {{16, 19}}))}},
    .active = {{2, 3, HITS_MID}},
    .counterHitBelow = 6,
    .voice = Says(13, 2, 100),
    .sounds = {{1, 15}},
    .motion = {SlideForward(200)},
};
constexpr NormalMove DASH_C_MOVE = {
    .action = ACT_DASH_C,
    .script = &SCRIPT_OF<DASH_C>,
    .gauge = 15,
    .hits = {{0, DASH_C_FIRST}, {4, DASH_C_SECOND}},
    .active = {{3, 4, HITS_MID}},
    .counterHitBelow = 6,
    .voice = Says(15, 2, 100),
    .sounds = {{1, 18}},
    .motion = {SlideForward(300)},
};
// The chain is not in DOV_NORMALS. It runs only through DovCommandNormal1Action, and its cancels
// open slots 1, 3 and 4 where air B opens 1, 4 and 8.
constexpr NormalMove AIR_B_CHAIN_MOVE = {
    .action = ACT_COMMAND_NORMAL_1,
    .script = &SCRIPT_OF<AIR_B_CHAIN>,
    .gauge = 10,
    .hits = {{0, Normal(280, 4, 11, UsualReactions(8, 4), Cancels({1, 3, 4}, {{15, 19}}))}},
    .active = {{1, 2, HITS_AIR}},
    .counterHitBelow = 3,
    .voice = Says(18, 2, 50),
    .sounds = {{1, 14}},
    .posture = NORMAL_AIRBORNE,
    .end = ACT_AIRBORNE,
};
// C with a direction: stand C that tries a throw on its first frame.
constexpr NormalMove STAND_C_DIR_MOVE = WithThrowReach(STAND_C_MOVE, ACT_STAND_C_DIR, {300, 0, EVT_THROW});

// Shared by every normal here and by the chain. Air normals land through LandAirNormal.
constexpr NormalStyle<CommonFighter> STYLE = {.frame = {.priority = PRIORITY}, .landFromAir = LandAirNormal};

// The hop of dash A: no attack; gauge on each frame of its crouch; its flight, stocks and voice
// from step 1; at its end the air state with the forward jump's pictures.
constexpr NormalMove DASH_A_MOVE = {
    .action = ACT_DASH_A,
    .script = &SCRIPT_OF<DASH_A>,
    .gauge = 5,
    .gaugeThroughStep0 = true,
    .counterHitBelow = 127,
    .voice = {.first = 17, .percent = 100, .step = 1},
    .motion = {{.kind = MOVE_HOP, .first = 1, .dx = 30, .dy = -110, .accel = 6}},
    .posture = NORMAL_LEAPING,
    .stocks = Stocks{0, 0, 1, 1},
    .stocksStep = 1,
    .end = ACT_AIRBORNE,
    .endVariant = 1,
};

}  // namespace

// The 13 moves the shared runner looks up by action id. The chain is left out on purpose.
const CommonNormals DOV_NORMALS = NormalsOf(
    STYLE, {&STAND_A_MOVE, &STAND_B_MOVE, &STAND_C_MOVE, &STAND_C_DIR_MOVE, &CROUCH_A_MOVE, &CROUCH_B_MOVE,
            &CROUCH_C_MOVE, &AIR_A_MOVE, &AIR_B_MOVE, &AIR_C_MOVE, &DASH_A_MOVE, &DASH_B_MOVE, &DASH_C_MOVE});

void DovCommandNormal1Action(Fighter* fighter, ActionBlock* action) {
    // Runs the chain with the same style and common fallback as the other normals.
    RunNormalMove(fighter, action, AIR_B_CHAIN_MOVE, STYLE, DOV_COMMON);
}
