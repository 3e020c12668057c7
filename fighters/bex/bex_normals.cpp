// Bex's normal attacks (75-84, 86-88), rows NormalAction runs: a six-hit standing B
// that walks forward, an air B of four strikes that holds its last pose until it lands, and an
// overhead dash B.
#include <array>

#include "fighters/bex/bex.h"
#include "fighters/families/common_actions/common_normals.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// Handed to every normal through STYLE.frame.priority.
constexpr int32_t PRIORITY = 5;

// Nine steps, one per picture 149 to 157 and box set 183 to 191, lasting 2+2+2+2+1+2+2+2+4 = 19
// frames.
constexpr auto STAND_A = StepsFromRuns<9>({2, 2, 2, 2, 1, 2, 2, 2, 4}, {{149, 157}}, {{183, 191}});
// Twenty-one steps of 5 frames and a last of 15: the first thirteen pictures, then the six of the
// strike twice more, and the recovery.
constexpr auto STAND_B =
    StepsFromRuns<22>(FrameRuns<22>({{21, 5}, {1, 15}}), {{158, 170}, {165, 170}, {165, 166}, {171, 171}},
                      {{192, 204}, {199, 204}, {199, 200}, {205, 205}});
// One step of 10, then nine of 3: 37 frames over pictures 172 to 181.
constexpr auto STAND_C = StepsFromRuns<10>(FrameRuns<10>({{1, 10}, {9, 3}}), {{172, 181}}, {{208, 217}});
constexpr auto CROUCH_A = StepsFromRuns<7>({3, 3, 2, 3, 3, 3, 3}, {{182, 188}}, {{216, 222}});
// Step 0 lasts 13 frames, so the hit, active on steps 1 and 2, begins on the 14th frame of 32.
constexpr auto CROUCH_B = StepsFromRuns<6>({13, 3, 4, 4, 4, 4}, {{189, 194}}, {{223, 228}});
constexpr auto CROUCH_C = StepsFromRuns<10>(FrameRuns<10>({{10, 4}}), {{195, 204}}, {{229, 238}});
constexpr auto AIR_A = StepsFromRuns<8>(FrameRuns<8>({{1, 6}, {7, 3}}), {{205, 212}}, {{263, 270}});
// Four strikes, then the last pose held until the landing.
constexpr auto AIR_B =
    StepsFromRuns<14>(FrameRuns<14>({{1, 9}, {11, 3}, {1, 10}, {1, HOLD_UNTIL_LANDING}}),
                      {{218, 218}, {213, 218}, {213, 218}, {219, 219}}, {{271, 277}, {272, 277}, {278, 278}});
constexpr auto AIR_C = StepsFromRuns<9>(FrameRuns<9>({{2, 6}, {7, 3}}), {{220, 228}}, {{279, 287}});
constexpr auto DASH_A = StepsFromRuns<4>({8, 2, 3, 10}, {{229, 232}}, {{239, 242}});
// Steps of 8 and 12, nine of 3, one of 20, then two of 5: fourteen steps and 77 frames. The
// overhead, active on steps 2 to 4, covers the 21st to 29th frames.
constexpr auto DASH_B =
    StepsFromRuns<14>(FrameRuns<14>({{1, 8}, {1, 12}, {9, 3}, {1, 20}, {2, 5}}), {{233, 246}}, {{243, 256}});
constexpr auto DASH_C = StepsFromRuns<6>(FrameRuns<6>({{6, 5}}), {{98, 103}}, {{257, 262}});

// The hit cancels every air normal and dash attack shares: the specials, the super and the burst.
constexpr SlotValues SPECIALS_ON = OpenSlotRange(CMD_SPECIAL, CMD_BURST);
// Starts at CMD_D_SPECIAL instead of CMD_SPECIAL. The air normals and dash A open this range,
// while dash B and C open the wider SPECIALS_ON.
constexpr SlotValues AIR_SPECIALS_ON = OpenSlotRange(CMD_D_SPECIAL, CMD_BURST);
// The counterHitBelow value for moves given no step bound. The others are step indices: stand A's
// 8 and dash A's 3 are their last steps, stand B's 21 its 15-frame last step, air B's 13 the held
// step, and dash B's 11 its 20-frame step before the two of 5.
constexpr uint8_t ALWAYS = 127;

