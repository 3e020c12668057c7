// A battle on the stand-in set, run headless through the harness, with screenshots of its
// intro, a hit with sparks, a super with darkening and cut-in, the KO and the winner text in
// build/screenshots/ for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "support/battle_harness.h"

namespace {

std::string ShotPath(const char* name) {
    const std::filesystem::path dir = std::filesystem::path(QUELVAR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

int Distance() {
    return std::abs(harness::Side(1).x - harness::Side(0).x);
}

// Side 1 walks in and attacks until side 2's life drops; returns the frames it took. The test
// fighter's attack shows no spark, so the attack is given spark kind `spark` once declared.
int LandAHit(int32_t spark) {
    const uint16_t lifeBefore = harness::Side(1).life;
    // Keys, not requests: the fighter's own move check turns a walk without keys back into a stand.
    harness::SetInputScript([spark](int frame) {
        Fighter& f = harness::Side(0);
        if (f.action.current == ACT_STAND_A) {
            f.attack.sparkKind = spark;
        }
        if (Distance() > 450) {
            harness::SetKeys(0, {KEY_RIGHT});
        } else if (frame % 2 == 0) {
            harness::SetKeys(0, {KEY_A});
        } else {
            harness::SetKeys(0, {});
        }
    });
    const int frames = harness::RunUntil([lifeBefore] { return harness::Side(1).life < lifeBefore; }, 600);
    harness::SetInputScript(nullptr);
    harness::SetKeys(0, {});
    return frames;
}

// The brightness of a picture row span, summed over its green channel.
int GreenSum(int x1, int x2, int y) {
    int sum = 0;
    for (int x = x1; x <= x2; ++x) {
        sum += (harness::Picture()[y * 640 + x] >> 5) & 0x3F;
    }
    return sum;
}

TEST(BattleScreenshots, IntroHitSuperKoAndWinner) {
    const std::string data = harness::GameDataDir();
    if (data.empty()) {
        GTEST_SKIP() << "the stand-in asset set has not been generated (target game_data)";
    }
    harness::Match match;
    match.character[0] = ROSTER_KUB;
    match.character[1] = ROSTER_PIM;
    match.stageId = 3;
    match.dataDir = data;
    harness::StartMatch(match);

    // Intro: the round call's glyphs zooming in.
    ASSERT_GT(harness::RunUntil([] { return harness::Battle().roundIntroClock == 100; }, 400), 0);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("battle_intro.png")));
    EXPECT_GT(GreenSum(20, 250, 26), 0);  // side 1's life bar
    ASSERT_GT(harness::RunUntil([] { return harness::Battle().roundIntroClock == -1; }, 400), 0);

    // A hit: its spark is spawned in the hit test and first drawn on the next frame.
    ASSERT_GT(LandAHit(12), 0);
    harness::RunFrames(3);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("battle_hit.png")));
    int liveEffects = 0;
    for (const EffectSlot& slot : harness::Battle().effects) {
        liveEffects += slot.kind != 0 ? 1 : 0;
    }
    EXPECT_GT(liveEffects, 0);

    // A super: the cut-in slides in over the darkened stage with the super-start flash.
    harness::RunFrames(40);
    const int stageBefore = GreenSum(0, 15, 3);  // a corner of stage that no flash reaches
    Fighter& side1 = harness::Side(0);
    StartCutIn(&side1, 2);
    SpawnEffect(77, side1.facing, side1.x, static_cast<int16_t>(side1.y - 1280));
    PlayBattleSound(57);
    harness::RunFrames(18);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("battle_super.png")));
    EXPECT_EQ(side1.cutInTimer, 18);
    EXPECT_LT(GreenSum(0, 15, 3) * 3, stageBefore * 2);  // darkened by half
    harness::RunFrames(50);
    EXPECT_EQ(side1.cutInKind, 0);

    // The KO: a last hit on a nearly spent side 2.
    harness::Side(1).life = 300;
    ASSERT_GT(LandAHit(24), 0);
    ASSERT_GT(harness::RunUntil([] { return harness::Battle().roundEndClock == 30; }, 100), 0);
    EXPECT_EQ(harness::Battle().roundWinner, WINNER_P1);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("battle_ko.png")));
    ASSERT_GT(harness::RunUntil([] { return harness::Battle().roundEndClock == 340; }, 400), 0);
    EXPECT_TRUE(headless::SaveScreenshot(ShotPath("battle_winner.png")));
    EXPECT_EQ(harness::Side(0).roundsWon, 1);

    EXPECT_EQ(harness::FatalCheckFrame(), -1);
    harness::EndMatch();
}

}  // namespace
