// The probes of the fighters' hooks (the golden runs' reach, quelvar-sim's roster and moves modes)
// reach the same fight start whatever the process ran before them: a test of a single frame step
// leaves records no whole frame leaves, and a battle carries some of its state into the next.
#include "tools/runs/fight_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "battle/engine.h"
#include "battle/state_hash.h"
#include "support/battle_harness.h"

namespace {

struct LeftOver {
    const char* name;
    std::function<void()> leave;
};

// The fight start of kub's probe match, as a state hash; 0 when the match never got there.
uint64_t KubFightStart(const std::string& dataDir) {
    const std::filesystem::path startDir = std::filesystem::current_path();
    uint64_t hash = 0;
    if (runs::StartProbeHeadless("fight start test", dataDir)) {
        if (runs::ReachFight(ROSTER_KUB)) hash = BattleStateHash(&g_game, &g_battle);
        DxLib_End();
    }
    std::filesystem::current_path(startDir);
    return hash;
}

TEST(FightStartTest, TheProbeMatchStartsAlikeWhateverRanBefore) {
    const std::string dataDir = harness::GameDataDir();
    ASSERT_FALSE(dataDir.empty()) << "the stand-in game data is missing (build the game_data target)";
    const uint64_t fresh = KubFightStart(dataDir);
    ASSERT_NE(fresh, 0u) << "kub's match never reached the fight";
    const LeftOver leftOvers[] = {
        // The computer reads its opponent's attack flags before the first frame declares them.
        {"a single step's undeclared attack flags",
         [] {
             harness::ResetRecords();
             ResetAttackFlags(&g_battle);
         }},
        {"character bytes the engine never resets",
         [] {
             g_battle.fighters[0].charVars[4] = 77;
             g_battle.fighters[1].charVars[5] = 77;
         }},
    };
    for (const LeftOver& leftOver : leftOvers) {
        leftOver.leave();
        EXPECT_EQ(KubFightStart(dataDir), fresh) << "after " << leftOver.name;
    }
}

}  // namespace
