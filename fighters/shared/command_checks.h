// Small pieces the command checks of the later fighters share besides input_checks.h and the rows
// of command_rows.h: the usual tests of a check.
#pragma once

#include "fighters/shared/command_rows.h"
#include "fighters/shared/frame_script.h"
#include "fighters/shared/input_checks.h"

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
