// Zor's CPU routine: it only holds and taps keys and forces commands for the checks to act on.
// Its rules are tried in order by range, the first that acts decides the frame, and each chance
// is drawn only when its rule is reached.
#include <cstdlib>

#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/cpu_moves.h"
#include "fighters/zor/zor.h"

namespace {

constexpr int32_t SUPER_HEIGHT_GAP = 200;
constexpr uint16_t GAUGE_SPECIAL = 1000;
constexpr uint16_t GAUGE_SUPER = 3000;

// A threat at middle or far range: now and then the gauge version of 214 + C, else the guard.
void AnswerFromAfar(Fighter* fighter) {
    if (CpuChance(100) && fighter->superGauge >= GAUGE_SPECIAL) {
        CpuForceCommand(fighter, ROWS_214.c);
    } else {
        CpuGuard(fighter);
    }
}

void Close(Fighter* fighter, int32_t distance) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        const int32_t height = std::abs(fighter->y - fighter->opponent->y);
        if (CpuChance(100) && height < SUPER_HEIGHT_GAP && fighter->superGauge >= GAUGE_SUPER) {
            CpuForceCommand(fighter, ROW_236236_C);
        } else {
            CpuGuard(fighter);
        }
        return;
    }
    if (ZorWepCpuClosePressure(fighter, distance)) return;
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(3) ? CPU_C : CPU_A);
    } else if (InAction(fighter, ACT_AIR_A) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_B);
    } else if (InAction(fighter, ACT_AIR_B) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(3) ? CPU_A : CPU_C);
    } else if (CpuChance(10)) {
        CpuNearJumpOrCrouch(fighter, CPU_FORWARD);
    }
}

void Middle(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        AnswerFromAfar(fighter);
        return;
    }
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        const int32_t current = fighter->action.current;
        if (current == ACT_STAND_A || current == ACT_CROUCH_A || current == ACT_AIR_A) {
            CpuTapInput(fighter, CPU_B);
        } else if (current == ACT_STAND_B || current == ACT_CROUCH_B || current == ACT_AIR_B) {
            CpuTapInput(fighter, CPU_C);
        } else {
            CpuForceCommand(fighter, ROWS_236.b);
        }
        return;
    }
    if (CpuOpp(fighter, ACT_LAUNCHED) && CpuChance(1)) {
        CpuForceCommand(fighter, ROWS_214.a);
        return;
    }
    if (ZorWepCpuMiddlePressure(fighter)) return;
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        if (CpuChance(2)) {
            CpuForceCommand(fighter, ROW_DASH);
        } else if (CpuChance(2)) {
            CpuHoldInput(fighter, CPU_UP);
        } else {
            CpuTapInput(fighter, CPU_C);
        }
    } else if (InAction(fighter, ACT_AIR_B) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_C);
    } else if (CpuChance(5)) {
        CpuJumpCrouchOrButton(fighter, 5);
    }
}

void Far(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        AnswerFromAfar(fighter);
    } else if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        CpuForceCommand(fighter, ROWS_214.b);
    } else if (CpuOpp(fighter, ACT_LAUNCHED) && CpuChance(1)) {
        CpuForceCommand(fighter, ROWS_214.a);
    } else if (InAction(fighter, ACT_AIRBORNE) && CpuChance(20)) {
        CpuForceCommand(fighter, ROW_DASH);
    } else if (InAction(fighter, ACT_DASH)) {
        CpuHoldInput(fighter, CPU_FORWARD);  // it runs on until it comes within range
    } else if (CpuChance(15)) {
        // Up, and then back; where either draw fails, forward instead.
        const bool up = CpuChance(3);
        bool back = false;
        if (up) {
            CpuHoldInput(fighter, CPU_UP);
            back = CpuChance(3);
            if (back) CpuHoldInput(fighter, CPU_BACK);
        }
        if ((!up || !back) && CpuChance(3)) CpuHoldInput(fighter, CPU_FORWARD);
        CpuForceFirstOf(fighter, {{5, ROWS_236.b}, {2, ROWS_236.a}, {2, ROW_DASH}});
    }
}

}  // namespace

void ZorCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    CpuPlayByRange(fighter, ZOR_WEP_THROW_ESCAPE_CHANCE, Close, Middle, Far);
}
