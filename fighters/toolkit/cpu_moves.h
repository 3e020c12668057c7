// The answers several fighters' CPU routines give alike: the guard, the inputs of a launched
// fighter, the throw escape.
#pragma once

#include "fighters/toolkit/input_checks.h"

inline bool CpuOpp(const Fighter* fighter, int32_t action) {
    return InAction(fighter->opponent, action);
}

// Holds a direction and taps a button.
inline void CpuPress(Fighter* fighter, int32_t direction, int32_t button) {
    CpuHoldInput(fighter, direction);
    CpuTapInput(fighter, button);
}

// The rules that tap a key or force a command row when the fighter (or its opponent) is in
// `action` and CpuChance(chance) comes up, tested in that order; true when the rule applied.
bool TapWhenIn(Fighter* fighter, int32_t action, int32_t chance, int32_t key);
bool TapWhenOpponentIn(Fighter* fighter, int32_t action, int32_t chance, int32_t key);
bool ForceWhenOpponentIn(Fighter* fighter, int32_t action, int32_t chance, int32_t row);

// Down-back, or back alone under an airborne opponent.
void CpuGuard(Fighter* fighter);
// Launched: where the launch allows an air recovery (length 2) a random direction or none, else
// one of the two tech commands (19, 20); then D.
void CpuWhileLaunched(Fighter* fighter);
// Held in a throw: forward and C, one time in `chance` (CpuChance).
void CpuTryThrowEscape(Fighter* fighter, int32_t chance);

// The wandering several fighters' rules end on. A jump that leans back one time in three, else
// forward one time in three.
void CpuJumpEitherWay(Fighter* fighter);
// A forward jump one time in three, else a crouch one time in three, else C (one time in
// `cChance`) or B.
void CpuJumpCrouchOrButton(Fighter* fighter, int32_t cChance);
