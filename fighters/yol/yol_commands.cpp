// Yol's command checks: the jump check with its air dashes, down-forward + C and air down + C.
#include "fighters/shared/command_checks.h"
#include "fighters/yol/yol.h"

namespace {

constexpr Stocks AN_AIR_DASH = {0, 1, 0, 0};
constexpr Stocks THE_AIR_GUARD = {0, 0, 1, 0};

}  // namespace

// The air dashes come first, then the air guard point, then the air jump and the air guard. A
// recognised dash or guard point above the line decides the check even when it proposes nothing.
void YolJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (ProposeGroundJump(fighter, proposal) || fighter->airborne != 1) return;
    if (ProposeAirCommand(fighter, proposal, ROW_DASH, ACT_AIR_DASH_FORWARD, AN_AIR_DASH, PROPOSE_SPECIAL))
        return;
    if (ProposeAirCommand(fighter, proposal, ROW_BACKDASH, ACT_AIR_DASH_BACK, AN_AIR_DASH, PROPOSE_SPECIAL))
        return;
    if (ProposeAirCommand(fighter, proposal, ROW_214_D, ACT_GUARD_POINT_AIR, THE_AIR_GUARD, PROPOSE_FACING))
        return;
    ProposeAirJumpOrGuard(fighter, proposal, fighter->y < AIR_ACTION_LINE);
}

// The low launcher: C with down and forward held on the floor, read from the keys alone.
void YolDownForwardCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_C) && fighter->airborne == 0 && KeyHeld(fighter, KEY_FORWARD) &&
        KeyHeld(fighter, KEY_DOWN) && !KeyHeld(fighter, KEY_UP)) {
        ProposeA(proposal, ACT_COMMAND_NORMAL_1, PROPOSE_CARRYING);
    }
}

// The dive: C with down held and no side in the air, with the air attack's stock.
void YolAirDownCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_C) && fighter->airborne == 1 && HasStocks(fighter, 0, 0, 1, 0) &&
        KeyHeld(fighter, KEY_DOWN) && !KeyHeld(fighter, KEY_FORWARD) && !KeyHeld(fighter, KEY_BACK)) {
        ProposeB(proposal, ACT_COMMAND_NORMAL_2, PROPOSE_TAKE);
    }
}

// Yol's specials, gauge specials and super are not in the game yet: their checks propose nothing,
// so a forced special or super command of the computer does nothing either.
void YolSpecialCommand(Fighter* fighter, CommandProposal* proposal) {}
void YolGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {}
void YolSuperCommand(Fighter* fighter, CommandProposal* proposal) {}
