// Hox's normal attacks (75-84, 86-88). Most are rows of the shared normal runner; crouching B
// fires three blasts instead of striking.
#include <initializer_list>

#include "fighters/families/common_actions/common_normals.h"
#include "fighters/hox/hox.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// One draw priority for the normals: STYLE's frame settings carry it, and crouching B passes it to
// ShowStep.
constexpr int32_t PRIORITY = 5;

// Frame scripts: durations, sprites and box sets of each step.
constexpr ScriptStep STAND_A[] = {{6, 59, 126}, {5, 60, 127}, {7, 59, 128}};
// 37 frames; the single active step, 2, begins after 7 + 5 = 12 frames.
constexpr ScriptStep STAND_B[] = {{7, 61, 129}, {5, 62, 130}, {5, 63, 131}, {5, 64, 132},
                                  {5, 65, 133}, {5, 66, 134}, {5, 61, 135}};
// 53 frames; active steps 2 and 3, 3 and 5 frames long, begin after 10 + 5 = 15 frames.
constexpr ScriptStep STAND_C[] = {{10, 59, 136}, {5, 67, 137}, {3, 68, 138}, {5, 69, 139},
                                  {16, 70, 140}, {5, 71, 141}, {5, 67, 142}, {4, 59, 143}};
constexpr ScriptStep CROUCH_A[] = {{6, 72, 144}, {5, 73, 145}, {7, 72, 146}};
// One 63-frame step: HoxCrouchBAction times its blasts on action->tick, which runs from 0 to 62,
// instead of on steps.
constexpr ScriptStep CROUCH_B[] = {{63, 74, 147}};
// 51 frames; the low strike on steps 3 and 4 begins after 9 + 6 + 5 = 20 frames.
constexpr ScriptStep CROUCH_C[] = {{9, 74, 157}, {6, 75, 158}, {5, 76, 159}, {5, 77, 160},
                                   {5, 78, 161}, {7, 76, 162}, {7, 75, 163}, {7, 74, 164}};
constexpr ScriptStep AIR_A[] = {{6, 79, 186}, {5, 80, 187}, {7, 79, 188}};
constexpr ScriptStep AIR_B[] = {{6, 81, 189}, {10, 82, 190}, {5, 83, 191}, {5, 84, 192}, {10, 81, 193}};
// 54 frames: an 8-frame lead-in, sprites 87 to 92 twice at 3 frames each, then a 10-frame
// recovery. Flurry's steps 1 to 12 all fall in the 3-frame cycle.
constexpr ScriptStep AIR_C[] = {{8, 85, 194}, {3, 87, 195}, {3, 88, 196}, {3, 89, 197}, {3, 90, 198},
                                {3, 91, 199}, {3, 92, 200}, {3, 87, 195}, {3, 88, 196}, {3, 89, 197},
                                {3, 90, 198}, {3, 91, 199}, {3, 92, 200}, {10, 85, 201}};
constexpr ScriptStep DASH_A[] = {{3, 20, 165}, {4, 25, 166}, {4, 26, 167}, {4, 24, 168}};
// The same 3-frame cycle of sprites 87 to 92 as AIR_C, with its own box sets. DASH_B_MOVE's step
// motion covers steps 0 to 13, the whole script.
constexpr ScriptStep DASH_B[] = {{8, 86, 169}, {3, 87, 170}, {3, 88, 171}, {3, 89, 172}, {3, 90, 173},
                                 {3, 91, 174}, {3, 92, 175}, {3, 87, 170}, {3, 88, 171}, {3, 89, 172},
                                 {3, 90, 173}, {3, 91, 174}, {3, 92, 175}, {11, 59, 176}};
// 53 frames; the blade spawns and the special window opens at step 3, which begins after 8 + 5 + 5
// = 18 frames.
constexpr ScriptStep DASH_C[] = {{8, 59, 177}, {5, 93, 178},  {5, 94, 179}, {5, 95, 180},
                                 {5, 96, 181}, {15, 97, 182}, {10, 98, 183}};

}  // namespace

// Outside the namespace because HoxCrouchBAction drives it directly; crouching B has no NormalMove
// row.
const FrameScript HOX_CROUCH_B = MakeScript(CROUCH_B);

