// What zor's and wep's CPU routines decide alike: the
// close-range combo and throw attempt, and the middle range's answers to the opponent's stance.
#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/cpu_moves.h"
#include "fighters/zor_wep/zor_wep.h"

namespace {

// The comparison is strict: a distance of 999 can throw and 1000 cannot.
constexpr int32_t THROW_DISTANCE = 1000;

// Stops at the first action the fighter is in. An empty list gives false.
bool InOneOf(const Fighter* fighter, std::initializer_list<int32_t> actions) {
    for (int32_t action : actions) {
        if (InAction(fighter, action)) return true;
    }
    return false;
}

// Advances the combo by one link per call, chosen from the action the fighter is in now: A to B, B
// to C, C to ROWS_236.b, and ROWS_236.b's specials to ROWS_236.a. Any other action, including
// idle, starts over with A.
void CloseCombo(Fighter* fighter) {
    if (InOneOf(fighter, {ACT_STAND_A, ACT_CROUCH_A, ACT_AIR_A})) {
        CpuTapInput(fighter, CPU_B);
    } else if (InOneOf(fighter, {ACT_STAND_B, ACT_CROUCH_B, ACT_AIR_B})) {
        CpuTapInput(fighter, CPU_C);
    } else if (InOneOf(fighter, {ACT_STAND_C, ACT_CROUCH_C})) {
        CpuForceCommand(fighter, ROWS_236.b);
    } else if (InOneOf(fighter, {ACT_SPECIAL2_LIGHT, ACT_SPECIAL2_HEAVY})) {
        CpuForceCommand(fighter, ROWS_236.a);
    } else {
        CpuTapInput(fighter, CPU_A);
    }
}

// Two routes to the throw. The first needs the opponent close and on the stage floor, and only
// then rolls the 20 chance. The second needs the opponent crouching at any distance and rolls 30.
// Both send the forward-plus-C input that ZorForwardCCommand reads.
bool ThrowAttempt(Fighter* fighter, int32_t distance) {
    const Fighter* opponent = fighter->opponent;
    if ((distance < THROW_DISTANCE && opponent->y == STAGE_FLOOR && CpuChance(20)) ||
        (CpuOpp(fighter, ACT_CROUCH) && CpuChance(30))) {
        CpuHoldInput(fighter, CPU_FORWARD);
        CpuTapInput(fighter, CPU_C);
        return true;
    }
    return false;
}

}  // namespace

// Options are tried in this order, and the first to fire returns true: a combo on a hit-stunned
// opponent, then a throw, then a backdash away from an airborne opponent. False means no input was
// issued, so the caller may choose something else.
bool ZorWepCpuClosePressure(Fighter* fighter, int32_t distance) {
    if (CpuOpp(fighter, ACT_HIT_STUN) && CpuChance(1)) {
        CloseCombo(fighter);
        return true;
    }
    if (ThrowAttempt(fighter, distance)) return true;
    if (CpuOpp(fighter, ACT_AIRBORNE) && CpuChance(10)) {
        CpuForceCommand(fighter, ROW_BACKDASH);
        return true;
    }
    return false;
}

// Each chance is rolled only when its opponent stance matches. A failed roll falls through to the
// later stances, which cannot match, so the function returns false with no input sent.
bool ZorWepCpuMiddlePressure(Fighter* fighter) {
    if (CpuOpp(fighter, ACT_STAND) && CpuChance(30)) {
        CpuHoldInput(fighter, CPU_DOWN);
        CpuTapInput(fighter, CPU_C);
    } else if (CpuOpp(fighter, ACT_CROUCH) && CpuChance(10)) {
        CpuHoldInput(fighter, CPU_FORWARD);
        CpuTapInput(fighter, CPU_C);
    } else if (CpuOpp(fighter, ACT_AIRBORNE) && CpuChance(30)) {
        CpuForceCommand(fighter, ROW_BACKDASH);
    } else {
        return false;
    }
    return true;
}
