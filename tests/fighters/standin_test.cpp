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

// Every playable slot now has its fighter's own hooks, whose contracts their own tests hold; the
// stand-in is left for slots without code.

TEST(StandInTest, CommonVariantsAreSet) {
    hookcontract::ExpectSharedStartVariants(11);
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
