// kub's CPU routine: it only holds and taps keys and forces commands; the command checks decide
// what comes of them. The first rule that matches decides.
#include "fighters/families/tap_defence/tap_defence_cpu.h"
#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/kub/kub.h"
#include "fighters/toolkit/cpu_moves.h"

namespace {

// Only the forward-C throw attempt in CloseRange uses this: it is tried only while the distance is
// below 1000 and the opponent stands on the floor.
constexpr int32_t THROW_RANGE = 1000;
// Equal to the gauge special's cost in kub_commands.cpp, so a forced gauge row passes the command
// check's gauge test.
constexpr uint16_t GAUGE_LEVEL = 1000;
// Equal to the super's cost in kub_commands.cpp.
constexpr uint16_t SUPER_LEVEL = 3000;

// Rules in order: against an attack, super or guard; then the family's chase; then a 236 call or a
// dash.
void FarRange(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        if (CpuChance(20) && fighter->superGauge >= SUPER_LEVEL) {
            CpuForceCommand(fighter, ROW_63214_C);
        } else {
            CpuGuard(fighter);
        }
        return;
    }
    if (TapDefenceFarChase(fighter)) return;
    if (!CpuChance(15)) return;
    // A 236 row forced while an ally is out is refused by ProposeCall's check; the dash is forced
    // only when CpuForceFirstOf forces neither row.
    if (!CpuForceFirstOf(fighter, {{2, ROWS_236.b}, {2, ROWS_236.a}})) CpuForceCommand(fighter, ROW_DASH);
}

void MiddleRange(Fighter* fighter) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        CpuGuard(fighter);
        return;
    }
    // A confirm on hit stun: after stand or crouch B it presses down-C, otherwise it forces the
    // 236 B call.
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        if (InAction(fighter, ACT_STAND_B) || InAction(fighter, ACT_CROUCH_B)) {
            CpuPress(fighter, CPU_DOWN, CPU_C);  // the crouching C follow-up
        } else {
            CpuForceCommand(fighter, ROWS_236.b);
        }
        return;
    }
    if (ForceWhenOpponentIn(fighter, ACT_STAND, 10, ROWS_DASH.a)) return;
    if (CpuOpp(fighter, ACT_CROUCH) && CpuChance(10)) {
        CpuForceCommand(fighter, CpuChance(2) ? ROWS_214.b : ROWS_DASH.b);
        return;
    }
    if (ForceWhenOpponentIn(fighter, ACT_AIRBORNE, 10, ROW_BACKDASH)) return;
    // A C in the air, during the air state or air B.
    if ((InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_AIR_B)) && CpuChance(10)) {
        CpuTapInput(fighter, CPU_C);
        return;
    }
    if (!CpuChance(5)) return;
    CpuJumpCrouchOrButton(fighter, 2);
}

// Of the three range routines, only this one receives the distance.
void CloseRange(Fighter* fighter, int32_t distance) {
    if (OpponentIsAttacking(fighter) && CpuChance(1)) {
        if (CpuChance(50)) {
            // GameRandom picks the 623 A or B row with even odds.
            CpuForceCommand(fighter, GameRandom() % 2 == 0 ? ROWS_623.a : ROWS_623.b);
        } else {
            CpuGuard(fighter);
        }
        return;
    }
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        // Chain into the next hit by what is running.
        if (InAction(fighter, ACT_STAND_A) || InAction(fighter, ACT_CROUCH_A)) {
            CpuTapInput(fighter, CPU_B);
        } else if (InAction(fighter, ACT_STAND_B)) {
            // The C 623 is forced only with at least 1000 gauge, so its gauge check passes;
            // otherwise the dash C row.
            const bool gauge = fighter->superGauge >= GAUGE_LEVEL && CpuChance(4);
            CpuForceCommand(fighter, gauge ? ROWS_623.c : ROWS_DASH.c);
        } else if (InAction(fighter, ACT_AIR_B)) {
            CpuTapInput(fighter, CPU_C);
        } else {
            CpuTapInput(fighter, CPU_A);
        }
        return;
    }
    // An opponent above the floor is never tried with the throw.
    if (distance < THROW_RANGE && fighter->opponent->y == STAGE_FLOOR && CpuChance(10)) {
        CpuPress(fighter, CPU_FORWARD, CPU_C);  // the C throw attempt
        return;
    }
    if (CpuOpp(fighter, ACT_CROUCH) && CpuChance(10)) {
        // The gauge 214 C needs 1000 gauge; otherwise 214 A or the forward-B command normal.
        if (fighter->superGauge >= GAUGE_LEVEL && CpuChance(20)) {
            CpuForceCommand(fighter, ROWS_214.c);
        } else if (CpuChance(2)) {
            CpuForceCommand(fighter, ROWS_214.a);
        } else {
            CpuPress(fighter, CPU_FORWARD, CPU_B);
        }
        return;
    }
    if (InAction(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        CpuTapInput(fighter, CpuChance(2) ? CPU_B : CPU_A);
        return;
    }
    if (TapWhenIn(fighter, ACT_AIR_A, 10, CPU_B)) return;
    if (TapWhenIn(fighter, ACT_AIR_B, 10, CPU_C)) return;
    if (!CpuChance(5)) return;
    // Holds up-forward to jump or down to crouch, then taps B or A.
    if (CpuChance(2)) {
        CpuHoldInput(fighter, CPU_UP);
        CpuHoldInput(fighter, CPU_FORWARD);
    } else {
        CpuHoldInput(fighter, CPU_DOWN);
    }
    CpuTapBOrA(fighter);
}

// Against these the throw escape comes far more often.
bool EscapesOften(int32_t character) {
    // kub's own roster id is among the four.
    return character == ROSTER_KUB || character == ROSTER_JEM || character == ROSTER_WOX ||
           character == ROSTER_YOL;
}

// With no slot the opponent id is -1, which matches none of the four and gives 150; the listed
// characters give 2.
int32_t ThrowEscapeChance(const Fighter* fighter) {
    const PlayerSlot* slot = fighter->opponent->slot;
    const int32_t opponent = slot != nullptr ? slot->character : -1;
    return EscapesOften(opponent) ? 2 : 150;
}

}  // namespace

// battle is not used here; the escape chance and the three range routines go to CpuPlayByRange.
void KubCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    CpuPlayByRange(fighter, ThrowEscapeChance(fighter), CloseRange, MiddleRange, FarRange);
}
