// Slot 16 of zor and wep: the specials, and inside the chain of 101 and 103 the choice of its
// next phase.
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/zor_wep/zor_wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

// A follow-up motion of the chain and the phase it picks.
struct ChainFollowUp {
    int32_t row;
    int32_t phase;
};

// Out of the sliding strike: a full circle + B beats these, which are taken in this order.
constexpr ChainFollowUp FROM_SLIDE[] = {
    {ROWS_236.a, CHAIN_HOP}, {ROWS_421.a, CHAIN_OVERHEAD},    {ROWS_421.b, CHAIN_THROUGH_OVERHEAD},
    {ROWS_214.a, CHAIN_LOW}, {ROWS_214.b, CHAIN_THROUGH_LOW},
};
// Out of the launchers, only the second hop-back throw.
constexpr ChainFollowUp FROM_LAUNCHER = {ROWS_236.a, CHAIN_HOP_AGAIN};

constexpr RowMove GROUND_SPECIALS[] = {
    {ROWS_236.a, ACT_SPECIAL2_LIGHT}, {ROWS_236.b, ACT_SPECIAL2_HEAVY}, {ROWS_236.c, ACT_SPECIAL2_HEAVY},
    {ROWS_421.a, ACT_SPECIAL3_LIGHT}, {ROWS_421.b, ACT_SPECIAL3_HEAVY}, {ROWS_421.c, ACT_SPECIAL3_HEAVY},
    {ROWS_214.a, ACT_SPECIAL1_LIGHT}, {ROWS_214.b, ACT_SPECIAL1_HEAVY}, {ROWS_214.c, ACT_SPECIAL1_HEAVY}};
// Each air version is its ground move's id + 1.
constexpr RowMove AIR_SPECIALS[] = {
    {ROWS_236.a, ACT_SPECIAL2_LIGHT + 1}, {ROWS_236.b, ACT_SPECIAL2_HEAVY + 1},
    {ROWS_236.c, ACT_SPECIAL2_HEAVY + 1}, {ROWS_421.a, ACT_SPECIAL3_LIGHT + 1},
    {ROWS_421.b, ACT_SPECIAL3_HEAVY + 1}, {ROWS_421.c, ACT_SPECIAL3_HEAVY + 1},
    {ROWS_214.a, ACT_SPECIAL1_LIGHT + 1}, {ROWS_214.b, ACT_SPECIAL1_HEAVY + 1},
    {ROWS_214.c, ACT_SPECIAL1_HEAVY + 1}};

bool TakeFollowUp(Fighter* fighter, const ChainFollowUp& followUp) {
    if (!CommandReady(fighter, followUp.row)) return false;
    fighter->knockbackX = followUp.phase;
    ResetCommand(fighter, followUp.row);
    return true;
}

// The chain's next phase by the phase running; a later entry before the switch overwrites it.
void ChooseChainPhase(Fighter* fighter) {
    switch (fighter->action.variant) {
        case CHAIN_SLIDE: {
            bool circle = false;
            for (int32_t row = ROW_FULL_CIRCLE_B_FIRST; row <= ROW_FULL_CIRCLE_B_LAST; ++row)
                circle = circle || CommandReady(fighter, row);
            if (circle) {
                fighter->knockbackX = CHAIN_THROUGH;
                for (int32_t row = ROW_FULL_CIRCLE_B_FIRST; row <= ROW_FULL_CIRCLE_B_LAST; ++row)
                    ResetCommand(fighter, row);
                return;
            }
            for (const ChainFollowUp& followUp : FROM_SLIDE)
                if (TakeFollowUp(fighter, followUp)) return;
            return;
        }
        case CHAIN_LOW:
        case CHAIN_OVERHEAD:
        case CHAIN_THROUGH_LOW:
        case CHAIN_THROUGH_OVERHEAD:
            TakeFollowUp(fighter, FROM_LAUNCHER);
            return;
        default:  // the hop-back throws and the dash-through end the chain
            return;
    }
}

}  // namespace

void WepSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (InAction(fighter, ACT_SPECIAL2_LIGHT) || InAction(fighter, ACT_SPECIAL2_HEAVY)) {
        ChooseChainPhase(fighter);
        return;
    }
    if (fighter->airborne == 0) {
        ProposeFirstReady(fighter, proposal, GROUND_SPECIALS, PROPOSE_CARRYING);
    } else if (AirSpecialAllowed(fighter)) {
        ProposeFirstReady(fighter, proposal, AIR_SPECIALS, PROPOSE_SPECIAL);
    }
}
