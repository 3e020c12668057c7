/*
 * Calls one fighter hook through the engine's dispatch and reports whether the fatal-check exit
 * status was set, plus what flags a command hook proposed. Every call first resets the records to
 * the given character against ROSTER_KUB, so nothing carries over from an earlier call. Expect
 * turns a contract row into such a call and checks both results. Rows and Name feed the
 * parameterised suite one test per row, with a readable name. ExpectSharedStartVariants checks the
 * start hook's variant for a fixed list of action ids.
 */
#include "support/hook_contract.h"

#include <gtest/gtest.h>

#include "app/game_state.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "support/battle_harness.h"

namespace hookcontract {

Outcome Call(int32_t character, Hook hook, int32_t id, int32_t current) {
    harness::ResetRecords(character, ROSTER_KUB);
    Fighter* f = &g_battle.fighters[0];
    // Event, object and command hooks keep `current` running. Start, valid and run overwrite it
    // with `id` before dispatch.
    f->action.current = current;
    switch (hook) {
        case EVENT:
            f->knockbackX = f->knockbackY = 400;
            DeliverEvent(f, id, 0);
            break;
        case START:
            f->action.current = id;
            CallActionStartHook(&g_battle, f);
            break;
        case VALID:
            f->action.current = id;
            CallActionValidHook(&g_battle, f);
            break;
        case RUN:
            f->action.current = id;
            CallActionRunHook(&g_battle, f);
            break;
        case OBJECT: {
            // Object slot 0 is owned by side index 0, takes its image from it, and runs `id` as
            // its action.
            BattleObject& o = g_battle.objects[0];
            o.owner = 0;
            o.imageFighter = 0;
            o.action = id;
            CallObjectScript(&g_battle, f, &o);
            break;
        }
        case COMMAND: {
            CommandProposal proposal{};
            CallCommandHook(&g_battle, f, id, &proposal);
            // Only a command hook can report proposal flags, so it returns early; every other hook
            // reports 0.
            return Outcome{g_game.exitStatus == EXIT_FATAL_CHECK, proposal.flags};
        }
    }
    return Outcome{g_game.exitStatus == EXIT_FATAL_CHECK, 0};
}

void Expect(int32_t character, const Case& c) {
    const Outcome outcome = Call(character, c.hook, c.id, c.current);
    EXPECT_EQ(outcome.fatal, c.fails) << "hook " << c.hook << " id " << c.id;
    // A row passes only with no proposal at all, even when it is a command row that does not fail.
    EXPECT_EQ(outcome.proposalFlags, 0) << "hook " << c.hook << " id " << c.id;
}

::testing::internal::ParamGenerator<Row> Rows(int32_t character, std::span<const Case> cases) {
    std::vector<Row> rows;
    for (const Case& c : cases) rows.push_back(Row{character, c});
    return ::testing::ValuesIn(rows);
}

std::string Name(const Row& row) {
    static const char* const HOOKS[] = {"event", "start", "valid", "run", "object", "command"};
    const int32_t id = row.c.id;
    // Test names allow only letters, digits and '_'. So START 118 failing gives "start_118_fails",
    // and EVENT -3 passing in action 45 gives "event_minus_3_passes_in_45".
    std::string name =
        std::string(HOOKS[row.c.hook]) + "_" + (id < 0 ? "minus_" : "") + std::to_string(id < 0 ? -id : id);
    name += row.c.fails ? "_fails" : "_passes";
    if (row.c.current != ACT_STAND) name += "_in_" + std::to_string(row.c.current);
    return name;
}

void ExpectSharedStartVariants(int32_t character) {
    // Pairs of action id and expected variant.
    const int32_t variants[][2] = {{10, 0}, {13, 0}, {24, 0}, {67, 0}, {11, 1}, {14, 1}, {25, 1},
                                   {68, 1}, {12, 2}, {15, 2}, {69, 2}, {16, 3}, {70, 3}, {17, 4}};
    for (const auto& [id, variant] : variants) {
        harness::ResetRecords(character, ROSTER_KUB);
        Fighter* f = &g_battle.fighters[0];
        // Preset to 9, outside every expected value, so a hook that leaves the variant untouched
        // fails the check.
        f->action.variant = 9;
        f->action.current = id;
        CallActionStartHook(&g_battle, f);
        EXPECT_EQ(f->action.variant, variant) << "action " << id;
    }
}

}  // namespace hookcontract
