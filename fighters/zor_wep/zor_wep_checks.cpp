// Zor's and wep's command checks, the start hook's variants and the requests B wep's validity hook
// accepts (zor's and wep's alike).
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/zor_wep/zor_wep.h"

namespace {

constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr int32_t CHAIN_FIRST_PHASE = 0;
// Entered only as a request B or through SetAction: the back-defend stances, the air C with a
// direction and the D special's follow-up. Zor and wep start their air specials and air throw.
constexpr RefusedStarts REFUSED_STARTS = Refusing({BACK_DEFEND_STANCES, ACT_AIR_C_DIR, ACT_D_SPECIAL_FOLLOW});

// The air dashes: a ready dash command high enough decides the frame, whether or not the dash
// may start (it needs an air jump and an air dash stock, out of the air state or the air guard).
bool AirDashCheck(Fighter* fighter, CommandProposal* proposal) {
    for (const auto& [row, action] :
         {std::pair{ROW_DASH, ACT_AIR_DASH_FORWARD}, std::pair{ROW_BACKDASH, ACT_AIR_DASH_BACK}}) {
        if (!CommandReady(fighter, row) || fighter->y >= AIR_ACTION_LINE) continue;
        const bool free = InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_GUARD_AIR);
        if (free && HasStocks(fighter, 1, 1, 0, 0)) {
            SetCommandProposal(proposal, action, 0, PROPOSE_SPECIAL);
            ResetCommand(fighter, row);
        }
        return true;
    }
    return false;
}

}  // namespace

void ZorJumpCommand(Fighter* fighter, CommandProposal* proposal) {
    if (GroundJumpCheck(fighter, proposal) || fighter->airborne != 1) return;
    if (AirDashCheck(fighter, proposal)) return;
    if (KeyPressed(fighter, KEY_UP) && HasStocks(fighter, 1, 1, 0, 0) && fighter->y < AIR_ACTION_LINE) {
        ProposeAirJump(fighter, proposal);
        return;
    }
    AirGuardCheck(fighter, proposal, true);
}

void ZorCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyPressed(fighter, KEY_C)) return;
    const bool sideways = KeyHeld(fighter, KEY_FORWARD) || KeyHeld(fighter, KEY_BACK);
    if (!OnGround(fighter)) {
        if (HasStocks(fighter, 0, 0, 1, 0))
            SetCommandProposal(proposal, 0, sideways ? ACT_AIR_C_DIR : ACT_AIR_C, PROPOSE_TAKE);
        return;
    }
    if (KeyHeld(fighter, KEY_DOWN)) return;
    const bool withDirection = sideways && !KeyHeld(fighter, KEY_UP) && !InAction(fighter, ACT_DASH_STOP);
    SetCommandProposal(proposal, withDirection ? ACT_STAND_C_DIR : ACT_STAND_C, 0, PROPOSE_CARRYING);
}

void ZorForwardCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyPressed(fighter, KEY_C) || !OnGround(fighter) || !ForwardOnly(fighter)) return;
    const int32_t action = InAction(fighter, ACT_DASH_STOP) ? ACT_COMMAND_NORMAL_2 : ACT_COMMAND_NORMAL_3;
    SetCommandProposal(proposal, action, 0, PROPOSE_CARRYING);
}

void ZorDSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyHeld(fighter, KEY_NEUTRAL) || !KeyPressed(fighter, KEY_D) || !OnGround(fighter)) return;
    if (fighter->y < STAGE_FLOOR) {
        Unreachable();
        return;
    }
    if (InAction(fighter, ACT_D_SPECIAL)) {
        SetCommandProposal(proposal, 0, ACT_D_SPECIAL_FOLLOW, PROPOSE_CLEARING);
    } else {
        SetCommandProposal(proposal, ACT_D_SPECIAL, 0, PROPOSE_SPECIAL);
    }
}

void ZorGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < GAUGE_SPECIAL_COST) return;
    const bool ground = OnGround(fighter);
    if (!ground && !AirSpecialAllowed(fighter)) return;
    // Each line is skipped inside its own move, ground or air, so a move never cancels into itself.
    struct Line {
        int32_t row;
        int32_t ground;
        int32_t air;
    };
    constexpr Line LINES[] = {
        {ROWS_236.c, ACT_SPECIAL2_GAUGE, ACT_SPECIAL2_GAUGE_AIR},
        {ROWS_421.c, ACT_SPECIAL3_GAUGE, ACT_SPECIAL3_GAUGE_AIR},
        {ROWS_214.c, ACT_SPECIAL1_GAUGE, ACT_SPECIAL1_GAUGE_AIR},
    };
    for (const Line& line : LINES) {
        if (!CommandReady(fighter, line.row) || InAction(fighter, line.ground) ||
            InAction(fighter, line.air)) {
            continue;
        }
        SetCommandProposal(proposal, ground ? line.ground : line.air, 0,
                           ground ? PROPOSE_CARRYING : PROPOSE_SPECIAL);
        ResetCommand(fighter, line.row);
        return;
    }
}

void ZorWepNoSlotCheck(Fighter* fighter, CommandProposal* proposal) {
    Unreachable();
}

void ZorWepActionStart(Fighter* fighter, ActionBlock* action) {
    const int32_t id = action->current;
    // Every chain begins in its first phase, with no next phase chosen.
    if (id == ACT_SPECIAL2_LIGHT || id == ACT_SPECIAL2_HEAVY) fighter->knockbackX = CHAIN_FIRST_PHASE;
    if (!RefusesStart(action, REFUSED_STARTS)) SetCommonStartVariant(action);
}

void WepActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    BackDefendAcceptRequestB(action, {ACT_AIR_DASH_FALL, ACT_AIR_C_DIR});
}
