// Gak's values in the designs it shares: the gauge guard with fid.
#include "fighters/gak/gak.h"

// Three pictures a posture, changing every five frames.
const GaugeGuardTable GAK_GAUGE_GUARD = {.stand = {54, 129},
                                         .standStun = {54, 129},
                                         .crouch = {57, 132},
                                         .crouchStun = {57, 132},
                                         .air = {60, 135},
                                         .airStun = {60, 135},
                                         .cycle = 3,
                                         .landing = {25, 25}};

void GakGaugeGuardStandAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    GaugeGuardStandAction(fighter, action, GAK_GAUGE_GUARD);
}

void GakGaugeGuardStandStunAction(Fighter* fighter, ActionBlock* action) {
    GaugeGuardStandStunAction(fighter, action, GAK_GAUGE_GUARD);
}

void GakGaugeGuardCrouchAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    GaugeGuardCrouchAction(fighter, action, GAK_GAUGE_GUARD);
}

void GakGaugeGuardCrouchStunAction(Fighter* fighter, ActionBlock* action) {
    GaugeGuardCrouchStunAction(fighter, action, GAK_GAUGE_GUARD);
}

void GakGaugeGuardAirAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    GaugeGuardAirAction(fighter, action, GAK_GAUGE_GUARD);
}

void GakGaugeGuardAirStunAction(Fighter* fighter, ActionBlock* action) {
    GaugeGuardAirStunAction(fighter, action, GAK_GAUGE_GUARD);
}

void GakGaugeGuardStandReaction(Fighter* fighter, uint8_t flag) {
    GaugeGuardStandReaction(fighter, flag, GAK_GAUGE_GUARD);
}

void GakGaugeGuardCrouchReaction(Fighter* fighter, uint8_t flag) {
    GaugeGuardCrouchReaction(fighter, flag, GAK_GAUGE_GUARD);
}

void GakGaugeGuardAirReaction(Fighter* fighter, uint8_t flag) {
    GaugeGuardAirReaction(fighter, flag, GAK_GAUGE_GUARD);
}
