// Effect sounds once a frame over three channels, voices by priority and chance, and the
// announcer's calls.
#include <gtest/gtest.h>

#include "app/random.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "present_support.h"

namespace {
using present_test::CountAudio;
using present_test::MakeSound;
using present_test::PlayedHandles;
using SoundEvent = headless::AudioEvent;

// Every effect and announcer handle, and ten voices of fighter 0, get headless sounds. The audio
// log is then cleared, so each test counts only its own plays.
class SoundCuesTest : public present_test::PresentTest {
  protected:
    void SetUp() override {
        PresentTest::SetUp();
        for (int32_t& handle : g_battle.effectSounds) {
            handle = MakeSound(50, "effect");
        }
        for (int32_t& handle : g_battle.hudSounds) {
            handle = MakeSound(500, "announcer");
        }
        for (int v = 0; v < 10; ++v) {
            g_battle.fighters[0].voices[v] = MakeSound(2000, "voice");
        }
        headless::ClearAudioLog();
    }

    // One frame of the voice pipeline. Pending requests are cleared, then a request is made at 100
    // percent so the chance never drops it, then it is played.
    void RequestAndPlay(int32_t priority, int32_t voice) {
        ResetVoiceRequests(&g_battle);
        RequestVoice(&g_battle.fighters[0], priority, voice, 100);
        PlayVoices(&g_game, &g_battle);
    }
};

// ClearSoundFlags starts a new frame. A second SE_CLASH in the same frame is ignored, and one
// after the clear plays again.
TEST_F(SoundCuesTest, SameSoundTwiceInAFrameStartsOnce) {
    ClearSoundFlags(&g_battle);
    PlayBattleSound(SE_CLASH);
    PlayBattleSound(SE_CLASH);
    EXPECT_EQ(CountAudio(SoundEvent::SOUND_PLAY), 1);
    ClearSoundFlags(&g_battle);
    PlayBattleSound(SE_CLASH);
    EXPECT_EQ(CountAudio(SoundEvent::SOUND_PLAY), 2);
}

// The channel turns on every sound started, not per id, so three copies of one sound overlap.
TEST_F(SoundCuesTest, ConsecutiveFramesRotateOverThreeChannels) {
    // Handles sit at id * 3 + channel. Four frames of SE_THROW use channels 0, 1, 2, 0. Ids 3 and
    // 4 in one frame then take channels 1 and 2.
    for (int frame = 0; frame < 4; ++frame) {
        ClearSoundFlags(&g_battle);
        PlayBattleSound(SE_THROW);
    }
    ClearSoundFlags(&g_battle);
    PlayBattleSound(3);
    PlayBattleSound(4);
    const std::vector<int> expected = {
        g_battle.effectSounds[SE_THROW * 3 + 0], g_battle.effectSounds[SE_THROW * 3 + 1],
        g_battle.effectSounds[SE_THROW * 3 + 2], g_battle.effectSounds[SE_THROW * 3 + 0],
        g_battle.effectSounds[3 * 3 + 1],        g_battle.effectSounds[4 * 3 + 2],
    };
    EXPECT_EQ(PlayedHandles(), expected);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// 61 is out of range: a fatal check is raised and nothing is played.
TEST_F(SoundCuesTest, BadSoundIdFailsAndPlaysNothing) {
    PlayBattleSound(61);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    EXPECT_EQ(CountAudio(SoundEvent::SOUND_PLAY), 0);
}

TEST_F(SoundCuesTest, VoicePriority) {
    const Fighter& f = g_battle.fighters[0];
    RequestAndPlay(5, 3);
    EXPECT_EQ(PlayedHandles().back(), f.voices[3]);
    // Equal priority cuts the playing voice off.
    RequestAndPlay(5, 4);
    EXPECT_EQ(PlayedHandles().back(), f.voices[4]);
    // Stopped once by the cut, once before its own start.
    EXPECT_EQ(CountAudio(SoundEvent::SOUND_STOP, f.voices[3]), 2);
    // A lower one is dropped while the voice still sounds ...
    RequestAndPlay(2, 6);
    EXPECT_EQ(PlayedHandles().size(), 2u);
    EXPECT_EQ(f.voicePlaying, 4);
    // ... and plays once it has ended.
    headless::SetClock(headless::Clock() + 5000);
    RequestAndPlay(2, 6);
    EXPECT_EQ(PlayedHandles().back(), f.voices[6]);
    EXPECT_EQ(f.voicePlaying, 6);
    EXPECT_EQ(f.voicePlayingPriority, 2);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// With battle voices off, the voice and the announcer's round call are dropped. Only SE_HIT on
// channel 0 is heard.
TEST_F(SoundCuesTest, BattleVoicesOffSilencesVoicesAndAnnouncerNotEffects) {
    g_game.settings.battleVoices = 0;
    RequestAndPlay(5, 3);
    g_battle.roundIntroClock = 60;
    PlayAnnouncer(&g_game, &g_battle);
    ClearSoundFlags(&g_battle);
    PlayBattleSound(SE_HIT);
    const std::vector<int> expected = {g_battle.effectSounds[SE_HIT * 3]};
    EXPECT_EQ(PlayedHandles(), expected);
}

// One announcer frame: both clocks, the round winner, the winner's life and each side's won
// rounds. A cue maps to hudSounds[2 + cue].
struct AnnouncerCase {
    const char* name;
    int16_t introClock;
    uint16_t endClock;
    uint8_t winner;
    uint16_t winnerLife;
    uint8_t roundsWon1;
    uint8_t roundsWon2;
    int expectedCue;  // -1: silent
};

// The round call counts decided rounds only, so after a double KO the same call repeats.
const AnnouncerCase kAnnouncerCases[] = {
    {"first round call", 60, 0xFFFF, WINNER_NONE, 10000, 0, 0, ANN_ROUND_1},
    {"third round call", 60, 0xFFFF, WINNER_NONE, 10000, 1, 1, ANN_ROUND_1 + 2},
    {"standby", 180, 0xFFFF, WINNER_NONE, 10000, 0, 0, ANN_STANDBY},
    {"start", 243, 0xFFFF, WINNER_NONE, 10000, 0, 0, ANN_START},
    {"between calls", 61, 0xFFFF, WINNER_NONE, 10000, 0, 0, -1},
    {"ko", -1, 1, WINNER_P1, 4000, 0, 0, ANN_KO},
    {"perfect", -1, 1, WINNER_P2, 10000, 1, 0, ANN_PERFECT},
    {"double ko", -1, 1, WINNER_DRAW, 0, 0, 0, ANN_DOUBLE_KO},
    {"ko call only on the deciding frame", -1, 2, WINNER_P1, 4000, 0, 0, -1},
};

TEST_F(SoundCuesTest, AnnouncerCalls) {
    for (const AnnouncerCase& c : kAnnouncerCases) {
        SCOPED_TRACE(c.name);
        headless::ClearAudioLog();
        g_battle.roundIntroClock = c.introClock;
        g_battle.roundEndClock = c.endClock;
        g_battle.roundWinner = c.winner;
        g_battle.fighters[0].roundsWon = c.roundsWon1;
        g_battle.fighters[1].roundsWon = c.roundsWon2;
        // Life is set only when a side won, since the ko and perfect cases are told apart by the
        // winner's remaining life.
        if (c.winner == WINNER_P1 || c.winner == WINNER_P2) {
            g_battle.fighters[c.winner].life = c.winnerLife;
        }
        PlayAnnouncer(&g_game, &g_battle);
        const std::vector<int> played = PlayedHandles();
        if (c.expectedCue < 0) {
            EXPECT_TRUE(played.empty());
        } else {
            ASSERT_EQ(played.size(), 1u);
            // Announcer cues start two slots into hudSounds.
            EXPECT_EQ(played[0], g_battle.hudSounds[2 + c.expectedCue]);
        }
    }
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// Pause frames keep the last fight frame's clocks; the call of that frame must not restart.
TEST_F(SoundCuesTest, PauseFramesDoNotRepeatCallsOrVoices) {
    g_game.sceneId = SCENE_BATTLE;
    g_game.subState = BATTLE_PAUSE;
    g_battle.roundIntroClock = 60;
    PlayAnnouncer(&g_game, &g_battle);
    g_battle.fighters[0].voiceRequest = 3;
    g_battle.fighters[0].voiceRequestPriority = 5;
    PlayVoices(&g_game, &g_battle);
    EXPECT_TRUE(PlayedHandles().empty());
}

// A request succeeds when the draw modulo 100 / percent is 0.
TEST_F(SoundCuesTest, ChanceTable) {
    struct Row {
        uint16_t percent;
        int divisor;
    };
    // 100 / percent uses integer division, so 34 and 50 give a divisor of 2 while 51 and 100 give
    // 1.
    const Row rows[] = {{34, 2}, {50, 2}, {51, 1}, {100, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.percent);
        GameSeedRandom(7);
        int successes = 0;
        for (int trial = 0; trial < 400; ++trial) {
            // Saving the state, drawing and restoring lets the test learn the number RequestVoice
            // is about to draw.
            const uint32_t state = GameRandomState();
            const int draw = GameRandom();
            GameSetRandomState(state);
            Fighter& f = g_battle.fighters[0];
            f.voiceRequest = -1;
            RequestVoice(&f, 3, 7, row.percent);
            EXPECT_EQ(f.voiceRequest == 7, draw % row.divisor == 0);
            EXPECT_NE(GameRandomState(), state);  // a draw is made even at 100 percent
            successes += f.voiceRequest == 7 ? 1 : 0;
        }
        // A divisor of 1 always succeeds. A divisor of 2 should succeed about half of 400 trials,
        // so the bounds are 150 to 250.
        if (row.divisor == 1) {
            EXPECT_EQ(successes, 400);
        } else {
            EXPECT_GT(successes, 150);
            EXPECT_LT(successes, 250);
        }
    }
}

// Voices 51 and -1 are out of range, and percents 0 and 101 are outside 1 to 100. Each row must
// fail and leave voiceRequest at -1; exitStatus is reset first so each row is judged on its own.
TEST_F(SoundCuesTest, BadVoiceRequestsFailAndRequestNothing) {
    struct Row {
        int32_t voice;
        uint16_t percent;
    };
    const Row rows[] = {{51, 100}, {-1, 100}, {3, 0}, {3, 101}};
    for (const Row& row : rows) {
        g_game.exitStatus = EXIT_RUNNING;
        Fighter& f = g_battle.fighters[0];
        f.voiceRequest = -1;
        RequestVoice(&f, 3, row.voice, row.percent);
        EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
        EXPECT_EQ(f.voiceRequest, -1);
    }
}

}  // namespace
