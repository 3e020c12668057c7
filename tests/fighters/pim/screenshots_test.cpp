// A pim mirror match on the stand-in set with screenshots in build/screenshots/ for looking at:
// walking, a jump, the charge strike, the super's cut-in and its dive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fighters/pim/pim_test.h"
#include "platform/headless/headless.h"

namespace pimtest {
namespace {

std::string ShotPath(const char* name) {
    const std::filesystem::path dir = std::filesystem::path(QUELVAR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(PimScreenshots, WalkJumpSpecialAndSuper) {
    const std::string data = harness::GameDataDir();
    if (data.empty()) {
        GTEST_SKIP() << "the stand-in asset set has not been generated (target game_data)";
    }
    harness::Match match;
    match.character[0] = ROSTER_PIM;
    match.character[1] = ROSTER_PIM;
    match.testFighter[0] = false;
    match.testFighter[1] = false;
    match.dataDir = data;
    harness::StartMatch(match);
    Fighter& pim = harness::Side(0);
    // The records still hold the last battle's end until this one's load and intro have run.
    ASSERT_GT(harness::RunUntilSubState(BATTLE_FIGHT, 1000), 0);
    ASSERT_GT(
        harness::RunUntil(
            [&pim] { return harness::Battle().roundIntroClock == -1 && pim.action.current == ACT_STAND; },
            800),
        0);

    harness::SetKeys(0, {KEY_RIGHT});
    harness::RunFrames(20);
    EXPECT_EQ(pim.action.current, ACT_WALK_FORWARD);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("pim_walk.png")));

    harness::SetKeys(0, {KEY_UP, KEY_RIGHT});
    harness::RunFrames(12);
    harness::SetKeys(0, {});
    EXPECT_EQ(pim.action.current, ACT_AIRBORNE);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("pim_jump.png")));
    ASSERT_GT(harness::RunUntil([&pim] { return pim.action.current == ACT_STAND; }, 200), 0);

    // The charge strike: A held, then let go.
    pim.action.requestA = ACT_SPECIAL1_LIGHT;
    ClearCancelWindow(&pim.cancelWindow);
    harness::SetKeys(0, {KEY_A});
    harness::RunFrames(60);
    harness::SetKeys(0, {});
    harness::RunFrames(5);
    EXPECT_EQ(pim.action.current, ACT_SPECIAL1_LIGHT);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("pim_special.png")));
    ASSERT_GT(harness::RunUntil([&pim] { return pim.action.current == ACT_STAND; }, 200), 0);

    // The super on a close opponent: the cut-in, then the follow-up's dive.
    harness::Side(1).x = static_cast<int16_t>(pim.x + 300 * pim.facing);
    pim.superGauge = 3000;
    pim.action.requestA = ACT_SUPER;
    ClearCancelWindow(&pim.cancelWindow);
    harness::RunFrames(25);
    EXPECT_GT(pim.cutInTimer, 0);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("pim_super_cut_in.png")));
    ASSERT_GT(harness::RunUntil([&pim] { return pim.action.current == ACT_SUPER && pim.sprite == 270; }, 400),
              0);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("pim_super_dive.png")));

    EXPECT_EQ(harness::FatalCheckFrame(), -1);
    harness::EndMatch();
}

}  // namespace
}  // namespace pimtest
