// Small pieces the command checks of the later fighters share besides input_checks.h: the command
// rows by their numpad motions and the usual tests of a check.
#pragma once

#include "fighters/shared/frame_script.h"
#include "fighters/shared/input_checks.h"

// Command-table rows by their motions (numpad digits for a fighter facing right).
enum CommandRow : int32_t {
    ROW_656 = 0,
    ROW_656A = 1,
    ROW_656B = 2,
    ROW_656C = 3,
    ROW_454 = 4,
    ROW_252D = 5,
    ROW_236A = 6,
    ROW_236B = 7,
    ROW_236C = 8,
    ROW_214A = 9,
    ROW_214B = 10,
    ROW_214C = 11,
    ROW_214D = 12,
    ROW_623A = 13,
    ROW_623B = 14,
    ROW_623C = 15,
    ROW_421A = 16,
    ROW_421B = 17,
    ROW_421C = 18,
    ROW_632D = 19,
    ROW_412D = 20,
    ROW_63214C = 48,
    ROW_236236C = 50,
};

// A decided round lets the move check offer the win pose once its clock is past this.
constexpr uint16_t WIN_POSE_AFTER = 300;
constexpr uint16_t ROUND_NOT_DECIDED = 0xFFFF;
inline bool WinPoseOffered(const BattleRecord* battle) {
    return battle->roundEndClock > WIN_POSE_AFTER && battle->roundEndClock != ROUND_NOT_DECIDED;
}
// Air jumps, air dashes and air evades only above this height (y grows downward).
constexpr int16_t AIR_ACTION_LINE = 6600;

inline void ProposeA(CommandProposal* proposal, int32_t action, int32_t flags) {
    SetCommandProposal(proposal, action, 0, flags);
}
inline void ProposeB(CommandProposal* proposal, int32_t action, int32_t flags) {
    SetCommandProposal(proposal, 0, action, flags);
}
// Proposes action A unless it already runs (so the running one goes on).
inline void ProposeUnlessDoing(const Fighter* fighter, CommandProposal* proposal, int32_t action,
                               int32_t flags) {
    if (!InAction(fighter, action)) ProposeA(proposal, action, flags);
}
inline bool Threatened(Fighter* fighter) {
    return OpponentIsAttacking(fighter) != 0;
}
inline bool NoSideHeld(const Fighter* fighter) {
    return !KeyHeld(fighter, KEY_LEFT) && !KeyHeld(fighter, KEY_RIGHT);
}
// The action of three by the held direction: forward, back, or neither.
inline int32_t ByDirection(const Fighter* fighter, int32_t forward, int32_t back, int32_t neither) {
    if (KeyHeld(fighter, KEY_FORWARD)) return forward;
    if (KeyHeld(fighter, KEY_BACK)) return back;
    return neither;
}
