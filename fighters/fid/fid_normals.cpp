// Fid's normal attacks and its three command normals as rows of the shared normal table. Each
// declares its attack on its first frame (dash A a second one later) and its sound on a later
// step. The hit-cancel slots chain the command normals: standing B opens slot 8, air A and the
// dive slot 9, air B slot 10.
#include "fighters/families/common_actions/common_normals.h"
#include "fighters/fid/fid.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// clang-format off
constexpr auto STAND_A_STEPS = StepsFromRuns({5, 5, 4, 3}, {{81, 84}}, {{133, 136}});
// StepsFromRuns pairs each run with the next sprite and box of its ranges, so eight runs need the
// eight sprites 85 to 92 and boxes 137 to 144; the runs add up to 45 frames.
constexpr auto STAND_B_STEPS = StepsFromRuns({7, 3, 3, 3, 3, 20, 3, 3}, {{85, 92}}, {{137, 144}});
// Eleven runs for sprites 93 to 103 and boxes 154 to 164, 57 frames in all; the 15-frame run is
// the eighth step.
constexpr auto STAND_C_STEPS = StepsFromRuns({3, 3, 6, 3, 3, 3, 3, 15, 6, 6, 6}, {{93, 103}}, {{154, 164}});
constexpr auto CROUCH_A_STEPS = StepsFromRuns({4, 5, 7}, {{104, 106}}, {{165, 167}});
// Written out because sprite 106, the crouching A's last picture, opens and closes it around 107.
constexpr ScriptStep CROUCH_B_STEPS[] = {{7, 106, 168}, {20, 107, 169}, {15, 106, 170}};
constexpr auto CROUCH_C_STEPS = StepsFromRuns({3, 10, 3, 3, 3, 20, 3, 3}, {{108, 115}}, {{171, 178}});
// Sprite 116 opens and closes the air A and also opens DIVE_STEPS.
constexpr ScriptStep AIR_A_STEPS[] = {{5, 116, 210}, {3, 117, 211}, {3, 118, 212}, {6, 116, 213}};
constexpr auto AIR_B_STEPS = StepsFromRuns({3, 6, 3, 3, 3, 15, 4}, {{119, 125}}, {{217, 223}});
constexpr auto AIR_C_STEPS = StepsFromRuns({3, 3, 6, 3, 3, 3, 20, 4}, {{126, 133}}, {{230, 237}});
// Fourteen steps: the standing B's sprites 85 to 89, then 151 to 158 and 103, the same pictures
// STAND_B_CHAIN_STEPS uses, each step with its own box from 179 to 192.
constexpr ScriptStep DASH_A_STEPS[] = {
    {7, 85, 179},  {3, 86, 180},  {3, 87, 181},  {3, 88, 182},  {3, 89, 183},  {3, 151, 184}, {3, 152, 185},
    {3, 153, 186}, {3, 154, 187}, {3, 155, 188}, {3, 156, 189}, {15, 157, 190}, {3, 158, 191}, {3, 103, 192}};
constexpr auto DASH_B_STEPS = StepsFromRuns({7, 3, 3, 3, 3, 15, 4}, {{134, 140}}, {{193, 199}});
constexpr auto DASH_C_STEPS = StepsFromRuns({5, 5, 5, 3, 3, 3, 25, 3, 3}, {{142, 150}}, {{201, 209}});
// The pictures of DASH_A_STEPS' last nine steps with boxes 145 to 153, 39 frames in all.
constexpr ScriptStep STAND_B_CHAIN_STEPS[] = {{3, 151, 145}, {3, 152, 146}, {3, 153, 147},
                                              {3, 154, 148}, {3, 155, 149}, {3, 156, 150},
                                              {15, 157, 151}, {3, 158, 152}, {3, 103, 153}};
// The dive holds its second step until it lands.
constexpr ScriptStep DIVE_STEPS[] = {{5, 116, 214}, {HOLD_STEP, 159, 215}};
// Six runs over sprites 160 to 165 and boxes 224 to 229.
constexpr auto AIR_B_CHAIN_STEPS = StepsFromRuns({5, 3, 3, 3, 15, 4}, {{160, 165}}, {{224, 229}});
// clang-format on

