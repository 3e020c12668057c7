// Zor's special moves and its objects: the durations of its scripts and what its objects hit with,
// read by the implementation zor shares with wep (fighters/zor_wep/zor_wep_specials.h).
#include "fighters/zor/zor.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

// Each TimedSteps<N> lists N step lengths in ticks, and the count must match N. LIGHT_THROW, for
// example, lasts 5+5+3+5+5+20 = 43 ticks.
constexpr TimedSteps<6> LIGHT_THROW({5, 5, 3, 5, 5, 20}, ZW_SP1_LIGHT);
// The three air throws share the ZW_SP1_AIR pictures and the same 15-tick first step, and differ
// only in their fourth step: 20 light, 25 heavy, 45 gauge.
constexpr TimedSteps<6> LIGHT_THROW_AIR({15, 3, 5, 20, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<8> HEAVY_THROW({5, 5, 3, 5, 5, 5, 5, 20}, ZW_SP1_HEAVY);
constexpr TimedSteps<6> HEAVY_THROW_AIR({15, 3, 5, 25, 5, 5}, ZW_SP1_AIR);
// The gauge throw lasts 107 ticks over 18 steps, with a 40-tick step near the end.
constexpr TimedSteps<18> GAUGE_THROW({5, 5, 5, 5, 3, 3, 3, 5, 3, 3, 3, 5, 3, 3, 3, 40, 5, 5}, ZW_SP1_GAUGE);
constexpr TimedSteps<6> GAUGE_THROW_AIR({15, 3, 5, 45, 5, 5}, ZW_SP1_AIR);
// The air hops differ only in their first step (7, 9, 11) and their eighth (15, 25, 5).
constexpr TimedSteps<11> LIGHT_HOP_AIR({7, 2, 3, 5, 5, 5, 5, 15, 5, 5, 9}, ZW_SP2_AIR);
constexpr TimedSteps<11> HEAVY_HOP_AIR({9, 2, 3, 5, 5, 5, 5, 25, 5, 5, 9}, ZW_SP2_AIR);
// Special 2 gets a ground script only for its gauge version. This slide lasts 109 ticks, 50 of
// them in its next-to-last step.
constexpr TimedSteps<19> GAUGE_SLIDE({2, 2, 2, 5, 5, 5, 1, 2, 2, 2, 5, 5, 5, 2, 2, 2, 5, 50, 5},
                                     ZW_SP2_GAUGE);
constexpr TimedSteps<11> GAUGE_HOP_AIR({11, 2, 3, 5, 5, 5, 5, 5, 5, 5, 9}, ZW_SP2_AIR);
// Each air rising script drops the ground version's last 5-tick step, and the gauge air script is
// two steps shorter than the ground one (13 against 15).
constexpr TimedSteps<6> LIGHT_RISING({10, 3, 3, 3, 10, 5}, ZW_SP3_LIGHT);
constexpr TimedSteps<5> LIGHT_RISING_AIR({10, 3, 3, 3, 5}, ZW_SP3_LIGHT_AIR);
constexpr TimedSteps<10> HEAVY_RISING({10, 3, 3, 3, 3, 3, 3, 3, 10, 5}, ZW_SP3_HEAVY);
constexpr TimedSteps<9> HEAVY_RISING_AIR({10, 3, 3, 3, 3, 3, 3, 3, 5}, ZW_SP3_HEAVY_AIR);
constexpr TimedSteps<15> GAUGE_RISING({5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 5}, ZW_SP3_GAUGE);
constexpr TimedSteps<13> GAUGE_RISING_AIR({10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5}, ZW_SP3_GAUGE_AIR);

// The chain's slides, light and heavy (its later phases time alike for zor and wep).
constexpr TimedSteps<11> LIGHT_SLIDE({2, 2, 2, 5, 1, 2, 2, 2, 5, 7, 5}, ZW_CHAIN_SLIDE_LIGHT);
// The heavy slide adds one 5-tick step before its break and lengthens the next-to-last step from 7
// to 15.
constexpr TimedSteps<12> HEAVY_SLIDE({2, 2, 2, 5, 5, 1, 2, 2, 2, 5, 15, 5}, ZW_CHAIN_SLIDE_HEAVY);

// The argument here matches the level each shot passes to ZorWepShot: 4 with LIGHT_SHOT and 6 with
// HEAVY_SHOT.
constexpr Reactions LIGHT_SHOT = ZorWepUsualReactions(4);
constexpr Reactions HEAVY_SHOT = ZorWepUsualReactions(6);
// The standing bursts' reactions differ only in the third value, 4 on the ground and 3 in the air.
constexpr Reactions STANDING = AllThree({26, 4, 4, 2});
constexpr Reactions AIR_STANDING = AllThree({26, 4, 3, 2});

}  // namespace

// Maps each special action to its script. The two chain slides are listed light first, then heavy,
// in the same order as chainSlide's {200, 300}. kindOffset is 0 here, as it is in ZOR_OBJECTS.
// Only the third of the three risingStrikeInvulnerable entries is set.
const ZorWepSpecialTable ZOR_SPECIALS = {
    .scripts = SpecialScriptsOf({
        {ACT_SPECIAL1_LIGHT, &SCRIPT_OF<LIGHT_THROW>},
        {ACT_SPECIAL1_LIGHT_AIR, &SCRIPT_OF<LIGHT_THROW_AIR>},
        {ACT_SPECIAL1_HEAVY, &SCRIPT_OF<HEAVY_THROW>},
        {ACT_SPECIAL1_HEAVY_AIR, &SCRIPT_OF<HEAVY_THROW_AIR>},
        {ACT_SPECIAL1_GAUGE, &SCRIPT_OF<GAUGE_THROW>},
        {ACT_SPECIAL1_GAUGE_AIR, &SCRIPT_OF<GAUGE_THROW_AIR>},
        {ACT_SPECIAL2_LIGHT_AIR, &SCRIPT_OF<LIGHT_HOP_AIR>},
        {ACT_SPECIAL2_HEAVY_AIR, &SCRIPT_OF<HEAVY_HOP_AIR>},
        {ACT_SPECIAL2_GAUGE, &SCRIPT_OF<GAUGE_SLIDE>},
        {ACT_SPECIAL2_GAUGE_AIR, &SCRIPT_OF<GAUGE_HOP_AIR>},
        {ACT_SPECIAL3_LIGHT, &SCRIPT_OF<LIGHT_RISING>},
        {ACT_SPECIAL3_LIGHT_AIR, &SCRIPT_OF<LIGHT_RISING_AIR>},
        {ACT_SPECIAL3_HEAVY, &SCRIPT_OF<HEAVY_RISING>},
        {ACT_SPECIAL3_HEAVY_AIR, &SCRIPT_OF<HEAVY_RISING_AIR>},
        {ACT_SPECIAL3_GAUGE, &SCRIPT_OF<GAUGE_RISING>},
        {ACT_SPECIAL3_GAUGE_AIR, &SCRIPT_OF<GAUGE_RISING_AIR>},
    }),
    .chainSlides = {&SCRIPT_OF<LIGHT_SLIDE>, &SCRIPT_OF<HEAVY_SLIDE>},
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

// Six shots, each paired with a number that runs 100, 150, 150, 150, 150, 200. The first two are
// special-class and the rest gauge-class. Only the last gauge shot uses level 6 and HEAVY_SHOT,
// and lastShotRearm repeats it with 3.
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
