// Yol's normal attacks (75-84, 86-88) and its command normals (89, the low launcher; 90, the
// dive). The normals and the launcher are rows of the shared normal runner; the dive keeps diving
// until it lands.
#include <initializer_list>

#include "fighters/families/common_actions/common_normals.h"
#include "fighters/toolkit/normal_move.h"
#include "fighters/yol/yol.h"

namespace {

// The draw priority handed to ShowStep by the dive and its landing, and to every normal through
// STYLE.
constexpr int32_t PRIORITY = 5;

// Frame scripts: durations, sprites and box sets of each step.
constexpr ScriptStep STAND_A[] = {{4, 81, 155}, {5, 82, 156}, {5, 83, 157}};
// Indexes into these arrays are the steps that the moves' hits, active windows, sounds and
// counterHitBelow refer to: STAND_B_MOVE is live on steps 4 and 5, two 3-tick steps.
constexpr ScriptStep STAND_B[] = {{2, 84, 158}, {2, 85, 159}, {3, 86, 160}, {3, 87, 161},
                                  {3, 88, 162}, {3, 89, 163}, {5, 90, 164}, {5, 91, 165}};
// Sprites 93 to 96 play twice, on steps 3-6 and 8-11, each time with their own box sets. The two
// swings sit inside those runs, active on steps 4-5 and 9-10.
constexpr ScriptStep STAND_C[] = {{2, 84, 167}, {2, 85, 168}, {2, 92, 169}, {3, 93, 170}, {3, 94, 171},
                                  {3, 95, 172}, {3, 96, 173}, {3, 97, 174}, {3, 93, 175}, {3, 94, 176},
                                  {3, 95, 177}, {3, 96, 178}, {3, 98, 179}, {3, 99, 180}, {10, 100, 181}};
constexpr ScriptStep CROUCH_A[] = {{4, 101, 182}, {5, 102, 183}, {5, 103, 184}};
// The first and last steps show the same sprite, 104, with different box sets.
constexpr ScriptStep CROUCH_B[] = {{8, 104, 185}, {3, 105, 186}, {3, 106, 187},
                                   {3, 107, 188}, {5, 108, 189}, {5, 104, 190}};
constexpr ScriptStep CROUCH_C[] = {{2, 109, 191}, {2, 110, 192},  {3, 111, 193}, {3, 112, 194},
                                   {3, 113, 195}, {3, 114, 196},  {3, 115, 197}, {3, 116, 198},
                                   {3, 117, 199}, {10, 118, 200}, {5, 110, 201}};
constexpr ScriptStep AIR_A[] = {{5, 119, 231}, {5, 120, 232}, {6, 121, 233}};
// Sprites 123 to 125 repeat on steps 1-3 and 5-7, which brackets the two active windows (2-4 and
// 6-7).
constexpr ScriptStep AIR_B[] = {{4, 122, 234}, {3, 123, 235}, {3, 124, 236}, {3, 125, 237}, {3, 126, 238},
                                {3, 123, 239}, {3, 124, 240}, {3, 125, 241}, {3, 127, 242}, {6, 128, 243}};
constexpr ScriptStep AIR_C[] = {{3, 85, 244},  {3, 84, 245},  {2, 129, 246}, {2, 130, 247},
                                {2, 131, 248}, {2, 132, 249}, {4, 133, 250}, {4, 134, 251},
                                {4, 135, 252}, {4, 136, 253}, {10, 121, 254}};
// Eight 5-tick steps, 40 ticks in all; DASH_A_MOVE's step motion runs from step 0 to 7, so the
// dash moves forward on every step of it.
constexpr ScriptStep DASH_A[] = {{5, 73, 214}, {5, 74, 215}, {5, 75, 216}, {5, 76, 217},
                                 {5, 77, 218}, {5, 78, 219}, {5, 79, 220}, {5, 80, 221}};
// The 19-tick first step covers the rise of DASH_B_MOVE's hop, before the overhead is live on step
// 2.
constexpr ScriptStep DASH_B[] = {{19, 121, 222}, {3, 119, 223}, {5, 120, 224}, {6, 121, 225}};
// After step 0, sprites 138-141 with boxes 227-230 cycle three times. Each of DASH_C_MOVE's
// windows (1-2, 5-6, 9-10) therefore falls on sprites 138 and 139 of one cycle.
constexpr ScriptStep DASH_C[] = {{5, 137, 226}, {5, 138, 227}, {5, 139, 228}, {5, 140, 229}, {5, 141, 230},
                                 {5, 138, 227}, {5, 139, 228}, {5, 140, 229}, {5, 141, 230}, {5, 138, 227},
                                 {5, 139, 228}, {5, 140, 229}, {5, 141, 230}};
// The first four sprites (109-112) and the later 118 and 110 match CROUCH_C, but every step has
// its own box set (203-213).
constexpr ScriptStep COMMAND_NORMAL_1[] = {{2, 109, 203}, {2, 110, 204},  {3, 111, 205}, {3, 112, 206},
                                           {3, 142, 207}, {3, 143, 208},  {3, 144, 209}, {8, 145, 210},
                                           {4, 146, 211}, {11, 118, 212}, {6, 110, 213}};
// Step 0 is a 15-tick windup. Dive loops back to DIVE_LOOP_STEP, so after that only steps 1 and 2
// repeat, 5 ticks each.
constexpr ScriptStep DIVE[] = {{15, 147, 255}, {5, 148, 256}, {5, 149, 257}};
// Four 3-tick steps, 12 ticks, after which DiveLanding ends in ACT_CROUCH.
constexpr ScriptStep DIVE_LANDING[] = {{3, 150, 258}, {3, 151, 259}, {3, 152, 260}, {3, 15, 261}};

}  // namespace

