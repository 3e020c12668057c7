// The special moves zor and wep share (actions 95 to 112), the rush of their supers, and the
// projectiles, dives, bursts and ring those moves throw. One implementation reads each fighter's
// table: wep's moves are zor's with other durations, no voices, no stocks, its own cut-in and its
// object kinds 85 higher. Wep's own moves (its air 102, 104 and 106 and its super's hold) are in
// fighters/wep/ and use the pieces declared here.
#pragma once

#include <array>
#include <cstdint>

#include "fighters/toolkit/attack.h"
#include "fighters/zor_wep/zor_wep.h"

// The reactions most of the pair's hits give: the two ground hit stuns and the plain launch, at
// hit level `level`.
constexpr Reactions ZorWepUsualReactions(uint8_t level) {
    return {{8, level, level, 2}, {10, level, level, 2}, {14, level, 4, 2}};
}
// The attack of one of the pair's objects: one hit, hitstop kind 5, spark 21, tint 8.
constexpr Attack ZorWepShot(int32_t attackClass, uint16_t damage, uint8_t level, Reactions reactions) {
    return {.attackClass = attackClass,
            .damage = damage,
            .level = level,
            .hitstop = 5,
            .spark = 21,
            .tint = 8,
            .reactions = reactions};
}

// ---- the moves' table -------------------------------------------------------------------------------

constexpr int32_t ZOR_WEP_SPECIAL_COUNT = ACT_SUPER - ACT_SPECIAL1_LIGHT;  // 95 to 112
constexpr int32_t ZOR_WEP_CHAIN_PHASES = 8;

// The chain of 101 and 103: phase 0 is the sliding strike; 1 and 2 the low and overhead
// launchers, 3 and 6 the hop-back throws, 4 and 5 the dash-through launchers, 7 the dash-through.
enum ChainPhase : int32_t {
    CHAIN_SLIDE = 0,
    CHAIN_LOW,
    CHAIN_OVERHEAD,
    CHAIN_HOP,
    CHAIN_THROUGH_LOW,
    CHAIN_THROUGH_OVERHEAD,
    CHAIN_HOP_AGAIN,
    CHAIN_THROUGH,
};
static_assert(CHAIN_THROUGH + 1 == ZOR_WEP_CHAIN_PHASES);

// The durations of one fighter's specials, step by step over the pictures both fighters' art
// holds alike.
struct ZorWepSpecialFrames {
    std::array<uint16_t, ZW_SP1_LIGHT.size()> lightThrow;          // 95
    std::array<uint16_t, ZW_SP1_AIR.size()> lightThrowAir;         // 96
    std::array<uint16_t, ZW_SP1_HEAVY.size()> heavyThrow;          // 97
    std::array<uint16_t, ZW_SP1_AIR.size()> heavyThrowAir;         // 98
    std::array<uint16_t, ZW_SP1_GAUGE.size()> gaugeThrow;          // 99
    std::array<uint16_t, ZW_SP1_AIR.size()> gaugeThrowAir;         // 100
    std::array<uint16_t, ZW_CHAIN_SLIDE_LIGHT.size()> lightSlide;  // 101's first phase
    std::array<uint16_t, ZW_CHAIN_SLIDE_HEAVY.size()> heavySlide;  // 103's first phase
    std::array<uint16_t, ZW_SP2_GAUGE.size()> gaugeSlide;          // 105
    std::array<uint16_t, ZW_SP3_LIGHT.size()> lightRising;         // 107
    std::array<uint16_t, ZW_SP3_LIGHT_AIR.size()> lightRisingAir;  // 108
    std::array<uint16_t, ZW_SP3_HEAVY.size()> heavyRising;         // 109
    std::array<uint16_t, ZW_SP3_HEAVY_AIR.size()> heavyRisingAir;  // 110
    std::array<uint16_t, ZW_SP3_GAUGE.size()> gaugeRising;         // 111
    std::array<uint16_t, ZW_SP3_GAUGE_AIR.size()> gaugeRisingAir;  // 112
};
// The hops back of 102, 104 and 106, for a fighter that does not run its own.
struct ZorWepHopFrames {
    std::array<uint16_t, ZW_SP2_AIR.size()> light;
    std::array<uint16_t, ZW_SP2_AIR.size()> heavy;
    std::array<uint16_t, ZW_SP2_AIR.size()> gauge;
};

