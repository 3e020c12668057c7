// Nav's normal attacks: standing, crouching and air A, B and C and the dash attacks, one row of
// the shared normal table per form, chosen anew every frame; and the dive of air down + C, which
// nav has with its item in hand only.
#include "fighters/families/common_actions/common_normals.h"
#include "fighters/nav/nav.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// Used twice: as the shared style's frame priority for all thirteen normals of both forms, and as
// the priority passed to ShowStep for the dive's frames.
constexpr int32_t PRIORITY = 5;
// Given as counterHitBelow to both air A moves and the away air B. The longest of their scripts
// has six steps, so every step index stays below 127.
constexpr int8_t ALWAYS = 127;  // counter-hit state on every step

// The second argument matches the level of every hit that uses the set (2, 4 or 6). The LOW_ sets
// differ from the STANDARD_ sets only in the first argument, and only crouching moves use them.
constexpr Reactions STANDARD_2 = UsualReactions(8, 2);
constexpr Reactions LOW_2 = UsualReactions(9, 2);
constexpr Reactions STANDARD_4 = UsualReactions(8, 4);
constexpr Reactions LOW_4 = UsualReactions(9, 4);
constexpr Reactions STANDARD_6 = UsualReactions(8, 6);

// Opens slots 8-11 and 15-19 and leaves 12-14 shut. It is shared by the air A, B and C of both
// forms and by the away dash C hop, which ends airborne.
constexpr SlotValues AIR_CANCELS = JoinSlots(OpenSlotRange(8, 11), OpenSlotRange(15, 19));

// ---- form 0: the item in hand --------------------------------------------------------------------

constexpr ScriptStep STAND_A_0[] = {{3, 141, 358}, {2, 142, 359}, {3, 143, 360}, {7, 141, 361}};
// The first field of each step counts its frames: HOLD_STEP takes that place in the air A scripts.
// This script runs 7+3+3+3+12+7 = 35 frames.
constexpr ScriptStep STAND_B_0[] = {{7, 147, 362}, {3, 148, 363},  {3, 149, 364},
                                    {3, 150, 365}, {12, 151, 366}, {7, 152, 367}};
// Before STAND_C_IN_HAND's active steps 5 and 6, the script spends 5+5+5+5+2 = 22 frames, which
// makes it the slowest standing hit of the in-hand set.
constexpr ScriptStep STAND_C_0[] = {{5, 147, 368}, {5, 151, 369}, {5, 158, 370},  {5, 159, 371},
                                    {2, 160, 372}, {3, 161, 373}, {19, 162, 374}, {8, 163, 375}};
// The third step returns to the first step's second field (169) but keeps its own third field.
constexpr ScriptStep CROUCH_A_0[] = {{4, 169, 376}, {5, 170, 377}, {6, 169, 378}};
// The crouching scripts of this form open or close on 34. NavLandFromAir shows that same value for
// the in-hand form.
constexpr ScriptStep CROUCH_B_0[] = {{3, 34, 379},  {4, 173, 380}, {2, 174, 381},
                                     {5, 175, 382}, {7, 176, 383}, {7, 173, 384}};
// At 9+6+3+3+4+7+10+7+5 = 54 frames, this is the longest script of the in-hand crouching set.
constexpr ScriptStep CROUCH_C_0[] = {{9, 180, 385},  {6, 181, 386}, {3, 182, 387},
                                     {3, 183, 388},  {4, 184, 389}, {7, 185, 390},
                                     {10, 186, 391}, {7, 187, 392}, {5, 34, 393}};
// After 6 frames the script sits on the HOLD_STEP step, which has no frame count, so the script
// never runs out by itself. That is why AIR_A_IN_HAND ends in ACT_LAND, where air B and C end in
// ACT_AIRBORNE.
constexpr ScriptStep AIR_A_0[] = {{6, 194, 413}, {HOLD_STEP, 192, 412}};
// This script starts on the same 194/413 step as air A, but that step lasts 5 frames here instead
// of 6.
constexpr ScriptStep AIR_B_0[] = {{5, 194, 413}, {5, 195, 414}, {3, 196, 415},
                                  {3, 197, 416}, {3, 198, 417}, {10, 199, 418}};
