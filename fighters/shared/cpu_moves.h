// The answers several fighters' CPU routines give alike: the guard, the inputs of a launched
// fighter, the throw escape.
#pragma once

#include "fighters/shared/input_checks.h"

inline bool CpuOpp(const Fighter* fighter, int32_t action) {
    return InAction(fighter->opponent, action);
}

// Down-back, or back alone under an airborne opponent.
void CpuGuard(Fighter* fighter);
// Launched: where the launch allows an air recovery (length 2) a random direction or none, else
// one of the two tech commands (19, 20); then D.
void CpuWhileLaunched(Fighter* fighter);
// Held in a throw: forward and C, one time in `chance` (CpuChance).
void CpuTryThrowEscape(Fighter* fighter, int32_t chance);
