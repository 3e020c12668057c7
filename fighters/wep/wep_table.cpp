// Wep's tables: its intro and win pose, its higher and faster flights, its faster dash with the
// short stop, its normals' and specials' shorter frame scripts (over the pictures zor's art holds
// alike), and what its objects hit with.
#include "fighters/wep/wep.h"
#include "fighters/zor_wep/zor_wep_normals.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

// Ten steps over 195 ticks: step 0 holds 50 and step 8 holds 105, and the rest hold 5 each.
constexpr TimedSteps<10> INTRO({50, 5, 5, 5, 5, 5, 5, 5, 105, 5}, ZW_INTRO);
// Both win entries of WEP_TABLE point here: 10 ticks on ZW_WIN's first picture, then HOLD_STEP on
// its second.
constexpr TimedSteps<2> WIN({10, HOLD_STEP}, {ZW_WIN[0], ZW_WIN[1]});

constexpr ZorWepNormalScripts NORMAL_SCRIPTS({
    .standA = {3, 5, 4},
    .standB = {2, 4, 1, 2, 2, 13, 5},
    .standC = {3, 3, 3, 1, 2, 2, 2, 16, 5},
    .crouchA = {3, 5, 4},
    .crouchB = {2, 4, 1, 1, 2, 2, 16, 5},
    .crouchC = {3, 3, 3, 10, 2, 2, 2, 2, 2, 15, 5},
    .airA = {2, 1, 5, 4},
    .airB = {2, 3, 1, 2, 2, 2, 5, 10, 5},
    .airC = {2, 3, 3, 3, 3, 3, 3, 14, 5},
    .dashA = {3, 3, 5, 5, 5},
    .dashB = {1, 2, 2, 1, 2, 2, 4, 6, 1, 2, 2, 5, 12, 5},
    .dashC = {5, 5, 5, 3, 3, 3, 3, 5, 8, 2},
    .forwardA = {3, 3, 3, 3, 15, 5},
    .forwardC = {6, 6, 6, 2, 2, 2, 15, 5, 5},
});
// ZorWepNormalRows turns the per-step tick counts above into wep's rows, ZOR_WEP_NORMAL_COUNT of
// them.
constexpr std::array<NormalMove, ZOR_WEP_NORMAL_COUNT> NORMALS =
    ZorWepNormalRows(NORMAL_SCRIPTS, NormalsOf::WEP);

// ---- specials --------------------------------------------------------------------------------

constexpr ZorWepSpecialScripts SPECIAL_SCRIPTS({
    .lightThrow = {5, 5, 3, 5, 5, 10},
    .lightThrowAir = {10, 3, 5, 5, 5, 5},
    .heavyThrow = {5, 5, 3, 5, 5, 5, 5, 10},
    .heavyThrowAir = {10, 3, 5, 5, 5, 5},
    .gaugeThrow = {5, 5, 5, 5, 3, 3, 3, 5, 3, 3, 3, 5, 3, 3, 3, 5, 5, 5},
    .gaugeThrowAir = {10, 3, 5, 10, 5, 5},
    .lightSlide = {1, 1, 1, 5, 1, 2, 2, 2, 5, 3, 3},
    .heavySlide = {1, 1, 1, 5, 5, 1, 2, 2, 2, 5, 5, 3},
    .gaugeSlide = {1, 1, 1, 3, 3, 3, 1, 2, 2, 2, 3, 3, 3, 2, 2, 2, 5, 10, 5},
    .lightRising = {10, 3, 3, 3, 10, 1},
    .lightRisingAir = {5, 3, 3, 3, 5},
    .heavyRising = {10, 3, 3, 3, 3, 3, 3, 3, 10, 1},
    .heavyRisingAir = {5, 3, 3, 3, 3, 3, 3, 3, 5},
    .gaugeRising = {5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 1},
    .gaugeRisingAir = {10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5},
});

// ---- the objects ---------------------------------------------------------------------------------------

