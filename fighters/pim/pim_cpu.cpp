// Pim's CPU routine, which only holds and taps keys and forces commands for the checks to act on.
#include "fighters/families/tap_defence/tap_defence_cpu.h"
#include "fighters/pim/pim.h"
#include "fighters/toolkit/cpu_moves.h"

namespace {

// Distance under which the close routine may try the throw branch, and then only against an
// opponent on the floor.
constexpr int32_t THROW_RANGE = 1000;
// Gauge needed before the middle and far routines may force commands 8 and 11 against an attack
// instead of guarding.
constexpr uint16_t GAUGE_LEVEL = 1000;

void CloseRange(Fighter* fighter, int32_t distance) {
    const Fighter* opponent = fighter->opponent;
    // Guarding is tested first; when it is taken, no other branch runs this frame.
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        CpuGuard(fighter);
        return;
    }
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        // Chain into the next hit by what is running.
        const int32_t own = fighter->action.current;
        // A and crouch A chain to B, B to C, and C into forced command 6. While either charge
        // strike runs nothing is pressed, since a button then releases or cancels the charge.
        if (own == ACT_STAND_A || own == ACT_CROUCH_A) {
            CpuTapInput(fighter, CPU_B);
        } else if (own == ACT_STAND_B) {
            CpuTapInput(fighter, CPU_C);
        } else if (own == ACT_STAND_C) {
            CpuForceCommand(fighter, 6);
        } else if (own != ACT_SPECIAL1_LIGHT && own != ACT_SPECIAL1_HEAVY) {
            CpuTapInput(fighter, CPU_A);
        }
        return;
    }
    if (distance < THROW_RANGE && opponent->y == STAGE_FLOOR && CpuChance(20)) {
        // CpuChance(3) is rolled twice, so 46 is tried before 45 and forward C is what remains.
        if (CpuChance(3)) {
            CpuForceCommand(fighter, 46);
        } else if (CpuChance(3)) {
            CpuForceCommand(fighter, 45);
        } else {
            CpuPress(fighter, CPU_FORWARD, CPU_C);
        }
        return;
    }
    if (CpuOpp(fighter, ACT_CROUCH) && CpuChance(10)) {
        if (CpuChance(2)) {
            CpuForceCommand(fighter, 1);
        } else {
            CpuPress(fighter, CPU_FORWARD, CPU_B);
        }
        return;
    }
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(50)) {
        CpuTapInput(fighter, CpuChance(2) ? CPU_C : CPU_A);
        return;
    }
    // A true result from TapWhenIn ends the routine for this frame.
    if (TapWhenIn(fighter, ACT_AIR_A, 10, CPU_B)) return;
    if (TapWhenIn(fighter, ACT_AIR_B, 10, CPU_C)) return;
    if (!CpuChance(5)) return;
    // Up, and sometimes forward, are held before the press rolls, so any press below comes with
    // them held.
    if (CpuChance(5)) {
        CpuHoldInput(fighter, CPU_UP);
        if (CpuChance(2)) CpuHoldInput(fighter, CPU_FORWARD);
    }
    if (CpuChance(3)) {
        CpuPress(fighter, CPU_FORWARD, CPU_B);
    } else if (CpuChance(5)) {
        CpuPress(fighter, CPU_FORWARD, CPU_A);
    } else if (CpuChance(2)) {
        CpuTapInput(fighter, CPU_A);
    }
}

void MiddleRange(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        // Against an attack with enough gauge, CpuChance(50) picks forced command 8; otherwise pim
        // guards.
        if (CpuChance(50) && fighter->superGauge >= GAUGE_LEVEL) {
            CpuForceCommand(fighter, 8);
        } else {
            CpuGuard(fighter);
        }
        return;
    }
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        const int32_t own = fighter->action.current;
        if (own == ACT_STAND_B || own == ACT_CROUCH_B) {
            CpuTapInput(fighter, CPU_C);
        } else if (own != ACT_SPECIAL1_LIGHT && own != ACT_SPECIAL1_HEAVY) {
            CpuForceCommand(fighter, 7);
        }
        return;
    }
    if (ForceWhenOpponentIn(fighter, ACT_STAND, 10, 1)) return;
    if (CpuOpp(fighter, ACT_CROUCH) && CpuChance(10)) {
        CpuForceCommand(fighter, CpuChance(2) ? 10 : 2);
        return;
    }
    if (CpuOpp(fighter, ACT_AIRBORNE) && CpuChance(20)) {
        // Down-forward + C, the anti-air launcher.
        CpuHoldInput(fighter, CPU_DOWN);
        CpuHoldInput(fighter, CPU_FORWARD);
        CpuTapInput(fighter, CPU_C);
        return;
    }
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(2) ? CPU_B : CPU_C);
        return;
    }
    if (TapWhenIn(fighter, ACT_AIR_B, 10, CPU_C)) return;
    if ((InAction(fighter, ACT_SPECIAL2_LIGHT) || InAction(fighter, ACT_SPECIAL2_HEAVY)) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(2) ? CPU_A : CPU_B);  // choose the dive
        return;
    }
    // A true CpuForwardJumpOrCrouch also ends the routine.
    if (!CpuChance(5) || CpuForwardJumpOrCrouch(fighter)) return;
    // The pairs are tried in order; when CpuForceFirstOf returns false, B is tapped instead.
    if (!CpuForceFirstOf(fighter, {{2, 7}, {2, 10}, {2, 9}})) CpuTapInput(fighter, CPU_B);
}

void FarRange(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        if (CpuChance(20) && fighter->superGauge >= GAUGE_LEVEL) {
            CpuForceCommand(fighter, 11);
        } else {
            CpuGuard(fighter);
        }
        return;
    }
    // The family's far chase runs before the dive choice; a true result ends the routine.
    if (TapDefenceFarChase(fighter)) return;
    // Unlike the middle routine, this one also picks a dive during the gauge dive.
    if ((InAction(fighter, ACT_SPECIAL2_LIGHT) || InAction(fighter, ACT_SPECIAL2_HEAVY) ||
         InAction(fighter, ACT_SPECIAL2_GAUGE)) &&
        CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(2) ? CPU_A : CPU_B);
        return;
    }
    if (!CpuChance(15)) return;
    if (CpuChance(3)) {
        CpuJumpEitherWay(fighter, CPU_BACK, 3);
    } else if (CpuChance(3)) {
        CpuHoldInput(fighter, CPU_DOWN);
    }
    // Reached after the jump or the down hold, so the forced command is entered with those held.
    CpuForceFirstOf(fighter, {{5, 10}, {2, 0}});
}

}  // namespace

void PimCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    // 20 is passed with the three range routines; only CloseRange takes the distance.
    CpuPlayByRange(fighter, 20, CloseRange, MiddleRange, FarRange);
}
