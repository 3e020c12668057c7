/*
 * Runs one command check of a fighter on bare records and verifies the result. ExpectCheck builds
 * side 1's situation from a CheckCase, marks the case's ready rows and calls the check with an
 * empty proposal; ExpectProposal then compares the proposal and the rows.
 */
#include "support/command_check.h"

#include <algorithm>

namespace rig {

void ExpectProposal(const Fighter* f, const CommandProposal& proposal, int32_t actionA, int32_t actionB,
                    int32_t flags, const std::vector<int32_t>& ready, const std::vector<int32_t>& consumed) {
    EXPECT_FALSE(Failed());
    EXPECT_EQ(proposal.actionA, actionA);
    EXPECT_EQ(proposal.actionB, actionB);
    EXPECT_EQ(proposal.flags, flags);
    for (int32_t row : ready) {
        // A ready row must read 0 exactly when it is listed in consumed. With ready {3,5} and
        // consumed {5}, row 3 must still be 1 and row 5 must be 0.
        const bool reset = std::find(consumed.begin(), consumed.end(), row) != consumed.end();
        EXPECT_EQ(f->commands[row].ready == 0, reset) << "command " << row;
    }
}

void ExpectCheck(int32_t character, CheckFn check, const CheckCase& c,
                 const std::function<void(Fighter*)>& arrange) {
    ResetMirror(character);
    Fighter* f = &g_battle.fighters[0];
    // arrange runs first, so any field that the case also sets takes the case's value.
    if (arrange) arrange(f);
    f->action.current = c.current;
    f->action.variant = c.variant;
    f->y = c.y;
    // If the case leaves airborne unset, it follows y: any y other than STAGE_FLOOR counts as in
    // the air.
    f->airborne = c.airborne.value_or(c.y != STAGE_FLOOR) ? 1 : 0;
    f->superGauge = c.gauge;
    f->facing = c.facing;
    for (const auto& [index, value] : c.charVars) f->charVars[index] = value;
    if (c.stocks) SetStocks(f, (*c.stocks)[0], (*c.stocks)[1], (*c.stocks)[2], (*c.stocks)[3]);
    f->opponent->attack.flags = c.threatened ? ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH : 0;
    g_battle.roundEndClock = c.roundEndClock;
    SetInput(f, std::span<const int>(c.held), std::span<const int>(c.pressed));
    for (int32_t row : c.ready) f->commands[row].ready = 1;
    CommandProposal proposal{};
    check(&g_battle, f, c.slot, &proposal);
    ExpectProposal(f, proposal, c.actionA, c.actionB, c.flags, c.ready, c.consumed);
}

}  // namespace rig