// clang-format off
constexpr NormalMove STAND_A_MOVE = {.action = ACT_STAND_A, .script = &SCRIPT_OF<STAND_A>, .gauge = 5,
    .hits = {{0, Normal(500, 2, 13, UsualReactions(8, 2),
                        JoinSlots(OpenSlots({1, 3, 5, 6, 7}), OpenSlotRange(12, 19)))}},
    .active = {{3, 5, HITS_MID}}, .counterHitBelow = 8,
    .voice = {.first = 4, .choices = 2, .percent = 50}, .sounds = {{3, 16}}};

// Six strikes of 300, each a fresh hit, walking forward through the first six steps.
constexpr Attack STAND_B_HIT = Normal(300, 4, 14, UsualReactions(8, 4), JoinSlots(OpenSlots({1, 6, 7}), OpenSlotRange(12, 19)));
// Hits on steps 2, 5, 8, 11, 14 and 17, three apart, each active for that step and the next, with
// a sound on the same steps: six strikes of 300 make 1800 together. The forward step covers steps
// 0 to 5, the first two strikes.
constexpr NormalMove STAND_B_MOVE = {.action = ACT_STAND_B, .script = &SCRIPT_OF<STAND_B>, .gauge = 10,
    .hits = {{2, STAND_B_HIT}, {5, STAND_B_HIT}, {8, STAND_B_HIT}, {11, STAND_B_HIT}, {14, STAND_B_HIT},
             {17, STAND_B_HIT}},
    .active = {{2, 3, HITS_MID}, {5, 6, HITS_MID}, {8, 9, HITS_MID}, {11, 12, HITS_MID}, {14, 15, HITS_MID},
               {17, 18, HITS_MID}},
    .counterHitBelow = 21,
    .voice = {.first = 6, .choices = 2, .percent = 50},
    .sounds = {{2, 17}, {5, 17}, {8, 17}, {11, 17}, {14, 17}, {17, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 5, .dx = 10}}};

// Active on steps 4 and 5, after the 10-frame step 0 and three 3-frame steps, so from the 20th
// frame. STAND_C_DIR_MOVE is built from this move, so edits here reach both.
constexpr NormalMove STAND_C_MOVE = {.action = ACT_STAND_C, .script = &SCRIPT_OF<STAND_C>, .gauge = 15,
    .hits = {{0, Normal(4000, 6, 15, AllThree({19, 6, 4, 2}), JoinSlots(OpenSlots({1, 7}), OpenSlotRange(12, 19)))}},
    .active = {{4, 5, HITS_MID}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 8, .choices = 2, .percent = 50, .tick = 1}, .sounds = {{0, 18, 1}}};

