// Nav's bursts (115, 116): on the ground it runs on into a dash, in the air into the burst's
// launch. Its D special (117, 118), the pick-up and the healing summon, is in nav_summon.cpp.
#include "fighters/nav/nav.h"

void NavBurstAction(Fighter* fighter, ActionBlock* action) {
    const bool away = NavFormOf(fighter) == NAV_ITEM_AWAY;
    DeclareBurst(fighter, {.effect = 80,
                           .stocks = std::nullopt,
                           .airborne = false,
                           .image = away ? Picture{14, 0} : Picture{8, 207},
                           .next = ACT_DASH});
}

void NavBurstAirAction(Fighter* fighter, ActionBlock* action) {
    const bool away = NavFormOf(fighter) == NAV_ITEM_AWAY;
    DeclareBurst(fighter, {.effect = 81,
                           .stocks = Stocks{2, 0, 1, 1},
                           .airborne = true,
                           .image = away ? Picture{46, 15} : Picture{42, 222},
                           .next = ACT_LAUNCH_BURST});
}
