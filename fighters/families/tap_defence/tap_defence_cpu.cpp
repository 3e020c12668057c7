/*
 * Holds the far-range chase shared by the tap-defence computer players. The rules are tried in a
 * fixed order and the first that applies ends the check, so an earlier rule always beats a later
 * one.
 */
#include "fighters/families/tap_defence/tap_defence_cpu.h"

#include "fighters/toolkit/command_rows.h"

bool TapDefenceFarChase(Fighter* fighter) {
    if (ForceWhenOpponentIn(fighter, ACT_HIT_STUN, 1, ROWS_236.b)) return true;
    if (TapWhenOpponentIn(fighter, ACT_AIRBORNE, 10, CPU_C)) return true;
    if (ForceWhenOpponentIn(fighter, ACT_BACKDASH, 10, ROW_DASH)) return true;
    if (TapWhenIn(fighter, ACT_AIRBORNE, 20, CPU_C)) return true;
    if (InAction(fighter, ACT_DASH)) {
        CpuHoldInput(fighter, CPU_FORWARD);  // keeps running
        return true;
    }
    return false;
}
