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
constexpr int32_t PROPOSE_KEEPING = CMDF_TAKE | CMDF_KEEP_WINDOW;                         // 17

inline bool InAction(const Fighter* fighter, int32_t action) {
    return fighter->action.current == action;
}

// Proposes `action` (request A) when command `row` is recognised, and resets the row; true when
// it did.
bool ProposeByRow(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action, int32_t flags);

// The command-table rows of one motion with A, B or C.
struct ButtonRows {
    int32_t a;
    int32_t b;
    int32_t c;
};

// The key numbers of CpuHoldInput and CpuTapInput.
enum CpuKey : int32_t { CPU_UP, CPU_DOWN, CPU_BACK, CPU_FORWARD, CPU_A, CPU_B, CPU_C, CPU_D };
