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

DEFINE_GAUGE_GUARD(Gak, GAK_GAUGE_GUARD)