// An object's attack with `hits` hits.
constexpr Attack Shot(int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t level,
                      Reactions reactions) {
    // Everything but the hit count comes from ZorWepShot's attack.
    Attack attack = ZorWepShot(attackClass, damage, level, reactions);
    attack.hits = hits;
    return attack;
}
constexpr Reactions HEAVY_SHOT = ZorWepUsualReactions(6);
// The two reaction sets differ only in their third value: 4 standing and 3 in the air form.
constexpr Reactions STANDING = AllThree({26, 4, 4, 2});
constexpr Reactions AIR_STANDING = AllThree({26, 4, 3, 2});

}  // namespace

// Three jumps rise at -203 with horizontal speeds 0, 36 and -36; the last two entries have neither
// rise nor drift. The air dashes move 251 one way and 151 the other, each with 7. Wep has no
// mirrored intro and no voice.
const ZorWepTable WEP_TABLE = {
    .intro = &SCRIPT_OF<INTRO>,
    .introMirror = nullptr,
    .voiced = false,
    .jumps = {{0, -203, 8}, {36, -203, 8}, {-36, -203, 8}, {0, 0, 8}, {0, 0, 8}},
    .dashSpeed = 182,
    .dashStopFrames = 2,
    .dashStopClosedFrames = 1,
    .airDashes = {{251, 7}, {-151, 7}},
    .airDashTrail = false,
    .winPerfect = &SCRIPT_OF<WIN>,
    .win = &SCRIPT_OF<WIN>,
    .defence = &WEP_DEFENCE,
    .reactions = &WEP_REACTIONS,
    .normals = NORMALS,
    .specials = &WEP_SPECIALS,
};

// airHopRise and gaugeAirFlashTick hold the same values as HOP_RISE and GAUGE_FLASH_TICK in
// wep_specials.cpp. WepAirHopAction reads those constants, not these fields, so a change must be
// made on both sides. cutIn equals the super's CUT_IN, and kindOffset equals WEP_OBJECTS'.
const ZorWepSpecialTable WEP_SPECIALS = {
    .scripts = &SPECIAL_SCRIPTS,
    .voiced = false,
    .setsStocks = false,
    .cutIn = 14,
    .kindOffset = 85,
    .airHopRise = -50,
    .gaugeAirFlashTick = 5,
    .chainSlide = {300, 400},
    .gaugeSlide = 500,
    .ringTick = 5,
    // Step 17 lasts 10 ticks: the super cancels open with the ring, for the step's last five.
    .ringCancelTick = 5,
    .risingStrikeInvulnerable = {2, 4, 6},
};

// Each shot pairs an attack with a second number: 100, 150 or 200. The second shot splits into 3
// hits of 454 where the first strikes once for 909. The standing bursts run in pairs whose second
// entry does half: 1000 and 500, 1272 and 636.
const ZorWepObjectTable WEP_OBJECTS = {
    .kindOffset = 85,
    .shots = {{Shot(ATTACK_SPECIAL, 1, 909, 4, ZorWepUsualReactions(4)), 100},
              {Shot(ATTACK_SPECIAL, 3, 454, 4, ZorWepUsualReactions(4)), 100},
              {Shot(ATTACK_GAUGE, 1, 545, 4, ZorWepUsualReactions(4)), 150},
              {Shot(ATTACK_GAUGE, 1, 545, 4, ZorWepUsualReactions(4)), 150},
              {Shot(ATTACK_GAUGE, 1, 545, 4, ZorWepUsualReactions(4)), 150},
              {Shot(ATTACK_GAUGE, 4, 545, 6, HEAVY_SHOT), 200}},
    // After its four hits, once more in the next frame with its hits spent, as a launch.
    .lastShotRearm = {Shot(ATTACK_GAUGE, 1, 545, 6, AllThree({19, 6, 4, 3})), 1},
    .standingBursts = {Shot(ATTACK_SPECIAL, 1, 1000, 4, STANDING), Shot(ATTACK_SPECIAL, 1, 500, 4, STANDING),
                       Shot(ATTACK_SPECIAL, 1, 1272, 4, STANDING), Shot(ATTACK_SPECIAL, 1, 636, 4, STANDING),
                       Shot(ATTACK_SPECIAL, 1, 1000, 4, AIR_STANDING),
                       Shot(ATTACK_SPECIAL, 1, 1136, 4, AIR_STANDING),
                       Shot(ATTACK_GAUGE, 1, 590, 4, AllThree({26, 4, 3, 3}))},
};
