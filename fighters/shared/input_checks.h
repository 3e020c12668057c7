// What the command checks and the CPU routines share: the proposal flag sums, the test of the
// running action, a proposal by a recognised command row, and the CPU's key numbers.
#pragma once

#include "battle/fighter_api.h"

// The flag sums of the proposals.
constexpr int32_t PROPOSE_TAKE = CMDF_TAKE;                                               // 1
constexpr int32_t PROPOSE_CLEARING = CMDF_TAKE | CMDF_CLEAR_CARRIED;                      // 3
constexpr int32_t PROPOSE_FACING = CMDF_TAKE | CMDF_FACE_OPPONENT;                        // 9
constexpr int32_t PROPOSE_SPECIAL = CMDF_TAKE | CMDF_CLEAR_CARRIED | CMDF_FACE_OPPONENT;  // 11
constexpr int32_t PROPOSE_CARRYING = CMDF_TAKE | CMDF_CARRY_MOTION | CMDF_FACE_OPPONENT;  // 13

inline bool InAction(const Fighter* fighter, int32_t action) {
    return fighter->action.current == action;
}

// Proposes `action` (request A) when command `row` is recognised, and resets the row; true when
// it did.
bool ProposeByRow(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action, int32_t flags);

// Rows of the command table by motion (number-pad notation, facing right) and button.
constexpr int32_t ROW_DASH_A = 1;  // 6 5 6 + A; B and C follow
constexpr int32_t ROW_DASH_B = 2;
constexpr int32_t ROW_DASH_C = 3;
constexpr int32_t ROW_236_A = 6;
constexpr int32_t ROW_236_B = 7;
constexpr int32_t ROW_236_C = 8;
constexpr int32_t ROW_214_A = 9;
constexpr int32_t ROW_214_B = 10;
constexpr int32_t ROW_214_C = 11;
constexpr int32_t ROW_623_A = 13;
constexpr int32_t ROW_623_B = 14;
constexpr int32_t ROW_623_C = 15;
constexpr int32_t ROW_CIRCLE_A = 21;  // eight full circles per button, from each of the four ends
constexpr int32_t ROW_CIRCLE_B = 29;
constexpr int32_t ROW_CIRCLE_C = 37;
constexpr int32_t CIRCLE_ROWS = 8;
constexpr int32_t ROW_41236_A = 45;
constexpr int32_t ROW_41236_B = 46;
constexpr int32_t ROW_41236_C = 47;
constexpr int32_t ROW_63214_C = 48;
constexpr int32_t ROW_236236_C = 50;

// The key numbers of CpuHoldInput and CpuTapInput.
enum CpuKey : int32_t { CPU_UP, CPU_DOWN, CPU_BACK, CPU_FORWARD, CPU_A, CPU_B, CPU_C, CPU_D };