// The frame scripts of one fighter's specials, built from their durations: by action - 95 (empty
// for 101 and 103, which take phase 0 from `slides`, and for hops not given), and the chain's
// sliding strikes, light and heavy (its later phases time alike for both fighters:
// ZW_CHAIN_LATER_PHASES).
struct ZorWepSpecialScripts {
    TimedSteps<ZW_SP1_LIGHT.size()> lightThrowSteps;
    TimedSteps<ZW_SP1_AIR.size()> lightThrowAirSteps;
    TimedSteps<ZW_SP1_HEAVY.size()> heavyThrowSteps;
    TimedSteps<ZW_SP1_AIR.size()> heavyThrowAirSteps;
    TimedSteps<ZW_SP1_GAUGE.size()> gaugeThrowSteps;
    TimedSteps<ZW_SP1_AIR.size()> gaugeThrowAirSteps;
    TimedSteps<ZW_CHAIN_SLIDE_LIGHT.size()> lightSlideSteps;
    TimedSteps<ZW_CHAIN_SLIDE_HEAVY.size()> heavySlideSteps;
    TimedSteps<ZW_SP2_GAUGE.size()> gaugeSlideSteps;
    TimedSteps<ZW_SP3_LIGHT.size()> lightRisingSteps;
    TimedSteps<ZW_SP3_LIGHT_AIR.size()> lightRisingAirSteps;
    TimedSteps<ZW_SP3_HEAVY.size()> heavyRisingSteps;
    TimedSteps<ZW_SP3_HEAVY_AIR.size()> heavyRisingAirSteps;
    TimedSteps<ZW_SP3_GAUGE.size()> gaugeRisingSteps;
    TimedSteps<ZW_SP3_GAUGE_AIR.size()> gaugeRisingAirSteps;
    TimedSteps<ZW_SP2_AIR.size()> lightHopSteps;
    TimedSteps<ZW_SP2_AIR.size()> heavyHopSteps;
    TimedSteps<ZW_SP2_AIR.size()> gaugeHopSteps;
    FrameScript byAction[ZOR_WEP_SPECIAL_COUNT]{};
    FrameScript slides[2];
    constexpr explicit ZorWepSpecialScripts(const ZorWepSpecialFrames& f,
                                            const ZorWepHopFrames* hops = nullptr)
        : lightThrowSteps(f.lightThrow, ZW_SP1_LIGHT),
          lightThrowAirSteps(f.lightThrowAir, ZW_SP1_AIR),
          heavyThrowSteps(f.heavyThrow, ZW_SP1_HEAVY),
          heavyThrowAirSteps(f.heavyThrowAir, ZW_SP1_AIR),
          gaugeThrowSteps(f.gaugeThrow, ZW_SP1_GAUGE),
          gaugeThrowAirSteps(f.gaugeThrowAir, ZW_SP1_AIR),
          lightSlideSteps(f.lightSlide, ZW_CHAIN_SLIDE_LIGHT),
          heavySlideSteps(f.heavySlide, ZW_CHAIN_SLIDE_HEAVY),
          gaugeSlideSteps(f.gaugeSlide, ZW_SP2_GAUGE),
          lightRisingSteps(f.lightRising, ZW_SP3_LIGHT),
          lightRisingAirSteps(f.lightRisingAir, ZW_SP3_LIGHT_AIR),
          heavyRisingSteps(f.heavyRising, ZW_SP3_HEAVY),
          heavyRisingAirSteps(f.heavyRisingAir, ZW_SP3_HEAVY_AIR),
          gaugeRisingSteps(f.gaugeRising, ZW_SP3_GAUGE),
          gaugeRisingAirSteps(f.gaugeRisingAir, ZW_SP3_GAUGE_AIR),
          lightHopSteps(hops ? hops->light : std::array<uint16_t, ZW_SP2_AIR.size()>{}, ZW_SP2_AIR),
          heavyHopSteps(hops ? hops->heavy : std::array<uint16_t, ZW_SP2_AIR.size()>{}, ZW_SP2_AIR),
          gaugeHopSteps(hops ? hops->gauge : std::array<uint16_t, ZW_SP2_AIR.size()>{}, ZW_SP2_AIR),
          slides{lightSlideSteps.Script(), heavySlideSteps.Script()} {
        byAction[ACT_SPECIAL1_LIGHT - ACT_SPECIAL1_LIGHT] = lightThrowSteps.Script();
        byAction[ACT_SPECIAL1_LIGHT_AIR - ACT_SPECIAL1_LIGHT] = lightThrowAirSteps.Script();
        byAction[ACT_SPECIAL1_HEAVY - ACT_SPECIAL1_LIGHT] = heavyThrowSteps.Script();
        byAction[ACT_SPECIAL1_HEAVY_AIR - ACT_SPECIAL1_LIGHT] = heavyThrowAirSteps.Script();
        byAction[ACT_SPECIAL1_GAUGE - ACT_SPECIAL1_LIGHT] = gaugeThrowSteps.Script();
        byAction[ACT_SPECIAL1_GAUGE_AIR - ACT_SPECIAL1_LIGHT] = gaugeThrowAirSteps.Script();
        byAction[ACT_SPECIAL2_GAUGE - ACT_SPECIAL1_LIGHT] = gaugeSlideSteps.Script();
        byAction[ACT_SPECIAL3_LIGHT - ACT_SPECIAL1_LIGHT] = lightRisingSteps.Script();
        byAction[ACT_SPECIAL3_LIGHT_AIR - ACT_SPECIAL1_LIGHT] = lightRisingAirSteps.Script();
        byAction[ACT_SPECIAL3_HEAVY - ACT_SPECIAL1_LIGHT] = heavyRisingSteps.Script();
        byAction[ACT_SPECIAL3_HEAVY_AIR - ACT_SPECIAL1_LIGHT] = heavyRisingAirSteps.Script();
        byAction[ACT_SPECIAL3_GAUGE - ACT_SPECIAL1_LIGHT] = gaugeRisingSteps.Script();
        byAction[ACT_SPECIAL3_GAUGE_AIR - ACT_SPECIAL1_LIGHT] = gaugeRisingAirSteps.Script();
        if (hops == nullptr) return;
        byAction[ACT_SPECIAL2_LIGHT_AIR - ACT_SPECIAL1_LIGHT] = lightHopSteps.Script();
        byAction[ACT_SPECIAL2_HEAVY_AIR - ACT_SPECIAL1_LIGHT] = heavyHopSteps.Script();
        byAction[ACT_SPECIAL2_GAUGE_AIR - ACT_SPECIAL1_LIGHT] = gaugeHopSteps.Script();
    }
};

