// Zor's tables: its intros and win poses, its flights, its dash, its normals' and specials' frame
// scripts (durations in frames over the pictures both fighters' art holds alike) and what its
// objects hit with, read by the implementation zor shares with wep.
#include "fighters/zor/zor.h"
#include "fighters/zor_wep/zor_wep_normals.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

// Played against a fighter of its own kind: a 150-frame hold on the first intro picture, then
// eight 5-frame steps, 190 frames in all, the same length as INTRO's 170 + 10 + 10.
constexpr TimedSteps<9> INTRO_MIRROR({150, 5, 5, 5, 5, 5, 5, 5, 5},
                                     {ZW_INTRO[0], ZW_INTRO[1], ZW_INTRO[2], ZW_INTRO[3], ZW_INTRO[4],
                                      ZW_INTRO[5], ZW_INTRO[6], ZW_INTRO[7], ZW_INTRO[8]});
constexpr TimedSteps<3> INTRO({170, 10, 10}, {ZW_INTRO[0], ZW_INTRO[1], ZW_INTRO[2]});
// Ten durations for ZW_WIN_PERFECT's ten pictures; the first nine add up to 5 + 5 + 20 + 6 × 8 =
// 78 frames, and the last is HOLD_STEP rather than a count.
constexpr TimedSteps<10> WIN_PERFECT({5, 5, 20, 8, 8, 8, 8, 8, 8, HOLD_STEP}, ZW_WIN_PERFECT);
constexpr TimedSteps<3> WIN({10, 10, HOLD_STEP}, ZW_WIN);

// Only durations are given here, so each list has as many entries as its picture run in
// zor_wep_art.h has pictures, e.g. dashB's 14 against ZW_DASH_B's 14 and crouchC's 11 against
// ZW_CROUCH_C's 11.
constexpr ZorWepNormalScripts NORMAL_SCRIPTS({
    .standA = {4, 5, 5},
    .standB = {2, 5, 1, 2, 2, 18, 5},
    .standC = {3, 3, 3, 1, 2, 2, 2, 31, 5},
    .crouchA = {5, 5, 6},
    .crouchB = {2, 6, 1, 1, 2, 2, 21, 5},
    .crouchC = {5, 3, 3, 10, 2, 2, 2, 2, 2, 30, 5},
    .airA = {4, 1, 5, 6},
    .airB = {2, 5, 1, 2, 2, 2, 5, 15, 5},
    .airC = {2, 5, 5, 3, 3, 3, 3, 24, 5},
    .dashA = {15, 3, 5, 4, 5},
    .dashB = {6, 6, 6, 1, 2, 2, 4, 6, 1, 2, 2, 5, 12, 5},
    .dashC = {5, 5, 5, 3, 3, 3, 3, 5, 8, 10},
    .forwardA = {3, 3, 3, 3, 20, 5},
    .forwardC = {6, 8, 8, 2, 2, 2, 20, 5, 5},
});
// Built at compile time; ZOR_TABLE.normals spans this array, and ZorWepNormal finds the running
// action's row in it with FindNormalMove.
constexpr std::array<NormalMove, ZOR_WEP_NORMAL_COUNT> NORMALS =
    ZorWepNormalRows(NORMAL_SCRIPTS, NormalsOf::ZOR);

// ---- specials and objects ----------------------------------------------------------------------

constexpr ZorWepHopFrames HOPS = {
    .light = {7, 2, 3, 5, 5, 5, 5, 15, 5, 5, 9},
    .heavy = {9, 2, 3, 5, 5, 5, 5, 25, 5, 5, 9},
    .gauge = {11, 2, 3, 5, 5, 5, 5, 5, 5, 5, 9},
};
// The same length rule holds against the ZW_SP and ZW_CHAIN runs, e.g. gaugeSlide's 19 against
// ZW_SP2_GAUGE's 19; HOPS' three lists, 11 each like ZW_SP2_AIR, differ only in their first and
// eighth durations (7, 9, 11 and 15, 25, 5).
constexpr ZorWepSpecialScripts SPECIAL_SCRIPTS(
    {
        .lightThrow = {5, 5, 3, 5, 5, 20},
        .lightThrowAir = {15, 3, 5, 20, 5, 5},
        .heavyThrow = {5, 5, 3, 5, 5, 5, 5, 20},
        .heavyThrowAir = {15, 3, 5, 25, 5, 5},
        .gaugeThrow = {5, 5, 5, 5, 3, 3, 3, 5, 3, 3, 3, 5, 3, 3, 3, 40, 5, 5},
        .gaugeThrowAir = {15, 3, 5, 45, 5, 5},
        .lightSlide = {2, 2, 2, 5, 1, 2, 2, 2, 5, 7, 5},
        .heavySlide = {2, 2, 2, 5, 5, 1, 2, 2, 2, 5, 15, 5},
        .gaugeSlide = {2, 2, 2, 5, 5, 5, 1, 2, 2, 2, 5, 5, 5, 2, 2, 2, 5, 50, 5},
        .lightRising = {10, 3, 3, 3, 10, 5},
        .lightRisingAir = {10, 3, 3, 3, 5},
        .heavyRising = {10, 3, 3, 3, 3, 3, 3, 3, 10, 5},
        .heavyRisingAir = {10, 3, 3, 3, 3, 3, 3, 3, 5},
        .gaugeRising = {5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 5},
        .gaugeRisingAir = {10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5},
    },
    &HOPS);