namespace {

// The flurries strike on the first frame of steps 1, 3, 4, 6, 7, 9, 10 and 12.
constexpr FixedList<ActiveSteps, 6> Flurry(int32_t flags) {
    // Five ranges cover eight steps (1, 3-4, 6-7, 9-10 and 12), one for each of the eight hits
    // given to air C and dash B. The list holds up to six ranges.
    return {{1, 1, flags}, {3, 4, flags}, {6, 7, flags}, {9, 10, flags}, {12, 12, flags}};
}

// clang-format off
constexpr NormalMove STAND_A_MOVE = {.action = ACT_STAND_A, .script = &SCRIPT_OF<STAND_A>, .gauge = 5,
    .hits = {{0, {.damage = 560, .level = 2, .spark = 13, .reactions = UsualReactions(8, 2, 4),
                  .cancels = Cancels({1}, {{3, 12}, {14, 19}})}}},
    .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
    .voice = {.first = 5, .percent = 50}, .sounds = {{0, 16}}};

constexpr NormalMove STAND_B_MOVE = {.action = ACT_STAND_B, .script = &SCRIPT_OF<STAND_B>, .gauge = 10,
    .hits = {{0, {.damage = 920, .level = 4, .spark = 14, .reactions = UsualReactions(8, 4, 4),
                  .cancels = Cancels({1, 4}, {{6, 19}})}}},
    .active = {{2, 2, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 6, .choices = 2, .percent = 50}, .sounds = {{0, 17}}};

// Also the base of STAND_C_DIR_MOVE, which adds only the throw reach and its own action number.
constexpr NormalMove STAND_C_MOVE = {.action = ACT_STAND_C, .script = &SCRIPT_OF<STAND_C>, .gauge = 15,
    .hits = {{0, {.damage = 1720, .level = 6, .spark = 10, .reactions = AllThree({14, 6, 4, 2}),
                  .cancels = Cancels({1}, {{6, 19}})}}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 4,
    .voice = {.first = 8, .percent = 50, .tick = 1}, .sounds = {{0, 15, 1}}};

constexpr NormalMove CROUCH_A_MOVE = {.action = ACT_CROUCH_A, .script = &SCRIPT_OF<CROUCH_A>, .gauge = 5,
    .hits = {{0, {.damage = 440, .level = 2, .spark = 13, .reactions = UsualReactions(9, 2, 4),
                  .cancels = Cancels({1, 3, 4}, {{6, 19}})}}},
    .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
    .voice = {.first = 10, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// The only normal here that hits low; its sound plays at step 3, the first active step.
constexpr NormalMove CROUCH_C_MOVE = {.action = ACT_CROUCH_C, .script = &SCRIPT_OF<CROUCH_C>, .gauge = 15,
    .hits = {{0, {.damage = 1360, .level = 6, .spark = 9, .reactions = AllThree({15, 6, 4, 3}),
                  .cancels = Cancels({1, 6}, {{8, 12}, {14, 19}})}}},
    .active = {{3, 4, HITS_LOW}}, .counterHitBelow = 5,
    .voice = {.first = 13, .percent = 50}, .sounds = {{3, 19}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

constexpr NormalMove AIR_A_MOVE = {.action = ACT_AIR_A, .script = &SCRIPT_OF<AIR_A>, .gauge = 5,
    .hits = {{0, {.damage = 560, .level = 3, .spark = 14, .reactions = UsualReactions(8, 3, 4),
                  .cancels = Cancels({1, 3, 4}, {{8, 11}, {15, 19}})}}},
    .active = {{1, 1, HITS_AIR}}, .counterHitBelow = 2,
    .voice = {.first = 19, .percent = 50}, .sounds = {{0, 17}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Air B hops back and up as it strikes.
constexpr NormalMove AIR_B_MOVE = {.action = ACT_AIR_B, .script = &SCRIPT_OF<AIR_B>, .gauge = 10,
    .hits = {{0, {.damage = 620, .level = 4, .spark = 17, .tint = 4, .reactions = AllThree({23, 4, 4, 4}),
                  .cancels = Cancels({1}, {{8, 11}, {15, 19}})}}},
    .active = {{1, 1, HITS_AIR}}, .counterHitBelow = 2,
    .voice = {.first = 20, .choices = 2, .percent = 50}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_HOP, .first = 1, .dx = -30, .dy = -120, .accel = 8}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

constexpr NormalMove AIR_C_MOVE = {.action = ACT_AIR_C, .script = &SCRIPT_OF<AIR_C>, .gauge = 15,
    .hits = {{0, {.hits = 8, .damage = 380, .level = 4, .spark = 14, .reactions = UsualReactions(8, 4, 4),
                  .cancels = Cancels({1}, {{8, 11}, {15, 19}})}}},
    .active = Flurry(HITS_AIR),
    .strikesOnFirstTick = true, .counterHitBelow = 13,
    .voice = {.first = 22, .percent = 50}, .sounds = {{0, 18}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Dash A leaps forward without striking, leaving one air normal and one air special.
constexpr NormalMove DASH_A_MOVE = {.action = ACT_DASH_A, .script = &SCRIPT_OF<DASH_A>, .gauge = 5,
    .counterHitBelow = 127,
    .voice = {.first = 14, .percent = 100, .step = 1},
    .motion = {{.kind = MOVE_HOP, .first = 1, .dx = 30, .dy = -110, .accel = 8}},
    .posture = NORMAL_LEAPING, .stocks = Stocks{0, 0, 1, 1}, .end = ACT_AIRBORNE, .endVariant = 1};

// Dash B slides forward through an eight-hit flurry.
constexpr NormalMove DASH_B_MOVE = {.action = ACT_DASH_B, .script = &SCRIPT_OF<DASH_B>, .gauge = 10,
    .hits = {{0, {.hits = 8, .damage = 280, .level = 3, .spark = 14, .reactions = AllThree({14, 3, 4, 2}),
                  .cancels = Cancels({1, 6, 7, 12}, {{15, 19}})}}},
    .active = Flurry(HITS_MID),
    .strikesOnFirstTick = true, .counterHitBelow = 13,
    .voice = {.first = 15, .choices = 2, .percent = 100}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 13, .dx = 50}}};

// Dash C throws a flying blade (object 51) and may be cancelled into a special meanwhile.
constexpr NormalMove DASH_C_MOVE = {.action = ACT_DASH_C, .script = &SCRIPT_OF<DASH_C>, .gauge = 15,
    .counterHitBelow = 4,
    .voice = {.first = 17, .choices = 2, .percent = 100},
    .objects = {{.step = 3, .kind = HOX_OBJECT_DASH_BLADE, .objectFlags = 1, .ahead = 1000, .dy = -1200}},
    .windows = {{3, OpenSlotRange(CMD_SPECIAL, CMD_SUPER)}}};
// clang-format on

// 78 is stand C with a throw on its first frame.
constexpr NormalMove STAND_C_DIR_MOVE =
    WithThrowReach(STAND_C_MOVE, ACT_STAND_C_DIR, {.rangeX = 450, .event = EVT_THROW});

// Frame settings shared by every row that NormalsOf builds below.
constexpr NormalStyle<CommonFighter> STYLE = {.frame = {.priority = PRIORITY}, .landFromAir = LandAirNormal};

// ---- crouching B: three blasts ----------------------------------------------------------------------

constexpr int32_t BLAST_TICKS[] = {8, 23, 38};
// The voice rolls on the same tick as the first blast.
constexpr int32_t BLAST_VOICE_TICK = 8;
// SetDefense's fourth argument is 1 for ticks 0 to 52 and 0 for the last ten ticks, 53 to 62.
constexpr int32_t BLAST_COUNTER_HIT_BELOW = 53;
// Inclusive range 13 to 18, six ticks, after the first blast at 8 and before the second at 23.
constexpr int32_t BLAST_CANCEL_FIRST = 13;
constexpr int32_t BLAST_CANCEL_LAST = 18;
constexpr int16_t BLAST_AHEAD = 2000;
constexpr int16_t BLAST_HEIGHT = 10;

}  // namespace

// Twelve rows; crouching B is left out and runs as HoxCrouchBAction, registered in hox_hooks.cpp.
const CommonNormals HOX_NORMALS = NormalsOf(
    STYLE, {&STAND_A_MOVE, &STAND_B_MOVE, &STAND_C_MOVE, &STAND_C_DIR_MOVE, &CROUCH_A_MOVE, &CROUCH_C_MOVE,
            &AIR_A_MOVE, &AIR_B_MOVE, &AIR_C_MOVE, &DASH_A_MOVE, &DASH_B_MOVE, &DASH_C_MOVE});

// Crouching B: one 63-frame step counted by its tick, a blast 200 pixels ahead on ticks 8, 23
// and 38, and the specials open for six frames after the first.
void HoxCrouchBAction(Fighter* fighter, ActionBlock* action) {
    // The script has one step, so the tick alone places the frame within the move's 63 frames.
    const int32_t tick = action->tick;
    // Gauge is added once, on tick 0, matching the .gauge = 10 of the table-driven B normals.
    if (tick == 0) AddSuperGauge(fighter, 10);
    if (tick == BLAST_VOICE_TICK)
        RequestVoiceRoll(fighter, {.priority = 2, .first = 11, .choices = 2, .percent = 50});
    // The ticks 8, 23 and 38 are distinct and 15 apart, so at most one blast spawns per frame.
    for (int32_t blast : BLAST_TICKS) {
        if (tick == blast) {
            // Placed at the offsets from Ahead and Above, with the fighter's facing and player
            // index.
            SpawnObject(fighter, HOX_OBJECT_BLAST, 0, 0, 5, Ahead(fighter, BLAST_AHEAD),
                        Above(fighter, BLAST_HEIGHT), fighter->facing, fighter->slot->playerIndex);
        }
    }
    // These run every tick, so the stop, posture, picture, attack flags and defence are set again
    // on each frame of the move.
    DeclareStop(fighter);
    PostureCrouching(fighter);
    ShowStep(fighter, HOX_CROUCH_B, 0, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, tick < BLAST_COUNTER_HIT_BELOW ? 1 : 0, 0, 0);
    // Checked before the cancel range, so the frame OnLastTick reports always returns to crouching
    // with every window open. Ticks 13 to 18 open the special-to-super slots, and any other tick
    // closes them.
    if (OnLastTick(HOX_CROUCH_B, action->step, tick)) {
        WindowAll(fighter);
        RequestAction(ACT_CROUCH, fighter);
    } else if (tick >= BLAST_CANCEL_FIRST && tick <= BLAST_CANCEL_LAST) {
        SetCancelWindow(&fighter->cancelWindow, OpenSlotRange(CMD_SPECIAL, CMD_SUPER));
    } else {
        WindowClosed(fighter);
    }
    // Advances last, so every check above uses the tick this frame started with.
    AdvanceScript(HOX_CROUCH_B, &action->step, &action->tick);
}
