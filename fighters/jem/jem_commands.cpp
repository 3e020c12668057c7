// jem's own command checks: the D special and its follow-up, the specials (circles first), the
// gauge versions with the charge strike's release, and the super with its stage inputs.
#include "fighters/jem/jem.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/input_checks.h"

namespace {

// The gauge specials are only proposed while superGauge is at least this much.
constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
// The super is only proposed from the ground with superGauge at 3000 or more.
constexpr uint16_t SUPER_COST = 3000;

// Only an airborne value of exactly 1 counts as airborne; any other value lets the grounded
// commands through.
bool Airborne(const Fighter* fighter) {
    return fighter->airborne == 1;
}

// Any of a button's eight circles proposes `action` and spends all eight.
bool ProposeByCircle(Fighter* fighter, CommandProposal* proposal, int32_t firstRow, int32_t action) {
    bool any = false;
    // The `||` short-circuits, so once one row is ready CommandReady is not called for the rows
    // after it.
    for (int32_t row = firstRow; row < firstRow + CIRCLE_ROWS; ++row) any = any || CommandReady(fighter, row);
    if (!any) return false;
    SetCommandProposal(proposal, action, 0, PROPOSE_CARRYING);
    for (int32_t row = firstRow; row < firstRow + CIRCLE_ROWS; ++row) ResetCommand(fighter, row);
    return true;
}

// Exactly `key` of A, B and C pressed this frame.
bool OnlyPressed(const Fighter* fighter, int key) {
    // The pressed state of each of A, B and C must match whether it is `key`. For key A, pressing
    // A alone passes, but A with B fails. D is not looked at.
    for (int button : {KEY_A, KEY_B, KEY_C}) {
        if ((button == key) != KeyPressed(fighter, button)) return false;
    }
    return true;
}

// The input that takes the super from `stage` (0 to 9) to the next.
bool StageInput(const Fighter* fighter, int32_t stage) {
    // The stages group like the CPU's SuperStageInput. Stages 0-1 take A, 2-3 take B and 4-7 take
    // C, each from neutral. Stage 8 takes forward + C, and stage 9 takes up with neither side held
    // + C. Stage 5, for example, needs neutral and C alone.
    const bool neutral = KeyHeld(fighter, KEY_NEUTRAL);
    if (stage <= 1) return neutral && OnlyPressed(fighter, KEY_A);
    if (stage <= 3) return neutral && OnlyPressed(fighter, KEY_B);
    if (stage <= 7) return neutral && OnlyPressed(fighter, KEY_C);
    if (stage == 8) {
        return ForwardOnly(fighter) && OnlyPressed(fighter, KEY_C);
    }
    return KeyHeld(fighter, KEY_UP) && !KeyHeld(fighter, KEY_LEFT) && !KeyHeld(fighter, KEY_RIGHT) &&
           OnlyPressed(fighter, KEY_C);
}

void AdvanceStage(Fighter* fighter, int32_t stage) {
    // The variant holds the stage, and step and tick restart so the new stage's script plays from
    // its first frame.
    ActionBlock& action = fighter->action;
    action.variant = stage;
    action.step = 0;
    action.tick = 0;
    WindowCleared(fighter);
}

}  // namespace

void JemDSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyHeld(fighter, KEY_NEUTRAL) || !KeyPressed(fighter, KEY_D)) return;
    // During the D special, D from neutral proposes the follow-up even in the air; otherwise an
    // airborne jem gets nothing.
    const bool following = InAction(fighter, ACT_D_SPECIAL);
    if (!following && Airborne(fighter)) return;
    if (fighter->y != STAGE_FLOOR) {
        Unreachable();  // the heal is only ever offered on the floor
        return;
    }
    // The follow-up is proposed in the second action slot with clearing, and the first use in the
    // first slot as a special.
    if (following) {
        SetCommandProposal(proposal, 0, ACT_D_SPECIAL_FOLLOW, PROPOSE_CLEARING);
    } else {
        SetCommandProposal(proposal, ACT_D_SPECIAL, 0, PROPOSE_SPECIAL);
    }
}

void JemSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (Airborne(fighter)) return;
    // The first ready row wins and later rows stay unspent: the circles, then 623, then 236. B and
    // C both give the heavy version.
    ProposeByCircle(fighter, proposal, ROWS_CIRCLE.a, ACT_SPECIAL3_LIGHT) ||
        ProposeByCircle(fighter, proposal, ROWS_CIRCLE.b, ACT_SPECIAL3_HEAVY) ||
        ProposeByCircle(fighter, proposal, ROWS_CIRCLE.c, ACT_SPECIAL3_HEAVY) ||
        ProposeCarrying(fighter, proposal, ROWS_623.a, ACT_SPECIAL2_LIGHT) ||
        ProposeCarrying(fighter, proposal, ROWS_623.b, ACT_SPECIAL2_HEAVY) ||
        ProposeCarrying(fighter, proposal, ROWS_623.c, ACT_SPECIAL2_HEAVY) ||
        ProposeCarrying(fighter, proposal, ROWS_236.a, ACT_SPECIAL1_LIGHT) ||
        ProposeCarrying(fighter, proposal, ROWS_236.b, ACT_SPECIAL1_HEAVY) ||
        ProposeCarrying(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_HEAVY);
}

void JemGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    ActionBlock& action = fighter->action;
    // While the charge strike is in its variant 0, nothing new is proposed; the check only watches
    // for the release, which moves it to variant 1.
    if (action.current == ACT_SPECIAL1_GAUGE && action.variant == 0) {
        // The charge: letting go of C releases it once it has charged long enough.
        if (action.locals[0] > JEM_CHARGE_RELEASE_AFTER && !KeyHeld(fighter, KEY_C)) {
            action.variant = 1;
            WindowCleared(fighter);
        }
        return;
    }
    // The circle gauge grab is not offered again while it is already running. The 623 and 236
    // versions use ProposeCarryingAnew instead.
    if (Airborne(fighter) || fighter->superGauge < GAUGE_SPECIAL_COST) return;
    (!InAction(fighter, ACT_SPECIAL3_GAUGE) &&
     ProposeByCircle(fighter, proposal, ROWS_CIRCLE.c, ACT_SPECIAL3_GAUGE)) ||
        ProposeCarryingAnew(fighter, proposal, ROWS_623.c, ACT_SPECIAL2_GAUGE) ||
        ProposeCarryingAnew(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_GAUGE);
}

void JemSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!InAction(fighter, ACT_SUPER)) {
        if (!Airborne(fighter) && fighter->superGauge >= SUPER_COST) {
            ProposeCarrying(fighter, proposal, ROW_236236_C, ACT_SUPER);
        }
        return;
    }
    // Inside the super, the action's variant is the stage. Stages past the command stage take no
    // input here.
    const int32_t stage = fighter->action.variant;
    if (stage >= 0 && stage <= JEM_SUPER_LAST_TAPPED_STAGE) {
        if (StageInput(fighter, stage)) AdvanceStage(fighter, stage + 1);
    } else if (stage == JEM_SUPER_COMMAND_STAGE) {
        // Stage 10 needs the 41236 + C command ready on a frame without A or B pressed. It then
        // spends the command and jumps straight to the strike stage.
        if (!KeyPressed(fighter, KEY_A) && !KeyPressed(fighter, KEY_B) &&
            CommandReady(fighter, ROWS_41236.c)) {
            ResetCommand(fighter, ROWS_41236.c);
            AdvanceStage(fighter, JEM_SUPER_STRIKE_STAGE);
        }
    }
}
