// The answers several fighters' CPU routines give alike: the guard, the inputs of a launched
// fighter, the throw escape.
#pragma once

#include <initializer_list>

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

// A routine that plays by range: launched, CpuWhileLaunched; thrown, CpuTryThrowEscape with
// `escapeChance`; else the rules of the range, close (below 2000, given the distance), middle
// (below 4000) or far.
using CpuCloseRules = void (*)(Fighter* fighter, int32_t distance);
using CpuRangeRules = void (*)(Fighter* fighter);
void CpuPlayByRange(Fighter* fighter, int32_t escapeChance, CpuCloseRules close, CpuRangeRules middle,
                    CpuRangeRules far);

// A command row forced when CpuChance(chance) comes up.
struct CpuDraw {
    int32_t chance;
    int32_t row;
};
// Draws the chances in order and forces the row of the first that comes up; false when none did.
bool CpuForceFirstOf(Fighter* fighter, std::initializer_list<CpuDraw> draws);

// The wandering several fighters' rules end on. A jump that leans `first` one time in `chance`,
// else the other way one time in `chance`.
void CpuJumpEitherWay(Fighter* fighter, CpuKey first, int32_t chance);
// A forward jump one time in three, else a crouch one time in three; false when neither came up.
bool CpuForwardJumpOrCrouch(Fighter* fighter);
// The same, else C (one time in `cChance`) or B.
void CpuJumpCrouchOrButton(Fighter* fighter, int32_t cChance);
// B one time in five, else A one time in two.
void CpuTapBOrA(Fighter* fighter);
// A jump one time in two (leaning `lean` one time in two), else a crouch; then CpuTapBOrA.
void CpuNearJumpOrCrouch(Fighter* fighter, CpuKey lean);
