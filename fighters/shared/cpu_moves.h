// What the fighters' CPU routines share: the key numbers they hold and tap, and the answers
// several of them give alike (the guard, the inputs of a launched fighter, the throw escape).
#pragma once

#include "battle/fighter_api.h"

// The key numbers of CpuHoldInput and CpuTapInput.
constexpr int32_t CPU_UP = 0;
constexpr int32_t CPU_DOWN = 1;
constexpr int32_t CPU_BACK = 2;
constexpr int32_t CPU_FORWARD = 3;
constexpr int32_t CPU_A = 4;
constexpr int32_t CPU_B = 5;
constexpr int32_t CPU_C = 6;
constexpr int32_t CPU_D = 7;

inline bool CpuOwn(const Fighter* fighter, int32_t action) {
    return fighter->action.current == action;
}
inline bool CpuOpp(const Fighter* fighter, int32_t action) {
    return fighter->opponent->action.current == action;
}

// Down-back, or back alone under an airborne opponent.
void CpuGuard(Fighter* fighter);
// Launched: where the launch allows an air recovery (length 2) a random direction or none, else
// one of the two tech commands (19, 20); then D.
void CpuWhileLaunched(Fighter* fighter);
// Held in a throw: forward and C, one time in `chance` (CpuChance).
void CpuTryThrowEscape(Fighter* fighter, int32_t chance);
