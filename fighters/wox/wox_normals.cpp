// Wox's normal attacks: standing, crouching and air A, B and C, the dash attacks and the three
// command normals, as rows of the shared normal table.
#include "fighters/toolkit/normal_move.h"
#include "fighters/wox/wox.h"

namespace {

// Reach given to the throw test of ACT_STAND_C_DIR below. It is independent of the 1000 used by
// the CPU routine.
constexpr int16_t THROW_RANGE = 300;

// Cancel slots 1 to 10 and 12 to 19, leaving 11 closed. Shared by stand A and crouch A, so editing
// this set changes both.
constexpr SlotValues CANCELS_LIGHT = JoinSlots(OpenSlotRange(1, 10), OpenSlotRange(12, 19));
// Slots 1, 3 and 4 plus 16 to 19, shared by air A and air B.
constexpr SlotValues CANCELS_AIR = JoinSlots(OpenSlots({1, 3, 4}), OpenSlotRange(16, 19));
// Shared by crouch C (joined with slot 1), air C and dash B.
constexpr SlotValues CANCELS_16_19 = OpenSlotRange(16, 19);
// Opens only the burst slot. Used by dash C and by both strikes of the second command normal.
constexpr SlotValues CANCELS_BURST = OpenSlots({CMD_BURST});

// One hit used twice, at steps 3 and 4 of the third command normal. Both strikes therefore deal
// 734 each, and changing this value changes both.
constexpr Attack DOWN_FORWARD_C_HIT = {.damage = 734,
                                       .level = 6,
                                       .spark = 11,
                                       .tint = 4,
                                       .reactions = UsualReactions(8, 6),
                                       .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(12, 19))};

