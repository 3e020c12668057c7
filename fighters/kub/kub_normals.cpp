// kub's normal attacks: standing, crouching and air A, B and C, the dash attacks and the three
// command normals, as rows of the shared normal table.
#include "fighters/kub/kub.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// Slots 15 to 19. Stand A, crouch A, the hop kick and down-forward B share it, and it is folded
// into CANCELS_AIR, so a change here reaches every row built on it.
constexpr SlotValues CANCELS_15_19 = OpenSlotRange(15, 19);
// Slot 1, slots 8 to 11 and slots 15 to 19. The three air rows and the dash A and C rows use it;
// air A adds slots 3 and 4, and air B adds slot 4.
constexpr SlotValues CANCELS_AIR = JoinSlots(OpenSlots({1}), JoinSlots(OpenSlotRange(8, 11), CANCELS_15_19));

// The hop kick of the dash B and the air down C.
constexpr Attack HOP_KICK = Normal(600, 4, 14, AllThree({23, 4, 4, 3}), CANCELS_15_19);
// The largest int8_t value, given as dash A's counterHitBelow; every other row uses a number from
// 2 to 7.
constexpr int8_t ALWAYS = 127;

// clang-format off
constexpr NormalMove STAND_A = {.action = ACT_STAND_A, .script = &KUB_STAND_A, .gauge = 5,
    .hits = {{0, Normal(420, 2, 9, UsualReactions(8, 2), JoinSlots(OpenSlots({1}), JoinSlots(OpenSlotRange(3, 13), CANCELS_15_19)))}},
    .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
    .voice = {.first = 48, .choices = 2, .percent = 50}, .sounds = {{0, 13}}};
// Opens slots 1, 4 and 6 to 19. Its step motion runs from .first 0 to .last 4 with dx 40, as
// forward B's runs to 5.
constexpr NormalMove STAND_B = {.action = ACT_STAND_B, .script = &KUB_STAND_B, .gauge = 10,
    .hits = {{0, Normal(600, 4, 10, UsualReactions(8, 4), JoinSlots(OpenSlots({1, 4}), OpenSlotRange(6, 19)))}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 4,
    .voice = {.first = 47, .choices = 2, .percent = 50}, .sounds = {{0, 14}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 4, .dx = 40}}};
// Names its three reactions one by one, with the same values as STAGGER_STUN_LAUNCH in the object
// script, rather than through UsualReactions or AllThree. Its voice has .tick 1, and its sound
// entry starts at 3 where most rows have 0.
constexpr NormalMove STAND_C = {.action = ACT_STAND_C, .script = &KUB_STAND_C, .gauge = 15,
    .hits = {{0, Normal(2400, 6, 10, {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}},
                        JoinSlots(OpenSlots({1}), OpenSlotRange(7, 19)))}},
    .active = {{4, 5, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 46, .percent = 50, .tick = 1}, .sounds = {{3, 15}}};
