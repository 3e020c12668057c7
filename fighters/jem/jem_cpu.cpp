// jem's CPU routine: it only holds and taps keys and forces commands; the command checks decide
// what comes of them. The first rule that applies decides.
#include "fighters/families/tap_defence/tap_defence_cpu.h"
#include "fighters/jem/jem.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/cpu_moves.h"

namespace {

// This is compared with the distance CpuPlayByRange hands to CloseRange; the standing throw or a
// circle + B is only tried inside it with the opponent on the floor.
constexpr int32_t THROW_RANGE = 1000;
// The gauge moves the CPU forces are only chosen with at least this much superGauge, the same
// value the command checks require for a gauge special.
constexpr uint16_t GAUGE_LEVEL = 1000;
constexpr int32_t ROW_CIRCLE_B_ONE = 34;  // one of the eight circles + B
constexpr int32_t ROW_CIRCLE_C_ONE = 42;  // one of the eight circles + C

// During its super, the next stage's input: A, A, B, B, C, C, C, C, then forward + C; none after.
void SuperStageInput(Fighter* fighter) {
    // The stage is read from the action's variant, as in JemSuperCommand. Stage 9's up + C is
    // never given, so the CPU's super does not pass stage 9.
    const int32_t stage = fighter->action.variant;
    if (stage <= 1) {
        CpuTapInput(fighter, CPU_A);
    } else if (stage <= 3) {
        CpuTapInput(fighter, CPU_B);
    } else if (stage <= 7) {
        CpuTapInput(fighter, CPU_C);
    } else if (stage == 8) {
        CpuPress(fighter, CPU_FORWARD, CPU_C);
    }
}

void CloseRange(Fighter* fighter, int32_t distance) {
    // Each rule returns once it acts, so a later rule only runs when every earlier condition
    // failed.
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        if (!CpuChance(100)) {
            CpuGuard(fighter);
        } else if (fighter->superGauge >= GAUGE_LEVEL && CpuChance(2)) {
            CpuForceCommand(fighter, ROWS_623.c);  // the counter stance
        } else {
            CpuForceCommand(fighter, CpuChance(2) ? ROWS_623.a : ROWS_623.b);
        }
        return;
    }
    // The super's stage inputs are only given from here: at close range, while the opponent is in
    // hit stun and jem is in its super.
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        if (InAction(fighter, ACT_STAND_A)) {
            CpuPress(fighter, CPU_DOWN, CPU_A);
        } else if (InAction(fighter, ACT_CROUCH_A)) {
            CpuForceCommand(fighter, ROWS_236.a);
        } else if (InAction(fighter, ACT_SUPER)) {
            SuperStageInput(fighter);
        }
        return;
    }
    if (distance < THROW_RANGE && fighter->opponent->y == STAGE_FLOOR && CpuChance(10)) {
        if (CpuChance(10)) {
            CpuForceCommand(fighter, ROW_CIRCLE_B_ONE);
        } else {
            CpuPress(fighter, CPU_FORWARD, CPU_C);  // the standing throw
        }
        return;
    }
    // ForceWhenOpponentIn returns true when it acted, which ends the rule chain like the explicit
    // returns.
    if (ForceWhenOpponentIn(fighter, ACT_CROUCH, 10, ROWS_DASH.b)) return;
    if (CpuOpp(fighter, ACT_AIRBORNE) && CpuChance(20)) {
        CpuPress(fighter, CPU_DOWN, CPU_B);
        return;
    }
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(50)) {
        CpuTapInput(fighter, CpuChance(2) ? CPU_B : CPU_A);
        return;
    }
    // In the fallback, the B-or-A tap always comes, with or without the jump held before it.
    if (!CpuChance(5)) return;
    if (CpuChance(5)) {
        CpuHoldInput(fighter, CPU_UP);
        CpuHoldInput(fighter, CpuChance(2) ? CPU_FORWARD : CPU_BACK);
    }
    CpuTapBOrA(fighter);
}

void FarRange(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        CpuGuard(fighter);
        return;
    }
    if (TapDefenceFarChase(fighter)) return;
    if (!CpuChance(15)) return;
    // The movement choice and the 236 B or D tap are separate `if` chains, so one frame can get
    // both a dash and a 236 B.
    if (CpuChance(3)) {
        CpuJumpEitherWay(fighter, CPU_BACK, 3);
    } else if (CpuChance(3)) {
        CpuForceCommand(fighter, ROW_DASH);
    }
    if (CpuChance(5)) {
        CpuForceCommand(fighter, ROWS_236.b);
    } else if (CpuChance(10)) {
        CpuTapInput(fighter, CPU_D);
    }
}

void MiddleRange(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        if (fighter->superGauge >= GAUGE_LEVEL && CpuChance(100)) {
            CpuForceCommand(fighter, CpuChance(3) ? ROW_CIRCLE_C_ONE : ROWS_236.c);
        } else {
            CpuGuard(fighter);
        }
        return;
    }
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        // From dash A the follow-up is the C dash row; otherwise it is 236 A.
        CpuForceCommand(fighter, InAction(fighter, ACT_DASH_A) ? ROWS_DASH.c : ROWS_236.a);
        return;
    }
    if (CpuOpp(fighter, ACT_STAND) && CpuChance(10)) {
        CpuPress(fighter, CPU_DOWN, CPU_A);
        return;
    }
    if (ForceWhenOpponentIn(fighter, ACT_CROUCH, 20, ROWS_DASH.b)) return;
    if (ForceWhenOpponentIn(fighter, ACT_AIRBORNE, 10, ROWS_623.a)) return;  // as an anti-air
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(2) ? CPU_B : CPU_C);
        return;
    }
    if (InAction(fighter, ACT_DASH_C) && CpuChance(10)) {
        CpuForceCommand(fighter, ROWS_623.a);
        return;
    }
    if (!CpuChance(5)) return;
    CpuJumpCrouchOrButton(fighter, 2);
}

}  // namespace

void JemCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    CpuPlayByRange(fighter, 10, CloseRange, MiddleRange, FarRange);
}
