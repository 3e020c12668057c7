// The special moves zor and wep share (actions 95 to 112), the rush of their supers, and the
// projectiles, dives, bursts and ring those moves throw. One implementation reads each fighter's
// table: wep's moves are zor's with other durations, no voices, no stocks, its own cut-in and its
// object kinds 85 higher. Wep's own moves (its air 102, 104 and 106 and its super's hold) are in
// fighters/wep/ and use the pieces declared here.
#pragma once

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
    CHAIN_LOW = 1,
    CHAIN_OVERHEAD = 2,
    CHAIN_HOP = 3,
    CHAIN_THROUGH_LOW = 4,
    CHAIN_THROUGH_OVERHEAD = 5,
    CHAIN_HOP_AGAIN = 6,
    CHAIN_THROUGH = 7,
};

// What tells zor's specials from wep's. Scripts are indexed by action - 95; 101 and 103 take
// theirs by phase from `chain` (their entries in `scripts` are unused), and a fighter whose own
// routine runs an action may leave its entry null.
struct ZorWepSpecialTable {
    const FrameScript* scripts[ZOR_WEP_SPECIAL_COUNT];
    const FrameScript* chain[2][ZOR_WEP_CHAIN_PHASES];  // [0] 101, [1] 103
    bool voiced;                                        // zor speaks in its specials; wep never does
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

// Each special of 95 to 112 as its fighter's routine reaches it.
void ZorWepSpecial(Fighter* fighter, ActionBlock* action, const ZorWepSpecialTable& table);

// The pieces wep's own air moves use.
// The first frame of a special: 25 gauge for a light or heavy move, the gauge move's trail, the
// marks of a move entered out of a defence.
void ZorWepSpecialStart(Fighter* fighter, const ActionBlock* action, bool gauge);
// The flash of a gauge move, with the fighter's cut-in.
void ZorWepGaugeFlash(Fighter* fighter, const ZorWepSpecialTable& table);
// A family-1 air move's frame once its hop has landed: effect, sound, stop, landing picture, the
// ground window and ACT_LAND.
void ZorWepSpecialLanding(Fighter* fighter);

// ---- the supers' rush -------------------------------------------------------------------------------

// Steps 10 and 11 of the rush: when the dash connects, straight to the strike's step 12 on the next
// frame, with local 0 set (the short push follows); true when it did (the tick does not advance).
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
