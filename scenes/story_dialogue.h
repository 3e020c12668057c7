// The two-panel story dialogue that the pre-fight scene and the after-match scene both show:
// a stage behind two black bands, the two fighters' portraits, and one picture per line that
// slides onto the top or bottom panel while its voice plays.
#pragma once

#include <cstdint>

#include "assets/story_tables.h"

struct GameState;

constexpr int DIALOGUE_MAX_LINES = 6;
constexpr int DIALOGUE_SLIDE_FRAMES = 32;
constexpr int DIALOGUE_LINE_FRAMES = 640;

struct StoryDialogue {
    int stage;
    int portraits[2];  // side 1's, side 2's (drawn mirrored)
    int pictures[DIALOGUE_MAX_LINES];
    int voices[DIALOGUE_MAX_LINES];
    int lineCount;
    AfterStoryALine lines[DIALOGUE_MAX_LINES];  // the picture each panel shows in each line
    int8_t lastLineStill;                       // the last line's picture does not slide in
    int32_t firstLineStep;                      // the scene step of line 0
    int32_t outStep;
};

// A story line, and the story intro, take a confirm from their 32nd frame on, counting a
// line's first frame as its 1st: the frame whose counter (from 0) is 31, the last frame of the
// slide. Confirm on an earlier frame is ignored.
constexpr int LINE_CONFIRM_FROM_FRAME = 32;
bool LineConfirmed(const GameState* game, int n);

// The panels of a pre-fight run: each line's picture goes to its speaker's panel, the other
// panel keeps what it showed.
void SetDialogueFromSpeakers(StoryDialogue* dialogue, const char* speakers, int maxLines);
void SetDialogueFromTable(StoryDialogue* dialogue, const AfterStoryARun* run, int maxLines);

// One frame of the in step (n from 0); true on its last frame.
bool DialogueIn(GameState* game, const StoryDialogue* dialogue);
// One frame of line `line`; moves the scene on to the next line or the out step.
void DialogueLine(GameState* game, const StoryDialogue* dialogue, int line);
// One frame of the out step; true on its last frame.
bool DialogueOut(GameState* game, const StoryDialogue* dialogue);

// The stage picture stretched behind the pre-fight and story screens.
void DrawStretchedStage(int stage, int alpha);
