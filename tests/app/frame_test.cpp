// The frame loop: exit statuses, the fade overlay, the scene switch, pads and pacing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/wrappers.h"
#include "tests/app/app_fixture.h"

namespace {

// PixelAt returns 16-bit values, so the colour is narrowed to compare with it directly.
uint16_t White() {
    return static_cast<uint16_t>(GetColor(255, 255, 255));
}

// The inclusive box covers 0..639 × 0..479, the whole back buffer.
void FillScreen(unsigned int colour) {
    DrawBoxInclusive(0, 0, 639, 479, colour, 1);
}

// Counts MUSIC_STOP events logged since the last ClearAudioLog.
int CountMusicStops() {
    int stops = 0;
    for (const headless::AudioEvent& event : headless::AudioLog()) {
        stops += event.kind == headless::AudioEvent::MUSIC_STOP ? 1 : 0;
    }
    return stops;
}

}  // namespace

// The hook holds Escape on every frame; the loop is capped at three frames and stops once
// exitStatus leaves EXIT_RUNNING.
TEST_F(AppTest, EscapeFrameRunsToItsEndBeforeTheLoopStops) {
    StartPlatform();
    EnterEmptyScene();
    headless::SetFrameHook([](int) { headless::SetKeyDown(DIK_ESCAPE, true); });
    for (int i = 0; i < 3 && g_game.exitStatus == EXIT_RUNNING; ++i) {
        RunOneFrame(&g_game);
    }
    EXPECT_EQ(g_game.exitStatus, EXIT_FORCED);
    // Every frame begun, the one that saw Escape included, was presented.
    EXPECT_EQ(headless::PresentCount(), g_game.frameCount);
}

// Escape and a close request are both pending in one frame. At fade level 0 the close request's
// EXIT_SYSTEM_ERROR, assigned later, wins over EXIT_FORCED. At level 26 the fade check after the
// message pump overwrites it with EXIT_FATAL_CHECK. Install is called again so each case starts on
// a fresh platform.
TEST_F(AppTest, LaterExitAssignmentInAFrameWins) {
    struct Case {
        int fadeLevel;
        int32_t expected;
    };
    for (const Case& c : {Case{0, EXIT_SYSTEM_ERROR}, Case{26, EXIT_FATAL_CHECK}}) {
        SCOPED_TRACE(c.fadeLevel);
        headless::Install();
        g_game.exitStatus = EXIT_RUNNING;
        StartPlatform();
        EnterEmptyScene();
        headless::SetKeyDown(DIK_ESCAPE, true);
        ProcessMessage();
        headless::RequestClose();
        g_game.fadeLevel = c.fadeLevel;  // 26 fails the check after the message pump
        RunOneFrame(&g_game);
        EXPECT_EQ(g_game.exitStatus, c.expected);
    }
}

// Level 26 is clamped to 25, which is fully black (pixel 0); level -1 is clamped to 0, which
// leaves the white screen. Both cases fail the check.
TEST_F(AppTest, FadeLevelOutsideItsRangeIsDrawnClampedAndFailsTheCheck) {
    struct Case {
        int level;
        int drawnAs;
        uint16_t pixel;
    };
    StartPlatform();
    for (const Case& c : {Case{26, 25, 0}, Case{-1, 0, White()}}) {
        SCOPED_TRACE(c.level);
        g_game.exitStatus = EXIT_RUNNING;
        FillScreen(White());
        g_game.fadeLevel = c.level;
        DrawFadeOverlay(&g_game);
        EXPECT_EQ(g_game.fadeLevel, c.drawnAs);
        EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
        EXPECT_EQ(headless::PixelAt(320, 240), c.pixel);
    }
}

