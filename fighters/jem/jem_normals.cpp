// jem's normal attacks: standing, crouching and air A, B and C, and the dash attacks, as named
// rows of the shared normal table; stand C and air C with a direction also try jem's throws.
#include "fighters/jem/jem.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// Cancel-slot ranges reused by several rows below: 15 to 19, 16 to 19 and 8 to 11.
constexpr SlotValues CANCELS_15_19 = OpenSlotRange(15, 19);
constexpr SlotValues CANCELS_16_19 = OpenSlotRange(16, 19);
constexpr SlotValues CANCELS_8_11 = OpenSlotRange(8, 11);

// Slot 1 plus 16 to 19. Both hits of air C use it, and so does AIR_C_DIR, which copies air C.
constexpr SlotValues AIR_C_CANCELS = JoinSlots(OpenSlots({1}), CANCELS_16_19);

// clang-format off
constexpr NormalMove STAND_A = {.action = ACT_STAND_A, .script = &JEM_STAND_A, .gauge = 5,
    .hits = {{0, Normal(440, 2, 13, UsualReactions(8, 2),
                        JoinSlots(OpenSlots({1, 5, 6, 13}), JoinSlots(CANCELS_8_11, CANCELS_15_19)))}},
    .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
    .voice = {.first = 52, .percent = 50}, .sounds = {{0, 16}}};
// Opens the same cancels as stand A except slot 5. It steps forward dx 35 over script steps 0 to
// 4, and its hit is active on steps 2 to 4 of its seven-step script.
constexpr NormalMove STAND_B = {.action = ACT_STAND_B, .script = &JEM_STAND_B, .gauge = 10,
    .hits = {{0, Normal(720, 4, 14, UsualReactions(8, 4),
                        JoinSlots(OpenSlots({1, 6, 13}), JoinSlots(CANCELS_8_11, CANCELS_15_19)))}},
    .active = {{2, 4, HITS_MID}}, .counterHitBelow = 5,
    .voice = {.first = 53, .choices = 2, .percent = 50}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 4, .dx = 35}}};
// Its three reaction rows are written out instead of coming from UsualReactions. It moves twice:
// dx 15 over steps 0 to 3, then dx 60 over steps 7 and 8, after the 20-frame step 6 on which its
// active window ends.
constexpr NormalMove STAND_C = {.action = ACT_STAND_C, .script = &JEM_STAND_C, .gauge = 15,
    .hits = {{0, Normal(2000, 6, 15, {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}},
                        JoinSlots(OpenSlots({1, 7, 13}), JoinSlots(CANCELS_8_11, CANCELS_15_19)))}},
    .active = {{4, 6, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 55, .percent = 50, .tick = 1}, .sounds = {{3, 18}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 3, .dx = 15},
               {.kind = MOVE_STEP, .first = 7, .last = 8, .dx = 60}}};
