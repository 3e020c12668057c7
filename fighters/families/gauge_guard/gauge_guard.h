// The gauge guard of gak and fid (actions 36-41, events 8-10): holding back against a threat
// with D and at least 100 gauge, a guarded hit costs 100 gauge instead of chip and guard damage,
// pushes the attacker away, and leads to a stun the defender steers with D and down. The two
// fighters differ in their pictures only: each gives one table.
#pragma once

#include "fighters/toolkit/frame_script.h"

// The gauge a gauge guard needs (and a gauge-guarded hit costs).
constexpr uint16_t GAUGE_GUARD_COST = 100;

struct GaugeGuardTable {
    // The guards 36, 38 and 40, and the stuns 37, 39 and 41 (also the pictures of the reactions
    // to events 8, 9 and 10): the first of `cycle` pictures shown one after the other, five
    // frames each.
    Picture stand;
    Picture standStun;
    Picture crouch;
    Picture crouchStun;
    Picture air;
    Picture airStun;
    int8_t cycle;
    Picture landing;  // the air guard's landing frame
};

void GaugeGuardStandAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table);
void GaugeGuardCrouchAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table);
void GaugeGuardAirAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table);
void GaugeGuardStandStunAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table);
void GaugeGuardCrouchStunAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table);
void GaugeGuardAirStunAction(Fighter* fighter, ActionBlock* action, const GaugeGuardTable& table);
// The reactions (flag 1: the guarded attack was an object's, which pushes nobody back).
void GaugeGuardStandReaction(Fighter* fighter, uint8_t flag, const GaugeGuardTable& table);
void GaugeGuardCrouchReaction(Fighter* fighter, uint8_t flag, const GaugeGuardTable& table);
void GaugeGuardAirReaction(Fighter* fighter, uint8_t flag, const GaugeGuardTable& table);
