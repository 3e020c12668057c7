// Wox's CPU routine: it only holds and taps keys and forces commands for the checks to act on.
// Its rules are tried in order, and each chance is drawn only when its rule is reached.
#include <cstdlib>

#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/cpu_moves.h"
#include "fighters/wox/wox.h"

namespace {

// Distance limit for the throw rule in Close, which taps C with forward held only when the range
// it is given is under 1000 and the opponent stands on the floor. It is a separate constant from
// the normals' throw reach of 300.
constexpr int32_t THROW_RANGE = 1000;
// Largest gap in height at which an airborne wox answers a threat with the super row.
constexpr int32_t SUPER_HEIGHT_GAP = 1000;
// Gauge needed before AnswerThreat tries its gauge answer, or Far tries ROWS_214.c. For example, a
// superGauge of 2500 passes this check but not GAUGE_SUPER.
constexpr uint16_t GAUGE_SPECIAL = 1000;
// Gauge needed before any rule forces ROW_632146_C.
constexpr uint16_t GAUGE_SUPER = 3000;

// Inclusive test on the opponent's current action id. It holds only for ids lying numerically
// between `first` and `last`, so both callers depend on the order of the ACT_ ids.
bool OppIn(const Fighter* fighter, int32_t first, int32_t last) {
    const int32_t current = fighter->opponent->action.current;
    return current >= first && current <= last;
}

// A threat: guard, or now and then answer with a reversal (`gaugeAnswer` with 1000 gauge).
void AnswerThreat(Fighter* fighter, int32_t gaugeAnswer) {
    // Guarding is the fallback only when this first draw fails. When it passes, and every later
    // draw fails too, the call does nothing at all, not even guard.
    if (!CpuChance(50)) {
        CpuGuard(fighter);
        return;
    }
    const Fighter* opponent = fighter->opponent;
    // The super is tried first. Wox must be airborne, less than 1000 apart in y from the opponent,
    // and hold at least 3000 gauge.
    if (InAction(fighter, ACT_AIRBORNE) && std::abs(fighter->y - opponent->y) < SUPER_HEIGHT_GAP &&
        fighter->superGauge >= GAUGE_SUPER) {
        CpuForceCommand(fighter, ROW_632146_C);
    } else if (OppIn(fighter, ACT_AIR_A, ACT_AIR_C)) {
        CpuForceCommand(fighter, ROW_BACKDASH);
    } else if (fighter->superGauge >= GAUGE_SPECIAL && CpuChance(10)) {
        CpuForceCommand(fighter, gaugeAnswer);
    } else if (CpuChance(10)) {
        CpuForceCommand(fighter, ROWS_623.b);
    } else if (CpuChance(10)) {
        CpuForceCommand(fighter, ROWS_623.a);
    }
}

// The opponent in hit stun: the next hit of a chain by what is running.
void Combo(Fighter* fighter, bool middle) {
    // Picks the follow-up from wox's own running action. A leads to B, B leads to C, and stand C
    // cancels into ROWS_236.a. Air C uses the super row only with 3000 gauge, otherwise 236.a.
    // Crouch C and dash B have no case and fall to the default starter.
    switch (fighter->action.current) {
        case ACT_STAND_A:
        case ACT_CROUCH_A:
        case ACT_AIR_A:
            CpuTapInput(fighter, CPU_B);
            break;
        case ACT_STAND_B:
        case ACT_CROUCH_B:
        case ACT_AIR_B:
            CpuTapInput(fighter, CPU_C);
            break;
        case ACT_STAND_C:
            CpuForceCommand(fighter, ROWS_236.a);
            break;
        case ACT_AIR_C:
            CpuForceCommand(fighter, fighter->superGauge >= GAUGE_SUPER ? ROW_632146_C : ROWS_236.a);
            break;
        case ACT_DASH_A:
            CpuForceCommand(fighter, CpuChance(2) ? ROWS_DASH.b : ROWS_DASH.c);
            break;
        // With no chain running, the middle range holds down with B, and the close range taps A
        // with no direction held.
        default:
            if (middle) CpuHoldInput(fighter, CPU_DOWN);
            CpuTapInput(fighter, middle ? CPU_B : CPU_A);
            break;
    }
}

// The rules are tried top to bottom. When a condition holds but its draw fails, control moves on
// to the next rule, so lower rules still get a chance. The first rule whose condition and draw
// both pass is the only one that acts in the call.
void Close(Fighter* fighter, int32_t distance) {
    const Fighter* opponent = fighter->opponent;
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        AnswerThreat(fighter, ROWS_623.c);
    } else if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        Combo(fighter, false);
    } else if (CpuOpp(fighter, ACT_LAUNCHED) && CpuChance(1)) {
        if (InAction(fighter, ACT_AIR_C) && fighter->superGauge >= GAUGE_SUPER)
            CpuForceCommand(fighter, ROW_632146_C);
    } else if (distance < THROW_RANGE && opponent->y == STAGE_FLOOR && CpuChance(20)) {
        CpuHoldInput(fighter, CPU_FORWARD);
        CpuTapInput(fighter, CPU_C);
    } else if (CpuOpp(fighter, ACT_STAND) && CpuChance(10)) {
        CpuForceCommand(fighter, 1);
    } else if (CpuOpp(fighter, ACT_CROUCH) && CpuChance(10)) {
        // Against a crouching opponent, an airborne wox forces ROWS_236.b. A grounded one splits
        // its draw between the B dash row and holding up.
        if (InAction(fighter, ACT_AIRBORNE)) {
            CpuForceCommand(fighter, ROWS_236.b);
        } else if (CpuChance(2)) {
            CpuForceCommand(fighter, ROWS_DASH.b);
        } else {
            CpuHoldInput(fighter, CPU_UP);
        }
    } else if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        if (CpuChance(3)) {
            CpuHoldInput(fighter, CPU_UP);
            if (CpuChance(2)) CpuHoldInput(fighter, CPU_FORWARD);
        } else {
            CpuTapInput(fighter, CpuChance(2) ? CPU_B : CPU_A);
        }
    } else if ((InAction(fighter, ACT_STAND_A) || InAction(fighter, ACT_CROUCH_A)) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_B);
    } else if (InAction(fighter, ACT_STAND_B) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_C);
    } else if (InAction(fighter, ACT_STAND_C) && CpuChance(10)) {
        CpuForceCommand(fighter, ROWS_236.a);
    } else if (InAction(fighter, ACT_AIR_A) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_B);
    } else if (InAction(fighter, ACT_AIR_B) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_C);
    } else if (InAction(fighter, ACT_AIR_C) && CpuChance(10)) {
        CpuForceCommand(fighter,
                        CpuChance(3) && fighter->superGauge >= GAUGE_SUPER ? ROW_632146_C : ROWS_236.a);
    } else if (InAction(fighter, ACT_DASH_A)) {
        CpuForceCommand(fighter, CpuChance(2) ? ROWS_DASH.b : ROWS_DASH.c);
    } else if (CpuChance(10)) {
        if (CpuChance(2)) {
            CpuHoldInput(fighter, CPU_UP);
            if (CpuChance(2)) CpuHoldInput(fighter, CPU_FORWARD);
        } else {
            CpuHoldInput(fighter, CPU_DOWN);
        }
        if (CpuChance(5)) CpuTapInput(fighter, CPU_A);
    }
}

