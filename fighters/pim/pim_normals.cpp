// Pim's normal attacks: standing, crouching and air A, B and C, the dash attacks and the four
// command normals, as rows of the shared normal table.
#include "fighters/pim/pim.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// Slots 16 to 19 stay open in every hit's cancel set in this file, either through this set or
// through a range running from 12 or 13 to 19.
constexpr SlotValues CANCELS_16_19 = OpenSlotRange(16, 19);
// Shared by stand A and crouch A: slots 1 to 9 and 13 to 19, leaving 10 to 12 closed.
constexpr SlotValues CANCELS_LIGHT = JoinSlots(OpenSlotRange(1, 9), OpenSlotRange(13, 19));
constexpr SlotValues CANCELS_STAND_C = JoinSlots(OpenSlots({7, 9}), OpenSlotRange(13, 19));
// Slot 11 is the only slot from 7 to 19 left closed.
constexpr SlotValues CANCELS_CROUCH_B = JoinSlots(OpenSlotRange(7, 10), OpenSlotRange(12, 19));
constexpr SlotValues CANCELS_CROUCH_C = JoinSlots(OpenSlots({1, 9}), OpenSlotRange(13, 19));
// Air B opens slots 1, 4 and 11 besides 16 to 19.
constexpr SlotValues CANCELS_AIR_B = JoinSlots(OpenSlots({1, 4, 11}), CANCELS_16_19);

// Early and late crouch B differ only in the first value of their first two reaction rows, 12 and
// 13 against 9 and 10. Steps 4 and 5 use this one, steps 6 and 7 the late one.
constexpr Attack CROUCH_B_EARLY = {.damage = 250,
                                   .level = 3,
                                   .spark = 14,
                                   .reactions = {{12, 3, 3, 2}, {13, 3, 3, 2}, {14, 3, 4, 2}},
                                   .cancels = CANCELS_CROUCH_B};
constexpr Attack CROUCH_B_LATE = {.damage = 250,
                                  .level = 3,
                                  .spark = 14,
                                  .reactions = {{9, 3, 3, 2}, {10, 3, 3, 2}, {14, 3, 4, 2}},
                                  .cancels = CANCELS_CROUCH_B};
// Declared on each of steps 4 to 8, the mid part of crouch C.
constexpr Attack CROUCH_C_LATER = {.damage = 280,
                                   .level = 6,
                                   .spark = 15,
                                   .reactions = AllThree({14, 6, 4, 2}),
                                   .cancels = CANCELS_CROUCH_C};
// Declared on steps 3 to 6, once per step of air B's active window.
constexpr Attack AIR_B_HIT = {.damage = 250,
                              .level = 4,
                              .spark = 14,
                              .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}},
                              .cancels = CANCELS_AIR_B};

// clang-format off
constexpr NormalMove STAND_A = {.action = ACT_STAND_A, .script = &PIM_STAND_A, .gauge = 5,
    .hits = {{0, {.damage = 225, .level = 2, .spark = 13,
                  .reactions = {{8, 2, 2, 2}, {10, 2, 2, 2}, {14, 2, 4, 2}}, .cancels = CANCELS_LIGHT}}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 4,
    .voice = {.first = 41, .percent = 50}, .sounds = {{1, 16}},
    .motion = {{.kind = MOVE_STEP, .last = 3, .dx = 15}}};

// Two hits of 420 are declared on steps 3 and 9, and the second drops slot 6 from its cancels. Two
// slides of 120 at 90 percent start on steps 0 and 7, and counterHitBelow runs to 13.
constexpr NormalMove STAND_B = {.action = ACT_STAND_B, .script = &PIM_STAND_B, .gauge = 10,
    .hits = {{3, {.damage = 420, .level = 4, .spark = 14,
                  .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}},
                  .cancels = JoinSlots(OpenSlots({4, 6, 7, 9}), OpenSlotRange(13, 19))}},
             {9, {.damage = 420, .level = 4, .spark = 14,
                  .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}},
                  .cancels = JoinSlots(OpenSlots({4, 7, 9}), OpenSlotRange(13, 19))}}},
    .active = {{4, 4, HITS_MID}, {10, 12, HITS_MID}}, .counterHitBelow = 13,
    .voice = {.first = 42, .choices = 2, .percent = 50}, .sounds = {{3, 17}, {9, 17}},
    .motion = {{.kind = MOVE_SLIDE, .first = 0, .dx = 120, .percent = 90},
               {.kind = MOVE_SLIDE, .first = 7, .dx = 120, .percent = 90}}};

