// The stand-in hook groups keep the contracts of the fighters they stand for: what those
// fighters' hooks reject, the stand-ins reject; where they run a routine, the stand-in declares
// a standing frame that passes the end checks.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/pipeline.h"
#include "battle/roster.h"
#include "support/battle_harness.h"
#include "support/hook_contract.h"

namespace {

using hookcontract::Hook;
using enum hookcontract::Hook;

struct ContractCase {
    int32_t character;
    Hook hook;
    int32_t id;
    bool fails;
};

// A few ids on each side of the edges the contracts draw.
const ContractCase CASES[] = {
    {9, EVENT, 51, true},
    {9, VALID, 57, true},
    {9, OBJECT, 122, false},
};

class StandInContractTest : public ::testing::TestWithParam<ContractCase> {};

TEST_P(StandInContractTest, RejectsExactlyWhatTheContractRejects) {
    const ContractCase& c = GetParam();
    const hookcontract::Outcome outcome = hookcontract::Call(c.character, c.hook, c.id);
    EXPECT_EQ(outcome.fatal, c.fails);
    EXPECT_EQ(outcome.proposalFlags, 0);
}

INSTANTIATE_TEST_SUITE_P(Roster, StandInContractTest, ::testing::ValuesIn(CASES));

TEST(StandInTest, CommonVariantsAreSet) {
    hookcontract::ExpectSharedStartVariants(9);
}

TEST(StandInTest, StandingFramePassesTheEndChecks) {
    for (int32_t character = 0; character < ROSTER_SIZE; ++character) {
        // Slot 12 has no code; a fighter with its own code is tested with that code.
        if (character == 12 || FighterHasCode(character)) {
            continue;
        }
        harness::ResetRecords(character, character);
        for (Fighter& f : g_battle.fighters) {
            f.motion.kind = MOTION_UNSET;
        }
        ResetPosture(&g_battle);
        ResetSpriteFields(&g_battle);
        TickCancelWindows(&g_battle);
        ResetAttackFlags(&g_battle);
        TickInvulnerability(&g_battle);
        RunActions(&g_battle);
        IntegrateMotion(&g_battle);
        RunEndOfFrameChecks(&g_battle);
        EXPECT_NE(g_game.exitStatus, EXIT_FATAL_CHECK) << "character " << character;
    }
}

}  // namespace
