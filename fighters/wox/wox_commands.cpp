// Wox's own command checks: the jump (no air dash), C (no air C with a direction), the command
// normals of slots 9 and 10, the specials with their air forms, the gauge specials and the air
// super.
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/wox/wox.h"

namespace {

// These costs are only compared with superGauge; none of the checks here spends anything.
constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// In the air only the 236 rows count, and both B and C start the heavy form.
constexpr RowMove AIR_SPECIALS[] = {
    {ROWS_236.a, ACT_SPECIAL3_LIGHT}, {ROWS_236.b, ACT_SPECIAL3_HEAVY}, {ROWS_236.c, ACT_SPECIAL3_HEAVY}};
// The rows go 623, then 236, then 214, and ProposeFirstReady receives them in that order. In each
// motion A gives the light form and B and C the heavy.
constexpr RowMove GROUND_SPECIALS[] = {
    {ROWS_623.a, ACT_SPECIAL2_LIGHT}, {ROWS_623.b, ACT_SPECIAL2_HEAVY}, {ROWS_623.c, ACT_SPECIAL2_HEAVY},
    {ROWS_236.a, ACT_SPECIAL3_LIGHT}, {ROWS_236.b, ACT_SPECIAL3_HEAVY}, {ROWS_236.c, ACT_SPECIAL3_HEAVY},
    {ROWS_214.a, ACT_SPECIAL1_LIGHT}, {ROWS_214.b, ACT_SPECIAL1_HEAVY}, {ROWS_214.c, ACT_SPECIAL1_HEAVY}};
// Only the C rows appear here, each with its gauge action in both action fields.
constexpr RowMove GROUND_GAUGE_SPECIALS[] = {{ROWS_623.c, ACT_SPECIAL2_GAUGE, ACT_SPECIAL2_GAUGE},
                                             {ROWS_236.c, ACT_SPECIAL3_GAUGE, ACT_SPECIAL3_GAUGE},
                                             {ROWS_214.c, ACT_SPECIAL1_GAUGE, ACT_SPECIAL1_GAUGE}};
constexpr RowMove AIR_GAUGE_SPECIALS[] = {{ROWS_236.c, ACT_SPECIAL3_GAUGE, ACT_SPECIAL3_GAUGE}};

}  // namespace

// When GroundJumpCheck returns true the check ends. Otherwise only airborne state 1 goes on. An
// air jump needs up pressed, the first stock, and y below AIR_ACTION_LINE; failing any of these,
// the air guard is checked instead. No air dash is ever proposed.
void WoxJumpCommand(Fighter* fighter, CommandProposal* proposal) {
    if (GroundJumpCheck(fighter, proposal) || fighter->airborne != 1) return;
    if (KeyPressed(fighter, KEY_UP) && HasStocks(fighter, 1, 0, 0, 0) && fighter->y < AIR_ACTION_LINE) {
        ProposeAirJump(fighter, proposal);
        return;
    }
    AirGuardCheck(fighter, proposal, false);
}

// In the air, C proposes ACT_AIR_C as the proposal's second action, leaving the first 0, and only
// with the third stock. On the ground, holding down proposes nothing. Forward or back without up
// gives the directional C, except from the dash stop, which gets plain C.
void WoxCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyPressed(fighter, KEY_C)) return;
    if (!OnGround(fighter)) {
        if (HasStocks(fighter, 0, 0, 1, 0)) SetCommandProposal(proposal, 0, ACT_AIR_C, PROPOSE_TAKE);
        return;
    }
    if (KeyHeld(fighter, KEY_DOWN)) return;
    const bool sideways = KeyHeld(fighter, KEY_FORWARD) || KeyHeld(fighter, KEY_BACK);
    const bool withDirection =
        sideways && !KeyHeld(fighter, KEY_UP) && fighter->action.current != ACT_DASH_STOP;
    SetCommandProposal(proposal, withDirection ? ACT_STAND_C_DIR : ACT_STAND_C, 0, PROPOSE_CARRYING);
}

void WoxForwardBCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_B) && OnGround(fighter) && ForwardOnly(fighter)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_2, 0, PROPOSE_CARRYING);
    }
}

void WoxDownForwardCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_C) && OnGround(fighter) && DownForwardOnly(fighter)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_3, 0, PROPOSE_CARRYING);
    }
}

// An airborne state other than 1 while off the ground proposes nothing.
void WoxSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 1) {
        // 107 and 109 run their air forms when started above the floor.
        if (AirSpecialAllowed(fighter)) ProposeFirstReady(fighter, proposal, AIR_SPECIALS, PROPOSE_SPECIAL);
    } else if (OnGround(fighter)) {
        ProposeFirstReady(fighter, proposal, GROUND_SPECIALS, PROPOSE_CARRYING);
    }
}

// Unlike WoxSpecialCommand, the air branch takes any state that is not on the ground, provided
// AirSpecialAllowed agrees.
void WoxGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < GAUGE_SPECIAL_COST) return;
    if (OnGround(fighter)) {
        ProposeFirstReady(fighter, proposal, GROUND_GAUGE_SPECIALS, PROPOSE_CARRYING);
    } else if (AirSpecialAllowed(fighter)) {
        ProposeFirstReady(fighter, proposal, AIR_GAUGE_SPECIALS, PROPOSE_SPECIAL);
    }
}

// The super is not proposed while it is already running. The row is reset once proposed, so one
// input proposes only once.
void WoxSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (AirSpecialAllowed(fighter) && fighter->superGauge >= SUPER_COST &&
        fighter->action.current != ACT_SUPER && CommandReady(fighter, ROW_632146_C)) {
        SetCommandProposal(proposal, ACT_SUPER, 0, PROPOSE_SPECIAL);
        ResetCommand(fighter, ROW_632146_C);
    }
}
