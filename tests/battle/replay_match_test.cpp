// Replay-mode matches through the real battle scene on the headless platform: a recording
// plays back frame for frame, and a recording left through the pause menu is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "app/random.h"
#include "battle/battle_record.h"
#include "battle/engine.h"
#include "battle/replay_file.h"
#include "battle/state_hash.h"
#include "platform/headless/headless.h"
#include "support/test_fighter.h"

namespace {

namespace fs = std::filesystem;

constexpr int SLOT = 9;
constexpr uint32_t START_BIT = 1u << KEY_START;

class ReplayMatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        char pattern[] = "/tmp/quelvar-replay-match-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        fs::current_path(folder_);
        headless::Install();
        ASSERT_EQ(DxLib_Init(), 0);
        std::memset(&g_game, 0, sizeof g_game);
        std::memset(&g_battle, 0, sizeof g_battle);
        for (int side = 0; side < 2; ++side) {
            g_game.settings.pads[side].device = side == 0 ? PAD_DEVICE_1 : PAD_DEVICE_2;
            for (int k = 0; k < PAD_KEY_COUNT; ++k) g_game.settings.pads[side].keyMask[k] = 1u << k;
            g_game.players[side].playerIndex = static_cast<uint8_t>(side);
            g_game.players[side].character = side;
            testfighter::Install(side);  // walks, jumps, attacks and guards on the random keys
        }
    }
    void TearDown() override {
        headless::SetFrameHook(nullptr);
        testfighter::Uninstall(ROSTER_KUB);
        testfighter::Uninstall(ROSTER_DOV);
        DxLib_End();
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    // Starts a replay-mode battle past its loading: no pictures or sounds are needed here.
    static void StartBattle(int recordSlot, int playSlot) {
        g_game.exitStatus = EXIT_RUNNING;
        g_game.gameMode = MODE_REPLAY;
        g_game.soundEnabled = 0;
        g_game.musicEnabled = 0;
        g_game.replayRecordSlot = static_cast<uint8_t>(recordSlot);
        g_game.replayPlaySlot = static_cast<uint8_t>(playSlot);
        g_game.replayFrame = 0;
        g_game.sceneId = SCENE_BATTLE;
        g_game.subState = BATTLE_MATCH_INIT;
    }

    // Runs the battle until it leaves its scene; pads(frame, subState) gives both sides' pad
    // bits for each frame. Returns the hash of every pipeline frame (pause frames left out).
    static std::vector<uint64_t> Run(const std::function<std::pair<int, int>(int, int)>& pads) {
        int frame = 0;
        headless::SetFrameHook([&](int) {
            const auto [p1, p2] = pads(frame, g_game.subState);
            headless::SetPadBits(PAD_DEVICE_1, p1);
            headless::SetPadBits(PAD_DEVICE_2, p2);
        });
        std::vector<uint64_t> hashes;
        while (g_game.sceneId == SCENE_BATTLE && g_game.exitStatus == EXIT_RUNNING && frame < 20000) {
            const int32_t before = g_game.subState;
            RunOneFrame(&g_game);
            if (before == BATTLE_INTRO || before == BATTLE_FIGHT || before == BATTLE_ROUND_OUT) {
                hashes.push_back(BattleStateHash(&g_game, &g_battle));
            }
            ++frame;
        }
        headless::SetFrameHook(nullptr);
        return hashes;
    }

    // Prepares a recording into SLOT as the replay menu does.
    static void PrepareRecording(uint16_t frameLimit) {
        std::memset(&g_game.replay, 0, sizeof g_game.replay);
        g_game.replay.p2Character = ROSTER_DOV;
        g_game.replay.frameCount = frameLimit;
    }

    // Loads the written file for playback through the replay reader, after checking that the
    // file holds exactly the record the match left.
    static void LoadRecordingForPlayback() {
        const ReplayRecord recorded = g_game.replay;
        std::ifstream in("replay/data09.rep", std::ios::binary);
        const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        std::vector<uint8_t> expected(REPLAY_FILE_SIZE);
        EncodeReplayRecord(&recorded, expected.data());
        ASSERT_EQ(bytes, expected);
        std::memset(&g_game.replay, 0, sizeof g_game.replay);
        ASSERT_TRUE(ReadReplayFile(SLOT, &g_game.replay));
    }

    fs::path previous_;
    fs::path folder_;
};

