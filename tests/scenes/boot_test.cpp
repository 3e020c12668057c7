// The boot screen: the speed figures counting up, the title line, the change to the title.
#include "scenes/boot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/app_fixture.h"
#include "tests/support/file_cases.h"

namespace {

using Rows = std::vector<uint16_t>;

// Rows y1 to y2 of the back buffer, or of the last frame presented.
Rows CaptureRows(int y1, int y2, bool presented = false) {
    const uint16_t* buffer = presented ? headless::PresentedFrame() : headless::DrawBuffer();
    // Rows are 640 pixels wide, so rows y1 to y2 inclusive are the slice from y1 * 640 up to (y2 +
    // 1) * 640.
    return Rows(buffer + y1 * 640, buffer + (y2 + 1) * 640);
}

// Frames a count-up of the total lasts.
int CountUpFrames(int32_t total) {
    // The step is a tenth of the total rounded down, but at least 1. The frame count is the total
    // divided by the step, rounded up, and a zero total still takes one frame. For 25 that is step
    // 2 and 13 frames; for 7 it is step 1 and 7 frames.
    const int32_t step = total / 10 > 0 ? total / 10 : 1;
    return total == 0 ? 1 : (total + step - 1) / step;
}

// What a line of text at (x, y) looks like when drawn alone.
Rows TextAlone(int x, int y, const char* text, int number, bool withNumber, int y1, int y2) {
    // The text is drawn on a cleared screen and the screen is cleared again after capture, so the
    // reference holds only this text and leaves nothing behind for the scene's own drawing.
    ClearDrawScreen();
    DrawString(x, y, text, GetColor(255, 255, 255));
    if (withNumber) {
        // The figure goes at x 280, the column that the platform text test keeps captions clear
        // of.
        DrawNumberToI(280, y, number, 10, GetColor(255, 255, 255));
    }
    Rows rows = CaptureRows(y1, y2);
    ClearDrawScreen();
    // This fails if the capture is all zero, so a blank reference can never match a blank scene by
    // accident.
    EXPECT_NE(std::count(rows.begin(), rows.end(), 0), static_cast<std::ptrdiff_t>(rows.size()))
        << "no text drawn";
    return rows;
}

class BootTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        StartPlatform();
        g_game.sceneId = SCENE_BOOT;
    }
};

}  // namespace

TEST_F(BootTest, FiguresCountUpByATenthEachFrame) {
    struct Case {
        int32_t total;
        std::vector<int32_t> shown;
    };
    const Case cases[] = {
        {25, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25}},
        {1000, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {7, {1, 2, 3, 4, 5, 6, 7}},  // below 10 the step is 1, so the count still arrives
        {1, {1}},
        {0, {0}},
    };
    for (int32_t step : {BOOT_SHOW_CALCULATION, BOOT_SHOW_GRAPHIC}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "step " << step << " total " << c.total);
            // The calculation step reads the first count and the graphic step the third, so only
            // the count being shown carries the total.
            g_speedCounts = SpeedCounts{step == BOOT_SHOW_CALCULATION ? c.total : 5, 0, c.total};
            g_game.subState = step;
            g_game.subCounter = 0;
            const int row = step == BOOT_SHOW_CALCULATION ? 0 : 16;
            const char* caption =
                step == BOOT_SHOW_CALCULATION ? "Calculation Specification /" : "Graphic Specification     /";
            for (int32_t expected : c.shown) {
                // The reference is made before the scene's frame because TextAlone clears the
                // screen after capturing.
                const Rows reference = TextAlone(0, row, caption, expected, true, row, row + 15);
                BootScene(&g_game);
                EXPECT_EQ(CaptureRows(row, row + 15), reference) << "showing " << expected;
                const bool last = expected == c.total;
                // On the frame that reaches the total, the step advances and the counter resets;
                // on every other frame the counter holds the figure just shown.
                EXPECT_EQ(g_game.subState, last ? step + 1 : step);
                EXPECT_EQ(g_game.subCounter, last ? 0 : expected);
                ClearDrawScreen();
            }
        }
    }
}