// The script runs 8+8+3+3+3+16 = 41 frames, with the active steps 2-4 starting after 16 frames.
constexpr ScriptStep AIR_C_0[] = {{8, 203, 419}, {8, 204, 420}, {3, 205, 421},
                                  {3, 206, 422}, {3, 207, 423}, {16, 208, 424}};
// The second fields repeat STAND_C_0's sequence (147, 151, 158 ... 163) with their own third
// fields. The first six steps are shortened to 3 frames each.
constexpr ScriptStep DASH_A_0[] = {{3, 147, 394}, {3, 151, 395}, {3, 158, 396},  {3, 159, 397},
                                   {3, 160, 398}, {3, 161, 399}, {19, 162, 400}, {8, 163, 401}};
// Step 2 is the 16-frame step for which DASH_B_IN_HAND swaps in {219, 404} on ticks 5-9 and 15.
constexpr ScriptStep DASH_B_0[] = {{7, 147, 402}, {7, 163, 403}, {16, 218, 404}, {14, 220, 405}};
constexpr ScriptStep DASH_C_0[] = {
    {10, 223, 407}, {5, 224, 408}, {12, 225, 409}, {8, 224, 410}, {16, 223, 411}};

// clang-format off
constexpr NormalMove STAND_A_IN_HAND = {.action = ACT_STAND_A, .script = &SCRIPT_OF<STAND_A_0>, .gauge = 5,
    .hits = {{0, {.damage = 280, .level = 2, .spark = 13, .reactions = STANDARD_2,
                  .cancels = JoinSlots(OpenSlots({1, 3, 4}), OpenSlotRange(6, 19))}}},
    .active = {{1, 2, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 5, .choices = 2, .percent = 50}, .sounds = {{0, 16}}};

// In every row of both forms, gauge rises with the button: 5 for A, 10 for B, 15 for C. Compared
// with stand A's cancels, stand B shuts slots 3 and 6. Its MOVE_STEP carries it forward 20 over
// steps 0-3.
constexpr NormalMove STAND_B_IN_HAND = {.action = ACT_STAND_B, .script = &SCRIPT_OF<STAND_B_0>, .gauge = 10,
    .hits = {{0, {.damage = 840, .level = 4, .spark = 11, .reactions = AllThree({14, 4, 4, 2}),
                  .cancels = JoinSlots(OpenSlots({1, 4}), OpenSlotRange(7, 19))}}},
    .active = {{1, 3, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 7, .choices = 2, .percent = 50}, .sounds = {{0, 14}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 3, .dx = 20}}};

// Its voice and sound come on the second frame.
constexpr NormalMove STAND_C_IN_HAND = {.action = ACT_STAND_C, .script = &SCRIPT_OF<STAND_C_0>, .gauge = 15,
    .hits = {{0, {.damage = 2000, .level = 6, .spark = 10, .reactions = STANDARD_6,
                  .cancels = OpenSlotRange(7, 19)}}},
    .active = {{5, 6, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 9, .percent = 50, .tick = 1}, .sounds = {{0, 15, 1}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 3, .dx = 40}}};

// This move has the widest cancel set of the in-hand normals (slots 1-19). Its single active step
// 1 hits low, and only steps 0-1 are counter-hit steps.
constexpr NormalMove CROUCH_A_IN_HAND = {.action = ACT_CROUCH_A, .script = &SCRIPT_OF<CROUCH_A_0>, .gauge = 5,
    .hits = {{0, {.damage = 120, .level = 2, .spark = 13, .reactions = LOW_2, .cancels = OpenSlotRange(1, 19)}}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
    .voice = {.first = 10, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Although it is a crouching move, this one hits mid with STANDARD_4. The away crouch B hits low
// with LOW_4.
constexpr NormalMove CROUCH_B_IN_HAND = {.action = ACT_CROUCH_B, .script = &SCRIPT_OF<CROUCH_B_0>, .gauge = 10,
    .hits = {{0, {.damage = 500, .level = 4, .spark = 14, .reactions = STANDARD_4,
                  .cancels = JoinSlots(OpenSlots({1, 3, 4}), OpenSlotRange(7, 19))}}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 4,
    .voice = {.first = 11, .choices = 2, .percent = 50}, .sounds = {{0, 17}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// The active steps 2-4 are 3+3+4 = 10 frames that hit low, after 15 frames of start-up.
constexpr NormalMove CROUCH_C_IN_HAND = {.action = ACT_CROUCH_C, .script = &SCRIPT_OF<CROUCH_C_0>, .gauge = 15,
    .hits = {{0, {.damage = 1000, .level = 6, .spark = 9, .reactions = AllThree({15, 6, 4, 3}),
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(8, 19))}}},
    .active = {{2, 4, HITS_LOW}}, .counterHitBelow = 5,
    .voice = {.first = 13, .percent = 50}, .sounds = {{0, 15}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Air A stays out until it lands.
constexpr NormalMove AIR_A_IN_HAND = {.action = ACT_AIR_A, .script = &SCRIPT_OF<AIR_A_0>, .gauge = 5,
    .hits = {{0, {.damage = 200, .level = 2, .spark = 12, .reactions = STANDARD_2,
                  .cancels = JoinSlots(OpenSlotRange(1, 4), AIR_CANCELS)}}},
    .active = {{1, 1, HITS_AIR}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 18, .percent = 50}, .sounds = {{0, 13}},
    .posture = NORMAL_AIRBORNE, .end = ACT_LAND};

// The script runs out in the air, and the end action is ACT_AIRBORNE. Air A ends differently, on
// landing, through ACT_LAND.
constexpr NormalMove AIR_B_IN_HAND = {.action = ACT_AIR_B, .script = &SCRIPT_OF<AIR_B_0>, .gauge = 10,
    .hits = {{0, {.damage = 700, .level = 4, .spark = 9, .reactions = STANDARD_4,
                  .cancels = JoinSlots(OpenSlots({1, 4}), AIR_CANCELS)}}},
    .active = {{2, 4, HITS_AIR}}, .counterHitBelow = 5,
    .voice = {.first = 19, .choices = 2, .percent = 50}, .sounds = {{0, 14}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// At 1280, this has the highest damage of the air normals. Its cancels keep slot 1 and the air
// slots, but shut 2-4.
constexpr NormalMove AIR_C_IN_HAND = {.action = ACT_AIR_C, .script = &SCRIPT_OF<AIR_C_0>, .gauge = 15,
    .hits = {{0, {.damage = 1280, .level = 4, .spark = 10, .reactions = STANDARD_4,
                  .cancels = JoinSlots(OpenSlots({1}), AIR_CANCELS)}}},
    .active = {{2, 4, HITS_AIR}}, .counterHitBelow = 5,
    .voice = {.first = 21, .choices = 2, .percent = 50}, .sounds = {{0, 15}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Every dash normal sets voice percent 100, where the other normals use 50. The cancels skip slot
// 12, which AIR_CANCELS-based rows also shut together with 13 and 14.
constexpr NormalMove DASH_A_IN_HAND = {.action = ACT_DASH_A, .script = &SCRIPT_OF<DASH_A_0>, .gauge = 5,
    .hits = {{0, {.damage = 1200, .level = 4, .spark = 10, .reactions = AllThree({23, 4, 4, 3}),
                  .cancels = JoinSlots(OpenSlots({1}), JoinSlots(OpenSlotRange(8, 11), OpenSlotRange(13, 19)))}}},
    .active = {{3, 5, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 14, .percent = 100}, .sounds = {{0, 13}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 3, .dx = 40}}};

// The blade flashes on ticks 5-9 and 15 of its long step.
constexpr NormalMove DASH_B_IN_HAND = {.action = ACT_DASH_B, .script = &SCRIPT_OF<DASH_B_0>, .gauge = 10,
    .hits = {{0, {.damage = 720, .level = 4, .spark = 14, .reactions = AllThree({19, 4, 4, 3}),
                  .cancels = JoinSlots(OpenSlotRange(8, 11), OpenSlotRange(16, 19))}}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 15, .choices = 2, .percent = 100}, .sounds = {{0, 14}},
    .tickPictures = {{2, 5, 9, {219, 404}}, {2, 15, 15, {219, 404}}},
    .motion = {{.kind = MOVE_STEP, .first = 1, .last = 3, .dx = 70}}};

// Motion is only on step 2: a single 12-frame step moving 320, which is also the only active step
// and hits low. Counter-hit covers steps 0-2, so the whole approach can be counter-hit.
constexpr NormalMove DASH_C_IN_HAND = {.action = ACT_DASH_C, .script = &SCRIPT_OF<DASH_C_0>, .gauge = 15,
    .hits = {{0, {.damage = 560, .level = 4, .spark = 9, .reactions = AllThree({14, 4, 4, 3}),
                  .cancels = JoinSlots(OpenSlots({1}), JoinSlots(OpenSlotRange(8, 11), OpenSlotRange(16, 19)))}}},
    .active = {{2, 2, HITS_LOW}}, .counterHitBelow = 3,
    .voice = {.first = 17, .percent = 100}, .sounds = {{0, 15}},
    .motion = {{.kind = MOVE_STEP, .first = 2, .last = 2, .dx = 320}}};
// clang-format on

// ---- form 1: the item away ------------------------------------------------------------------------

constexpr ScriptStep STAND_A_1[] = {{3, 144, 105}, {2, 145, 106}, {3, 146, 107}, {7, 144, 108}};
// The script runs 5+3+5+7+10 = 30 frames. STAND_B_AWAY moves only over steps 0-1, but by 80, which
// is four times the in-hand stand B.
constexpr ScriptStep STAND_B_1[] = {
    {5, 153, 109}, {3, 154, 110}, {5, 155, 111}, {7, 156, 112}, {10, 157, 113}};
// A 10-frame first step leads into active steps 1-2. In the in-hand stand C, the active steps are
// 5-6.
constexpr ScriptStep STAND_C_1[] = {
    {10, 164, 114}, {3, 165, 115}, {5, 166, 116}, {10, 167, 117}, {15, 168, 118}};
// This script has the same shape as CROUCH_A_0, except that its last step lasts 5 frames instead
// of 6.
constexpr ScriptStep CROUCH_A_1[] = {{4, 171, 119}, {5, 172, 120}, {5, 171, 121}};
// The fourth and fifth steps return to the second fields of the second and first steps (178, then
// 177).
constexpr ScriptStep CROUCH_B_1[] = {
    {3, 177, 122}, {4, 178, 123}, {5, 179, 124}, {7, 178, 125}, {7, 177, 126}};
// The script opens on 36, which NavLandFromAir shows for the away form where the in-hand form
// shows 34.
constexpr ScriptStep CROUCH_C_1[] = {{4, 36, 127},  {6, 188, 128}, {3, 189, 129},
                                     {3, 190, 130}, {7, 191, 131}, {12, 188, 132}};
// As with AIR_A_0, the HOLD_STEP step keeps the move out until landing; here it is reached after 5
// frames.
constexpr ScriptStep AIR_A_1[] = {{5, 46, 16}, {HOLD_STEP, 193, 151}};
// At 16 frames, this is the shortest air B script of the two forms.
constexpr ScriptStep AIR_B_1[] = {{8, 200, 152}, {3, 201, 153}, {5, 202, 154}};
constexpr ScriptStep AIR_C_1[] = {{8, 209, 155}, {3, 210, 156}, {5, 211, 157}, {12, 212, 158}};
// The second fields reuse stand B's 153 and stand A's 144-146 from this form.
constexpr ScriptStep DASH_A_1[] = {{3, 153, 133}, {3, 217, 134}, {3, 145, 135}, {3, 146, 136}, {8, 144, 137}};
// Step 3 is the 16-frame slide step. DASH_B_AWAY moves over steps 2-3 and stays unpushable through
// step 5.
constexpr ScriptStep DASH_B_1[] = {{3, 36, 138},   {3, 188, 139}, {3, 221, 140},
                                   {16, 222, 141}, {5, 188, 142}, {8, 36, 143}};
// Step 4 is the 29-frame flight. DASH_C_AWAY starts its hop, its active step and its sound on step
// 4, after 5+5+8+6 = 24 frames.
constexpr ScriptStep DASH_C_1[] = {{5, 226, 144},  {5, 227, 145}, {8, 228, 146}, {6, 153, 147},
                                   {29, 229, 148}, {8, 230, 149}, {5, 153, 150}};

// clang-format off
constexpr NormalMove STAND_A_AWAY = {.action = ACT_STAND_A, .script = &SCRIPT_OF<STAND_A_1>, .gauge = 5,
    .hits = {{0, {.damage = 200, .level = 2, .spark = 13, .reactions = STANDARD_2,
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(3, 19))}}},
    .active = {{1, 2, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 5, .choices = 2, .percent = 50}, .sounds = {{0, 16}}};

// Compared with the in-hand stand B, this one has less than half the damage (380 against 840), a
// shorter active range (steps 1-2) and wider cancels (1, 4-19).
constexpr NormalMove STAND_B_AWAY = {.action = ACT_STAND_B, .script = &SCRIPT_OF<STAND_B_1>, .gauge = 10,
    .hits = {{0, {.damage = 380, .level = 4, .spark = 14, .reactions = STANDARD_4,
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(4, 19))}}},
    .active = {{1, 2, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 5, .choices = 2, .percent = 50}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 1, .dx = 80}}};

// The hit comes out on steps 1-2, and its sound differs from the in-hand stand C (18 instead of
// 15). Like the in-hand move, its voice and sound wait until the second frame.
constexpr NormalMove STAND_C_AWAY = {.action = ACT_STAND_C, .script = &SCRIPT_OF<STAND_C_1>, .gauge = 15,
    .hits = {{0, {.damage = 760, .level = 6, .spark = 15, .reactions = STANDARD_6,
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(5, 19))}}},
    .active = {{1, 2, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 9, .percent = 50, .tick = 1}, .sounds = {{0, 18, 1}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 1, .dx = 20}}};

// This has the same damage, level and active step as the in-hand crouch A, but its cancels exclude
// slots 2-4.
constexpr NormalMove CROUCH_A_AWAY = {.action = ACT_CROUCH_A, .script = &SCRIPT_OF<CROUCH_A_1>, .gauge = 5,
    .hits = {{0, {.damage = 120, .level = 2, .spark = 13, .reactions = LOW_2,
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(5, 19))}}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
    .voice = {.first = 10, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// This is the only away normal that uses LOW_4. Its one active step is step 2.
constexpr NormalMove CROUCH_B_AWAY = {.action = ACT_CROUCH_B, .script = &SCRIPT_OF<CROUCH_B_1>, .gauge = 10,
    .hits = {{0, {.damage = 300, .level = 4, .spark = 14, .reactions = LOW_4,
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(7, 19))}}},
    .active = {{2, 2, HITS_LOW}}, .counterHitBelow = 3,
    .voice = {.first = 11, .choices = 2, .percent = 50}, .sounds = {{0, 17}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// This move reuses crouch B's voice settings (first 11, two choices) instead of a voice of its
// own.
constexpr NormalMove CROUCH_C_AWAY = {.action = ACT_CROUCH_C, .script = &SCRIPT_OF<CROUCH_C_1>, .gauge = 15,
    .hits = {{0, {.damage = 640, .level = 6, .spark = 15, .reactions = AllThree({15, 6, 4, 2}),
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(8, 19))}}},
    .active = {{2, 3, HITS_LOW}}, .counterHitBelow = 4,
    .voice = {.first = 11, .choices = 2, .percent = 50}, .sounds = {{0, 18}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Apart from its script, spark and sound, this row matches AIR_A_IN_HAND.
constexpr NormalMove AIR_A_AWAY = {.action = ACT_AIR_A, .script = &SCRIPT_OF<AIR_A_1>, .gauge = 5,
    .hits = {{0, {.damage = 200, .level = 2, .spark = 13, .reactions = STANDARD_2,
                  .cancels = JoinSlots(OpenSlotRange(1, 4), AIR_CANCELS)}}},
    .active = {{1, 1, HITS_AIR}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 18, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_AIRBORNE, .end = ACT_LAND};

// Counter-hit covers all of its steps, where the in-hand air B stops at step 5.
constexpr NormalMove AIR_B_AWAY = {.action = ACT_AIR_B, .script = &SCRIPT_OF<AIR_B_1>, .gauge = 10,
    .hits = {{0, {.damage = 300, .level = 4, .spark = 14, .reactions = STANDARD_4,
                  .cancels = JoinSlots(OpenSlots({1, 4}), AIR_CANCELS)}}},
    .active = {{1, 2, HITS_AIR}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 19, .choices = 2, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// This row has a single voice choice, where the in-hand air C has two.
constexpr NormalMove AIR_C_AWAY = {.action = ACT_AIR_C, .script = &SCRIPT_OF<AIR_C_1>, .gauge = 15,
    .hits = {{0, {.damage = 600, .level = 4, .spark = 14, .reactions = STANDARD_4,
                  .cancels = JoinSlots(OpenSlots({1}), AIR_CANCELS)}}},
    .active = {{1, 2, HITS_AIR}}, .counterHitBelow = 3,
    .voice = {.first = 21, .percent = 50}, .sounds = {{0, 18}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Its cancels match DASH_A_IN_HAND, but it has about a third of the damage (420 against 1200).
constexpr NormalMove DASH_A_AWAY = {.action = ACT_DASH_A, .script = &SCRIPT_OF<DASH_A_1>, .gauge = 5,
    .hits = {{0, {.damage = 420, .level = 4, .spark = 14, .reactions = AllThree({14, 4, 4, 2}),
                  .cancels = JoinSlots(OpenSlots({1}), JoinSlots(OpenSlotRange(8, 11), OpenSlotRange(13, 19)))}}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 4,
    .voice = {.first = 14, .percent = 100}, .sounds = {{0, 16}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 3, .dx = 40}}};

// A low slide that passes through the opponent.
constexpr NormalMove DASH_B_AWAY = {.action = ACT_DASH_B, .script = &SCRIPT_OF<DASH_B_1>, .gauge = 10,
    .hits = {{0, {.damage = 450, .level = 4, .spark = 14, .reactions = AllThree({15, 4, 4, 3}),
                  .cancels = JoinSlots(OpenSlots({1, 14}), JoinSlots(OpenSlotRange(8, 11), OpenSlotRange(16, 19)))}}},
    .active = {{2, 3, HITS_LOW}}, .counterHitBelow = 4,
    .voice = {.first = 15, .choices = 2, .percent = 100}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 2, .last = 3, .dx = 120}},
    .unpushable = StepSpan{0, 5}};

// A hop: one air-normal stock for after it, airborne while its flight lasts.
constexpr NormalMove DASH_C_AWAY = {.action = ACT_DASH_C, .script = &SCRIPT_OF<DASH_C_1>, .gauge = 15,
    .hits = {{0, {.damage = 1000, .level = 6, .spark = 15, .reactions = AllThree({14, 6, 4, 4}),
                  .cancels = JoinSlots(OpenSlotRange(2, 4), AIR_CANCELS)}}},
    .active = {{4, 4, HITS_OVERHEAD}}, .counterHitBelow = 5,
    .voice = {.first = 17, .percent = 100}, .sounds = {{4, 18}},
    .motion = {{.kind = MOVE_HOP, .first = 4, .dx = 140, .dy = -120, .accel = 8}},
    .posture = NORMAL_HOPPING, .defence = DEFENCE_BY_FLIGHT, .stocks = Stocks{0, 0, 1, 0}};
// clang-format on

// The directed stand C also tries the throw on its first frame.
constexpr ThrowReach THROW_REACH_IN_HAND = {300, 0, EVT_THROW};
// The away form's reach uses 270 where the in-hand form uses 300. Both raise EVT_THROW.
constexpr ThrowReach THROW_REACH_AWAY = {270, 0, EVT_THROW};
// Everything except the action and the throw reach comes from STAND_C_IN_HAND. That is why the
// directed stand C keeps that row's hit, timing and motion.
constexpr NormalMove STAND_C_DIR_IN_HAND =
    WithThrowReach(STAND_C_IN_HAND, ACT_STAND_C_DIR, THROW_REACH_IN_HAND);
// This is the away counterpart, built in the same way on STAND_C_AWAY.
constexpr NormalMove STAND_C_DIR_AWAY = WithThrowReach(STAND_C_AWAY, ACT_STAND_C_DIR, THROW_REACH_AWAY);

// Both rows of NAV_NORMALS share this one style, so its landFromAir hook NavLandFromAir has to
// look up the form itself on every call.
constexpr NormalStyle<CommonFighter> STYLE = {.frame = {.priority = PRIORITY}, .landFromAir = NavLandFromAir};

// ---- the dive ----------------------------------------------------------------------------------------

constexpr ScriptStep DIVE[] = {{6, 213, 425}, {6, 214, 426}, {5, 215, 427}, {HOLD_STEP, 216, 428}};
// The last DIVE step is HOLD_STEP, so the script stays on step 3 until NavCommandNormal1Action
// leaves for the rebound.
constexpr FrameScript DIVE_SCRIPT = MakeScript(DIVE);
// This attack is declared once, on the dive's first frame. Its cancels open only slots 16-19.
constexpr Attack DIVE_ATTACK = {.damage = 880,
                                .level = 6,
                                .spark = 15,
                                .reactions = AllThree({23, 6, 4, 4}),
                                .cancels = OpenSlotRange(16, 19)};
// This picture is shown on the single frame that turns the dive into its rebound.
constexpr Picture DIVE_REBOUND = {42, 222};

}  // namespace

// In hand, then away.
const CommonNormals NAV_NORMALS[2] = {
    NormalsOf(STYLE, {&STAND_A_IN_HAND, &STAND_B_IN_HAND, &STAND_C_IN_HAND, &STAND_C_DIR_IN_HAND,
                      &CROUCH_A_IN_HAND, &CROUCH_B_IN_HAND, &CROUCH_C_IN_HAND, &AIR_A_IN_HAND, &AIR_B_IN_HAND,
                      &AIR_C_IN_HAND, &DASH_A_IN_HAND, &DASH_B_IN_HAND, &DASH_C_IN_HAND}),
    NormalsOf(STYLE, {&STAND_A_AWAY, &STAND_B_AWAY, &STAND_C_AWAY, &STAND_C_DIR_AWAY, &CROUCH_A_AWAY,
                      &CROUCH_B_AWAY, &CROUCH_C_AWAY, &AIR_A_AWAY, &AIR_B_AWAY, &AIR_C_AWAY, &DASH_A_AWAY,
                      &DASH_B_AWAY, &DASH_C_AWAY}),
};

// This is called through STYLE for either form. It shows {36, 12} with the item away and {34, 219}
// with it in hand.
void NavLandFromAir(Fighter* fighter, const CommonFighter& design) {
    const bool away = NavFormOf(fighter) == NAV_ITEM_AWAY;
    // The landing effect and sound come first, then the stop and the standing posture, before the
    // landing picture is shown.
    SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(4);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowPicture(fighter, away ? Picture{36, 12} : Picture{34, 219}, 3);
    // This frame opens the windows with WindowAll. The dive's frames use WindowClosed.
    WindowAll(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    // The attack flags are cleared and standing defence is set before ACT_LAND is requested, so
    // the landing frame carries no hit.
    RequestAction(ACT_LAND, fighter);
}

// Straight down until it lands or its hit is used (hit or guarded), then a rebound up and back.
void NavCommandNormal1Action(Fighter* fighter, ActionBlock* action) {
    // Only the very first frame declares the dive and starts it falling: the motion has dx 0 and
    // dy 108, so it goes straight down. That frame then skips the rebound check and goes on to
    // draw the first diving step below.
    if (action->step == 0 && action->tick == 0) {
        AddSuperGauge(fighter, 15);
        SetStocks(fighter, 0, 0, 0, 1);
        DeclareAttack(fighter, DIVE_ATTACK);
        RequestVoice(fighter, 2, 17, 50);
        PlayBattleSound(15);
        SetMotion(fighter, 0, 108, 0, 1, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter) || fighter->attack.hits == 0) {
        // Facing +1 gives dx = -41 and dy = -98, which moves nav back and up with accel 8. The
        // rebound check runs from the second frame on, once the ballistic motion has stopped or
        // attack.hits has reached 0.
        SetMotion(fighter, static_cast<int16_t>(-41 * fighter->facing), -98, 0, 8, MOTION_BALLISTIC);
        PostureAirborne(fighter);
        ShowPicture(fighter, DIVE_REBOUND, 3);
        WindowClosed(fighter);
        SetAttackFlags(fighter, 0);
        SetDefense(fighter, 0, 1, 0, 0, 0, 0);
        // The rebound uses the same variant 2 and ACT_AIRBORNE handoff as the rising moves'
        // Rebound.
        action->variant = 2;
        RequestActionB(ACT_AIRBORNE, fighter);
        // Returning here keeps the diving frame below, and its AdvanceScript, from running on the
        // rebound frame.
        return;
    }
    PostureAirborne(fighter);
    ShowStep(fighter, DIVE_SCRIPT, action->step, PRIORITY);
    WindowClosed(fighter);
    // Steps 0 and 1 (6+6 = 12 frames) carry no hit flags, even though the attack was declared on
    // frame 0. The dive strikes only from step 2 on.
    SetAttackFlags(fighter, action->step >= 2 ? HITS_AIR : 0);
    // This differs from the rebound's defence only in the fourth argument.
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    // Once the script reaches the HOLD_STEP step 3, it stays there until the rebound check fires.
    AdvanceScript(DIVE_SCRIPT, &action->step, &action->tick);
}