// These are declared outside the anonymous namespace, so code in other files can name them.
const FrameScript YOL_DIVE = MakeScript(DIVE);
const FrameScript YOL_DIVE_LANDING = MakeScript(DIVE_LANDING);

namespace {

// 127 is the largest int8_t value, above every step index DASH_A has (0 to 7).
constexpr int8_t EVERY_STEP = 127;

// clang-format off
constexpr NormalMove STAND_A_MOVE = {.action = ACT_STAND_A, .script = &SCRIPT_OF<STAND_A>, .gauge = 5,
    .hits = {{0, {.damage = 400, .level = 2, .spark = 13, .reactions = UsualReactions(8, 2, 4),
                  .cancels = Cancels({1, 3, 4, 6, 7, 8}, {{12, 19}})}}},
    .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
    .voice = {.first = 3, .choices = 2, .percent = 50}, .sounds = {{1, 16}}};

constexpr NormalMove STAND_B_MOVE = {.action = ACT_STAND_B, .script = &SCRIPT_OF<STAND_B>, .gauge = 10,
    .hits = {{0, {.damage = 700, .level = 4, .spark = 14, .tint = 6, .reactions = UsualReactions(8, 4, 4),
                  .cancels = Cancels({1, 4, 6, 7, 8}, {{12, 19}})}}},
    .active = {{4, 5, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 5, .choices = 2, .percent = 50}, .sounds = {{0, 17}}};

// Two hits, the second harder, each on two steps.
constexpr SlotValues STAND_C_CANCELS = Cancels({1, 7, 8}, {{12, 19}});
// The second Attack, keyed at step 9, replaces the first at level 6. The sounds fire on steps 4
// and 9, the first step of each window. counterHitBelow is 14, the script's last step.
constexpr NormalMove STAND_C_MOVE = {.action = ACT_STAND_C, .script = &SCRIPT_OF<STAND_C>, .gauge = 15,
    .hits = {{0, {.damage = 800, .level = 4, .spark = 14, .tint = 5, .reactions = UsualReactions(8, 4, 4),
                  .cancels = STAND_C_CANCELS}},
             {9, {.damage = 800, .level = 6, .spark = 15, .tint = 5, .reactions = UsualReactions(8, 6, 4),
                  .cancels = STAND_C_CANCELS}}},
    .active = {{4, 5, HITS_MID}, {9, 10, HITS_MID}}, .counterHitBelow = 14,
    .voice = {.first = 7, .choices = 2, .percent = 50}, .sounds = {{4, 26, 1}, {9, 26, 1}}};

// Unlike the other moves, this one has no single-slot cancel list, only the two ranges 1-8 and
// 12-19.
constexpr NormalMove CROUCH_A_MOVE = {.action = ACT_CROUCH_A, .script = &SCRIPT_OF<CROUCH_A>, .gauge = 5,
    .hits = {{0, {.damage = 320, .level = 2, .spark = 13, .reactions = UsualReactions(9, 2, 4),
                  .cancels = Cancels({}, {{1, 8}, {12, 19}})}}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
    .voice = {.first = 9, .choices = 2, .percent = 50}, .sounds = {{1, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

constexpr NormalMove CROUCH_B_MOVE = {.action = ACT_CROUCH_B, .script = &SCRIPT_OF<CROUCH_B>, .gauge = 10,
    .hits = {{0, {.damage = 700, .level = 4, .spark = 14, .tint = 6, .reactions = UsualReactions(9, 4, 4),
                  .cancels = Cancels({1, 4, 7, 8}, {{12, 19}})}}},
    .active = {{1, 2, HITS_LOW}}, .counterHitBelow = 4,
    .voice = {.first = 11, .percent = 50}, .sounds = {{1, 17}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Uses AllThree instead of UsualReactions, as the launcher and dash C also do.
constexpr NormalMove CROUCH_C_MOVE = {.action = ACT_CROUCH_C, .script = &SCRIPT_OF<CROUCH_C>, .gauge = 15,
    .hits = {{0, {.damage = 1280, .level = 6, .spark = 15, .reactions = AllThree({14, 6, 4, 3}),
                  .cancels = Cancels({1, 8, 12, 13, 14}, {{16, 19}})}}},
    .active = {{4, 7, HITS_LOW}}, .counterHitBelow = 9,
    .voice = {.first = 12, .percent = 50}, .sounds = {{2, 18}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// The air normals take the airborne posture and end in ACT_AIRBORNE; STYLE's LandAirNormal covers
// touching down.
constexpr NormalMove AIR_A_MOVE = {.action = ACT_AIR_A, .script = &SCRIPT_OF<AIR_A>, .gauge = 5,
    .hits = {{0, {.damage = 320, .level = 2, .spark = 13, .reactions = UsualReactions(8, 2, 4),
                  .cancels = Cancels({1, 3, 4, 9}, {{15, 19}})}}},
    .active = {{1, 1, HITS_AIR}}, .counterHitBelow = 2,
    .voice = {.first = 13, .percent = 50}, .sounds = {{1, 16}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Air B hits twice, declared again on its second strike.
constexpr Attack AIR_B_HIT = {.damage = 400, .level = 4, .spark = 9, .reactions = UsualReactions(8, 4, 4),
                              .cancels = Cancels({1, 4, 9}, {{15, 19}})};
// With the same Attack keyed at step 0 and again at step 6, the second window (6-7) strikes as a
// new attack rather than a spent one.
constexpr NormalMove AIR_B_MOVE = {.action = ACT_AIR_B, .script = &SCRIPT_OF<AIR_B>, .gauge = 10,
    .hits = {{0, AIR_B_HIT}, {6, AIR_B_HIT}},
    .active = {{2, 4, HITS_AIR}, {6, 7, HITS_AIR}}, .counterHitBelow = 9,
    .voice = {.first = 14, .choices = 2, .percent = 50}, .sounds = {{2, 17}, {6, 17}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// A single active step, 6, three steps after the sound on step 3.
constexpr NormalMove AIR_C_MOVE = {.action = ACT_AIR_C, .script = &SCRIPT_OF<AIR_C>, .gauge = 15,
    .hits = {{0, {.damage = 1200, .level = 6, .spark = 15, .tint = 5, .reactions = UsualReactions(8, 6, 4),
                  .cancels = Cancels({1, 9}, {{15, 19}})}}},
    .active = {{6, 6, HITS_AIR}}, .counterHitBelow = 10,
    .voice = {.first = 16, .choices = 2, .percent = 50}, .sounds = {{3, 26}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Dash A walks on through four quick hits, at most one a step.
constexpr NormalMove DASH_A_MOVE = {.action = ACT_DASH_A, .script = &SCRIPT_OF<DASH_A>, .gauge = 5,
    .hits = {{0, {.hits = 4, .damage = 200, .level = 2, .spark = 13, .reactions = UsualReactions(9, 2, 4),
                  .cancels = Cancels({1}, {{13, 19}})}}},
    .active = {{1, 7, HITS_MID, true}}, .counterHitBelow = EVERY_STEP,
    .voice = {.first = 18, .percent = 100}, .sounds = {{0, 16}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 7, .dx = 50}}};

// Dash B hops forward over low attacks into an overhead, leaving an air attack and an air special.
constexpr NormalMove DASH_B_MOVE = {.action = ACT_DASH_B, .script = &SCRIPT_OF<DASH_B>, .gauge = 10,
    .hits = {{0, {.damage = 500, .level = 4, .spark = 14, .reactions = UsualReactions(8, 4, 4),
                  .cancels = Cancels({1}, {{16, 19}})}}},
    .active = {{2, 2, HITS_OVERHEAD}}, .counterHitBelow = 3,
    .voice = {.first = 19, .choices = 2, .percent = 100}, .sounds = {{1, 17}},
    .motion = {{.kind = MOVE_HOP, .first = 0, .dx = 50, .dy = -130, .accel = 8}},
    .posture = NORMAL_HOPPING, .stocks = Stocks{0, 0, 1, 1}};

// Dash C: one hit, live in three windows of two steps.
constexpr NormalMove DASH_C_MOVE = {.action = ACT_DASH_C, .script = &SCRIPT_OF<DASH_C>, .gauge = 15,
    .hits = {{0, {.damage = 320, .level = 6, .spark = 15, .reactions = AllThree({14, 6, 4, 2}),
                  .cancels = OpenSlotRange(15, 19)}}},
    .active = {{1, 2, HITS_MID}, {5, 6, HITS_MID}, {9, 10, HITS_MID}}, .counterHitBelow = 11,
    .voice = {.first = 21, .percent = 100}};

// Down-forward + C: a low that launches whatever it hits.
constexpr NormalMove COMMAND_NORMAL_1_MOVE = {.action = ACT_COMMAND_NORMAL_1, .script = &SCRIPT_OF<COMMAND_NORMAL_1>,
    .gauge = 15,
    .hits = {{0, {.damage = 400, .level = 2, .spark = 13, .reactions = AllThree({14, 2, 4, 3}),
                  .cancels = Cancels({1, 12, 13, 14}, {{16, 19}})}}},
    .active = {{4, 7, HITS_LOW}}, .counterHitBelow = 9,
    .voice = {.first = 22, .percent = 50}, .sounds = {{2, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};
// clang-format on

// 78 is stand C with a throw on its first frame.
constexpr NormalMove STAND_C_DIR_MOVE =
    WithThrowReach(STAND_C_MOVE, ACT_STAND_C_DIR, {.rangeX = 300, .event = EVT_THROW});

// Shared by every row of YOL_NORMALS and by command normal 1: the draw priority, plus
// LandAirNormal for landing from the air normals.
constexpr NormalStyle<CommonFighter> STYLE = {.frame = {.priority = PRIORITY}, .landFromAir = LandAirNormal};

// ---- air down + C: the dive ---------------------------------------------------------------------------

constexpr Attack DIVE_ATTACK = {.damage = 1700,
                                .level = 6,
                                .spark = 15,
                                .reactions = AllThree({23, 6, 4, 3}),
                                .cancels = OpenSlotRange(15, 19)};
// Once the dive script passes its last step, AdvanceLoop goes back to step 1. That makes the
// windup step 0 play once and keeps steps 1 and 2 cycling until the flight ends.
constexpr int32_t DIVE_LOOP_STEP = 1;
// Step 0, the first 15 ticks, carries no attack flags; from step 1 on the dive hits with HITS_AIR.
constexpr int32_t DIVE_STRIKES_FROM = 1;
// The landing keeps its own step and tick in these locals.
constexpr int LANDING_STEP = 0;
// The dive leaves action->step and action->tick wherever the flight ended, so the landing counts
// with its own pair in locals. Its setup runs when both of those read zero.
constexpr int LANDING_TICK = 1;

// Runs one frame of the flight: first-frame setup, airborne posture, the current dive step, its
// attack flags, then the loop advance.
void Dive(Fighter* fighter, ActionBlock* action) {
    const int32_t kind = fighter->motion.kind;
    FatalCheck(kind != MOTION_BALLISTIC && kind != MOTION_BALLISTIC_PUSH);
    // Runs once per dive. Because the loop never returns to step 0, step 0 with tick 0 is reached
    // only on the first frame. That frame adds 15 gauge, declares DIVE_ATTACK, plays the sound and
    // sets the ballistic motion.
    if (action->step == 0 && action->tick == 0) {
        AddSuperGauge(fighter, 15);
        DeclareAttack(fighter, DIVE_ATTACK);
        PlayBattleSound(18);
        // The jump's drift gives way to a short rise and a straight fall.
        SetMotion(fighter, 0, -40, 0, 10, MOTION_BALLISTIC);
    }
    PostureAirborne(fighter);
    WindowClosed(fighter);
    ShowStep(fighter, YOL_DIVE, action->step, PRIORITY);
    // Before DIVE_STRIKES_FROM the flags are 0, so the windup cannot hit.
    SetAttackFlags(fighter, action->step >= DIVE_STRIKES_FROM ? HITS_AIR : 0);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    // The advance comes last, so this frame's picture and flags belong to the step that was read
    // above.
    AdvanceLoop(YOL_DIVE, &action->step, &action->tick, DIVE_LOOP_STEP);
}

// Runs one frame of the landing from the locals step and tick, and hands over to ACT_CROUCH on the
// script's last tick.
void DiveLanding(Fighter* fighter, ActionBlock* action) {
    int32_t& step = action->locals[LANDING_STEP];
    int32_t& tick = action->locals[LANDING_TICK];
    // On the first landing frame: the screen shakes, effect 6 appears at the fighter's position
    // and facing, and a sound plays.
    if (step == 0 && tick == 0) {
        SetShakeY(2);
        SpawnEffect(6, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(10);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, YOL_DIVE_LANDING, step, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    // This check uses the step and tick before AdvanceScript moves them, so the last tick of step
    // 3 is seen before the script would run past its end.
    EndOrClose(fighter, OnLastTick(YOL_DIVE_LANDING, step, tick), ACT_CROUCH);
    AdvanceScript(YOL_DIVE_LANDING, &step, &tick);
}

}  // namespace

// The rows for the shared normal runner; command normal 1 is not among them and is run by
// YolCommandNormal1Action.
const CommonNormals YOL_NORMALS = NormalsOf(
    STYLE, {&STAND_A_MOVE, &STAND_B_MOVE, &STAND_C_MOVE, &STAND_C_DIR_MOVE, &CROUCH_A_MOVE, &CROUCH_B_MOVE,
            &CROUCH_C_MOVE, &AIR_A_MOVE, &AIR_B_MOVE, &AIR_C_MOVE, &DASH_A_MOVE, &DASH_B_MOVE, &DASH_C_MOVE});

void YolCommandNormal1Action(Fighter* fighter, ActionBlock* action) {
    // Runs the launcher row directly, with the same STYLE as the listed normals.
    RunNormalMove(fighter, action, COMMAND_NORMAL_1_MOVE, STYLE, YOL_COMMON);
}

const NormalMove* YolNormalFor(int32_t action) {
    // COMMAND_NORMAL_1_MOVE is passed as an extra row, so the lookup finds the launcher as well as
    // the thirteen normals. The dive is not a NormalMove and has no row.
    return NormalRowFor(YOL_NORMALS, action, {&COMMAND_NORMAL_1_MOVE});
}

// The dive while the flight lasts, then its landing, which crouches.
void YolCommandNormal2Action(Fighter* fighter, ActionBlock* action) {
    // Chosen again on every call by the motion kind. While the ballistic motion set by Dive lasts,
    // the dive runs; once the kind reads MOTION_UNSET, the landing runs instead.
    if (fighter->motion.kind == MOTION_UNSET) {
        DiveLanding(fighter, action);
    } else {
        Dive(fighter, action);
    }
}
