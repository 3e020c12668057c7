#include "fighters/toolkit/cpu_moves.h"

#include "fighters/toolkit/command_rows.h"

bool TapWhenIn(Fighter* fighter, int32_t action, int32_t chance, int32_t key) {
    if (!InAction(fighter, action) || !CpuChance(chance)) return false;
    CpuTapInput(fighter, key);
    return true;
}

bool TapWhenOpponentIn(Fighter* fighter, int32_t action, int32_t chance, int32_t key) {
    if (!CpuOpp(fighter, action) || !CpuChance(chance)) return false;
    CpuTapInput(fighter, key);
    return true;
}

bool ForceWhenOpponentIn(Fighter* fighter, int32_t action, int32_t chance, int32_t row) {
    if (!CpuOpp(fighter, action) || !CpuChance(chance)) return false;
    CpuForceCommand(fighter, row);
    return true;
}

void CpuGuard(Fighter* fighter) {
    if (fighter->opponent->airborne != 1) CpuHoldInput(fighter, CPU_DOWN);
    CpuHoldInput(fighter, CPU_BACK);
}

void CpuWhileLaunched(Fighter* fighter) {
    if (fighter->reactionFrames == 2) {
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
        CpuForceCommand(fighter, GameRandom() % 2 == 0 ? ROW_TECH_B : ROW_TECH_A);
    }
    CpuTapInput(fighter, CPU_D);
}

void CpuTryThrowEscape(Fighter* fighter, int32_t chance) {
    if (CpuChance(chance)) {
        CpuHoldInput(fighter, CPU_FORWARD);
        CpuTapInput(fighter, CPU_C);
    }
}

void CpuJumpEitherWay(Fighter* fighter) {
    CpuHoldInput(fighter, CPU_UP);
    if (CpuChance(3)) {
        CpuHoldInput(fighter, CPU_BACK);
    } else if (CpuChance(3)) {
        CpuHoldInput(fighter, CPU_FORWARD);
    }
}

void CpuJumpCrouchOrButton(Fighter* fighter, int32_t cChance) {
    if (CpuChance(3)) {
        CpuHoldInput(fighter, CPU_UP);
        CpuHoldInput(fighter, CPU_FORWARD);
    } else if (CpuChance(3)) {
        CpuHoldInput(fighter, CPU_DOWN);
    } else {
        CpuTapInput(fighter, CpuChance(cChance) ? CPU_C : CPU_B);
    }
}
