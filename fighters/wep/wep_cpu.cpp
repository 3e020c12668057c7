// Wep's CPU routine, its only controller: more aggressive than zor's, with every special and the
// super (whose two commands it forces together). Its rules are tried in order by range, the first
// that acts decides the frame, and each chance is drawn only when its rule is reached.
#include <cstdlib>
#include <initializer_list>

#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/cpu_moves.h"
#include "fighters/wep/wep.h"

namespace {

constexpr int32_t SUPER_HEIGHT_GAP = 200;
constexpr uint16_t GAUGE_SPECIAL = 1000;
constexpr uint16_t GAUGE_SUPER = 3000;

// The first row of the list whose chance 2 comes true is forced; false when none did.
bool ForceFirstOf(Fighter* fighter, std::initializer_list<int32_t> rows) {
    for (int32_t row : rows) {
        if (CpuChance(2)) {
            CpuForceCommand(fighter, row);
            return true;
        }
    }
    return false;
}

// A threat close by or at middle range: the guard, and only at chance 100 an answer instead: the
// super, or failing that `gaugeSpecial` (with 1000 gauge) or `fallback`.
void AnswerThreat(Fighter* fighter, int32_t gaugeSpecial, int32_t fallback) {
    if (!CpuChance(100)) {
        CpuGuard(fighter);
        return;
    }
    const int32_t height = std::abs(fighter->y - fighter->opponent->y);
    if (height < SUPER_HEIGHT_GAP && fighter->superGauge >= GAUGE_SUPER && CpuChance(2)) {
        CpuForceCommand(fighter, ROW_236236_C);
        CpuForceCommand(fighter, ROW_632146_C);
    } else if (fighter->superGauge >= GAUGE_SPECIAL && CpuChance(2)) {
        CpuForceCommand(fighter, gaugeSpecial);
    } else {
        CpuForceCommand(fighter, fallback);
    }
}

// A jump: up, with forward or else back now and then.
void Jump(Fighter* fighter) {
    CpuHoldInput(fighter, CPU_UP);
    if (CpuChance(2)) {
        CpuHoldInput(fighter, CPU_FORWARD);
    } else if (CpuChance(2)) {
        CpuHoldInput(fighter, CPU_BACK);
    }
}

void Close(Fighter* fighter, int32_t distance) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        AnswerThreat(fighter, ROWS_421.c, ROWS_421.a);
        return;
    }
    if (ZorWepCpuClosePressure(fighter, distance)) return;
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        if (CpuChance(5)) {
            CpuHoldInput(fighter, CPU_UP);
        } else if (CpuChance(3)) {
            CpuForceCommand(fighter, ROW_DASH);
        } else if (!ForceFirstOf(fighter, {ROWS_236.a, ROWS_421.a, ROWS_236.b, ROWS_421.b})) {
            CpuTapInput(fighter, CpuChance(3) ? CPU_C : CPU_A);
        }
    } else if (InAction(fighter, ACT_AIR_A) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_B);
    } else if (InAction(fighter, ACT_AIR_B) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(3) ? CPU_A : CPU_C);
    } else if (CpuChance(10)) {
        if (CpuChance(2)) {
            Jump(fighter);
            return;
        }
        if (CpuChance(5)) {
            CpuTapInput(fighter, CPU_B);
        } else if (CpuChance(2)) {
            CpuTapInput(fighter, CPU_A);
        }
        if (CpuChance(2)) CpuHoldInput(fighter, CPU_DOWN);
    }
}

void Middle(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        AnswerThreat(fighter, ROWS_214.c, ROWS_421.b);
        return;
    }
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
    if (CpuOpp(fighter, ACT_LAUNCHED) && CpuChance(1)) {
        CpuForceCommand(fighter, CpuChance(2) ? ROWS_214.b : ROWS_214.a);
        return;
    }
    if (ZorWepCpuMiddlePressure(fighter)) return;
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        if (CpuChance(2)) {
            CpuHoldInput(fighter, CPU_UP);
        } else if (!ForceFirstOf(fighter, {ROWS_236.a, ROWS_214.a, ROWS_421.a, ROWS_236.b, ROWS_214.b,
                                           ROWS_421.b, ROW_DASH})) {
            CpuTapInput(fighter, CPU_C);
        }
    } else if (InAction(fighter, ACT_AIR_B) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_C);
    } else if (CpuChance(5)) {
        if (CpuChance(2)) {
            Jump(fighter);
        } else if (CpuChance(3)) {
            CpuTapInput(fighter, CPU_B);
        } else if (CpuChance(3)) {
            CpuTapInput(fighter, CPU_A);
        }
    }
}

void Far(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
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
            ForceFirstOf(fighter,
                         {ROW_DASH, ROWS_236.a, ROWS_214.a, ROWS_421.a, ROWS_236.b, ROWS_214.b, ROWS_421.b});
        }
    } else if (InAction(fighter, ACT_DASH)) {
        CpuHoldInput(fighter, CPU_FORWARD);
    } else if (CpuChance(15)) {
        if (CpuChance(2)) {
            CpuHoldInput(fighter, CPU_UP);
            if (CpuChance(2)) {
                CpuHoldInput(fighter, CPU_BACK);
            } else if (CpuChance(2)) {
                CpuHoldInput(fighter, CPU_FORWARD);
            }
        } else if (CpuChance(3)) {
            CpuHoldInput(fighter, CPU_FORWARD);
        } else if (CpuChance(5)) {
            CpuForceCommand(fighter, ROWS_214.b);
        } else if (CpuChance(2)) {
            CpuForceCommand(fighter, ROWS_214.a);
        } else if (CpuChance(2)) {
            CpuForceCommand(fighter, ROW_DASH);
        }
    }
}

}  // namespace

void WepCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    ZorWepCpuFrame(fighter, Close, Middle, Far);
}
