// Pim's own command checks: the four command normals, the D special, the specials with the
// charge and dive choices, the gauge specials and the super.
#include "fighters/pim/pim.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"

namespace {

// Gauge that a check needs before it offers a move: 1000 for a gauge special, 3000 for the super.
// Both are compared with >= against superGauge, so exactly 1000 is enough for a gauge special.
constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// The charge's release needs this many frames, its cancel this many.
enum ChargeDecision : int32_t { CHARGE_RELEASE_FRAMES = 7, CHARGE_CANCEL_FRAMES = 19 };

// A charge decided or a dive chosen closes every slot, so nothing else is taken this frame.
void SetChosenVariant(Fighter* fighter, int32_t variant) {
    fighter->action.variant = variant;
    ClearCancelWindow(&fighter->cancelWindow);
}

// The undecided charge: letting go of its own button releases, another button cancels.
void DecideCharge(Fighter* fighter, int releaseKey, int cancelKey1, int cancelKey2) {
    // locals[0] is compared as the charge's frame count; this function only reads it.
    const int32_t frames = fighter->action.locals[0];
    // Release is tested first, so from frame 7 on, letting go wins even while a cancel key is
    // held: on the light charge at frame 20 with A up and B held, the variant becomes 1.
    if (frames >= CHARGE_RELEASE_FRAMES && !KeyHeld(fighter, releaseKey)) {
        SetChosenVariant(fighter, 1);
    } else if (frames >= CHARGE_CANCEL_FRAMES &&
               (KeyHeld(fighter, cancelKey1) || KeyHeld(fighter, cancelKey2))) {
        // From frame 7 to 18, holding the own key and a cancel key does nothing, and the variant
        // stays 0, so the check runs again next frame; from frame 19 a held cancel key sets 2.
        SetChosenVariant(fighter, 2);
    }
}

}  // namespace

// Each command normal check proposes only on a new press of its button; holding the direction
// alone proposes nothing.
void PimForwardACommand(Fighter* fighter, CommandProposal* proposal) {
    if (ForwardOnly(fighter) && KeyPressed(fighter, KEY_A) && OnGround(fighter)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_1, 0, PROPOSE_SPECIAL);
    }
}

void PimDownForwardCCommand(Fighter* fighter, CommandProposal* proposal) {
    // Forward and down must both be held, so plain forward or plain down with C does not start it.
    if (KeyHeld(fighter, KEY_FORWARD) && KeyHeld(fighter, KEY_DOWN) && KeyPressed(fighter, KEY_C) &&
        OnGround(fighter)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_2, 0, PROPOSE_SPECIAL);
    }
}

void PimForwardBCommand(Fighter* fighter, CommandProposal* proposal) {
    if (ForwardOnly(fighter) && KeyPressed(fighter, KEY_B) && OnGround(fighter)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_3, 0, PROPOSE_SPECIAL);
    }
}

void PimAirDownBCommand(Fighter* fighter, CommandProposal* proposal) {
    // Down with neither forward nor back held, so down-forward B does not start it; airborne must
    // equal 1 exactly.
    if (KeyHeld(fighter, KEY_DOWN) && !KeyHeld(fighter, KEY_FORWARD) && !KeyHeld(fighter, KEY_BACK) &&
        KeyPressed(fighter, KEY_B) && fighter->airborne == 1) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_4, 0, PROPOSE_SPECIAL);
    }
}

void PimDSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyHeld(fighter, KEY_NEUTRAL) || !KeyPressed(fighter, KEY_D)) return;
    // While the D special already runs, the ground test is skipped so a follow-up can be proposed
    // from it.
    const bool following = fighter->action.current == ACT_D_SPECIAL;
    if (!following && !OnGround(fighter)) return;
    if (fighter->y != STAGE_FLOOR) {
        Unreachable();  // the heal is only ever offered on the floor
        return;
    }
    if (following) {
        // The follow-up goes in the second field with the first left 0, and uses PROPOSE_CLEARING
        // instead of PROPOSE_SPECIAL.
        SetCommandProposal(proposal, 0, ACT_D_SPECIAL_FOLLOW, PROPOSE_CLEARING);
    } else {
        SetCommandProposal(proposal, ACT_D_SPECIAL, 0, PROPOSE_SPECIAL);
    }
}

void PimSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    const ActionBlock& action = fighter->action;
    // While a charge is undecided (variant 0) this check only decides it and proposes nothing: the
    // light charge releases on A and cancels on B or C, the heavy on B against A or C.
    if (action.current == ACT_SPECIAL1_LIGHT && action.variant == 0) {
        DecideCharge(fighter, KEY_A, KEY_B, KEY_C);
        return;
    }
    if (action.current == ACT_SPECIAL1_HEAVY && action.variant == 0) {
        DecideCharge(fighter, KEY_B, KEY_A, KEY_C);
        return;
    }
    // During the dive the first of A, B, C pressed picks variant 1, 2 or 3. The variant is not
    // checked first, so a later press can re-pick it; no special is proposed while the dive runs.
    if (action.current == ACT_SPECIAL2_LIGHT || action.current == ACT_SPECIAL2_HEAVY) {
        if (KeyPressed(fighter, KEY_A)) {
            SetChosenVariant(fighter, 1);
        } else if (KeyPressed(fighter, KEY_B)) {
            SetChosenVariant(fighter, 2);
        } else if (KeyPressed(fighter, KEY_C)) {
            SetChosenVariant(fighter, 3);
        }
        return;
    }
    if (OnGround(fighter)) {
        // Tried in order, so a 41236 row wins over a 236 row when one input matches both. The C
        // rows give the heavy move here; the gauge moves come from PimGaugeSpecialCommand.
        if (ProposeByRow(fighter, proposal, ROWS_41236.a, ACT_SPECIAL3_LIGHT, PROPOSE_CARRYING) ||
            ProposeByRow(fighter, proposal, ROWS_41236.b, ACT_SPECIAL3_HEAVY, PROPOSE_CARRYING) ||
            ProposeByRow(fighter, proposal, ROWS_41236.c, ACT_SPECIAL3_HEAVY, PROPOSE_CARRYING) ||
            ProposeByRow(fighter, proposal, ROWS_236.a, ACT_SPECIAL1_LIGHT, PROPOSE_CARRYING) ||
            ProposeByRow(fighter, proposal, ROWS_236.b, ACT_SPECIAL1_HEAVY, PROPOSE_CARRYING) ||
            ProposeByRow(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_HEAVY, PROPOSE_CARRYING)) {
            return;
        }
    }
    // The dive rows are tried in the air too, and on the ground only when none of the six above
    // proposed.
    ProposeByRow(fighter, proposal, ROWS_214.a, ACT_SPECIAL2_LIGHT, PROPOSE_SPECIAL) ||
        ProposeByRow(fighter, proposal, ROWS_214.b, ACT_SPECIAL2_HEAVY, PROPOSE_SPECIAL) ||
        ProposeByRow(fighter, proposal, ROWS_214.c, ACT_SPECIAL2_HEAVY, PROPOSE_SPECIAL);
}

void PimGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < GAUGE_SPECIAL_COST) return;
    const int32_t current = fighter->action.current;
    if (OnGround(fighter)) {
        // Each gauge move is skipped while it is itself running, so it is not proposed over
        // itself; the others still can be.
        if (current != ACT_SPECIAL3_GAUGE &&
            ProposeByRow(fighter, proposal, ROWS_41236.c, ACT_SPECIAL3_GAUGE, PROPOSE_CARRYING)) {
            return;
        }
        if (current != ACT_SPECIAL1_GAUGE &&
            ProposeByRow(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_GAUGE, PROPOSE_CARRYING)) {
            return;
        }
    }
    if (current != ACT_SPECIAL2_GAUGE) {
        ProposeByRow(fighter, proposal, ROWS_214.c, ACT_SPECIAL2_GAUGE, PROPOSE_SPECIAL);
    }
}

void PimSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    // The super needs the ground, 3000 gauge and not already running the super.
    if (OnGround(fighter) && fighter->superGauge >= SUPER_COST && fighter->action.current != ACT_SUPER) {
        ProposeByRow(fighter, proposal, ROW_236236_C, ACT_SUPER, PROPOSE_CARRYING);
    }
}
