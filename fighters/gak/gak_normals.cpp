// Gak's normal attacks as rows of the shared normal table: standing, crouching and air A, B and
// C and the dash attacks. Each declares its one attack on its first frame (a multi-hit move with
// more hits), and shows its attack flags on its active steps. The standing C strikes through the
// shot it throws.
#include <iterator>

#include "fighters/families/common_actions/common_normals.h"
#include "fighters/gak/gak.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// clang-format off
constexpr ScriptStep STAND_A_STEPS[] = {{5, 108, 159}, {5, 109, 160}, {7, 110, 161}};
// The first number of each step is how many runs the step lasts, so STAND_B takes 5 + 5 + 3 + 3 +
// 3 + 7 + 10 = 36 runs. Step indices below count from 0.
constexpr ScriptStep STAND_B_STEPS[] = {{5, 111, 162}, {5, 112, 163}, {3, 113, 164}, {3, 114, 165},
                                        {3, 115, 166}, {7, 116, 167}, {10, 117, 168}};
// Step 4 starts after 2 + 3 + 3 + 3 = 11 runs and lasts 5, so the shot spawns on run 11 and the
// special window is open for runs 11 to 15.
constexpr ScriptStep STAND_C_STEPS[] = {{2, 118, 169},  {3, 119, 170},  {3, 120, 171},
                                        {3, 121, 172},  {5, 122, 173},  {10, 123, 174},
                                        {10, 124, 175}, {10, 125, 176}, {10, 126, 177}};
constexpr ScriptStep CROUCH_A_STEPS[] = {{5, 127, 181}, {5, 128, 182}, {7, 129, 183}};
// The active steps 3 and 4 of CROUCH_B fall on runs 10 to 15, since the first three steps take 4 +
// 3 + 3 = 10 runs.
constexpr ScriptStep CROUCH_B_STEPS[] = {{4, 130, 184}, {3, 131, 185}, {3, 132, 186}, {3, 133, 187},
                                         {3, 134, 188}, {3, 135, 189}, {3, 136, 190}, {15, 137, 191}};
constexpr ScriptStep CROUCH_C_STEPS[] = {{5, 138, 192}, {5, 139, 193}, {5, 140, 194},
                                         {3, 141, 195}, {3, 142, 196}, {3, 143, 197},
                                         {3, 144, 198}, {15, 145, 199}, {7, 146, 200}};
// The active step 2 of AIR_A starts at run 5 + 3 = 8 and ends at run 12.
constexpr ScriptStep AIR_A_STEPS[] = {{5, 147, 223}, {3, 148, 224}, {5, 149, 225}, {7, 147, 226}};
constexpr ScriptStep AIR_B_STEPS[] = {{4, 150, 227}, {3, 151, 228}, {3, 152, 229}, {4, 153, 230},
                                      {4, 154, 231}, {4, 155, 232}, {15, 156, 233}};
constexpr ScriptStep AIR_C_STEPS[] = {{6, 157, 234}, {5, 158, 235}, {5, 159, 236}, {5, 160, 237},
                                      {5, 161, 238}, {8, 162, 239}, {15, 156, 240}};
// The active steps 2 to 6 of DASH_A are five steps, one for each of its five hits. Step 1 is 10
// runs long, so the first active step starts at run 15.
constexpr ScriptStep DASH_A_STEPS[] = {{5, 112, 201}, {10, 163, 202}, {3, 113, 203},
                                       {3, 114, 204}, {3, 115, 205},  {3, 114, 206},
                                       {3, 115, 207}, {3, 116, 208},  {17, 117, 209}};
// The single active step 2 of DASH_B covers runs 11 to 14 (7 + 4 = 11).
constexpr ScriptStep DASH_B_STEPS[] = {{7, 164, 210}, {4, 166, 212}, {4, 165, 211},
                                       {4, 166, 212}, {20, 168, 213}, {4, 167, 213}};
// Nine steps of 5 runs make 45 in all. The hop starts at step 2 (run 10), and active steps 3 to 5
// fall on runs 15 to 29.
constexpr ScriptStep DASH_C_STEPS[] = {{5, 25, 214},  {5, 169, 215}, {5, 170, 216},
                                       {5, 171, 217}, {5, 172, 218}, {5, 173, 219},
                                       {5, 174, 220}, {5, 169, 221}, {5, 25, 222}};
