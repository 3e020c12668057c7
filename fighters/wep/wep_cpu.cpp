// Wep's CPU routine, its only controller: more aggressive than zor's, with every special and the
// super (whose two commands it forces together). Its rules are tried in order by range, the first
// that acts decides the frame, and each chance is drawn only when its rule is reached.
#include <cstdlib>

#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/cpu_moves.h"
#include "fighters/wep/wep.h"

namespace {

// The super is tried only while the vertical gap between the fighters is under 200.
constexpr int32_t SUPER_HEIGHT_GAP = 200;
// The gauge needed for a gauge special (1000) and for the super (3000).
constexpr uint16_t GAUGE_SPECIAL = 1000;
constexpr uint16_t GAUGE_SUPER = 3000;

// A threat close by or at middle range: the guard, and only at chance 100 an answer instead: the
// super, or failing that `gaugeSpecial` (with 1000 gauge) or `fallback`.
void AnswerThreat(Fighter* fighter, int32_t gaugeSpecial, int32_t fallback) {
    if (!CpuChance(100)) {
        CpuGuard(fighter);
        return;
    }
    // The gap is absolute, so it makes no difference which fighter is higher.
    const int32_t height = std::abs(fighter->y - fighter->opponent->y);
    if (height < SUPER_HEIGHT_GAP && fighter->superGauge >= GAUGE_SUPER && CpuChance(2)) {
        // Both rows are forced on the same frame; the super's check needs the two together.
        CpuForceCommand(fighter, ROW_236236_C);
        CpuForceCommand(fighter, ROW_632146_C);
    } else if (fighter->superGauge >= GAUGE_SPECIAL && CpuChance(2)) {
        CpuForceCommand(fighter, gaugeSpecial);
    } else {
        CpuForceCommand(fighter, fallback);
    }
}

void Close(Fighter* fighter, int32_t distance) {
    // The threat answer is tried first and returns, so on that frame the shared pressure never
    // runs.
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        AnswerThreat(fighter, ROWS_421.c, ROWS_421.a);
        return;
    }
    // The pressure shared with zor decides the frame whenever it returns true.
    if (ZorWepCpuClosePressure(fighter, distance)) return;
    // Each branch draws its chance only when wep is in that action, and only the first branch
    // whose test and draw both pass acts.
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        if (CpuChance(5)) {
            CpuHoldInput(fighter, CPU_UP);
        } else if (CpuChance(3)) {
            CpuForceCommand(fighter, ROW_DASH);
        } else if (!CpuForceFirstOf(fighter,
                                    {{2, ROWS_236.a}, {2, ROWS_421.a}, {2, ROWS_236.b}, {2, ROWS_421.b}})) {
            CpuTapInput(fighter, CpuChance(3) ? CPU_C : CPU_A);
        }
    } else if (InAction(fighter, ACT_AIR_A) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_B);
    } else if (InAction(fighter, ACT_AIR_B) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(3) ? CPU_A : CPU_C);
    } else if (CpuChance(10)) {
        // A jump ends the frame. Otherwise B or A is tapped, possibly with down held as well.
        if (CpuChance(2)) {
            CpuJumpEitherWay(fighter, CPU_FORWARD, 2);
            return;
        }
        CpuTapBOrA(fighter);
        if (CpuChance(2)) CpuHoldInput(fighter, CPU_DOWN);
    }
}

void Middle(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        AnswerThreat(fighter, ROWS_214.c, ROWS_421.b);
        return;
    }
    // Against an opponent in hit stun, wep chains to the next button: A to B, B to C. From C it
    // goes to 236 C only with 1000 gauge and a passing draw, and to 236 B in every other case.
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        const int32_t current = fighter->action.current;
        if (current == ACT_STAND_A || current == ACT_CROUCH_A || current == ACT_AIR_A) {
            CpuTapInput(fighter, CPU_B);
        } else if (current == ACT_STAND_B || current == ACT_CROUCH_B || current == ACT_AIR_B) {
            CpuTapInput(fighter, CPU_C);
        } else if ((current == ACT_STAND_C || current == ACT_CROUCH_C) &&
                   fighter->superGauge >= GAUGE_SPECIAL && CpuChance(2)) {
            CpuForceCommand(fighter, ROWS_236.c);
        } else {
            CpuForceCommand(fighter, ROWS_236.b);
        }
        return;
    }
    // Against a launched opponent the answer is 214 B or 214 A, with no gauge needed.
    if (CpuOpp(fighter, ACT_LAUNCHED) && CpuChance(1)) {
        CpuForceCommand(fighter, CpuChance(2) ? ROWS_214.b : ROWS_214.a);
        return;
    }
    // The shared pressure runs only after the reactive rules above have passed.
    if (ZorWepCpuMiddlePressure(fighter)) return;
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        if (CpuChance(2)) {
            CpuHoldInput(fighter, CPU_UP);
        } else if (!CpuForceFirstOf(fighter, {{2, ROWS_236.a},
                                              {2, ROWS_214.a},
                                              {2, ROWS_421.a},
                                              {2, ROWS_236.b},
                                              {2, ROWS_214.b},
                                              {2, ROWS_421.b},
                                              {2, ROW_DASH}})) {
            CpuTapInput(fighter, CPU_C);
        }
    } else if (InAction(fighter, ACT_AIR_B) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_C);
    } else if (CpuChance(5)) {
        if (CpuChance(2)) {
            CpuJumpEitherWay(fighter, CPU_FORWARD, 2);
        } else if (CpuChance(3)) {
            CpuTapInput(fighter, CPU_B);
        } else if (CpuChance(3)) {
            CpuTapInput(fighter, CPU_A);
        }
    }
}

void Far(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        // At long range the threat answer never tries the super. Wep guards when the draw fails or
        // its gauge is under 1000.
        if (CpuChance(100) && fighter->superGauge >= GAUGE_SPECIAL) {
            CpuForceCommand(fighter, ROWS_214.c);
        } else {
            CpuGuard(fighter);
        }
    } else if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        CpuForceCommand(fighter, ROWS_214.b);
    } else if (CpuOpp(fighter, ACT_LAUNCHED) && CpuChance(1)) {
        CpuForceCommand(fighter, ROWS_214.a);
    } else if (InAction(fighter, ACT_AIRBORNE) && CpuChance(20)) {
        if (CpuChance(2)) {
            CpuHoldInput(fighter, CPU_UP);
        } else {
            CpuForceFirstOf(fighter, {{2, ROW_DASH},
                                      {2, ROWS_236.a},
                                      {2, ROWS_214.a},
                                      {2, ROWS_421.a},
                                      {2, ROWS_236.b},
                                      {2, ROWS_214.b},
                                      {2, ROWS_421.b}});
        }
    } else if (InAction(fighter, ACT_DASH)) {
        CpuHoldInput(fighter, CPU_FORWARD);
    } else if (CpuChance(15)) {
        if (CpuChance(2)) {
            CpuJumpEitherWay(fighter, CPU_BACK, 2);
        } else if (CpuChance(3)) {
            CpuHoldInput(fighter, CPU_FORWARD);
        } else {
            // Weights 5, 2, 2 make 214 B the most likely pick, then 214 A, then the dash.
            CpuForceFirstOf(fighter, {{5, ROWS_214.b}, {2, ROWS_214.a}, {2, ROW_DASH}});
        }
    }
}

}  // namespace

// battle is unused. CpuPlayByRange picks Close, Middle or Far and gets the throw-escape chance
// shared with zor.
void WepCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    CpuPlayByRange(fighter, ZOR_WEP_THROW_ESCAPE_CHANCE, Close, Middle, Far);
}