// Unlike the standing moves, it hits low and ends in ACT_CROUCH; its hit is active on steps 2 and
// 3, after 3 + 3 = 6 frames.
constexpr NormalMove CROUCH_A_MOVE = {.action = ACT_CROUCH_A, .script = &SCRIPT_OF<CROUCH_A>, .gauge = 5,
    .hits = {{0, Normal(320, 2, 13, UsualReactions(9, 2), JoinSlots(OpenSlots({1, 3, 4, 6, 7}), OpenSlotRange(12, 19)))}},
    .active = {{2, 3, HITS_LOW}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 10, .percent = 50}, .sounds = {{2, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

constexpr NormalMove CROUCH_B_MOVE = {.action = ACT_CROUCH_B, .script = &SCRIPT_OF<CROUCH_B>, .gauge = 10,
    .hits = {{0, Normal(1200, 4, 14, UsualReactions(9, 4), JoinSlots(OpenSlots({1, 7}), OpenSlotRange(12, 19)))}},
    .active = {{1, 2, HITS_MID}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 11, .choices = 2, .percent = 50}, .sounds = {{1, 17}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Active on steps 3 to 6 of ten 4-frame steps, which is frames 13 to 28 of 40.
constexpr NormalMove CROUCH_C_MOVE = {.action = ACT_CROUCH_C, .script = &SCRIPT_OF<CROUCH_C>, .gauge = 15,
    .hits = {{0, Normal(2400, 6, 15, AllThree({27, 6, 4, 2}), JoinSlots(OpenSlots({1}), OpenSlotRange(12, 19)))}},
    .active = {{3, 6, HITS_MID}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 13, .choices = 2, .percent = 50}, .sounds = {{3, 18}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Active on steps 1 to 5: after the 6-frame step 0, fifteen frames of its 27.
constexpr NormalMove AIR_A_MOVE = {.action = ACT_AIR_A, .script = &SCRIPT_OF<AIR_A>, .gauge = 5,
    .hits = {{0, Normal(600, 2, 13, UsualReactions(8, 2), JoinSlots(OpenSlots({1, 3, 4}), AIR_SPECIALS_ON))}},
    .active = {{1, 5, HITS_AIR}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 15, .percent = 50},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Four strikes, each a fresh hit; the last pose then holds until the landing ends the move.
constexpr Attack AIR_B_HIT = Normal(320, 4, 14, UsualReactions(8, 4), JoinSlots(OpenSlots({1, 4}), AIR_SPECIALS_ON));
// Hits on steps 1, 4, 7 and 10, three apart like stand B's. Step 13 is the HOLD_UNTIL_LANDING
// step, the one its counterHitBelow names.
constexpr NormalMove AIR_B_MOVE = {.action = ACT_AIR_B, .script = &SCRIPT_OF<AIR_B>, .gauge = 10,
    .hits = {{1, AIR_B_HIT}, {4, AIR_B_HIT}, {7, AIR_B_HIT}, {10, AIR_B_HIT}},
    .active = {{1, 2, HITS_AIR}, {4, 5, HITS_AIR}, {7, 8, HITS_AIR}, {10, 11, HITS_AIR}},
    .counterHitBelow = 13,
    .voice = {.first = 16, .choices = 2, .percent = 50},
    .sounds = {{1, 17}, {4, 17}, {7, 17}, {10, 17}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

constexpr NormalMove AIR_C_MOVE = {.action = ACT_AIR_C, .script = &SCRIPT_OF<AIR_C>, .gauge = 15,
    .hits = {{0, Normal(2000, 6, 15, AllThree({19, 6, 4, 2}), JoinSlots(OpenSlots({1}), AIR_SPECIALS_ON))}},
    .active = {{4, 5, HITS_AIR}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 18, .choices = 2, .percent = 50}, .sounds = {{3, 18}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// The forward step spans steps 0 to 2 of four, through the hit on steps 1 and 2.
constexpr NormalMove DASH_A_MOVE = {.action = ACT_DASH_A, .script = &SCRIPT_OF<DASH_A>, .gauge = 5,
    .hits = {{0, Normal(400, 4, 14, UsualReactions(8, 4), JoinSlots(OpenSlots({1}), AIR_SPECIALS_ON))}},
    .active = {{1, 2, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 20, .percent = 100}, .sounds = {{1, 16}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 2, .dx = 20}}};

// Dash B comes down from above: guarded standing only.
constexpr NormalMove DASH_B_MOVE = {.action = ACT_DASH_B, .script = &SCRIPT_OF<DASH_B>, .gauge = 10,
    .hits = {{0, Normal(1400, 4, 14, AllThree({23, 4, 4, 4}), SPECIALS_ON)}},
    .active = {{2, 4, HITS_OVERHEAD}}, .counterHitBelow = 11,
    .voice = {.first = 21, .choices = 2, .percent = 100}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 1, .dx = 50}}};

// Active on step 2 alone, the 11th to 15th frames of 30; it has no sounds entry.
constexpr NormalMove DASH_C_MOVE = {.action = ACT_DASH_C, .script = &SCRIPT_OF<DASH_C>, .gauge = 15,
    .hits = {{0, Normal(2000, 6, 15, AllThree({14, 6, 4, 2}), SPECIALS_ON)}},
    .active = {{2, 2, HITS_MID}}, .counterHitBelow = ALWAYS,
    .voice = {.first = 23, .choices = 2, .percent = 100},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 5, .dx = 80}}};
// clang-format on

// 78 is stand C with a throw of 280 on its first frame.
constexpr NormalMove STAND_C_DIR_MOVE =
    WithThrowReach(STAND_C_MOVE, ACT_STAND_C_DIR, {.rangeX = 280, .event = EVT_THROW});

// Priority 5 for every move; landings from the air normals go to LandAirNormal.
constexpr NormalStyle<CommonFighter> STYLE = {.frame = {.priority = PRIORITY}, .landFromAir = LandAirNormal};

}  // namespace

// Thirteen moves. Stand C and its throw variant are separate entries, each with its own action.
const CommonNormals BEX_NORMALS = NormalsOf(
    STYLE, {&STAND_A_MOVE, &STAND_B_MOVE, &STAND_C_MOVE, &STAND_C_DIR_MOVE, &CROUCH_A_MOVE, &CROUCH_B_MOVE,
            &CROUCH_C_MOVE, &AIR_A_MOVE, &AIR_B_MOVE, &AIR_C_MOVE, &DASH_A_MOVE, &DASH_B_MOVE, &DASH_C_MOVE});
