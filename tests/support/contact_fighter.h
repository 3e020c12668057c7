// The test fighter with a ground throw and a projectile added, for long CPU-against-CPU runs
// that exercise throws, throw clashes and the projectile pool. Everything else is the test
// fighter's own (tests/support/test_fighter.h). Tests only; the game never contains it.
#pragma once

#include <cstdint>

#include "battle/dispatch.h"

namespace contactfighter {

// What happened to fighters using these hooks since the last ResetTally.
struct Tally {
    int hits;
    int guards;
    int throws;
    int throwClashes;
    int spawns;
    int skippedSpawns;
    int projectileContacts;
};

const Tally& Counts();
void ResetTally();

// Takes over roster slot `character` until Uninstall.
void Install(int32_t character);
void Uninstall(int32_t character);

}  // namespace contactfighter