// Far uses its own threat answer. It either forces ROWS_214.c with enough gauge and a passed draw,
// or guards. It never reaches AnswerThreat.
void Far(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        if (fighter->superGauge >= GAUGE_SPECIAL && CpuChance(100)) {
            CpuForceCommand(fighter, ROWS_214.c);
        } else {
            CpuGuard(fighter);
        }
    } else if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        CpuForceCommand(fighter, ROWS_236.a);
    } else if ((CpuOpp(fighter, ACT_STAND) || CpuOpp(fighter, ACT_CROUCH)) && CpuChance(10)) {
        CpuForceCommand(fighter, ROWS_214.a);
    } else if (OppIn(fighter, ACT_GUARD_STAND, ACT_GUARD_CROUCH_STUN) && CpuChance(1)) {
        if (CpuChance(3)) {
            CpuForceCommand(fighter, ROWS_236.b);
        } else if (CpuChance(2)) {
            CpuForceCommand(fighter, ROW_DASH);
        } else {
            CpuHoldInput(fighter, CPU_FORWARD);
        }
    } else if (CpuOpp(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        CpuForceCommand(fighter, CpuChance(3) ? ROWS_236.a : ROWS_214.a);
    } else if (CpuOpp(fighter, ACT_DASH) && CpuChance(10)) {
        CpuForceCommand(fighter, CpuChance(2) ? ROWS_DASH.c : ROWS_236.a);
    } else if (CpuOpp(fighter, ACT_BACKDASH) && CpuChance(10)) {
        CpuForceCommand(fighter, ROWS_214.a);
    } else if (InAction(fighter, ACT_AIRBORNE) && CpuChance(50)) {
        CpuTapInput(fighter, CPU_C);
    } else if (InAction(fighter, ACT_WALK_FORWARD) || InAction(fighter, ACT_DASH)) {
        CpuHoldInput(fighter, CPU_FORWARD);
    } else if (CpuChance(10)) {
        if (CpuChance(5)) {
            CpuHoldInput(fighter, CPU_UP);
        } else if (CpuChance(5)) {
            CpuHoldInput(fighter, CPU_FORWARD);
        } else if (CpuChance(5)) {
            CpuForceCommand(fighter, ROW_DASH);
        } else if (CpuChance(5)) {
            CpuForceCommand(fighter, ROWS_236.b);
        } else if (CpuChance(5)) {
            CpuForceCommand(fighter, ROWS_214.a);
        }
    }
}

