// Fixture of the menu scene tests (replay menu, options, gallery, extras): the scene fixture with
// side 1 back on the keyboard, as by default, and side 2 on joypad 1. Each KeyFrame holds its
// keys for that frame only and clears the sound log first, so what a frame played can be read.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/platform.h"
#include "scenes/menu_scene.h"
#include "tests/scenes/scene_fixture.h"

class MenuSceneTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        if (IsSkipped()) return;
        g_game.settings.pads[0].device = PAD_DEVICE_KEYBOARD;
        g_game.settings.pads[1].device = PAD_DEVICE_1;
        g_game.lastFrameTime = static_cast<int32_t>(timeGetTime());
    }

    // Enters the scene and runs frames until it reaches the step (its fade-in done).
    void EnterAt(int32_t scene, int32_t step) {
        Enter(scene);
        for (int i = 0; i < 100 && g_game.subState != step; ++i) KeyFrame();
        ASSERT_EQ(g_game.subState, step);
    }

    // One frame with the keyboard keys (DIK codes) and joypad 1 and 2 bits held; all released
    // afterwards, so a key given to two frames in a row is pressed only in the first.
    static void KeyFrame(std::initializer_list<int> keys = {}, int pad1Bits = 0, int pad2Bits = 0) {
        for (int key : keys) headless::SetKeyDown(key, true);
        headless::SetPadBits(1, pad1Bits);
        headless::SetPadBits(2, pad2Bits);
        headless::ClearAudioLog();
        RunOneFrame(&g_game);
        headless::ReleaseAllKeys();
        headless::SetPadBits(1, 0);
        headless::SetPadBits(2, 0);
    }
    // A key frame and a release frame, so the next press counts again.
    static void KeyPress(std::initializer_list<int> keys) {
        KeyFrame(keys);
        KeyFrame();
    }

    // Sound handles played, and stopped, in the last frame.
    static std::vector<int> SoundsPlayed() { return SoundEvents(headless::AudioEvent::SOUND_PLAY); }
    static std::vector<int> SoundsStopped() { return SoundEvents(headless::AudioEvent::SOUND_STOP); }

  private:
    static std::vector<int> SoundEvents(headless::AudioEvent::Kind kind) {
        std::vector<int> handles;
        for (const headless::AudioEvent& e : headless::AudioLog()) {
            if (e.kind == kind) handles.push_back(e.handle);
        }
        return handles;
    }
};