// clang-format off
constexpr NormalMove NORMALS[] = {
    {.action = ACT_STAND_A, .script = &WOX_STAND_A, .gauge = 5,
     .hits = {{0, {.damage = 195, .level = 2, .spark = 13, .reactions = UsualReactions(8, 2), .cancels = CANCELS_LIGHT}}},
     .active = {{2, 2, HITS_MID}}, .counterHitBelow = 3,
     .voice = {.first = 18, .choices = 2, .percent = 25, .step = 1}, .sounds = {{1, 16}}},
    {.action = ACT_STAND_B, .script = &WOX_STAND_B, .gauge = 10,
     .hits = {{0, {.damage = 686, .level = 5, .spark = 10, .tint = 4, .reactions = UsualReactions(8, 5),
                   .cancels = JoinSlots(OpenSlots({1, 4}), JoinSlots(OpenSlotRange(6, 10), OpenSlotRange(12, 19)))}}},
     .active = {{2, 2, HITS_MID}}, .counterHitBelow = 5,
     .voice = {.first = 20, .choices = 2, .percent = 50, .step = 2}, .sounds = {{2, 14}}},
    {.action = ACT_STAND_C, .script = &WOX_STAND_C, .gauge = 15,
     .hits = {{0, {.damage = 907, .level = 6, .spark = 9, .tint = 5, .reactions = UsualReactions(8, 6),
                   .cancels = JoinSlots(OpenSlots({7}), OpenSlotRange(12, 19))}}},
     .active = {{2, 4, HITS_MID}}, .counterHitBelow = 5,
     .voice = {.first = 22, .choices = 2, .percent = 75, .step = 2}, .sounds = {{2, 15}}},
    {.action = ACT_CROUCH_A, .script = &WOX_CROUCH_A, .gauge = 5,
     .hits = {{0, {.damage = 195, .level = 2, .spark = 13, .reactions = UsualReactions(9, 2), .cancels = CANCELS_LIGHT}}},
     .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
     .voice = {.first = 18, .choices = 2, .percent = 25, .step = 1}, .sounds = {{1, 16}},
     .posture = NORMAL_CROUCHING, .end = ACT_CROUCH},
    {.action = ACT_CROUCH_B, .script = &WOX_CROUCH_B, .gauge = 10,
     .hits = {{0, {.damage = 441, .level = 4, .spark = 9, .tint = 4, .reactions = UsualReactions(9, 4),
                   .cancels = JoinSlots(OpenSlots({1, 4}), JoinSlots(OpenSlotRange(7, 10), OpenSlotRange(12, 19)))}}},
     .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
     .voice = {.first = 20, .choices = 2, .percent = 50, .step = 1}, .sounds = {{1, 14}},
     .posture = NORMAL_CROUCHING, .end = ACT_CROUCH},
    {.action = ACT_CROUCH_C, .script = &WOX_CROUCH_C, .gauge = 15,
     .hits = {{0, {.damage = 735, .level = 4, .spark = 9, .tint = 5,
                   .reactions = {{16, 4, 4, 4}, {16, 4, 4, 4}, {14, 4, 4, 2}},
                   .cancels = JoinSlots(OpenSlots({1}), CANCELS_16_19)}}},
     .active = {{3, 3, HITS_LOW}}, .counterHitBelow = 6,
     .voice = {.first = 22, .choices = 2, .percent = 75, .step = 2}, .sounds = {{2, 15}},
     .posture = NORMAL_CROUCHING, .end = ACT_CROUCH},
    {.action = ACT_AIR_A, .script = &WOX_AIR_A, .gauge = 5,
     .hits = {{0, {.damage = 293, .level = 2, .spark = 13, .reactions = UsualReactions(8, 2), .cancels = CANCELS_AIR}}},
     .active = {{1, 1, HITS_AIR}}, .counterHitBelow = 2,
     .voice = {.first = 18, .choices = 2, .percent = 25, .step = 1}, .sounds = {{1, 16}},
     .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE},
    {.action = ACT_AIR_B, .script = &WOX_AIR_B, .gauge = 10,
     .hits = {{0, {.damage = 441, .level = 4, .spark = 9, .tint = 4, .reactions = UsualReactions(8, 4), .cancels = CANCELS_AIR}}},
     .active = {{3, 3, HITS_AIR}}, .counterHitBelow = 6,
     .voice = {.first = 20, .choices = 2, .percent = 50, .step = 3}, .sounds = {{3, 14}},
     .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE},
    {.action = ACT_AIR_C, .script = &WOX_AIR_C, .gauge = 15,
     .hits = {{0, {.damage = 931, .level = 4, .spark = 10, .tint = 5, .reactions = UsualReactions(8, 4),
                   .cancels = CANCELS_16_19}}},
     .active = {{4, 5, HITS_AIR}}, .counterHitBelow = 7,
     .voice = {.first = 22, .choices = 2, .percent = 75, .step = 3}, .sounds = {{3, 14}},
     .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE},
    {.action = ACT_DASH_A, .script = &WOX_DASH_A, .gauge = 5,
     .hits = {{0, {.damage = 293, .level = 2, .spark = 12, .tint = 4, .reactions = UsualReactions(9, 2),
                   .cancels = JoinSlots(OpenSlots({1, 3, 4, 6, 7}), OpenSlotRange(13, 19))}}},
     .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
     .voice = {.first = 24, .percent = 25, .step = 1}, .sounds = {{1, 13}}},
    // A hop that lands on the last frame of its step 9; a hit on it may go on into an air special.
    {.action = ACT_DASH_B, .script = &WOX_DASH_B, .gauge = 10,
     .hits = {{0, {.damage = 686, .level = 4, .spark = 10, .tint = 5, .reactions = UsualReactions(8, 4),
                   .cancels = CANCELS_16_19}}},
     .active = {{4, 4, HITS_AIR}}, .counterHitBelow = 8,
     .voice = {.first = 25, .percent = 50, .step = 4}, .sounds = {{1, 3}, {4, 14}},
     .effects = {{.step = 1, .kind = 2, .ahead = -140}},
     .motion = {{.kind = MOVE_HOP, .first = 1, .dx = 75, .dy = -59, .accel = 4}},
     .posture = NORMAL_HOPPING, .defence = DEFENCE_BY_FLIGHT, .stocks = Stocks{0, 0, 0, 1}},
    {.action = ACT_DASH_C, .script = &WOX_DASH_C, .gauge = 15,
     .hits = {{0, {.damage = 882, .level = 4, .spark = 9, .tint = 5, .reactions = AllThree({16, 4, 4, 3}),
                   .cancels = CANCELS_BURST}}},
     .active = {{4, 4, HITS_LOW}}, .counterHitBelow = 7,
     .voice = {.first = 26, .percent = 75, .step = 3}, .sounds = {{0, 1}, {3, 14}},
     .effects = {{.step = 0, .kind = 1, .ahead = -640}},
     .motion = {{.kind = MOVE_STEP, .first = 0, .last = 2, .dx = 164}}},
    {.action = ACT_COMMAND_NORMAL_1, .script = &WOX_FORWARD_A, .gauge = 5,
     .hits = {{0, {.damage = 735, .level = 4, .spark = 14, .reactions = UsualReactions(8, 4),
                   .cancels = JoinSlots(OpenSlots({3, 4, 6, 7, 9, 10}), OpenSlotRange(12, 19))}}},
     .active = {{5, 5, HITS_MID}}, .counterHitBelow = 6,
     .voice = {.first = 24, .percent = 25, .step = 5}, .sounds = {{5, 17}}},
    // Two strikes; either one landing opens only the burst.
    {.action = ACT_COMMAND_NORMAL_2, .script = &WOX_FORWARD_B, .gauge = 10,
     .hits = {{0, {.damage = 612, .level = 4, .spark = 9, .tint = 5, .reactions = UsualReactions(9, 4),
                   .cancels = CANCELS_BURST}},
              {7, {.damage = 681, .level = 6, .spark = 9, .tint = 4, .reactions = UsualReactions(9, 6),
                   .cancels = CANCELS_BURST}}},
     .active = {{4, 4, HITS_MID}, {7, 7, HITS_MID}}, .counterHitBelow = 10,
     .voice = {.first = 25, .percent = 50, .step = 7}, .sounds = {{2, 17}, {7, 18}}},
    {.action = ACT_COMMAND_NORMAL_3, .script = &WOX_DOWN_FORWARD_C, .gauge = 15,
     .hits = {{3, DOWN_FORWARD_C_HIT}, {4, DOWN_FORWARD_C_HIT}},
     .active = {{3, 4, HITS_MID}}, .counterHitBelow = 7,
     .voice = {.first = 26, .percent = 75, .step = 3}, .sounds = {{3, 15}}},
};
// clang-format on