// Same priority scheme as Close, with ROWS_236.c as the gauge answer and the crouching starter in
// Combo.
void Middle(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        AnswerThreat(fighter, ROWS_236.c);
    } else if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        Combo(fighter, true);
    } else if (CpuOpp(fighter, ACT_STAND) && CpuChance(30)) {
        CpuForceCommand(fighter, ROWS_DASH.c);
    } else if (CpuOpp(fighter, ACT_CROUCH) && CpuChance(10)) {
        if (CpuChance(2)) {
            CpuHoldInput(fighter, CPU_UP);
            CpuHoldInput(fighter, CPU_FORWARD);
        } else {
            CpuForceCommand(fighter, ROWS_DASH.b);
        }
    } else if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(3) ? CPU_C : CPU_B);
    } else if (InAction(fighter, ACT_AIR_B) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_C);
    } else if (InAction(fighter, ACT_WALK_FORWARD) && CpuChance(1)) {
        CpuHoldInput(fighter, CPU_FORWARD);
    } else if (CpuChance(20)) {
        if (CpuChance(3)) {
            CpuHoldInput(fighter, CPU_UP);
            if (CpuChance(2)) CpuHoldInput(fighter, CPU_FORWARD);
        } else {
            CpuHoldInput(fighter, CPU_DOWN);
        }
        // After the direction is held, at most one button or command is added. The draws run in
        // order, and each is made only when the previous one failed.
        if (CpuChance(20)) {
            CpuTapInput(fighter, CPU_C);
        } else if (CpuChance(5)) {
            CpuForceCommand(fighter, ROWS_236.a);
        } else if (CpuChance(5)) {
            CpuForceCommand(fighter, ROWS_623.a);
        } else if (CpuChance(5)) {
            CpuTapInput(fighter, CPU_B);
        }
    }
}

}  // namespace

// Passes the 5 and the three range routines to CpuPlayByRange. Close is the only routine that
// takes the distance.
void WoxCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    CpuPlayByRange(fighter, 5, Close, Middle, Far);
}
