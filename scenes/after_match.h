// The after-match scene: the winner's quote, the continue prompt and game over, the story
// sequences after story wins, and the step that moves the run on.
#pragma once

#include <cstdint>

#include "scenes/story_dialogue.h"

struct GameState;

enum AfterMatchStep : int32_t {
    AFTER_START = 0,
    AFTER_QUOTE_LOAD = 1,
    AFTER_QUOTE_FADE_IN = 2,
    AFTER_QUOTE_SHOW = 3,
    AFTER_CONTINUE_PROMPT = 4,
    AFTER_CONTINUE_FADE_OUT = 5,
    AFTER_GAME_OVER_SHOW = 6,
    AFTER_GAME_OVER_FADE_OUT = 7,
    AFTER_QUOTE_FADE_OUT = 8,
    AFTER_STORY_A_LOAD = 9,
    AFTER_STORY_A_IN = 10,
    AFTER_STORY_A_LINE = 11,  // line k in step 11 + k
    AFTER_STORY_A_OUT = 17,
    AFTER_STORY_B_LOAD = 18,
    AFTER_STORY_B_PANEL = 19,  // panel j in step 19 + j
    AFTER_NEXT = 36,
};

constexpr int AFTER_QUOTE_FRAMES = 640;
constexpr int AFTER_GAME_OVER_FRAMES = 1920;
constexpr int AFTER_GAME_OVER_SLIDE_FRAMES = 512;
constexpr int AFTER_PANEL_FRAMES = 960;
constexpr uint8_t CONTINUE_YES = 0;
constexpr uint8_t CONTINUE_NO = 1;

struct AfterMatchData {
    uint8_t continueChoice;
    int winnerPortrait;
    int quoteLayers[2];
    int quotePicture;
    int continuePanel;
    int yesLabel;
    int noLabel;
    int gameOver;
    int cursorSound;
    int decideSound;
    int quoteVoice;
    int gameOverFrames;  // how far the game-over picture had slid when its step ended
    StoryDialogue storyA;
    int storyBPictures[2];
    int storyBNames[STORY_PANEL_MAX];
    int storyBTexts[STORY_PANEL_MAX];
    int storyBVoices[STORY_PANEL_MAX];
};
extern AfterMatchData g_afterMatch;

void AfterMatchScene(GameState* game);
// Moves the run on after the scene: the same fight, the next opponent, the ending, the select
// screen or the title.
void AfterMatchNext(GameState* game, const AfterMatchData* data);
