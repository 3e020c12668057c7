// Zor and wep on the fighter rig. Zor's mirror match runs on the real pipeline; wep, which fights
// only under the computer's control, is driven on bare records with its side marked so.
#pragma once

#include "fighters/wep/wep.h"
#include "fighters/zor/zor.h"
#include "support/fighter_rig.h"

namespace zortest {

using namespace rig;

// Both sides `character` on bare records; wep's sides under the computer's control.
inline void ResetSides(int32_t character) {
    ResetFighters(character, character);
    for (Fighter& f : g_battle.fighters) f.slot->cpuControlled = character == ROSTER_WEP ? 1 : 0;
}

// The run hook of a side's fighter.
inline ActionRunHookFn RunHookOf(int32_t character) {
    return character == ROSTER_WEP ? WepActionRunHook : ZorActionRunHook;
}

// One frame of side 1's action on bare records: the declarations reset, then its run hook.
inline void RunOnce(int32_t character) {
    ResetDeclarations();
    RunHookOf(character)(&g_battle, &g_battle.fighters[0]);
}

using ZorMatch = MatchOf<ROSTER_ZOR>;

}  // namespace zortest
