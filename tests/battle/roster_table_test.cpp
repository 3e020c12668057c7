// Every roster row names the art the engine draws from, and every fighter's row the hooks the
// engine cannot do without; slot 12 borrows kub's data and runs no code.
#include <gtest/gtest.h>

#include "battle/roster.h"

namespace {

TEST(RosterTableTest, EveryRowNamesItsArtAndHooks) {
    for (int32_t slot = 0; slot < ROSTER_SIZE; ++slot) {
        const RosterEntry& e = ROSTER[slot];
        SCOPED_TRACE(e.code);
        EXPECT_NE(e.art, nullptr);
        if (e.player == PLAYED_BY_NOBODY) continue;
        const HookGroup& h = e.hooks;
        EXPECT_TRUE(h.command && h.event && h.actionStart && h.actionValid && h.actionRun && h.cpuRoutine);
    }
    EXPECT_EQ(ROSTER[ROSTER_KUB_DATA].player, PLAYED_BY_NOBODY);
    EXPECT_EQ(ROSTER[ROSTER_KUB_DATA].hooks.actionRun, nullptr);
}

}  // namespace
