// What dov's special moves and super share: their frame, the reversal notice, the gauge flash and
// the held victim of its grabs.
#pragma once

#include "fighters/dov/dov.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/normal_move.h"
#include "fighters/toolkit/throws.h"

constexpr int32_t DOV_SPECIAL_PRIORITY = 6;
constexpr int32_t DOV_SUPER_PRIORITY = 8;
constexpr int32_t DOV_CUT_IN = 3;
constexpr int32_t DOV_GAUGE_TRAIL = 4;  // the afterimage of the gauge specials
constexpr int32_t DOV_SUPER_TRAIL = 3;
constexpr uint16_t DOV_SPECIAL_GAUGE = 25;  // gained on the first frame of a special

// A level-6 hit of dov's grabs and super, with one reaction for all three postures.
constexpr Attack DovHit(int32_t attackClass, uint16_t damage, int32_t hitstop, int32_t spark,
                        Reaction reaction) {
    return Attack{.attackClass = attackClass,
                  .damage = damage,
                  .level = 6,
                  .hitstop = hitstop,
                  .spark = spark,
                  .reactions = AllThree(reaction)};
}

// The flash of the gauge specials and of the super.
extern const GaugeFlash DOV_GAUGE_FLASH;
extern const GaugeFlash DOV_SUPER_FLASH;

// On the first frame of a special or the super: notice 4 out of a guard cancel, guard stun, hit
// stun or knockdown.
void DovReversalNotice(Fighter* fighter, const ActionBlock* action);
// The frame most specials declare: standing, pushable, the picture at priority 6, and the defence
// with the counter-hit state.
void DovSpecialFrame(Fighter* fighter, Picture picture, bool counterHit);
// The end of a move's script: on its last tick slots 0-18 and the stand (the trail turned off
// with it), else every slot 0.
void DovEndOrClose(Fighter* fighter, bool ends, bool endsTrail = false);