// What tells zor's specials from wep's.
struct ZorWepSpecialTable {
    const ZorWepSpecialScripts* scripts;
    bool voiced;                          // zor speaks in its specials; wep never does
    bool setsStocks;                      // zor's first-frame stocks and the family-1 air moves' (0, 0, 1, 1)
    int32_t cutIn;                        // of every gauge move's flash
    int32_t kindOffset;                   // the fighter's object kinds: zor's numbers + this
    int16_t airHopRise;                   // the hop of 96, 98 and 100
    int32_t gaugeAirFlashTick;            // 100's flash, on this tick of step 0
    int16_t chainSlide[2];                // phase 0's slide, 101 and 103
    int16_t gaugeSlide;                   // 105's first slide
    int32_t ringTick;                     // 105 raises its ring on this tick of step 17
    int32_t ringCancelTick;               // and opens the super cancels from this one
    int32_t risingStrikeInvulnerable[3];  // 107, 109, 111: strike invulnerable while step < this
};

// The pieces wep's own air moves use.
// The flash of a gauge move, with the fighter's cut-in.
void ZorWepGaugeFlash(Fighter* fighter, const ZorWepSpecialTable& table);
// A family-1 air move's frame once its hop has landed: effect, sound, stop, landing picture, the
// ground window and ACT_LAND.
void ZorWepSpecialLanding(Fighter* fighter);

// ---- the supers' rush -------------------------------------------------------------------------------

// Steps 10 and 11 of the rush: when the dash has reached the opponent (within 1280 across and 640
// up or down, still ahead), straight to the strike's step 12 on the next frame, with local 0 set
// (the short push follows); true when it did (the tick does not advance).
bool SuperRushSkipToStrike(Fighter* fighter, ActionBlock* action);

// ---- the objects --------------------------------------------------------------------------------------

// A travelling projectile (82-87): its attack and speed.
struct TravellingShot {
    Attack attack;
    int16_t speed;
};
// The fourth shot's second hit: declared when its hits have been spent for `framesSpent` frames,
// once; a spent second hit ends the shot.
struct ShotRearm {
    Attack attack;
    int32_t framesSpent;
};
// What tells zor's objects from wep's. Kinds are named by zor's numbers; the table adds the offset.
struct ZorWepObjectTable {
    int32_t kindOffset;
    TravellingShot shots[6];   // 82-87
    ShotRearm lastShotRearm;   // 87
    Attack standingBursts[7];  // 107-110, 119-121
};

// Zor's kinds 82 to 121 (wep's 167 to 206) for one frame; false for a kind outside them.
bool ZorWepObjectFrame(Fighter* owner, BattleObject* object, const ZorWepObjectTable& table);