// 78 is stand C tried as a throw on its first frame.
constexpr NormalMove STAND_C_DIR = WithThrowReach(NORMALS[2], ACT_STAND_C_DIR, {THROW_RANGE, 0, EVT_THROW});

// Frame priority 5 and the air-normal landing are shared by every row, since WoxNormal passes this
// one style to RunNormalMove.
constexpr NormalStyle<BackDefendFighter> STYLE = {.frame = {.priority = 5},
                                                  .landFromAir = LandAirNormal<BackDefendFighter>};

}  // namespace

// ACT_STAND_C_DIR has no row of its own, so it is tested first. It returns stand C (NORMALS[2])
// with the 300 throw reach added, which means stand C must stay the third entry. Any other id is
// searched in NORMALS.
const NormalMove* WoxNormalFor(int32_t action) {
    return action == ACT_STAND_C_DIR ? &STAND_C_DIR : FindNormalMove(NORMALS, action);
}

// The hook tables route the id ranges stand A to ACT_STAND_C_DIR, crouch A to air C, and dash A to
// the third command normal here. The design is passed through unchanged to RunNormalMove.
void WoxNormal(Fighter* fighter, ActionBlock* action, const BackDefendFighter& design) {
    const NormalMove* move = WoxNormalFor(action->current);
    // An id routed here without a row in NORMALS ends in Unreachable, and no move is run.
    if (move == nullptr) {
        Unreachable();
        return;
    }
    RunNormalMove(fighter, action, *move, STYLE, design);
}
