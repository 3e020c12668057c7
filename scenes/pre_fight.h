// The pre-fight scene: starts the fight music and shows the story intro or dialogue, the
// versus screen, the rival screen or the duel screen, then hands over to the battle.
#pragma once

#include <cstdint>

#include "scenes/story_dialogue.h"

struct GameState;

enum PreFightStep : int32_t {
    PREFIGHT_START = 0,
    PREFIGHT_INTRO_LOAD = 1,
    PREFIGHT_INTRO_IN = 2,
    PREFIGHT_INTRO_SHOW = 3,
    PREFIGHT_INTRO_OUT = 4,
    PREFIGHT_STORY_A_LOAD = 5,
    PREFIGHT_STORY_A_IN = 6,
    PREFIGHT_STORY_A_LINE = 7,  // line k in step 7 + k
    PREFIGHT_STORY_A_OUT = 12,
    PREFIGHT_STORY_B_LOAD = 13,
    PREFIGHT_STORY_B_IN = 14,
    PREFIGHT_STORY_B_LINE = 15,  // line k in step 15 + k
    PREFIGHT_STORY_B_OUT = 21,
    PREFIGHT_VERSUS_LOAD = 22,
    PREFIGHT_VERSUS_FADE_IN = 23,
    PREFIGHT_VERSUS_IN = 24,
    PREFIGHT_VERSUS_SHRINK = 25,
    PREFIGHT_VERSUS_SETTLED = 26,
    PREFIGHT_RIVAL_LOAD = 27,
    PREFIGHT_RIVAL_FADE_IN = 28,
    PREFIGHT_RIVAL_SILHOUETTE = 29,
    PREFIGHT_RIVAL_LIGHT = 30,
    PREFIGHT_RIVAL_SETTLED = 31,
    PREFIGHT_DUEL_LOAD = 32,
    PREFIGHT_DUEL_FADE_IN = 33,
    PREFIGHT_DUEL_BANDS = 34,
    PREFIGHT_DUEL_NAMES = 35,
    PREFIGHT_DUEL_SLASH = 36,
    PREFIGHT_DUEL_SETTLED = 37,
};

struct DuelTint {
    uint8_t r, g, b;
};
extern const DuelTint DuelColourTable[ROSTER_SIZE];

struct PreFightData {
    int largePortraits[2];
    int nameBands[2];
    int tintBands[2];
    int names[2];
    int intro;
    int slash;
    int versusMark;
    StoryDialogue dialogue;  // its stage and small portraits serve every sequence
};
extern PreFightData g_preFight;

void PreFightScene(GameState* game);
