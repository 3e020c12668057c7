// What the CPU routines of the tap-defence family share: a guard, a direction held with a button
// tapped, and the answer to being launched (the keys are input_checks.h's CpuKey).
#pragma once

#include "fighters/shared/input_checks.h"

inline bool OpponentIn(const Fighter* fighter, int32_t action) {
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

// To guard: down too while the opponent is on the ground, and back.
void CpuGuard(Fighter* fighter);

// While launched (59 to 65): a random direction when the attack allows an air recovery, else one
// of the two techs at random, and D at once, with no chance test. True when it applied.
bool CpuWhileLaunched(Fighter* fighter);
