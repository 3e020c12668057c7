/*
 * Holds small CPU input helpers. The three Tap/Force helpers test an action condition and then a
 * CpuChance roll, issue one input only when both pass, and return whether they did. CpuGuard holds
 * the guard directions, and CpuWhileLaunched chooses the inputs of a launched fighter and reports
 * whether it acted.
 */
#include "fighters/shared/cpu_routine.h"

#include "fighters/shared/frame_script.h"
#include "fighters/shared/tap_defence_family.h"

namespace {
constexpr int32_t AIR_RECOVERY_CLASS = 2;
}  // namespace

bool TapWhenIn(Fighter* fighter, int32_t action, int32_t chance, int32_t key) {
    // The || stops early, so CpuChance is rolled only when the action already matches; a failed
    // test returns false with no input sent.
    if (!InAction(fighter, action) || !CpuChance(chance)) return false;
    CpuTapInput(fighter, key);
    return true;
}

bool TapWhenOpponentIn(Fighter* fighter, int32_t action, int32_t chance, int32_t key) {
    if (!OpponentIn(fighter, action) || !CpuChance(chance)) return false;
    CpuTapInput(fighter, key);
    return true;
}

bool ForceWhenOpponentIn(Fighter* fighter, int32_t action, int32_t chance, int32_t row) {
    if (!OpponentIn(fighter, action) || !CpuChance(chance)) return false;
    CpuForceCommand(fighter, row);
    return true;
}

void CpuGuard(Fighter* fighter) {
    // Down is left out only when the opponent's airborne field is exactly 1, so the guard becomes
    // back alone.
    if (fighter->opponent->airborne != 1) CpuHoldInput(fighter, CPU_DOWN);
    CpuHoldInput(fighter, CPU_BACK);
}

bool CpuWhileLaunched(Fighter* fighter) {
    if (!InLaunch(fighter->action.current)) return false;
    // Reaction length 2 takes the random branch: GameRandom() % 4 gives up (0), back (1), forward
    // (2) or no direction (3).
    if (fighter->reactionFrames == AIR_RECOVERY_CLASS) {
        switch (GameRandom() % 4) {
            case 0:
                CpuHoldInput(fighter, CPU_UP);
                break;
            case 1:
                CpuHoldInput(fighter, CPU_BACK);
                break;
            case 2:
                CpuHoldInput(fighter, CPU_FORWARD);
                break;
            default:
                break;
        }
    } else {
        // Any other launch forces one of the two tech rows, 19 or 20, at even odds.
        CpuForceCommand(fighter, GameRandom() % 2 == 0 ? ROW_TECH_B : ROW_TECH_A);
    }
    // The follow-up check turns D into the recovery or the tech as early as its slot allows.
    CpuTapInput(fighter, CPU_D);
    return true;
}