// The reference for each level blends black at alpha 10 × level, so level 12 uses 120. Level 25 is
// drawn opaque with no blend instead of at alpha 250, and level 0 draws nothing, so white is
// expected.
TEST_F(AppTest, FadeLevelsDrawBlackAtTenTimesTheLevelAsAlpha) {
    StartPlatform();
    const unsigned int black = GetColor(0, 0, 0);
    for (int level = 0; level <= 25; ++level) {
        SCOPED_TRACE(level);
        FillScreen(White());
        if (level > 0) {  // the reference: a black box blended by hand
            SetDrawBlendMode(level == 25 ? DX_BLENDMODE_NOBLEND : DX_BLENDMODE_ALPHA,
                             level == 25 ? 255 : level * 10);
            DrawBox(0, 0, 1, 1, black, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
        }
        const uint16_t expected = headless::PixelAt(0, 0);
        g_game.fadeLevel = level;
        FillScreen(White());
        DrawFadeOverlay(&g_game);
        EXPECT_EQ(headless::PixelAt(0, 0), expected);
        EXPECT_EQ(headless::PixelAt(639, 479), expected);
        // The blend is back to none afterwards.
        FillScreen(White());
        EXPECT_EQ(headless::PixelAt(0, 0), White());
    }
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// Each pass creates two sounds and one picture, and ChangeScene must free all three. It must also
// reset subState and subCounter and log exactly stopMusic music stops.
TEST_F(AppTest, ChangeSceneReleasesEveryHandleAndStopsMusicOnlyWhenAsked) {
    StartPlatform();
    for (int stopMusic : {0, 1}) {
        SCOPED_TRACE(stopMusic);
        ASSERT_GE(MakeSilentSound("a"), 0);
        ASSERT_GE(MakeSilentSound("b"), 0);
        unsigned char pixel[3] = {255, 255, 255};
        Bitmap24 bitmap;
        bitmap.width = 1;
        bitmap.height = 1;
        bitmap.pixels = pixel;
        ASSERT_GE(CreateGraphFromBitmap(&bitmap, nullptr, "picture"), 0);
        g_game.subState = 7;
        g_game.subCounter = 99;
        headless::ClearAudioLog();
        ChangeScene(&g_game, SCENE_BATTLE, stopMusic);
        EXPECT_EQ(g_game.sceneId, SCENE_BATTLE);
        EXPECT_EQ(g_game.subState, 0);
        EXPECT_EQ(g_game.subCounter, 0);
        EXPECT_EQ(headless::LiveImageCount(), 0);
        EXPECT_EQ(headless::LiveSoundCount(), 0);
        EXPECT_EQ(CountMusicStops(), stopMusic);
    }
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(AppTest, ChangeSceneToAnIdWithoutSceneFailsTheCheck) {
    StartPlatform();
    // Id 1 here is the same id EnterEmptyScene uses, so a frame with it runs no scene.
    for (int32_t id : {-1, 1, 2, 13}) {
        SCOPED_TRACE(id);
        g_game.exitStatus = EXIT_RUNNING;
        ChangeScene(&g_game, id, 1);
        EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    }
}

TEST_F(AppTest, PadPressedOnlyOnTheFirstHeldFrame) {
    // Side 1 on the keyboard (Z is button 0, KEY_A), side 2 on joypad 1.
    struct Side {
        int side;
        void (*hold)(bool down);
    };
    const Side sides[] = {
        {0, [](bool down) { headless::SetKeyDown(DIK_Z, down); }},
        {1, [](bool down) { headless::SetPadBits(1, down ? PAD_INPUT_1 : 0); }},
    };
    // A press counts only on a held frame that follows a released one, which gives frames 0, 4 and
    // 6.
    const bool down[] = {true, true, true, false, true, false, true};
    const uint8_t pressed[] = {1, 0, 0, 0, 1, 0, 1};
    StartPlatform();
    for (const Side& s : sides) {
        SCOPED_TRACE(s.side);
        for (size_t frame = 0; frame < sizeof down; ++frame) {
            s.hold(down[frame]);
            ProcessMessage();
            PollPads(&g_game);
            const PlayerSlot& slot = g_game.players[s.side];
            EXPECT_EQ(slot.held[KEY_A], down[frame] ? 1 : 0) << "frame " << frame;
            EXPECT_EQ(slot.pressed[KEY_A], pressed[frame]) << "frame " << frame;
            EXPECT_EQ(slot.held[KEY_B], 0);
            EXPECT_EQ(g_game.players[1 - s.side].held[KEY_A], 0);
        }
        s.hold(false);
    }
}

// With side 2 also on the keyboard, one key state feeds both slots: Left is held and pressed on
// each, and X reads as KEY_B.
TEST_F(AppTest, BothSidesOnTheKeyboardGetTheSameKeys) {
    StartPlatform();
    g_game.settings.pads[1].device = PAD_DEVICE_KEYBOARD;
    headless::SetKeyDown(DIK_LEFT, true);
    headless::SetKeyDown(DIK_X, true);
    ProcessMessage();
    PollPads(&g_game);
    for (const PlayerSlot& slot : g_game.players) {
        EXPECT_EQ(slot.held[KEY_LEFT], 1);
        EXPECT_EQ(slot.pressed[KEY_LEFT], 1);
        EXPECT_EQ(slot.held[KEY_B], 1);
        EXPECT_EQ(slot.held[KEY_RIGHT], 0);
    }
}

// A button is held if any bit of its mask is set. X's bit drives KEY_A through its second bit,
// KEY_C through a shared bit, and KEY_B through the default mapping.
TEST_F(AppTest, KeyMaskWithSeveralBitsAndSharedBits) {
    StartPlatform();
    g_game.settings.pads[0].keyMask[KEY_A] = PAD_INPUT_1 | (PAD_INPUT_1 << 1);  // Z or X
    g_game.settings.pads[0].keyMask[KEY_C] = PAD_INPUT_1 << 1;                  // X as well
    headless::SetKeyDown(DIK_X, true);
    ProcessMessage();
    PollPads(&g_game);
    EXPECT_EQ(g_game.players[0].held[KEY_A], 1);
    EXPECT_EQ(g_game.players[0].held[KEY_B], 1);
    EXPECT_EQ(g_game.players[0].held[KEY_C], 1);
}

// F1 maps to index 0 and F12 to index 11; the untouched F6 (index 5) must stay clear.
TEST_F(AppTest, FunctionKeysReportTheirFirstFrameAsPressed) {
    StartPlatform();
    const bool down[] = {true, true, false, true};
    const uint8_t pressed[] = {1, 0, 0, 1};
    for (size_t frame = 0; frame < sizeof down; ++frame) {
        headless::SetKeyDown(DIK_F1, down[frame]);
        headless::SetKeyDown(DIK_F12, down[frame]);
        ProcessMessage();
        PollFunctionKeys(&g_game);
        for (int key : {0, 11}) {
            EXPECT_EQ(g_game.fnKeyHeld[key], down[frame] ? 1 : 0);
            EXPECT_EQ(g_game.fnKeyPressed[key], pressed[frame]);
        }
        EXPECT_EQ(g_game.fnKeyHeld[5], 0);
    }
}

TEST_F(AppTest, FramesLastAtLeast17MillisecondsAndTheFirstSampleShowsOne) {
    StartPlatform();
    EnterEmptyScene();
    // Seeding lastFrameTime with the current time makes the first frame's rate sample read 1.
    g_game.lastFrameTime = static_cast<int32_t>(timeGetTime());
    RunOneFrame(&g_game);
    EXPECT_EQ(g_game.framesPerSecond, 1);
    for (int frame = 0; frame < 200; ++frame) {
        const uint32_t before = static_cast<uint32_t>(g_game.lastFrameTime);
        RunOneFrame(&g_game);
        EXPECT_GE(static_cast<uint32_t>(g_game.lastFrameTime) - before, 17u);
    }
    // Frames of 17 ms on the virtual clock: 60 or 61 of them in a window of at least 1020 ms.
    EXPECT_GE(g_game.framesPerSecond, 60);
    EXPECT_LE(g_game.framesPerSecond, 61);
}

// A launcher or script sees a failed run as one; Escape and the exit item are regular ends.
TEST(ProcessExitCodeTest, FailedRunsEndTheProcessWithTheirStatus) {
    const struct {
        int32_t status;
        int code;
    } cases[] = {{EXIT_RUNNING, 1},
                 {EXIT_INIT_FAILED, 1},
                 {EXIT_SYSTEM_ERROR, 2},
                 {EXIT_FATAL_CHECK, 3},
                 {EXIT_FORCED, 0},
                 {EXIT_NORMAL, 0},
                 {6, 1},
                 {-1, 1}};
    // Statuses outside the named range exit with 1, like EXIT_RUNNING and EXIT_INIT_FAILED.
    for (const auto& c : cases) EXPECT_EQ(ProcessExitCode(c.status), c.code) << c.status;
}

// When the platform fails to start, WinMain still returns 0 but no frame is presented and no
// settings file is written. The log gets one line stamped with the date set above.
TEST_F(AppTest, FailedPlatformStartRunsNoFrameAndWritesNoSettings) {
    headless::FailInit(true);
    headless::SetDateTime(DATEDATA{2026, 12, 14, 9, 5, 0});
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(g_game.exitStatus, EXIT_INIT_FAILED);
    EXPECT_EQ(ProcessExitCode(g_game.exitStatus), 1);
    EXPECT_EQ(headless::PresentCount(), 0);
    EXPECT_EQ(g_game.frameCount, 0);
    EXPECT_FALSE(std::filesystem::exists("Quelvar.ini"));
    const std::string line =
        "2026/12/14 09:05:00\x81\x84"
        "\x83\x51\x81\x5B\x83\x80\x82\xCC\x8F\x89\x8A\xFA\x89\xBB\x82\xC9\x8E\xB8\x94\x73\x82"
        "\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n";
    const std::vector<unsigned char> log = ReadWholeFile("Quelvar.log");
    EXPECT_EQ(std::string(log.begin(), log.end()), line);
}

TEST_F(AppTest, WholeRunEndedByEscapeSavesTheSettingsAndLogsTheForcedEnd) {
    // With the date lookup failing, the log line has no timestamp. The run stops after five frames
    // and saves a settings file of 166 bytes.
    headless::FailDateTime(true);
    headless::SetFrameHook([](int frame) { headless::SetKeyDown(DIK_ESCAPE, frame >= 3); });
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(g_game.exitStatus, EXIT_FORCED);
    EXPECT_EQ(ProcessExitCode(g_game.exitStatus), 0);
    EXPECT_EQ(g_game.frameCount, 5);
    EXPECT_EQ(ReadWholeFile("Quelvar.ini").size(), 166u);
    const std::vector<unsigned char> log = ReadWholeFile("Quelvar.log");
    EXPECT_EQ(std::string(log.begin(), log.end()),
              "\x8B\xAD\x90\xA7\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n");
}

// A window close goes through the same shut-down as Escape: the settings are saved at the same
// size and a log line is written, but the process exit code is 2.
TEST_F(AppTest, ClosedWindowEndsTheRunThroughTheNormalShutDown) {
    headless::FailDateTime(true);
    headless::SetFrameHook([](int frame) {
        if (frame == 2) {
            headless::RequestClose();
        }
    });
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(g_game.exitStatus, EXIT_SYSTEM_ERROR);
    EXPECT_EQ(ProcessExitCode(g_game.exitStatus), 2);
    EXPECT_EQ(ReadWholeFile("Quelvar.ini").size(), 166u);
    EXPECT_EQ(ReadWholeFile("Quelvar.log").size(), 45u);
}