// The argument matches the third argument of each ZorWepShot below that uses the result: 4 with
// LIGHT_SHOT, 6 with HEAVY_SHOT.
constexpr Reactions LIGHT_SHOT = ZorWepUsualReactions(4);
constexpr Reactions HEAVY_SHOT = ZorWepUsualReactions(6);
// STANDING and AIR_STANDING differ only in their third value, 4 against 3.
constexpr Reactions STANDING = AllThree({26, 4, 4, 2});
constexpr Reactions AIR_STANDING = AllThree({26, 4, 3, 2});

}  // namespace

// The forward and back jumps' dx of 36 and -36 are multiplied by the facing, all three rise at
// -173 with gravity 7, and the two last variants start with no speed; of the 12 dash-stop frames
// the first 4 keep the window closed, the later ones open the stop's slots and the last hands
// back.
const ZorWepTable ZOR_TABLE = {
    .intro = &SCRIPT_OF<INTRO>,
    .introMirror = &SCRIPT_OF<INTRO_MIRROR>,
    .voiced = true,
    .jumps = {{0, -173, 7}, {36, -173, 7}, {-36, -173, 7}, {0, 0, 7}, {0, 0, 7}},
    .dashSpeed = 116,
    .dashStopFrames = 12,
    .dashStopClosedFrames = 4,
    .airDashes = {{201, 7}, {-121, 7}},
    .airDashTrail = true,
    .winPerfect = &SCRIPT_OF<WIN_PERFECT>,
    .win = &SCRIPT_OF<WIN>,
    .defence = &ZOR_DEFENCE,
    .reactions = &ZOR_REACTIONS,
    .normals = NORMALS,
    .specials = &ZOR_SPECIALS,
};

const ZorWepSpecialTable ZOR_SPECIALS = {
    .scripts = &SPECIAL_SCRIPTS,
    .voiced = true,
    .setsStocks = true,
    .cutIn = 10,
    .kindOffset = 0,
    .airHopRise = -75,
    .gaugeAirFlashTick = 10,
    .chainSlide = {200, 300},
    .gaugeSlide = 250,
    .ringTick = 35,
    .ringCancelTick = 45,
    .risingStrikeInvulnerable = {0, 0, 1},
};

// Six shots in order: two ATTACK_SPECIAL, then four ATTACK_GAUGE at 545, the last of them heavy;
// lastShotRearm repeats that sixth shot with 3. The first four standing bursts use STANDING, the
// last three AIR_STANDING.
const ZorWepObjectTable ZOR_OBJECTS = {
    .kindOffset = 0,
    .shots = {{ZorWepShot(ATTACK_SPECIAL, 909, 4, LIGHT_SHOT), 100},
              {ZorWepShot(ATTACK_SPECIAL, 1000, 6, HEAVY_SHOT), 150},
              {ZorWepShot(ATTACK_GAUGE, 545, 4, LIGHT_SHOT), 150},
              {ZorWepShot(ATTACK_GAUGE, 545, 4, LIGHT_SHOT), 150},
              {ZorWepShot(ATTACK_GAUGE, 545, 4, LIGHT_SHOT), 150},
              {ZorWepShot(ATTACK_GAUGE, 545, 6, HEAVY_SHOT), 200}},
    .lastShotRearm = {ZorWepShot(ATTACK_GAUGE, 545, 6, HEAVY_SHOT), 3},
    .standingBursts = {ZorWepShot(ATTACK_SPECIAL, 1136, 4, STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 568, 4, STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 1363, 4, STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 681, 4, STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 1000, 4, AIR_STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 1136, 4, AIR_STANDING),
                       ZorWepShot(ATTACK_GAUGE, 590, 4, AIR_STANDING)},
};
