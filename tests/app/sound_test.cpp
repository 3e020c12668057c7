// The music table and the sound wrappers, heard through the headless sound log.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/wrappers.h"
#include "tests/app/app_fixture.h"

namespace {

using Event = headless::AudioEvent;

// The headless platform's record of music and sound calls, in the order they were made.
std::vector<Event> Heard() {
    return headless::AudioLog();
}

class SoundWrapperTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The platform is started and its audio log cleared before each test, so Heard returns
        // only that test's calls.
        StartPlatform();
        headless::ClearAudioLog();
    }
};

}  // namespace

// Each per-fighter group maps slot n to a file with a two-digit number, e.g. slot 3 of MUSIC_WIN
// to music\WIN03.dat, and every such track loops.
TEST(MusicTableTest, FilesAndPlayTypes) {
    struct Group {
        int first;
        const char* pattern;
    };
    char name[32];
    for (const Group& group :
         {Group{MUSIC_FIGHT, "music\\fight%02d.dat"}, Group{MUSIC_WIN, "music\\WIN%02d.dat"},
          Group{MUSIC_LAST, "music\\last%02d.dat"}}) {
        for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
            std::snprintf(name, sizeof name, group.pattern, slot);
            EXPECT_STREQ(MusicTrackFile(group.first + slot), name);
            EXPECT_EQ(MusicTrackPlayType(group.first + slot), DX_PLAYTYPE_LOOP);
        }
    }
    struct Single {
        int track;
        const char* file;
        int playType;
    };
    // Of these, game over and both endings play once (DX_PLAYTYPE_BACK); the rest loop.
    const Single singles[] = {
        {MUSIC_TITLE, "music\\title.dat", DX_PLAYTYPE_LOOP},
        {MUSIC_SELECT, "music\\select.dat", DX_PLAYTYPE_LOOP},
        {MUSIC_CONTINUE, "music\\continue.dat", DX_PLAYTYPE_LOOP},
        {MUSIC_GAMEOVER, "music\\gameover.dat", DX_PLAYTYPE_BACK},
        {MUSIC_END, "music\\end.dat", DX_PLAYTYPE_BACK},
        {MUSIC_END2, "music\\end2.dat", DX_PLAYTYPE_BACK},
        {MUSIC_EXTRAS, "music\\vosel.dat", DX_PLAYTYPE_LOOP},
    };
    for (const Single& s : singles) {
        EXPECT_STREQ(MusicTrackFile(s.track), s.file);
        EXPECT_EQ(MusicTrackPlayType(s.track), s.playType);
    }
    // MUSIC_STOP has no file, nor do -1, 50 and 1000.
    for (int track : {-1, int{MUSIC_STOP}, 50, 1000}) {
        EXPECT_EQ(MusicTrackFile(track), nullptr);
    }
}

TEST_F(SoundWrapperTest, MusicTracksPlayOnceOrRepeatAndZeroStops) {
    PlayMusicTrack(MUSIC_GAMEOVER);
    PlayMusicTrack(MUSIC_CONTINUE);
    // MUSIC_STOP gives a stop event, not a play.
    PlayMusicTrack(MUSIC_STOP);
    const std::vector<Event> heard = Heard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].kind, Event::MUSIC_PLAY);
    EXPECT_EQ(heard[0].name, MusicTrackFile(MUSIC_GAMEOVER));
    EXPECT_EQ(heard[0].playType, DX_PLAYTYPE_BACK);
    EXPECT_EQ(heard[1].kind, Event::MUSIC_PLAY);
    EXPECT_EQ(heard[1].name, MusicTrackFile(MUSIC_CONTINUE));
    EXPECT_EQ(heard[1].playType, DX_PLAYTYPE_LOOP);
    EXPECT_EQ(heard[2].kind, Event::MUSIC_STOP);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);  // a missing piece is no failure
}

TEST_F(SoundWrapperTest, NoMusicCallWhileMusicIsOffOrForUnknownTracks) {
    // With musicEnabled 0 or 2 no call is made for any track, a stop (track 0) included.
    for (int enabled : {0, 2}) {
        g_game.musicEnabled = enabled;
        for (int track : {0, 1, 46, 49}) {
            PlayMusicTrack(track);
        }
    }
    g_game.musicEnabled = 1;
    // With music on, tracks that have no file are skipped rather than passed to the platform.
    for (int track : {50, 99, -1}) {
        PlayMusicTrack(track);
    }
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundWrapperTest, PlayingASoundThatPlaysRestartsIt) {
    // Timings here: played at 0 ms, still playing at 600, played again, still playing at 1200
    // though one play would have ended at 1000, and over by 1800.
    const int sound = MakeSilentSound("one second");
    ASSERT_GE(sound, 0);
    PlaySoundEffect(sound);
    headless::SetClock(headless::Clock() + 600);
    EXPECT_EQ(CheckSoundMem(sound), 1);
    PlaySoundEffect(sound);
    // Had it not restarted, the one-second sound would have ended 400 ms from here.
    headless::SetClock(headless::Clock() + 600);
    EXPECT_EQ(CheckSoundMem(sound), 1);
    headless::SetClock(headless::Clock() + 600);
    EXPECT_EQ(CheckSoundMem(sound), 0);
    // Two plays reach the log, the second one restarting the sound.
    int plays = 0;
    for (const Event& event : Heard()) {
        plays += event.kind == Event::SOUND_PLAY ? 1 : 0;
    }
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(SoundWrapperTest, SoundSwitchAndInvalidHandles) {
    const int sound = MakeSilentSound("one second");
    // With sound off, playing does nothing, even for an invalid handle, and raises no failure.
    g_game.soundEnabled = 0;
    PlaySoundEffect(sound);
    PlaySoundEffect(-1);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);

    StopSoundEffect(-1);  // stopping ignores the switch
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);

    // The status is set back to EXIT_RUNNING so the next failure shows on its own.
    g_game.exitStatus = EXIT_RUNNING;
    g_game.soundEnabled = 1;
    // A handle past the platform's sound table fails the check while sound is on.
    PlaySoundEffect(PLATFORM_MAX_SOUNDS + 5);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);

    // A sound whose load failed ends the run; its archive was named by the load, so the line
    // says what to do rather than where in the code it stopped.
    g_game.exitStatus = EXIT_RUNNING;
    testing::internal::CaptureStderr();
    PlaySoundEffect(-1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quelvar: a sound that did not load was played, so the game ends (its archive is named above); "
              "run `make play` again to write the game's data afresh\n");
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}