constexpr Reactions LIGHT = UsualReactions(8, 2);
// The low reactions differ from LIGHT and MEDIUM only in the first argument, 9 instead of 8; HEAVY
// keeps 8.
constexpr Reactions LIGHT_LOW = UsualReactions(9, 2);
constexpr Reactions MEDIUM = UsualReactions(8, 4);
constexpr Reactions MEDIUM_LOW = UsualReactions(9, 4);
constexpr Reactions HEAVY = UsualReactions(8, 6);
// Slots 16 to 19; FROM_DASH_A's 13 to 19 contains them, so a move joined with FROM_DASH_A opens
// these as well.
constexpr SlotValues SPECIALS_AND_BURST = OpenSlotRange(16, 19);
// The dash A's first hit opens only this range; slots 13 and 14 are what set it apart from
// SPECIALS_AND_BURST.
constexpr SlotValues FROM_DASH_A = OpenSlotRange(13, 19);

// clang-format off
constexpr NormalMove STAND_A = {.action = ACT_STAND_A, .script = &SCRIPT_OF<STAND_A_STEPS>, .gauge = 5,
    .hits = {{0, Normal(320, 2, 9, LIGHT, JoinSlots(OpenSlots({1, 3, 4, 6, 7}), FROM_DASH_A))}},
    .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
    .voice = {.first = 8, .percent = 50}, .sounds = {{1, 13}}};