// A first hit of 450 on step 1 and a heavier 750 on step 3 share the same cancels; the step
// forward of 40 lasts through step 6.
constexpr NormalMove STAND_C = {.action = ACT_STAND_C, .script = &PIM_STAND_C, .gauge = 15,
    .hits = {{1, {.damage = 450, .level = 4, .spark = 14,
                  .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}}, .cancels = CANCELS_STAND_C}},
             {3, {.damage = 750, .level = 6, .spark = 15,
                  .reactions = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}}, .cancels = CANCELS_STAND_C}}},
    .active = {{2, 2, HITS_MID}, {4, 4, HITS_MID}}, .counterHitBelow = 7,
    .voice = {.first = 44, .choices = 2, .percent = 50}, .sounds = {{1, 17}, {3, 18}},
    .motion = {{.kind = MOVE_STEP, .last = 6, .dx = 40}}};

// Hits low on step 2 only and returns to ACT_CROUCH.
constexpr NormalMove CROUCH_A = {.action = ACT_CROUCH_A, .script = &PIM_CROUCH_A, .gauge = 5,
    .hits = {{0, {.damage = 165, .level = 2, .spark = 13,
                  .reactions = {{9, 2, 2, 2}, {10, 2, 2, 2}, {14, 2, 4, 2}}, .cancels = CANCELS_LIGHT}}},
    .active = {{2, 2, HITS_LOW}}, .counterHitBelow = 3,
    .voice = {.first = 46, .percent = 50}, .sounds = {{1, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Four declared hits cover the single mid window 4 to 7, switching from the early to the late
// attack at step 6.
constexpr NormalMove CROUCH_B = {.action = ACT_CROUCH_B, .script = &PIM_CROUCH_B, .gauge = 10,
    .hits = {{4, CROUCH_B_EARLY}, {5, CROUCH_B_EARLY}, {6, CROUCH_B_LATE}, {7, CROUCH_B_LATE}},
    .active = {{4, 7, HITS_MID}}, .counterHitBelow = 9,
    .voice = {.first = 47, .percent = 50}, .sounds = {{1, 17}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// The low first hit on steps 1 and 2 opens slots 1, 9, 13, 14 and 16 to 19; the mid hits on steps
// 4 to 8 also open slot 15.
constexpr NormalMove CROUCH_C = {.action = ACT_CROUCH_C, .script = &PIM_CROUCH_C, .gauge = 15,
    .hits = {{1, {.damage = 600, .level = 6, .spark = 15, .reactions = AllThree({27, 6, 4, 2}),
                  .cancels = JoinSlots(OpenSlots({1, 9, 13, 14}), CANCELS_16_19)}},
             {4, CROUCH_C_LATER}, {5, CROUCH_C_LATER}, {6, CROUCH_C_LATER}, {7, CROUCH_C_LATER},
             {8, CROUCH_C_LATER}},
    .active = {{1, 2, HITS_LOW}, {4, 8, HITS_MID}}, .counterHitBelow = 11,
    .voice = {.first = 48, .percent = 50}, .sounds = {{1, 18}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Air A ends in ACT_AIRBORNE and cancels into slots 1, 3, 4, 11 and 16 to 19.
constexpr NormalMove AIR_A = {.action = ACT_AIR_A, .script = &PIM_AIR_A, .gauge = 5,
    .hits = {{0, {.damage = 400, .level = 2, .spark = 13,
                  .reactions = {{8, 2, 2, 2}, {10, 2, 2, 2}, {14, 2, 4, 2}},
                  .cancels = JoinSlots(OpenSlots({1, 3, 4, 11}), CANCELS_16_19)}}},
    .active = {{2, 2, HITS_AIR}}, .counterHitBelow = 3,
    .voice = {.first = 49, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

constexpr NormalMove AIR_B = {.action = ACT_AIR_B, .script = &PIM_AIR_B, .gauge = 10,
    .hits = {{3, AIR_B_HIT}, {4, AIR_B_HIT}, {5, AIR_B_HIT}, {6, AIR_B_HIT}},
    .active = {{3, 6, HITS_AIR}}, .counterHitBelow = 7,
    .voice = {.first = 50, .percent = 50}, .sounds = {{2, 17}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// The strongest air normal at 800 damage, with the narrowest cancel set of the three: slots 1, 11
// and 16 to 19.
constexpr NormalMove AIR_C = {.action = ACT_AIR_C, .script = &PIM_AIR_C, .gauge = 15,
    .hits = {{0, {.damage = 800, .level = 4, .spark = 14,
                  .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}},
                  .cancels = JoinSlots(OpenSlots({1, 11}), CANCELS_16_19)}}},
    .active = {{2, 3, HITS_AIR}}, .counterHitBelow = 5,
    .voice = {.first = 51, .percent = 50}, .sounds = {{2, 17}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// The only overhead here: a hop of dx 40, dy -110 and accel 8 with the hopping posture and
// crouchStep 5.
constexpr NormalMove DASH_A = {.action = ACT_DASH_A, .script = &PIM_DASH_A, .gauge = 5,
    .hits = {{0, {.damage = 400, .level = 4, .spark = 14,
                  .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}},
                  .cancels = JoinSlots(OpenSlots({2, 3, 4, 11}), CANCELS_16_19)}}},
    .active = {{2, 2, HITS_OVERHEAD}}, .counterHitBelow = 3,
    .voice = {.first = 52, .percent = 100}, .sounds = {{2, 16}},
    .motion = {{.kind = MOVE_HOP, .dx = 40, .dy = -110, .accel = 8}},
    .posture = NORMAL_HOPPING, .crouchStep = 5, .stocks = Stocks{0, 0, 1, 1}};

// Its one hit is active only on step 5, and it keeps a crouching posture through the slide of 150
// at 90 percent.
constexpr NormalMove DASH_B = {.action = ACT_DASH_B, .script = &PIM_DASH_B, .gauge = 10,
    .hits = {{0, {.damage = 680, .level = 6, .spark = 15, .reactions = AllThree({14, 6, 4, 2}),
                  .cancels = JoinSlots(OpenSlots({1, 8, 9, 10, 14}), CANCELS_16_19)}}},
    .active = {{5, 5, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 53, .choices = 2, .percent = 100}, .sounds = {{3, 18}},
    .motion = {{.kind = MOVE_SLIDE, .dx = 150, .percent = 90}},
    .posture = NORMAL_CROUCHING};

// Hits hardest of the dash normals at 1580, with a slide of 200 and cancels limited to 8, 9 and 16
// to 19.
constexpr NormalMove DASH_C = {.action = ACT_DASH_C, .script = &PIM_DASH_C, .gauge = 15,
    .hits = {{0, {.damage = 1580, .level = 6, .spark = 15, .reactions = AllThree({14, 6, 6, 2}),
                  .cancels = JoinSlots(OpenSlots({8, 9}), CANCELS_16_19)}}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 55, .percent = 100}, .sounds = {{2, 18}},
    .motion = {{.kind = MOVE_SLIDE, .dx = 200, .percent = 90}}};

// Command normal 1 has no voice entry and cancels only into 16 to 19 after one hit of 1600.
constexpr NormalMove FORWARD_A = {.action = ACT_COMMAND_NORMAL_1, .script = &PIM_FORWARD_A, .gauge = 5,
    .hits = {{0, {.damage = 1600, .level = 6, .spark = 15, .reactions = AllThree({19, 6, 4, 3}),
                  .cancels = CANCELS_16_19}}},
    .active = {{3, 7, HITS_MID}}, .counterHitBelow = 8, .sounds = {{1, 18}}};

// The heaviest single hit here at 1800, active on steps 3 to 7; besides 16 to 19 it opens only
// slot 1.
constexpr NormalMove DOWN_FORWARD_C = {.action = ACT_COMMAND_NORMAL_2, .script = &PIM_DOWN_FORWARD_C, .gauge = 15,
    .hits = {{0, {.damage = 1800, .level = 4, .spark = 14, .reactions = AllThree({26, 4, 4, 2}),
                  .cancels = JoinSlots(OpenSlots({1}), CANCELS_16_19)}}},
    .active = {{3, 7, HITS_MID}}, .counterHitBelow = 8, .sounds = {{2, 17}},
    .motion = {{.kind = MOVE_STEP, .last = 3, .dx = 15}}};

// A 750 mid active on steps 4 to 5, with a counterHitBelow of 8 reaching past the end of that
// window.
constexpr NormalMove FORWARD_B = {.action = ACT_COMMAND_NORMAL_3, .script = &PIM_FORWARD_B, .gauge = 10,
    .hits = {{0, {.damage = 750, .level = 4, .spark = 14,
                  .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}}, .cancels = CANCELS_16_19}}},
    .active = {{4, 5, HITS_MID}}, .counterHitBelow = 8, .sounds = {{1, 17}}};

// Shares air B's voice 50 but plays it on step 1, hops dx 10 and dy -32, and ends in ACT_LAND
// instead of ACT_AIRBORNE.
constexpr NormalMove AIR_DOWN_B = {.action = ACT_COMMAND_NORMAL_4, .script = &PIM_AIR_DOWN_B, .gauge = 10,
    .hits = {{0, {.damage = 560, .level = 4, .spark = 14,
                  .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}}, .cancels = CANCELS_16_19}}},
    .active = {{2, 2, HITS_AIR}}, .counterHitBelow = 3,
    .voice = {.first = 50, .percent = 50, .step = 1}, .sounds = {{1, 17}},
    .motion = {{.kind = MOVE_HOP, .dx = 10, .dy = -32, .accel = 8}},
    .posture = NORMAL_AIRBORNE, .end = ACT_LAND};
// clang-format on

// 78 is stand C with a throw on its first frame.
constexpr NormalMove STAND_C_DIR =
    WithThrowReach(STAND_C, ACT_STAND_C_DIR, {.rangeX = 360, .event = EVT_THROW});

// Every row, for looking one up by its action id.
constexpr NormalMove ROWS[] = {STAND_A,  STAND_B,   STAND_C,   STAND_C_DIR,    CROUCH_A,  CROUCH_B,
                               CROUCH_C, AIR_A,     AIR_B,     AIR_C,          DASH_A,    DASH_B,
                               DASH_C,   FORWARD_A, FORWARD_B, DOWN_FORWARD_C, AIR_DOWN_B};

}  // namespace

// Pairs the family's normal style with ROWS, the same list PimNormalFor searches.
const TapDefenceNormals PIM_NORMALS = {.style = TAP_DEFENCE_NORMAL_STYLE, .moves = ROWS};

// FindNormalMove looks the action up in ROWS, so STAND_C_DIR answers to ACT_STAND_C_DIR with stand
// C's values plus the throw reach.
const NormalMove* PimNormalFor(int32_t action) {
    return FindNormalMove(PIM_NORMALS.moves, action);
}
