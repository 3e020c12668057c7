/*
 * Gives the CPU routines their shared inputs: each helper draws CpuChance or GameRandom and
 * answers with held or tapped inputs, or a forced command row. CpuPlayByRange handles a launched
 * or thrown fighter first, then hands the distance to the close, middle or far rule callback. The
 * jump, crouch and button helpers are what those rules fall back on.
 */
#include "fighters/toolkit/cpu_moves.h"

#include <cstdlib>

#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/frame_script.h"
#include "fighters/toolkit/launch_techs.h"

namespace {

// The bands in x units: below 2000 is close, 2000 to 3999 middle, 4000 and over far.
constexpr int32_t CLOSE_RANGE = 2000;
constexpr int32_t FAR_RANGE = 4000;

}  // namespace

bool TapWhenIn(Fighter* fighter, int32_t action, int32_t chance, int32_t key) {
    // The action test short-circuits, so CpuChance is drawn only while the action runs.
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
    // Down is added only while the opponent is not airborne, so an airborne opponent is guarded
    // standing. Back is held in every case.
    if (fighter->opponent->airborne != 1) CpuHoldInput(fighter, CPU_DOWN);
    CpuHoldInput(fighter, CPU_BACK);
}

void CpuWhileLaunched(Fighter* fighter) {
    if (fighter->reactionFrames == AIR_RECOVERY_CLASS) {
        // Results 0, 1 and 2 hold up, back and forward; 3 holds no direction.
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
        // An even draw forces tech B's row, an odd one tech A's. D is tapped after either branch.
        CpuForceCommand(fighter, GameRandom() % 2 == 0 ? ROW_TECH_B : ROW_TECH_A);
    }
    CpuTapInput(fighter, CPU_D);
}

void CpuTryThrowEscape(Fighter* fighter, int32_t chance) {
    if (CpuChance(chance)) {
        CpuHoldInput(fighter, CPU_FORWARD);
        // The escape holds forward only, never back, and taps C.
        CpuTapInput(fighter, CPU_C);
    }
}

void CpuPlayByRange(Fighter* fighter, int32_t escapeChance, CpuCloseRules close, CpuRangeRules middle,
                    CpuRangeRules far) {
    // The launch is checked before the throw, and both before the distance, so a launched or
    // thrown fighter never reaches the range rules.
    if (InLaunch(fighter->action.current)) {
        CpuWhileLaunched(fighter);
        return;
    }
    if (InAction(fighter, ACT_THROWN)) {
        CpuTryThrowEscape(fighter, escapeChance);
        return;
    }
    // For example, x at 1000 against 4500 gives 3500, which is the middle band.
    const int32_t distance = std::abs(fighter->x - fighter->opponent->x);
    if (distance < CLOSE_RANGE) {
        close(fighter, distance);
    } else if (distance < FAR_RANGE) {
        middle(fighter);
    } else {
        far(fighter);
    }
}

bool CpuForceFirstOf(Fighter* fighter, std::initializer_list<CpuDraw> draws) {
    // A draw is rolled only after every earlier one failed. Chances 3 then 2 force the first row
    // 1/3 of the time, the second 2/3 × 1/2 = 1/3, and none 1/3.
    for (const CpuDraw& draw : draws) {
        if (CpuChance(draw.chance)) {
            CpuForceCommand(fighter, draw.row);
            return true;
        }
    }
    return false;
}

void CpuJumpEitherWay(Fighter* fighter, CpuKey first, int32_t chance) {
    // Up is always held. If both draws fail, the jump goes straight up. CPU_BACK leans the other
    // way as CPU_FORWARD; any other key leans back.
    CpuHoldInput(fighter, CPU_UP);
    if (CpuChance(chance)) {
        CpuHoldInput(fighter, first);
    } else if (CpuChance(chance)) {
        CpuHoldInput(fighter, first == CPU_BACK ? CPU_FORWARD : CPU_BACK);
    }
}

bool CpuForwardJumpOrCrouch(Fighter* fighter) {
    // A forward jump comes 1/3 of the time, a crouch 2/3 × 1/3 = 2/9, and neither 4/9.
    if (CpuChance(3)) {
        CpuHoldInput(fighter, CPU_UP);
        CpuHoldInput(fighter, CPU_FORWARD);
    } else if (CpuChance(3)) {
        CpuHoldInput(fighter, CPU_DOWN);
    } else {
        return false;
    }
    return true;
}

void CpuJumpCrouchOrButton(Fighter* fighter, int32_t cChance) {
    // A button is tapped only when neither the jump nor the crouch came up.
    if (!CpuForwardJumpOrCrouch(fighter)) CpuTapInput(fighter, CpuChance(cChance) ? CPU_C : CPU_B);
}

void CpuTapBOrA(Fighter* fighter) {
    // B comes 1/5 of the time, A 4/5 × 1/2 = 2/5, and nothing the remaining 2/5.
    if (CpuChance(5)) {
        CpuTapInput(fighter, CPU_B);
    } else if (CpuChance(2)) {
        CpuTapInput(fighter, CPU_A);
    }
}

void CpuNearJumpOrCrouch(Fighter* fighter, CpuKey lean) {
    // The lean is drawn only inside the jump branch. The button draw follows whichever branch ran.
    if (CpuChance(2)) {
        CpuHoldInput(fighter, CPU_UP);
        if (CpuChance(2)) CpuHoldInput(fighter, lean);
    } else {
        CpuHoldInput(fighter, CPU_DOWN);
    }
    CpuTapBOrA(fighter);
}
