// Small pieces the fighters' command checks share besides input_checks.h and the rows of
// command_rows.h: the usual tests of a check, the input predicates among them.
#pragma once

#include <span>

#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/frame_script.h"
#include "fighters/toolkit/input_checks.h"

// A decided round lets the move check offer the win pose once its clock is past this.
constexpr uint16_t WIN_POSE_AFTER = 300;
constexpr uint16_t ROUND_NOT_DECIDED = 0xFFFF;
inline bool WinPoseOffered(const BattleRecord* battle) {
    return battle->roundEndClock > WIN_POSE_AFTER && battle->roundEndClock != ROUND_NOT_DECIDED;
}
// Air jumps, air dashes and air evades only above this height (y grows downward).
constexpr int16_t AIR_ACTION_LINE = 6600;
// Air specials, their gauge versions and an air super only above this height, and only with the
// air special's stock.
constexpr int16_t AIR_SPECIAL_LINE = 7280;
inline bool AirSpecialAllowed(Fighter* fighter) {
    return fighter->airborne == 1 && fighter->y < AIR_SPECIAL_LINE && HasStocks(fighter, 0, 0, 0, 1);
}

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
inline bool OnGround(const Fighter* fighter) {
    return fighter->airborne == 0;
}
inline bool NoSideHeld(const Fighter* fighter) {
    return !KeyHeld(fighter, KEY_LEFT) && !KeyHeld(fighter, KEY_RIGHT);
}
// Forward held, and neither up nor down.
inline bool ForwardOnly(const Fighter* fighter) {
    return KeyHeld(fighter, KEY_FORWARD) && !KeyHeld(fighter, KEY_UP) && !KeyHeld(fighter, KEY_DOWN);
}
// Down and forward held, and not up.
inline bool DownForwardOnly(const Fighter* fighter) {
    return KeyHeld(fighter, KEY_FORWARD) && KeyHeld(fighter, KEY_DOWN) && !KeyHeld(fighter, KEY_UP);
}
// The action of three by the held direction: forward, back, or neither.
inline int32_t ByDirection(const Fighter* fighter, int32_t forward, int32_t back, int32_t neither) {
    if (KeyHeld(fighter, KEY_FORWARD)) return forward;
    if (KeyHeld(fighter, KEY_BACK)) return back;
    return neither;
}

// The cases the move, jump and follow-up checks of the common-actions fighters share.
// The move checks' first cases: run off the floor, a check fails FatalCheck; a decided round
// offers the win pose; a recognised dash (656) or backdash (454) proposes its run, consumed, unless
// that run already runs. True when one of them decided the check.
bool ProposeWinPoseOrRun(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
// No direction held on the floor: a dash (and a backdash when `backdashStops`) stops, a crouch
// stands up, any other action but the standing ones stands.
void ProposeNeutralStance(const Fighter* fighter, CommandProposal* proposal, bool backdashStops);
// Where the families' ground stances differ: whether a backdash is a run that down and no
// direction stop (and that forward and back wait out), whether the settling waits until no
// direction at all is held, and the guards back asks for under threat.
struct GroundStance {
    bool backdashRuns = true;
    bool settleOnlyInNeutral = true;
    int32_t guardStand = ACT_GUARD_STAND;
    int32_t guardCrouch = ACT_GUARD_CROUCH;
};
// The move checks' last cases, by the held direction: down crouches (stops a run, or guards low
// when back is held under threat), forward walks, back walks or guards, and no direction stops a
// run, stands up or stands.
void ProposeGroundStance(Fighter* fighter, CommandProposal* proposal, const GroundStance& stance = {});
// The jump checks' ground case: up held on the floor starts a jump by the held side; true when it
// did.
bool ProposeGroundJump(Fighter* fighter, CommandProposal* proposal);
// The jump checks' last air cases: up pressed high enough with an air jump left jumps again, back
// held under threat guards (from the air state, with the air guard's stock), and the air guard
// ends once neither holds.
void ProposeAirJumpOrGuard(Fighter* fighter, CommandProposal* proposal, bool high);
// D in a launched flight asks for a tech (by the two motions) or a recovery (by the direction).
void ProposeLaunchRecovery(Fighter* fighter, CommandProposal* proposal);
// A held victim's throw escape: forward or back with C pressed, neither up nor down held.
void ProposeThrowEscape(const Fighter* fighter, CommandProposal* proposal);

// A command row and the action it proposes.
struct RowAction {
    int32_t row;
    int32_t action;
};
// The first ready row of `rows`, tried in order, proposes its action (and is consumed); a row whose
// action already runs is passed over when `skipRunning`. True when one did.
bool ProposeFirstRow(Fighter* fighter, CommandProposal* proposal, std::span<const RowAction> rows,
                     int32_t flags, bool skipRunning = false);