// It lunges 110 a frame and steps back the same way.
constexpr NormalMove STAND_B = {.action = ACT_STAND_B, .script = &SCRIPT_OF<STAND_B_STEPS>, .gauge = 10,
    .hits = {{0, Normal(380, 4, 10, MEDIUM, JoinSlots(OpenSlots({4, 7, 8}), FROM_DASH_A))}},
    .active = {{1, 2, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 9, .choices = 2, .percent = 50}, .sounds = {{1, 14}},
    .motion = {{.kind = MOVE_STEP, .first = 1, .last = 2, .dx = 110},
               {.kind = MOVE_STEP, .first = 6, .last = 7, .dx = -110}}};

// Its hit opens 13 and 14 along with 16 to 19, but not 15; the sound plays on step 4, the step
// where the active range starts.
constexpr NormalMove STAND_C = {.action = ACT_STAND_C, .script = &SCRIPT_OF<STAND_C_STEPS>, .gauge = 15,
    .hits = {{0, Normal(700, 6, 10, HEAVY, JoinSlots(OpenSlots({1, 7, 13, 14}), SPECIALS_AND_BURST))}},
    .active = {{4, 5, HITS_MID}}, .counterHitBelow = 7,
    .voice = {.first = 11, .percent = 50}, .sounds = {{4, 15}}};
// With a direction held the standing C tries the ground throw on its first frame.
constexpr NormalMove STAND_C_DIR = WithThrowReach(STAND_C, ACT_STAND_C_DIR, {300, 0, EVT_THROW});

// OpenSlotRange(1, 7) gives this move the widest set of the normals: every slot from 1 to 7 as
// well as FROM_DASH_A.
constexpr NormalMove CROUCH_A = {.action = ACT_CROUCH_A, .script = &SCRIPT_OF<CROUCH_A_STEPS>, .gauge = 5,
    .hits = {{0, Normal(160, 2, 13, LIGHT_LOW, JoinSlots(OpenSlotRange(1, 7), FROM_DASH_A))}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
    .voice = {.first = 12, .percent = 50}, .sounds = {{1, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// A single 40 step on step 1, its active step, where STAND_B instead lunges and steps back.
constexpr NormalMove CROUCH_B = {.action = ACT_CROUCH_B, .script = &SCRIPT_OF<CROUCH_B_STEPS>, .gauge = 10,
    .hits = {{0, Normal(240, 4, 14, MEDIUM_LOW, JoinSlots(OpenSlots({1, 3, 4, 7}), FROM_DASH_A))}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
    .voice = {.first = 13, .choices = 2, .percent = 50}, .sounds = {{1, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 1, .last = 1, .dx = 40}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// A launcher guarded only crouching or in the air.
constexpr NormalMove CROUCH_C = {.action = ACT_CROUCH_C, .script = &SCRIPT_OF<CROUCH_C_STEPS>, .gauge = 15,
    .hits = {{0, Normal(780, 6, 9, AllThree({15, 6, 4, 3}),
                        JoinSlots(OpenSlots({1, 13, 14}), SPECIALS_AND_BURST))}},
    .active = {{2, 3, ATTACKF_GUARD_CROUCH | ATTACKF_GUARD_AIR}}, .counterHitBelow = 5,
    .voice = {.first = 15, .percent = 50}, .sounds = {{2, 15}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Its slot set, {1, 3, 4, 9} with 16 to 19, is also DIVE's.
constexpr NormalMove AIR_A = {.action = ACT_AIR_A, .script = &SCRIPT_OF<AIR_A_STEPS>, .gauge = 5,
    .hits = {{0, Normal(250, 2, 12, LIGHT, JoinSlots(OpenSlots({1, 3, 4, 9}), SPECIALS_AND_BURST))}},
    .active = {{1, 1, HITS_AIR}}, .counterHitBelow = 2,
    .voice = {.first = 16, .percent = 50}, .sounds = {{1, 13}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Slot 10 is opened here but not by AIR_B_CHAIN, and FidAirBChainCommand also needs ACT_AIR_B
// running, so the chain can follow an air B only once.
constexpr NormalMove AIR_B = {.action = ACT_AIR_B, .script = &SCRIPT_OF<AIR_B_STEPS>, .gauge = 10,
    .hits = {{0, Normal(320, 4, 9, MEDIUM, JoinSlots(OpenSlots({1, 4, 10}), SPECIALS_AND_BURST))}},
    .active = {{2, 3, HITS_AIR}}, .counterHitBelow = 5,
    .voice = {.first = 17, .choices = 2, .percent = 50}, .sounds = {{2, 14}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// The voice waits for step 3, the step where the move strikes and sounds.
constexpr NormalMove AIR_C = {.action = ACT_AIR_C, .script = &SCRIPT_OF<AIR_C_STEPS>, .gauge = 15,
    .hits = {{0, Normal(600, 4, 12, MEDIUM, JoinSlots(OpenSlots({1}), SPECIALS_AND_BURST))}},
    .active = {{3, 4, HITS_AIR}}, .counterHitBelow = 6,
    .voice = {.first = 19, .percent = 50, .step = 3}, .sounds = {{3, 15}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Two strikes: the second declared afresh at its eighth step, so it can hit after the first did.
constexpr NormalMove DASH_A = {.action = ACT_DASH_A, .script = &SCRIPT_OF<DASH_A_STEPS>, .gauge = 5,
    .hits = {{0, Normal(240, 4, 10, MEDIUM, FROM_DASH_A)},
             {7, Normal(320, 4, 11, MEDIUM, JoinSlots(OpenSlots({4, 7}), FROM_DASH_A))}},
    .active = {{1, 2, HITS_MID}, {7, 8, HITS_MID}}, .counterHitBelow = 11,
    .voice = {.first = 20, .percent = 100}, .sounds = {{1, 14}, {7, 14}},
    .motion = {{.kind = MOVE_STEP_ONCE, .first = 1, .last = 2, .dx = 350},
               {.kind = MOVE_SLIDE, .first = 5, .dx = 100, .percent = 90}}};

// Its hit opens only slot 1 and 15 to 19; it slides 300 at 90 percent from step 1.
constexpr NormalMove DASH_B = {.action = ACT_DASH_B, .script = &SCRIPT_OF<DASH_B_STEPS>, .gauge = 10,
    .hits = {{0, Normal(720, 4, 9, AllThree({19, 4, 4, 2}), JoinSlots(OpenSlots({1}), OpenSlotRange(15, 19)))}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 6,
    .voice = {.first = 21, .percent = 100}, .sounds = {{1, 14}},
    .motion = {{.kind = MOVE_SLIDE, .first = 1, .dx = 300, .percent = 90}}};

// Active on step 3 alone, while its slide starts on step 0.
constexpr NormalMove DASH_C = {.action = ACT_DASH_C, .script = &SCRIPT_OF<DASH_C_STEPS>, .gauge = 15,
    .hits = {{0, Normal(600, 6, 9, AllThree({14, 6, 4, 2}), JoinSlots(OpenSlots({1}), SPECIALS_AND_BURST))}},
    .active = {{3, 3, HITS_MID}}, .counterHitBelow = 7,
    .voice = {.first = 22, .percent = 100}, .sounds = {{3, 15}},
    .motion = {{.kind = MOVE_SLIDE, .first = 0, .dx = 150, .percent = 95}}};

// Opens {4, 7} and 14 to 19 but not slot 8, so it does not open the slot the standing B used to
// reach it.
constexpr NormalMove STAND_B_CHAIN = {.action = ACT_COMMAND_NORMAL_1, .script = &SCRIPT_OF<STAND_B_CHAIN_STEPS>, .gauge = 10,
    .hits = {{0, Normal(400, 4, 12, MEDIUM, JoinSlots(OpenSlots({4, 7}), OpenSlotRange(14, 19)))}},
    .active = {{2, 3, HITS_MID}}, .counterHitBelow = 5,
    .voice = {.first = 23, .percent = 50}, .sounds = {{2, 14}}};

// A dive that holds its second step until it lands.
constexpr NormalMove DIVE = {.action = ACT_COMMAND_NORMAL_2, .script = &SCRIPT_OF<DIVE_STEPS>, .gauge = 5,
    .hits = {{0, Normal(120, 2, 13, LIGHT, JoinSlots(OpenSlots({1, 3, 4, 9}), SPECIALS_AND_BURST))}},
    .active = {{1, 1, HITS_AIR}}, .counterHitBelow = 2,
    .voice = {.first = 24, .percent = 50}, .sounds = {{1, 16}},
    .posture = NORMAL_AIRBORNE, .end = ACT_LAND};

// Active on steps 1 and 2, one step earlier than air B's 2 and 3.
constexpr NormalMove AIR_B_CHAIN = {.action = ACT_COMMAND_NORMAL_3, .script = &SCRIPT_OF<AIR_B_CHAIN_STEPS>, .gauge = 10,
    .hits = {{0, Normal(320, 4, 9, MEDIUM, JoinSlots(OpenSlots({1, 4}), SPECIALS_AND_BURST))}},
    .active = {{1, 2, HITS_AIR}}, .counterHitBelow = 4,
    .voice = {.first = 25, .percent = 50}, .sounds = {{1, 14}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};
// clang-format on

constexpr NormalStyle<CommonFighter> STYLE = {.frame = {.priority = 5}, .landFromAir = LandAirNormal};

// Binds fid's STYLE and FID_COMMON, so the three command-normal actions below only have to name
// their row.
void RunNormal(Fighter* fighter, ActionBlock* action, const NormalMove& move) {
    RunNormalMove(fighter, action, move, STYLE, FID_COMMON);
}

}  // namespace

// The command normals are kept out of this table and are handed to NormalRowFor by FidNormalFor.
const CommonNormals FID_NORMALS =
    NormalsOf(STYLE, {&STAND_A, &STAND_B, &STAND_C, &STAND_C_DIR, &CROUCH_A, &CROUCH_B, &CROUCH_C, &AIR_A,
                      &AIR_B, &AIR_C, &DASH_A, &DASH_B, &DASH_C});

// NormalRowFor receives the table together with the three command-normal rows, so a lookup by
// action can also reach those rows.
const NormalMove* FidNormalFor(int32_t action) {
    return NormalRowFor(FID_NORMALS, action, {&STAND_B_CHAIN, &DIVE, &AIR_B_CHAIN});
}

// Registered for ACT_COMMAND_NORMAL_1 in the hooks' ACTIONS; the row's .action is the same
// constant.
void FidCommandNormal1Action(Fighter* fighter, ActionBlock* action) {
    RunNormal(fighter, action, STAND_B_CHAIN);
}

// As above for ACT_COMMAND_NORMAL_2, the dive, whose row ends in ACT_LAND.
void FidCommandNormal2Action(Fighter* fighter, ActionBlock* action) {
    RunNormal(fighter, action, DIVE);
}

// As above for ACT_COMMAND_NORMAL_3, the air B chain.
void FidCommandNormal3Action(Fighter* fighter, ActionBlock* action) {
    RunNormal(fighter, action, AIR_B_CHAIN);
}
