// Fixture of the front-end scene tests: the frame tests' fixture with the stand-in asset set
// linked in and both sides on joypads (the keyboard's START is the quit key), so tests press
// keys per side and run real frames of the scenes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "scenes/scene_draw.h"
#include "tests/app/app_fixture.h"
#include "tests/support/standin_data.h"

class SceneTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        if (!LinkStandinData()) GTEST_SKIP() << "quelvar-standin has not been built";
        StartPlatform();
        g_game.settings.pads[0].device = kSideDevice[0];
        g_game.settings.pads[1].device = kSideDevice[1];
    }

    static constexpr int kSideDevice[2] = {PAD_DEVICE_2, PAD_DEVICE_1};

    static void Enter(int32_t scene) {
        ChangeScene(&g_game, scene, 1);
        headless::ClearAudioLog();
    }
    static void Hold(int side, std::initializer_list<int> keys) {
        int bits = 0;
        for (int key : keys) bits |= static_cast<int>(g_game.settings.pads[side].keyMask[key]);
        headless::SetPadBits(kSideDevice[side], bits);
    }
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) RunOneFrame(&g_game);
    }
    // Keys down for one frame, then released (the release is seen by the next frame's poll, so
    // the same key pressed in the very next frame is still held, not pressed again).
    static void Press(int side, std::initializer_list<int> keys) {
        Hold(side, keys);
        Frame();
        Hold(side, {});
    }
    // A press and the frame that sees the release.
    static void Tap(int side, std::initializer_list<int> keys) {
        Press(side, keys);
        Frame();
    }
    // Frames until the scene reaches `step` (or leaves), at most `limit`; the frames run.
    static int FramesUntilStep(int32_t step, int limit = 20000) {
        const int32_t scene = g_game.sceneId;
        int frames = 0;
        while (g_game.subState != step && g_game.sceneId == scene && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    static int FramesUntilScene(int32_t scene, int limit = 20000) {
        int frames = 0;
        while (g_game.sceneId != scene && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    static int Plays(int handle) {
        int count = 0;
        for (const headless::AudioEvent& event : headless::AudioLog()) {
            if (event.kind == headless::AudioEvent::SOUND_PLAY && event.handle == handle) ++count;
        }
        return count;
    }
    static int SoundPlays() {
        int count = 0;
        for (const headless::AudioEvent& event : headless::AudioLog()) {
            if (event.kind == headless::AudioEvent::SOUND_PLAY) ++count;
        }
        return count;
    }
    // The music calls since the log was cleared: file names, "stop" for a stop.
    static std::vector<std::string> MusicCalls() {
        std::vector<std::string> calls;
        for (const headless::AudioEvent& event : headless::AudioLog()) {
            if (event.kind == headless::AudioEvent::MUSIC_PLAY) calls.push_back(event.name);
            if (event.kind == headless::AudioEvent::MUSIC_STOP) calls.push_back("stop");
        }
        return calls;
    }
    static std::string LastMusic() {
        const std::vector<std::string> calls = MusicCalls();
        return calls.empty() ? std::string() : calls.back();
    }
};