// Hits low and opens slots 1, 6 and the whole range 8 to 19. Its crouching posture and end action
// ACT_CROUCH return jem to the crouch, not the stand.
constexpr NormalMove CROUCH_A = {.action = ACT_CROUCH_A, .script = &JEM_CROUCH_A, .gauge = 5,
    .hits = {{0, Normal(450, 2, 13, UsualReactions(9, 2), JoinSlots(OpenSlots({1, 6}), OpenSlotRange(8, 19)))}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
    .voice = {.first = 56, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};
// Crouching, yet it hits mid; only slot 1 and 8 to 19 open.
constexpr NormalMove CROUCH_B = {.action = ACT_CROUCH_B, .script = &JEM_CROUCH_B, .gauge = 10,
    .hits = {{0, Normal(650, 4, 14, UsualReactions(9, 4), JoinSlots(OpenSlots({1}), OpenSlotRange(8, 19)))}},
    .active = {{3, 4, HITS_MID}}, .counterHitBelow = 5,
    .voice = {.first = 57, .percent = 50}, .sounds = {{2, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 7, .dx = 20}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};
// One AllThree row for all reactions. It is low and active on step 2 only, and cancels into slot 1
// and 12 to 19 only, so 8 to 11 stay closed.
constexpr NormalMove CROUCH_C = {.action = ACT_CROUCH_C, .script = &JEM_CROUCH_C, .gauge = 15,
    .hits = {{0, Normal(1040, 6, 15, AllThree({15, 6, 4, 3}), JoinSlots(OpenSlots({1}), OpenSlotRange(12, 19)))}},
    .active = {{2, 2, HITS_LOW}}, .counterHitBelow = 4,
    .voice = {.first = 58, .choices = 2, .percent = 50}, .sounds = {{2, 18}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 2, .dx = 20}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};
// The only normal opening slots 3 and 4 besides 1 and 16 to 19; it ends in ACT_AIRBORNE to keep
// falling.
constexpr NormalMove AIR_A = {.action = ACT_AIR_A, .script = &JEM_AIR_A, .gauge = 5,
    .hits = {{0, Normal(520, 3, 14, {{8, 3, 3, 2}, {10, 3, 3, 2}, {14, 3, 4, 2}},
                        JoinSlots(OpenSlots({1, 3, 4}), CANCELS_16_19))}},
    .active = {{2, 2, HITS_AIR}}, .counterHitBelow = 3,
    .voice = {.first = 60, .percent = 50}, .sounds = {{0, 17}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};
// Active on steps 5 to 7 of a nine-step script whose last step lasts 25 frames.
constexpr NormalMove AIR_B = {.action = ACT_AIR_B, .script = &JEM_AIR_B, .gauge = 10,
    .hits = {{0, Normal(740, 4, 14, UsualReactions(8, 4), JoinSlots(OpenSlots({1, 4}), CANCELS_16_19))}},
    .active = {{5, 7, HITS_AIR}}, .counterHitBelow = 8,
    .voice = {.first = 61, .percent = 50}, .sounds = {{4, 17}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};
// Its step 6 declares a second, stronger attack.
constexpr NormalMove AIR_C = {.action = ACT_AIR_C, .script = &JEM_AIR_C, .gauge = 15,
    .hits = {{0, Normal(800, 4, 14, UsualReactions(8, 4), AIR_C_CANCELS)},
             {6, Normal(1280, 6, 15, AllThree({23, 6, 4, 3}), AIR_C_CANCELS)}},
    .active = {{1, 6, HITS_AIR}}, .counterHitBelow = 7,
    .voice = {.first = 62, .choices = 2, .percent = 50}, .sounds = {{0, 18}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};
// The three dash normals voice at percent 100, where the others use 50. A and C slide, while B
// hops.
constexpr NormalMove DASH_A = {.action = ACT_DASH_A, .script = &JEM_DASH_A, .gauge = 5,
    .hits = {{0, Normal(500, 4, 14, UsualReactions(8, 4), JoinSlots(OpenSlots({1}), OpenSlotRange(13, 19)))}},
    .active = {{3, 4, HITS_MID}}, .counterHitBelow = 5,
    .voice = {.first = 64, .percent = 100}, .sounds = {{2, 17}},
    .motion = {{.kind = MOVE_SLIDE, .dx = 90, .percent = 95}}};
// The overhead hop: one air-attack stock for the air normals its hit opens.
constexpr NormalMove DASH_B = {.action = ACT_DASH_B, .script = &JEM_DASH_B, .gauge = 10,
    .hits = {{0, Normal(960, 4, 14, UsualReactions(8, 4), JoinSlots(OpenSlotRange(1, 4), CANCELS_16_19))}},
    .active = {{3, 4, HITS_OVERHEAD}}, .counterHitBelow = 5,
    .voice = {.first = 65, .percent = 100}, .sounds = {{2, 17}},
    .motion = {{.kind = MOVE_HOP, .dx = 10, .dy = -36, .accel = 2}},
    .posture = NORMAL_HOPPING, .defence = DEFENCE_BY_FLIGHT, .stocks = Stocks{0, 0, 1, 0}};
// The longest slide of the dash normals, dx 200 against dash A's 90.
constexpr NormalMove DASH_C = {.action = ACT_DASH_C, .script = &JEM_DASH_C, .gauge = 15,
    .hits = {{0, Normal(1020, 5, 15, AllThree({19, 5, 4, 3}), JoinSlots(OpenSlots({1, 13}), CANCELS_16_19))}},
    .active = {{3, 4, HITS_MID}}, .counterHitBelow = 5,
    .voice = {.first = 66, .choices = 2, .percent = 100}, .sounds = {{2, 18}},
    .motion = {{.kind = MOVE_SLIDE, .dx = 200, .percent = 90}}};
// clang-format on

// 78 and 85 are stand C and air C with jem's throws tried on their first frame.
constexpr NormalMove STAND_C_DIR =
    WithThrowReach(STAND_C, ACT_STAND_C_DIR, {.rangeX = JEM_THROW_RANGE, .event = EVT_THROW});
// The air throw gets both an X and a Y range, where stand C's throw reach sets only rangeX.
constexpr NormalMove AIR_C_DIR = WithThrowReach(
    AIR_C, ACT_AIR_C_DIR,
    {.rangeX = JEM_AIR_THROW_RANGE_X, .rangeY = JEM_AIR_THROW_RANGE_Y, .event = EVT_AIR_THROW});

// Fourteen rows, looked up by action; the two throw-reach rows sit under their own actions beside
// the plain stand C and air C.
constexpr NormalMove ROWS[] = {STAND_A, STAND_B, STAND_C, STAND_C_DIR, CROUCH_A, CROUCH_B, CROUCH_C,
                               AIR_A,   AIR_B,   AIR_C,   AIR_C_DIR,   DASH_A,   DASH_B,   DASH_C};

}  // namespace

// moves points at ROWS, so a row added there is found by JemNormalFor with no other change.
const TapDefenceNormals JEM_NORMALS = {.style = TAP_DEFENCE_NORMAL_STYLE, .moves = ROWS};

// Searches JEM_NORMALS.moves, that is ROWS, by action through FindNormalMove and returns what it
// finds.
const NormalMove* JemNormalFor(int32_t action) {
    return FindNormalMove(JEM_NORMALS.moves, action);
}