TEST_F(ReplayMatchTest, ARecordingOfRandomKeysPlaysBackFrameForFrame) {
    PrepareRecording(900);  // a short recording limit keeps the test quick
    StartBattle(SLOT, REPLAY_SLOT_NONE);
    std::mt19937 keys(20260);
    const std::vector<uint64_t> recorded = Run([&keys](int, int) {
        return std::pair<int, int>(keys() & 0x3FFF & ~START_BIT, keys() & 0x3FFF & ~START_BIT);
    });
    ASSERT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_EQ(g_game.sceneId, SCENE_REPLAY_MENU);
    const uint16_t fightFrames = g_game.replay.frameCount;  // the index reached, at most the limit
    EXPECT_GE(fightFrames, 1);
    EXPECT_LE(fightFrames, 900);
    EXPECT_EQ(recorded.size(), 25u + fightFrames + 25u) << "every recorded word is played";
    LoadRecordingForPlayback();

    // The playback battle starts after another match: other keys held, other random state.
    GameSeedRandom(777);
    for (Fighter& f : g_battle.fighters) {
        std::memset(f.input.held, 1, sizeof f.input.held);
        f.guardHits = 40;
    }
    g_game.players[0].character = g_game.replay.p1Character;
    g_game.players[1].character = g_game.replay.p2Character;
    StartBattle(REPLAY_SLOT_NONE, SLOT);
    // Whatever the devices say during playback, only the recording's keys count.
    const std::vector<uint64_t> played =
        Run([](int, int) { return std::pair<int, int>(0x3FFF & ~START_BIT, 0); });
    ASSERT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_EQ(g_game.sceneId, SCENE_REPLAY_MENU);
    ASSERT_EQ(played.size(), recorded.size());
    for (size_t i = 0; i < played.size(); ++i) {
        ASSERT_EQ(played[i], recorded[i]) << "frame " << i;
    }
}

TEST_F(ReplayMatchTest, ARecordingLeftInThePauseMenuIsWritten) {
    PrepareRecording(REPLAY_MAX_FRAMES);
    StartBattle(SLOT, REPLAY_SLOT_NONE);
    // START in the first fight frame; in the menu, up (to the last row, leave to the title)
    // and A, each on its own frame with a release between.
    int pauseFrames = 0;
    Run([&pauseFrames](int, int subState) {
        if (subState == BATTLE_FIGHT) return std::pair<int, int>(0, START_BIT);
        if (subState != BATTLE_PAUSE) return std::pair<int, int>(0, 0);
        const int step = pauseFrames++;
        return std::pair<int, int>(step == 1 ? 1 << KEY_UP : step == 3 ? 1 << KEY_A : 0, 0);
    });
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_EQ(g_game.sceneId, SCENE_TITLE);
    ASSERT_TRUE(fs::exists("replay/data09.rep"));
    EXPECT_EQ(fs::file_size("replay/data09.rep"), 43220u);
    EXPECT_EQ(g_game.replay.frameCount, 1) << "one fight frame ran before the pause";
    EXPECT_EQ(g_game.replay.p2Input[0], START_BIT);

    // A one-frame recording plays its one fight frame and ends.
    LoadRecordingForPlayback();
    StartBattle(REPLAY_SLOT_NONE, SLOT);
    const std::vector<uint64_t> played = Run([](int, int) { return std::pair<int, int>(0, 0); });
    EXPECT_EQ(g_game.sceneId, SCENE_REPLAY_MENU);
    EXPECT_EQ(played.size(), 25u + 1u + 25u);
}

}  // namespace
