// Yol's command checks: the jump check with its air dashes, down-forward + C, air down + C, the
// specials (with the flying dash's redirects), the gauge specials and the super with its meter
// stop.
#include "fighters/toolkit/command_checks.h"
#include "fighters/yol/yol.h"

namespace {

constexpr Stocks AN_AIR_DASH = {0, 1, 0, 0};
constexpr Stocks THE_AIR_GUARD = {0, 0, 1, 0};
bool Held(const Fighter* fighter, int key) {
    return KeyHeld(fighter, key);
}

// The direction of the next dash segment from the held directions; any other set gives
// `fallback`.
int32_t RedirectVariant(const Fighter* fighter, int32_t fallback) {
    const bool up = Held(fighter, KEY_UP);
    const bool down = Held(fighter, KEY_DOWN);
    const bool forward = Held(fighter, KEY_FORWARD);
    const bool back = Held(fighter, KEY_BACK);
    const int held = (up ? 1 : 0) | (down ? 2 : 0) | (forward ? 4 : 0) | (back ? 8 : 0);
    switch (held) {
        case 4:
            return YOL_DASH_FORWARD;
        case 1 | 4:
            return YOL_DASH_UP_FORWARD;
        case 1:
            return YOL_DASH_UP;
        case 1 | 8:
            return YOL_DASH_UP_BACK;
        case 8:
            return YOL_DASH_BACK;
        case 2 | 8:
            return YOL_DASH_DOWN_BACK;
        case 2:
            return YOL_DASH_DOWN;
        case 2 | 4:
            return YOL_DASH_DOWN_FORWARD;
        default:
            return fallback;
    }
}

// A press during the flying dash starts its next segment in the held direction while redirects
// are left; it proposes nothing.
void Redirect(Fighter* fighter, int key, int32_t fallback) {
    if (!KeyPressed(fighter, key) || fighter->knockbackX <= 0) return;
    fighter->knockbackX -= 1;
    fighter->action.step = 0;
    fighter->action.tick = 0;
    fighter->action.variant = RedirectVariant(fighter, fallback);
}

struct GroundRow {
    int32_t row;
    int32_t action;
    int charVar;  // the summon's byte that refuses the row while it is 1 (-1: none)
};

// The ground specials in the order they are tried; a refused row leaves its command recognised.
constexpr GroundRow GROUND_SPECIALS[] = {
    {ROWS_623.a, ACT_SPECIAL2_LIGHT, YOL_VAR_SUMMON_LIGHT},
    {ROWS_623.b, ACT_SPECIAL2_HEAVY, YOL_VAR_SUMMON_HEAVY},
    {ROWS_623.c, ACT_SPECIAL2_HEAVY, YOL_VAR_SUMMON_HEAVY},
    {ROWS_236.a, ACT_SPECIAL1_LIGHT, -1},
    {ROWS_236.b, ACT_SPECIAL1_HEAVY, -1},
    {ROWS_236.c, ACT_SPECIAL1_HEAVY, -1},
    {ROWS_214.a, ACT_SPECIAL3_LIGHT, -1},
    {ROWS_214.b, ACT_SPECIAL3_HEAVY, -1},
    {ROWS_214.c, ACT_SPECIAL3_HEAVY, -1},
};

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
    if (KeyPressed(fighter, KEY_C) && OnGround(fighter) && DownForwardOnly(fighter)) {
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

void YolSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    const int32_t current = fighter->action.current;
    if (current == ACT_SPECIAL1_LIGHT) {
        Redirect(fighter, KEY_A, YOL_DASH_FORWARD);
        return;
    }
    if (current == ACT_SPECIAL1_HEAVY) {
        Redirect(fighter, KEY_B, YOL_DASH_UP_FORWARD);
        return;
    }
    if (fighter->airborne == 1) {
        // Only the flying dash in the air.
        if (!AirSpecialAllowed(fighter)) return;
        if (ProposeByRow(fighter, proposal, ROWS_236.a, ACT_SPECIAL1_LIGHT, PROPOSE_SPECIAL)) return;
        if (ProposeByRow(fighter, proposal, ROWS_236.b, ACT_SPECIAL1_HEAVY, PROPOSE_SPECIAL)) return;
        ProposeByRow(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_HEAVY, PROPOSE_SPECIAL);
        return;
    }
    if (fighter->airborne != 0) return;
    for (const GroundRow& row : GROUND_SPECIALS) {
        if (row.charVar >= 0 && fighter->charVars[row.charVar] != 0) continue;
        if (ProposeByRow(fighter, proposal, row.row, row.action, PROPOSE_CARRYING)) return;
    }
}

void YolGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    const int32_t current = fighter->action.current;
    if (current == ACT_SPECIAL1_GAUGE) {
        Redirect(fighter, KEY_C, YOL_DASH_FORWARD);
        return;
    }
    if (fighter->superGauge < YOL_GAUGE_SPECIAL_COST) return;
    if (fighter->airborne == 0) {
        if (fighter->charVars[YOL_VAR_SUMMON_GAUGE] == 0 && current != ACT_SPECIAL2_GAUGE &&
            ProposeByRow(fighter, proposal, ROWS_623.c, ACT_SPECIAL2_GAUGE, PROPOSE_CARRYING)) {
            return;
        }
        if (ProposeByRow(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_GAUGE, PROPOSE_CARRYING)) return;
        if (current != ACT_SPECIAL3_GAUGE) {
            ProposeByRow(fighter, proposal, ROWS_214.c, ACT_SPECIAL3_GAUGE, PROPOSE_CARRYING);
        }
        return;
    }
    if (AirSpecialAllowed(fighter)) {
        ProposeByRow(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_GAUGE, PROPOSE_SPECIAL);
    }
}

// In the super's meter C stops the pointer; on the floor with 3000 gauge 41236 + C starts it.
void YolSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->action.current == ACT_SUPER) {
        if (fighter->action.variant == YOL_SUPER_METER && KeyPressed(fighter, KEY_C)) {
            fighter->charVars[YOL_VAR_METER_STOP] = 1;
        }
        return;
    }
    if (fighter->airborne == 0 && fighter->superGauge >= YOL_SUPER_COST) {
        ProposeByRow(fighter, proposal, ROWS_41236.c, ACT_SUPER, PROPOSE_CARRYING);
    }
}