// clang-format on

constexpr Reactions LIGHT = UsualReactions(8, 2);
// The sets differ only in their arguments: MEDIUM_LOW is MEDIUM with 9 in place of 8, and LIGHT,
// MEDIUM and HEAVY step the second value through 2, 4 and 6.
constexpr Reactions MEDIUM = UsualReactions(8, 4);
constexpr Reactions MEDIUM_LOW = UsualReactions(9, 4);
constexpr Reactions HEAVY = UsualReactions(8, 6);
// This is the cancel set of the air normals and the only cancel set of DASH_C. The ground normals
// name their own ranges, all ending at slot 19.
constexpr SlotValues SPECIALS_AND_BURST = OpenSlotRange(16, 19);
// Joined into the cancels of CROUCH_C and of the air normals, so those moves can go into a command
// normal.
constexpr SlotValues COMMAND_NORMALS = OpenSlotRange(8, 11);

// The standing C throws the shot at its fifth step and can be cancelled into a special there.
constexpr int32_t SHOT_STEP = 4;
// Kind 62 is the object that GakObjectScript runs as the shot, so the shot's flight and its hit
// come from that object, not from STAND_C.
constexpr int32_t SHOT_KIND = 62;
// Only these three command slots open during step 4; no normal cancel is in this set.
constexpr SlotValues SHOT_WINDOW = OpenSlots({CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});

// clang-format off
constexpr NormalMove STAND_A = {.action = ACT_STAND_A, .script = &SCRIPT_OF<STAND_A_STEPS>, .gauge = 5,
    .hits = {{0, {.damage = 280, .level = 2, .spark = 13, .tint = 4, .reactions = LIGHT,
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(3, 19))}}},
    .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
    .voice = {.first = 5, .percent = 50}, .sounds = {{0, 16}}};

// Three hits over the three active steps 2 to 4, which cover runs 10 to 18.
constexpr NormalMove STAND_B = {.action = ACT_STAND_B, .script = &SCRIPT_OF<STAND_B_STEPS>, .gauge = 10,
    .hits = {{0, {.hits = 3, .damage = 350, .level = 4, .spark = 14, .tint = 6, .reactions = MEDIUM,
                  .cancels = JoinSlots(OpenSlots({1, 4}), OpenSlotRange(6, 19))}}},
    .active = {{2, 4, HITS_MID, true}}, .counterHitBelow = 5,
    .voice = {.first = 6, .choices = 2, .percent = 50}, .sounds = {{0, 17}}};

// No attack of its own: the shot of its fifth step strikes.
constexpr NormalMove STAND_C = {.action = ACT_STAND_C, .script = &SCRIPT_OF<STAND_C_STEPS>, .gauge = 15,
    .counterHitBelow = 4,
    .voice = {.first = 8, .choices = 2, .percent = 50, .tick = 1}, .sounds = {{SHOT_STEP, 18}}};
// A copy of STAND_C under ACT_STAND_C_DIR that adds a throw reach of {300, 0} raising EVT_THROW.
// The air version below uses {300, 600} and EVT_AIR_THROW.
constexpr NormalMove STAND_C_DIR = WithThrowReach(STAND_C, ACT_STAND_C_DIR, {300, 0, EVT_THROW});

