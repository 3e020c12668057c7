// Fixture of the menu scene tests: the headless game in a temporary folder that links the
// build's stand-in dat/, wav/ and music/ folders and has an empty replay/ folder. Scenes are
// entered through ChangeScene and run through the real frame loop; side 1 is on the keyboard
// and side 2 on joypad 1, as by default.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "platform/platform.h"
#include "scenes/menu_scene.h"
#include "tests/app/app_fixture.h"
#include "tests/support/battle_harness.h"

class MenuSceneTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const std::string data = harness::GameDataDir();
        if (data.empty()) GTEST_SKIP() << "the stand-in asset set has not been generated";
        for (const char* folder : {"dat", "wav", "music"}) {
            std::filesystem::create_directory_symlink(std::filesystem::path(data) / folder, folder);
        }
        std::filesystem::create_directory("replay");
        StartPlatform();
        g_game.lastFrameTime = static_cast<int32_t>(timeGetTime());
    }

    // Enters the scene and runs frames until it reaches the step (its fade-in done).
    void Enter(int32_t scene, int32_t step) {
        ChangeScene(&g_game, scene, 1);
        RunUntilStep(step);
    }

    void RunUntilStep(int32_t step, int maxFrames = 100) {
        for (int i = 0; i < maxFrames && g_game.subState != step; ++i) Frame();
        ASSERT_EQ(g_game.subState, step);
    }

    // One frame with the keyboard keys (DIK codes) and joypad 1 bits held; everything is released
    // afterwards, so a key given to two frames in a row is pressed only in the first.
    void Frame(std::initializer_list<int> keys = {}, int pad1Bits = 0, int pad2Bits = 0) {
        for (int key : keys) headless::SetKeyDown(key, true);
        headless::SetPadBits(1, pad1Bits);
        headless::SetPadBits(2, pad2Bits);
        headless::ClearAudioLog();
        RunOneFrame(&g_game);
        headless::ReleaseAllKeys();
        headless::SetPadBits(1, 0);
        headless::SetPadBits(2, 0);
    }
    // A release frame between presses, so the next press counts again.
    void Press(std::initializer_list<int> keys) {
        Frame(keys);
        Frame();
    }

    // Sound handles played in the last frame.
    static std::vector<int> SoundsPlayed() {
        std::vector<int> played;
        for (const headless::AudioEvent& e : headless::AudioLog()) {
            if (e.kind == headless::AudioEvent::SOUND_PLAY) played.push_back(e.handle);
        }
        return played;
    }
    static std::vector<int> SoundsStopped() {
        std::vector<int> stopped;
        for (const headless::AudioEvent& e : headless::AudioLog()) {
            if (e.kind == headless::AudioEvent::SOUND_STOP) stopped.push_back(e.handle);
        }
        return stopped;
    }
    // Music files started in the last frame ("" for a stop).
    static std::vector<std::string> MusicCalls() {
        std::vector<std::string> calls;
        for (const headless::AudioEvent& e : headless::AudioLog()) {
            if (e.kind == headless::AudioEvent::MUSIC_PLAY) calls.push_back(e.name);
            if (e.kind == headless::AudioEvent::MUSIC_STOP) calls.push_back("");
        }
        return calls;
    }
};
