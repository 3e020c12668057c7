// The battle's loaders on the stand-in set: every shared table and each fighter's archives load
// whole, and bad ids are refused without a stray handle.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/engine.h"
#include "battle/roster.h"
#include "present_support.h"
#include "support/battle_harness.h"

namespace {

// SetUp skips when the generated data set is missing. Otherwise it moves the working directory
// into the data set so the loaders' relative paths resolve.
class BattleAssetsTest : public present_test::PresentTest {
  protected:
    void SetUp() override {
        dataDir_ = harness::GameDataDir();
        if (dataDir_.empty()) {
            GTEST_SKIP() << "the stand-in asset set has not been generated (target game_data)";
        }
        PresentTest::SetUp();
        startDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir_);
    }
    // TearDown undoes SetUp only when dataDir_ is set. After a skip neither PresentTest::SetUp nor
    // the directory change ran.
    void TearDown() override {
        if (!dataDir_.empty()) {
            std::filesystem::current_path(startDir_);
            PresentTest::TearDown();
        }
    }
    std::string dataDir_;
    std::filesystem::path startDir_;
};

// The function counts the negative handles among the first `count` entries. The count defaults to
// the whole array, and a smaller value limits the check to the entries a fighter's roster row says
// it uses.
template <size_t N>
int CountInvalid(const int32_t (&handles)[N], int count = static_cast<int>(N)) {
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        invalid += handles[i] < 0 ? 1 : 0;
    }
    return invalid;
}

TEST_F(BattleAssetsTest, SharedTablesLoadWhole) {
    LoadHudImages(&g_battle);
    LoadEffectImages(&g_battle);
    LoadStageImages(&g_battle, 13);
    LoadAnnouncerSounds(&g_battle, 11);
    LoadEffectSounds(&g_battle);
    EXPECT_EQ(CountInvalid(g_battle.hudImages), 0);
    EXPECT_EQ(CountInvalid(g_battle.effectImages), 0);
    EXPECT_EQ(CountInvalid(g_battle.hudSounds), 0);
    EXPECT_EQ(CountInvalid(g_battle.effectSounds), 0);
    EXPECT_GE(g_battle.stageImage, 0);
    EXPECT_GE(g_battle.stageOverlayImage, 0);
    int width = 0;
    int height = 0;
    // The stage image's measured size must match the stage range the camera is clamped to.
    GetGraphSize(g_battle.stageImage, &width, &height);
    EXPECT_EQ(width, 1600);  // the camera ranges over a 1600 x 800 stage
    EXPECT_EQ(height, 800);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(BattleAssetsTest, BadStageOrVoiceSetIsRefused) {
    LoadStageImages(&g_battle, 14);  // the overlay is no stage
    EXPECT_EQ(g_battle.stageImage, -1);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    // The exit status is reset by hand because the fixture does not reset it, so the second
    // refusal is seen on its own.
    g_game.exitStatus = EXIT_RUNNING;
    LoadAnnouncerSounds(&g_battle, 12);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    // Ten of the HUD sound handles are left invalid by the refused voice set, while the remaining
    // entries still load.
    EXPECT_EQ(CountInvalid(g_battle.hudSounds), 10);  // the cursor and decide sounds still load
}

TEST_F(BattleAssetsTest, EachFighterLoadsItsOwnArchives) {
    for (int32_t character : {ROSTER_KUB, ROSTER_BEX, ROSTER_WEP}) {
        SCOPED_TRACE(character);
        g_game.players[1].character = character;
        g_game.players[1].colour = 5;
        Fighter& f = g_battle.fighters[1];
        LoadFighterAssets(&g_battle, &f);
        const RosterEntry* entry = RosterEntryFor(character);
        EXPECT_EQ(CountInvalid(f.images, entry->imageCount), 0);
        EXPECT_EQ(CountInvalid(f.voices, entry->voiceCount), 0);
        // The entry just past the fighter's image count must stay -1, so a load never writes
        // beyond the roster's count.
        EXPECT_EQ(f.images[entry->imageCount], -1);
        EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
        // The image and sound handles are reset between characters, so each character's load is
        // checked from a fresh start.
        InitGraph();
        InitSoundMem();
    }
    // No colour: refused, and the fighter is drawn in colour 0.
    g_game.players[0].colour = COLOUR_NONE;
    LoadFighterAssets(&g_battle, &g_battle.fighters[0]);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    // The refused colour does not stop the load: image 0 still holds a valid handle.
    EXPECT_GE(g_battle.fighters[0].images[0], 0);
}

}  // namespace