TEST_F(BootTest, MeasuringCountsEachKindOfWorkFor100Milliseconds) {
    for (uint32_t clockStep : {1u, 4u, 10u}) {
        SCOPED_TRACE(clockStep);
        headless::SetClockStep(clockStep);
        GameSeedRandom(1234);
        g_game.subState = BOOT_MEASURE_SPEED;
        BootScene(&g_game);
        // The generator's state is saved right after measuring, to compare with a fresh run of
        // exactly as many draws as were counted.
        const uint32_t stateAfterMeasuring = GameRandomState();
        EXPECT_EQ(g_game.subState, BOOT_SHOW_CALCULATION);
        EXPECT_EQ(g_game.subCounter, 0);
        // One clock reading per pass: the counts follow the clock step alone.
        const int32_t expected = static_cast<int32_t>((100 + clockStep - 1) / clockStep) - 1;
        // For a clock step of 4, the formula gives ceil(100 / 4) = 25 readings less one, so 24
        // passes of each kind; a step of 10 gives 9.
        EXPECT_EQ(g_speedCounts.randCalls, expected);
        EXPECT_EQ(g_speedCounts.boxFills, expected);
        EXPECT_EQ(g_speedCounts.imageDraws, expected);
        // The measuring drew from the game's generator as often as it counted.
        GameSeedRandom(1234);
        for (int32_t i = 0; i < expected; ++i) {
            GameRandom();
        }
        EXPECT_EQ(stateAfterMeasuring, GameRandomState());
    }
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(BootTest, SummaryShowsTheTitleAloneAndChangesToTheTitleAfter120Frames) {
    g_speedCounts = SpeedCounts{40, 30, 20};
    g_game.subState = BOOT_SHOW_SUMMARY;
    g_game.subCounter = 0;
    // The title is drawn alone at y 64 and compared over rows 48 to 479, so the speed figures
    // above row 48 are left out of the check, while any other ink below would fail it.
    const Rows titleAlone = TextAlone(0, 64, "Quelvar", 0, false, 48, 479);
    for (int frame = 1; frame <= BOOT_SUMMARY_FRAMES; ++frame) {
        ASSERT_EQ(g_game.sceneId, SCENE_BOOT) << "frame " << frame;
        // The log is cleared each frame, so after the last frame it holds only that frame's audio,
        // and its last event must be a music stop.
        headless::ClearAudioLog();
        RunOneFrame(&g_game);
        // Passing true reads the presented frame, which is what RunOneFrame put on screen.
        EXPECT_EQ(CaptureRows(48, 479, true), titleAlone);
    }
    EXPECT_EQ(g_game.sceneId, SCENE_TITLE);
    EXPECT_EQ(g_game.subState, 0);
    ASSERT_FALSE(headless::AudioLog().empty());
    EXPECT_EQ(headless::AudioLog().back().kind, headless::AudioEvent::MUSIC_STOP);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(BootTest, FromStartUpToTheTitle) {
    GameInit(&g_game);
    int frames = 0;
    // The 1000-frame cap stops a boot that never leaves from hanging the test.
    while (g_game.sceneId == SCENE_BOOT && g_game.exitStatus == EXIT_RUNNING && frames < 1000) {
        RunOneFrame(&g_game);
        ++frames;
    }
    EXPECT_EQ(g_game.sceneId, SCENE_TITLE);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_EQ(g_game.settingsLoaded, 1);
    // Settings, measuring, the two count-ups, the summary.
    EXPECT_EQ(frames, 1 + 1 + CountUpFrames(g_speedCounts.randCalls) + CountUpFrames(g_speedCounts.boxFills) +
                          BOOT_SUMMARY_FRAMES);
}

// Before anything is played, the boot's first step tells the player what this run will not be
// able to keep (settings, exit log, recordings) and how to mend it, and changes nothing.
TEST_F(BootTest, WhatCannotBeSavedIsToldBeforeThePlay) {
    namespace fs = std::filesystem;
    // Owner read and execute without write means the folder can be listed but nothing can be
    // created in it.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    struct Case {
        const char* what;
        std::function<void()> place;
        std::vector<std::string> said;  // the start of each line after the folder's path, in order
    };
    // Each case builds a folder state and lists the warnings it expects, where FOLDER is replaced
    // by the test folder's path.
    const Case cases[] = {
        {"a folder this user may write", [] { fs::create_directory("replay"); }, {}},
        {"a game folder that cannot be written",
         [&] { fs::permissions(".", readOnly); },
         {"this run's unlocks and options will not be kept: FOLDER/Quelvar.ini cannot be saved (Permission "
          "denied). To save, let this user write the folder FOLDER (its permissions).",
          "this run's line in the exit log will not be kept: FOLDER/Quelvar.log cannot be saved",
          "recordings will not be kept: FOLDER/replay/data00.rep cannot be saved (Permission denied). To "
          "save, "
          "let this user write the folder FOLDER (its permissions). Recording a match there ends the game"}},
        {"a replay folder that cannot be written",
         [&] {
             fs::create_directory("replay");
             fs::permissions("replay", readOnly);
         },
         {"recordings will not be kept: FOLDER/replay/data00.rep cannot be saved (Permission denied). To "
          "save, "
          "let this user write the folder FOLDER/replay (its permissions)."}},
        {"a write-protected recording and settings file",
         [&] {
             fs::create_directory("replay");
             WriteWholeFile("replay/data05.rep", {1});
             fs::permissions("replay/data05.rep", fs::perms::owner_read);
             // Settings are saved while the file is still writable, so Quelvar.ini exists before
             // it is made read-only. The one read-only slot file gives the "1 of the 100 replay
             // slots" line.
             ASSERT_TRUE(SaveSettingsFile(&g_game));
             fs::permissions("Quelvar.ini", fs::perms::owner_read);
         },
         {"this run's unlocks and options will not be kept: FOLDER/Quelvar.ini cannot be saved "
          "(write-protected). To save, let this user write FOLDER/Quelvar.ini (its permissions).",
          "recordings into 1 of the 100 replay slots will not be kept: FOLDER/replay/data05.rep cannot be "
          "saved (write-protected)."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolderOfItsOwn(c.what, [&] {
            const std::string folder = fs::current_path().string();
            c.place();
            std::vector<std::string> before;
            // Listing every path before and after the check shows that the boot step created or
            // removed nothing.
            for (const auto& entry : fs::recursive_directory_iterator(".")) before.push_back(entry.path());
            std::string said;
            {
                PermissionsEnforced enforced;
                // When permissions are not enforced, the cases that expect warnings return early;
                // the writable case still runs.
                if (!enforced.Active() && !c.said.empty()) return;
                g_game.exitStatus = EXIT_RUNNING;
                g_game.subState = BOOT_LOAD_SETTINGS;
                // Warnings go to standard error, which is captured around the single BootScene
                // call on the settings step.
                testing::internal::CaptureStderr();
                BootScene(&g_game);
                said = testing::internal::GetCapturedStderr();
            }
            fs::permissions(".", fs::perms::owner_all);
            std::vector<std::string> after;
            for (const auto& entry : fs::recursive_directory_iterator(".")) after.push_back(entry.path());
            EXPECT_EQ(after, before) << "the check wrote something";
            size_t from = 0;
            for (std::string line : c.said) {
                // Each FOLDER in an expected line is replaced by the real path before searching.
                for (size_t at; (at = line.find("FOLDER")) != std::string::npos;) line.replace(at, 6, folder);
                // Each search starts from the previous match, so the lines must appear in the
                // listed order, each after the "quelvar: " prefix.
                const size_t at = said.find("quelvar: " + line, from);
                EXPECT_NE(at, std::string::npos) << said;
                if (at != std::string::npos) from = at;
            }
            // Counting newlines makes sure nothing is said beyond the expected lines, and nothing
            // at all for the writable folder.
            EXPECT_EQ(static_cast<size_t>(std::count(said.begin(), said.end(), '\n')), c.said.size()) << said;
            EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
        });
    }
}