// It has its own reaction set, UsualReactions(9, 2), rather than LIGHT, and it ends back in
// ACT_CROUCH.
constexpr NormalMove CROUCH_A = {.action = ACT_CROUCH_A, .script = &SCRIPT_OF<CROUCH_A_STEPS>, .gauge = 5,
    .hits = {{0, {.damage = 280, .level = 2, .spark = 13, .tint = 4,
                  .reactions = UsualReactions(9, 2),
                  .cancels = JoinSlots(OpenSlots({1, 3, 4}), OpenSlotRange(6, 19))}}},
    .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
    .voice = {.first = 10, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Its cancels start at slot 7, one later than the 6 of STAND_B.
constexpr NormalMove CROUCH_B = {.action = ACT_CROUCH_B, .script = &SCRIPT_OF<CROUCH_B_STEPS>, .gauge = 10,
    .hits = {{0, {.damage = 640, .level = 4, .spark = 14, .tint = 6, .reactions = MEDIUM_LOW,
                  .cancels = JoinSlots(OpenSlots({1, 4}), OpenSlotRange(7, 19))}}},
    .active = {{3, 4, HITS_LOW}}, .counterHitBelow = 5,
    .voice = {.first = 11, .choices = 2, .percent = 50}, .sounds = {{0, 17}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Three hits over active steps 3 to 5, striking with HITS_ANY_GUARD rather than HITS_LOW. Its
// cancels are slots 1 and 4, the command normals and slots 13 to 19.
constexpr NormalMove CROUCH_C = {.action = ACT_CROUCH_C, .script = &SCRIPT_OF<CROUCH_C_STEPS>, .gauge = 15,
    .hits = {{0, {.hits = 3, .damage = 480, .level = 4, .spark = 14, .tint = 5,
                  .reactions = AllThree({14, 4, 4, 2}),
                  .cancels = JoinSlots(JoinSlots(OpenSlots({1, 4}), COMMAND_NORMALS), OpenSlotRange(13, 19))}}},
    .active = {{3, 5, HITS_ANY_GUARD, true}}, .counterHitBelow = 6,
    .voice = {.first = 13, .choices = 2, .percent = 50}, .sounds = {{0, 17}},
    .posture = NORMAL_CROUCHING, .end = ACT_CROUCH};

// Air normals end in ACT_AIRBORNE; landing during one goes through the LandAirNormal routine of
// STYLE.
constexpr NormalMove AIR_A = {.action = ACT_AIR_A, .script = &SCRIPT_OF<AIR_A_STEPS>, .gauge = 5,
    .hits = {{0, {.damage = 240, .level = 2, .spark = 13, .tint = 5, .reactions = LIGHT,
                  .cancels = JoinSlots(JoinSlots(OpenSlots({1, 3, 4}), COMMAND_NORMALS), SPECIALS_AND_BURST)}}},
    .active = {{2, 2, HITS_AIR}}, .counterHitBelow = 3,
    .voice = {.first = 15, .percent = 50}, .sounds = {{0, 16}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Active steps 3 and 4 run from run 10 (4 + 3 + 3) to run 17.
constexpr NormalMove AIR_B = {.action = ACT_AIR_B, .script = &SCRIPT_OF<AIR_B_STEPS>, .gauge = 10,
    .hits = {{0, {.damage = 500, .level = 4, .spark = 14, .tint = 4, .reactions = MEDIUM,
                  .cancels = JoinSlots(JoinSlots(OpenSlots({1, 4}), COMMAND_NORMALS), SPECIALS_AND_BURST)}}},
    .active = {{3, 4, HITS_AIR}}, .counterHitBelow = 5,
    .voice = {.first = 16, .choices = 2, .percent = 50}, .sounds = {{0, 17}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};

// Its voice and sound come on the second frame.
constexpr NormalMove AIR_C = {.action = ACT_AIR_C, .script = &SCRIPT_OF<AIR_C_STEPS>, .gauge = 15,
    .hits = {{0, {.damage = 1100, .level = 6, .spark = 17, .tint = 4, .reactions = HEAVY,
                  .cancels = JoinSlots(JoinSlots(OpenSlots({1}), COMMAND_NORMALS), SPECIALS_AND_BURST)}}},
    .active = {{2, 4, HITS_AIR}}, .counterHitBelow = 5,
    .voice = {.first = 18, .choices = 2, .percent = 50, .tick = 1}, .sounds = {{0, 18, 1}},
    .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE};
// With a direction held the air C tries an air throw on its first frame.
constexpr NormalMove AIR_C_DIR = WithThrowReach(AIR_C, ACT_AIR_C_DIR, {300, 600, EVT_AIR_THROW});

// Its forward step motion covers steps 1 to 7, spanning all five active steps.
constexpr NormalMove DASH_A = {.action = ACT_DASH_A, .script = &SCRIPT_OF<DASH_A_STEPS>, .gauge = 5,
    .hits = {{0, {.hits = 5, .damage = 200, .level = 4, .spark = 14, .tint = 6, .reactions = MEDIUM,
                  .cancels = JoinSlots(OpenSlots({1}), OpenSlotRange(15, 19))}}},
    .active = {{2, 6, HITS_MID, true}}, .counterHitBelow = 7,
    .voice = {.first = 20, .percent = 100}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_STEP, .first = 1, .last = 7, .dx = 100}}};

// No posture or end action is given here, unlike the crouching and air rows. Its voice is at
// percent 100, like the other dash attacks.
constexpr NormalMove DASH_B = {.action = ACT_DASH_B, .script = &SCRIPT_OF<DASH_B_STEPS>, .gauge = 10,
    .hits = {{0, {.damage = 700, .level = 4, .spark = 14, .tint = 4, .reactions = MEDIUM,
                  .cancels = JoinSlots(OpenSlots({1, 4}), OpenSlotRange(15, 19))}}},
    .active = {{2, 2, HITS_MID}}, .counterHitBelow = 3,
    .voice = {.first = 21, .choices = 2, .percent = 100}, .sounds = {{0, 17}}};

// A forward hop that strikes low or high: only an air special is left while it flies, and the
// bodies pass through each other while it flies.
constexpr NormalMove DASH_C = {.action = ACT_DASH_C, .script = &SCRIPT_OF<DASH_C_STEPS>, .gauge = 15,
    .hits = {{0, {.damage = 1280, .level = 4, .spark = 14, .tint = 4, .reactions = AllThree({19, 4, 4, 2}),
                  .cancels = SPECIALS_AND_BURST}}},
    .active = {{3, 5, HITS_ANY_GUARD}}, .counterHitBelow = 5,
    .voice = {.first = 23, .choices = 2, .percent = 100}, .sounds = {{0, 17}},
    .motion = {{.kind = MOVE_HOP, .first = 2, .dx = 150, .dy = -60, .accel = 4}},
    .posture = NORMAL_HOPPING, .unpushable = StepSpan{1, 4}, .defence = DEFENCE_AIRBORNE,
    .stocks = Stocks{0, 0, 0, 1}};
// clang-format on

constexpr NormalStyle<CommonFighter> STYLE = {.frame = {.priority = 5}, .landFromAir = LandAirNormal};

// Binds this file's STYLE and GAK_COMMON, so callers only choose the move.
void RunNormal(Fighter* fighter, ActionBlock* action, const NormalMove& move) {
    RunNormalMove(fighter, action, move, STYLE, GAK_COMMON);
}

}  // namespace

// Twelve rows. The standing C pair is left out because GakStandCAction runs it, and GakNormalFor
// adds the pair back for lookups.
const CommonNormals GAK_NORMALS =
    NormalsOf(STYLE, {&STAND_A, &STAND_B, &CROUCH_A, &CROUCH_B, &CROUCH_C, &AIR_A, &AIR_B, &AIR_C, &AIR_C_DIR,
                      &DASH_A, &DASH_B, &DASH_C});

const NormalMove* GakNormalFor(int32_t action) {
    // Looks an action up among GAK_NORMALS and the two standing C rows, so the lookup covers
    // fourteen moves.
    return NormalRowFor(GAK_NORMALS, action, {&STAND_C, &STAND_C_DIR});
}

// 77 and 78: the shot leaves at the fifth step, and the specials, gauge specials and the super
// can follow it on every frame of that step, hit or not.
void GakStandCAction(Fighter* fighter, ActionBlock* action) {
    // Step and tick are read before RunNormal, so the checks below use the values from before that
    // call.
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // Both actions share this routine. The row follows the current action, so only ACT_STAND_C_DIR
    // carries the throw reach.
    RunNormal(fighter, action, action->current == ACT_STAND_C_DIR ? STAND_C_DIR : STAND_C);
    if (step != SHOT_STEP) return;
    // Spawned once, on the first run of step 4, 1000 ahead of and 1000 above the fighter, with its
    // facing and player index.
    if (tick == 0) {
        SpawnObject(fighter, SHOT_KIND, 0, 0, 1, Ahead(fighter, 1000), Above(fighter, 1000), fighter->facing,
                    fighter->slot->playerIndex);
    }
    // Opened on each run of step 4, so a special can follow on any of those five runs.
    SetCancelWindow(&fighter->cancelWindow, SHOT_WINDOW);
}
