// The replay menu: the 100 replay slots in pages of ten, recording into a slot or playing one.
#pragma once

#include <cstdint>

#include "battle/replay_record.h"

struct GameState;

enum ReplayMenuStep : int32_t {
    REPLAY_MENU_LOAD = 0,
    REPLAY_MENU_FADE_IN = 1,
    REPLAY_MENU_MODE = 2,
    REPLAY_MENU_SLOTS = 3,
    REPLAY_MENU_LEAVE = 4,
    REPLAY_MENU_FADE_OUT = 5,
    REPLAY_MENU_ACT = 6,
};

enum ReplayMenuMode : uint8_t {
    REPLAY_MODE_RECORD = 0,
    REPLAY_MODE_PLAY = 1,
};

constexpr int REPLAY_MENU_IMAGE_COUNT = 28;
constexpr int REPLAY_MENU_SOUND_COUNT = 3;

struct ReplayMenuData {
    uint8_t menuMode;
    uint8_t cursorSlot;
    uint8_t slotExists[REPLAY_SLOT_COUNT];  // 1 when the slot's file is a replay we can play
    int32_t slotCharacters[REPLAY_SLOT_COUNT][2];
    int images[REPLAY_MENU_IMAGE_COUNT];
    int sounds[REPLAY_MENU_SOUND_COUNT];
};
extern ReplayMenuData g_replayMenu;

void ReplayMenuScene(GameState* game);
// Reads every slot's file and notes which hold a replay, and its two fighters.
void ScanReplaySlots(ReplayMenuData* menu);