// Hits low. Every row that ends in ACT_CROUCH also keeps NORMAL_CROUCHING.
constexpr NormalMove CROUCH_A = {.action = ACT_CROUCH_A, .script = &KUB_CROUCH_A, .gauge = 5,
    .hits = {{0, Normal(380, 2, 9, UsualReactions(9, 2),
                        JoinSlots(OpenSlots({1, 3, 4}), JoinSlots(OpenSlotRange(6, 13), CANCELS_15_19)))}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
    .voice = {.first = 34, .percent = 50}, .sounds = {{0, 13}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};
constexpr NormalMove CROUCH_B = {.action = ACT_CROUCH_B, .script = &KUB_CROUCH_B, .gauge = 10,
    .hits = {{0, Normal(600, 4, 9, UsualReactions(9, 4), JoinSlots(OpenSlots({1, 4}), OpenSlotRange(7, 19)))}},
    .active = {{3, 4, HITS_MID}}, .counterHitBelow = 5,
    .voice = {.first = 32, .choices = 2, .percent = 50}, .sounds = {{0, 14}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};
// Opens only slot 9 and slots 12 to 19.
constexpr NormalMove CROUCH_C = {.action = ACT_CROUCH_C, .script = &KUB_CROUCH_C, .gauge = 15,
    .hits = {{0, Normal(1100, 6, 9, AllThree({15, 6, 4, 2}), JoinSlots(OpenSlots({9}), OpenSlotRange(12, 19)))}},
    .active = {{4, 4, HITS_LOW}}, .counterHitBelow = 5,
    .voice = {.first = 30, .choices = 2, .percent = 50}, .sounds = {{0, 15}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};
// All three air rows keep NORMAL_AIRBORNE, end in ACT_AIRBORNE and hit with HITS_AIR.
constexpr NormalMove AIR_A = {.action = ACT_AIR_A, .script = &KUB_AIR_A, .gauge = 5,
    .hits = {{0, Normal(380, 2, 9, UsualReactions(8, 2), JoinSlots(OpenSlots({3, 4}), CANCELS_AIR))}},
    .active = {{1, 1, HITS_AIR}}, .counterHitBelow = 2,
    .voice = {.first = 45, .percent = 50}, .sounds = {{0, 13}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};
constexpr NormalMove AIR_B = {.action = ACT_AIR_B, .script = &KUB_AIR_B, .gauge = 10,
    .hits = {{0, Normal(600, 4, 11, UsualReactions(8, 4), JoinSlots(OpenSlots({4}), CANCELS_AIR))}},
    .active = {{2, 3, HITS_AIR}}, .counterHitBelow = 4,
    .voice = {.first = 43, .choices = 2, .percent = 50}, .sounds = {{0, 14}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};
// Air C's counterHitBelow of 7 is two past the end of its active range (3 to 5); most rows sit one
// past it.
constexpr NormalMove AIR_C = {.action = ACT_AIR_C, .script = &KUB_AIR_C, .gauge = 15,
    .hits = {{0, Normal(1100, 4, 12, UsualReactions(8, 4), CANCELS_AIR)}},
    .active = {{3, 5, HITS_AIR}}, .counterHitBelow = 7,
    .voice = {.first = 41, .choices = 2, .percent = 50}, .sounds = {{0, 15}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};
// All three dash rows set endsWhenStopped, and their scripts close on a HOLD_STEP step. Dash A and
// C slide with dx 120 and .percent 95.
constexpr NormalMove DASH_A = {.action = ACT_DASH_A, .script = &KUB_DASH_A, .gauge = 5,
    .hits = {{0, Normal(400, 2, 13, AllThree({14, 2, 2, 3}), CANCELS_AIR)}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 38, .percent = 100}, .sounds = {{0, 16}},
    .motion = {{.kind = MOVE_SLIDE, .dx = 120, .percent = 95}},
    .posture = NORMAL_CROUCHING, .endsWhenStopped = true};
// Shares KUB_HOP_KICK and HOP_KICK with the air down C row. Only this row takes DEFENCE_BY_FLIGHT,
// and both rows zero their stocks.
constexpr NormalMove DASH_B = {.action = ACT_DASH_B, .script = &KUB_HOP_KICK, .gauge = 10,
    .hits = {{0, HOP_KICK}},
    .active = {{3, 4, HITS_ANY_GUARD}}, .counterHitBelow = 5,
    .voice = {.first = 37, .percent = 100}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_HOP, .dx = 60, .dy = -100, .accel = 5}},
    .posture = NORMAL_HOPPING, .defence = DEFENCE_BY_FLIGHT, .stocks = Stocks{0, 0, 0, 0},
    .endsWhenStopped = true};
// Dash C's counterHitBelow of 4 sits two past its single active step, 2.
constexpr NormalMove DASH_C = {.action = ACT_DASH_C, .script = &KUB_DASH_C, .gauge = 15,
    .hits = {{0, Normal(1000, 5, 15, AllThree({14, 5, 6, 2}), CANCELS_AIR)}},
    .active = {{2, 2, HITS_MID}}, .counterHitBelow = 4,
    .voice = {.first = 35, .choices = 2, .percent = 100}, .sounds = {{0, 18}},
    .motion = {{.kind = MOVE_SLIDE, .dx = 120, .percent = 95}},
    .endsWhenStopped = true};
// The only row that hits overhead.
constexpr NormalMove FORWARD_B = {.action = ACT_COMMAND_NORMAL_1, .script = &KUB_FORWARD_B, .gauge = 10,
    .hits = {{0, Normal(600, 4, 14, UsualReactions(9, 4), JoinSlots(OpenSlots({9, 13, 15}), OpenSlotRange(17, 19)))}},
    .active = {{3, 4, HITS_OVERHEAD}}, .counterHitBelow = 5,
    .voice = {.first = 39, .choices = 2, .percent = 100}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 5, .dx = 40}}};
// Its script reuses crouch B's pictures with a 23-frame step added, and it ends crouched like the
// crouch rows.
constexpr NormalMove DOWN_FORWARD_B = {.action = ACT_COMMAND_NORMAL_2, .script = &KUB_DOWN_FORWARD_B, .gauge = 10,
    .hits = {{0, Normal(1200, 6, 9, AllThree({19, 6, 4, 3}), JoinSlots(OpenSlots({4}), CANCELS_15_19))}},
    .active = {{3, 4, HITS_MID}}, .counterHitBelow = 5,
    .voice = {.first = 32, .choices = 2, .percent = 100}, .sounds = {{3, 14}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};
// Compared with dash B, it has a shorter hop (dx 20, dy -75, accel 6), a voice half the time
// instead of always, and ACT_LAND as its end.
constexpr NormalMove AIR_DOWN_C = {.action = ACT_COMMAND_NORMAL_3, .script = &KUB_HOP_KICK, .gauge = 10,
    .hits = {{0, HOP_KICK}},
    .active = {{3, 4, HITS_ANY_GUARD}}, .counterHitBelow = 5,
    .voice = {.first = 37, .percent = 50}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_HOP, .dx = 20, .dy = -75, .accel = 6}},
    .posture = NORMAL_AIRBORNE, .stocks = Stocks{0, 0, 0, 0}, .end = ACT_LAND};
// clang-format on

// 78 is stand C with the ground throw tried on its first frame.
constexpr NormalMove STAND_C_DIR =
    WithThrowReach(STAND_C, ACT_STAND_C_DIR, {.rangeX = KUB_THROW_RANGE, .event = EVT_THROW});

// Sixteen rows, each with its own action, so a lookup by action matches at most one.
constexpr NormalMove ROWS[] = {STAND_A,  STAND_B,   STAND_C,        STAND_C_DIR, CROUCH_A, CROUCH_B,
                               CROUCH_C, AIR_A,     AIR_B,          AIR_C,       DASH_A,   DASH_B,
                               DASH_C,   FORWARD_B, DOWN_FORWARD_B, AIR_DOWN_C};

}  // namespace

// Binds the row table to the tap-defence normal style.
const TapDefenceNormals KUB_NORMALS = {.style = TAP_DEFENCE_NORMAL_STYLE, .moves = ROWS};

// Looks the action up among the sixteen rows through FindNormalMove.
const NormalMove* KubNormalFor(int32_t action) {
    return FindNormalMove(KUB_NORMALS.moves, action);
}
