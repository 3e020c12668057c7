/*
 * Plays the story dialogue frame by frame, driven by the scene's subCounter. DialogueIn fades in
 * the stage, bands and portraits while sliding the portraits in from the edges. DialogueLine shows
 * one line's pictures and voice, then moves to the next line's step or the out step. DialogueOut
 * reverses the in step. The two setters fill the per-line panel table beforehand, so line k's step
 * is firstLineStep + k and the scene's line steps must be numbered one after another.
 */
#include "scenes/story_dialogue.h"

#include "scenes/scene_draw.h"

namespace {

constexpr int PANEL_TOP = 0;
constexpr int PANEL_BOTTOM = 1;

// The top band covers rows 80–207 and the bottom band rows 320–447, the same rows the panel
// pictures use.
void DrawBands(int alpha) {
    DrawBlackBandAlpha(alpha, 0, 80, 639, 207);
    DrawBlackBandAlpha(alpha, 0, 320, 639, 447);
}

void DrawPanelPicture(int handle, int panel) {
    if (panel == PANEL_TOP) {
        DrawRect(handle, 150, 80, 661, 207);
    } else {
        DrawRect(handle, 0, 320, 511, 447);
    }
}

// Alpha grows by 8 and the position moves by 1 pixel each frame. At n = 31 the alpha is 248, the
// top picture's left edge is at 149 (it rests at 150) and the bottom picture's left edge is at 1
// (it rests at 0), so the step to the resting draw is one pixel.
void DrawSlidingPicture(int handle, int panel, int n) {
    const int alpha = 8 * n;
    if (panel == PANEL_TOP) {
        DrawRectAlpha(handle, alpha, 118 + n, 80, 629 + n, 207);
    } else {
        DrawRectAlpha(handle, alpha, 32 - n, 320, 543 - n, 447);
    }
}

}  // namespace

bool LineConfirmed(const GameState* game, int n) {
    return n + 1 >= LINE_CONFIRM_FROM_FRAME && ConfirmPressed(game);
}

void DrawStretchedStage(int stage, int alpha) {
    if (alpha >= ALPHA_NONE) {
        DrawRect(stage, -480, -320, 1567, 703);
    } else {
        DrawRectAlpha(stage, alpha, -480, -320, 1567, 703);
    }
}

// Line k's picture is picture k. A 'T' puts it on the top panel and any other character puts it on
// the bottom, while the other panel keeps its earlier index, PANEL_EMPTY until first set. For
// "TBT" the lines are {0, empty}, {0, 1}, {2, 1}. A null string gives zero lines.
void SetDialogueFromSpeakers(StoryDialogue* dialogue, const char* speakers, int maxLines) {
    int8_t top = PANEL_EMPTY;
    int8_t bottom = PANEL_EMPTY;
    int count = 0;
    while (speakers != nullptr && speakers[count] != '\0' && count < maxLines && count < DIALOGUE_MAX_LINES) {
        if (speakers[count] == 'T') {
            top = static_cast<int8_t>(count);
        } else {
            bottom = static_cast<int8_t>(count);
        }
        dialogue->lines[count] = {top, bottom};
        ++count;
    }
    dialogue->lineCount = count;
    dialogue->lastLineStill = 0;
}

// Copies min(run length, maxLines, DIALOGUE_MAX_LINES) lines; a null run gives zero lines and
// lastLineStill 0.
void SetDialogueFromTable(StoryDialogue* dialogue, const AfterStoryARun* run, int maxLines) {
    int count = run != nullptr ? run->lineCount : 0;
    if (count > maxLines) count = maxLines;
    if (count > DIALOGUE_MAX_LINES) count = DIALOGUE_MAX_LINES;
    for (int k = 0; k < count; ++k) dialogue->lines[k] = run->lines[k];
    dialogue->lineCount = count;
    dialogue->lastLineStill = run != nullptr ? run->lastLineStill : 0;
}

// The portraits move 1 pixel per frame: side 1 slides in from x = -32 and side 2 from x = 416
// towards 384. The bands reach alpha 124 at n = 31, close to the 128 the line step draws.
bool DialogueIn(GameState* game, const StoryDialogue* dialogue) {
    const int n = game->subCounter;
    DrawStretchedStage(dialogue->stage, 8 * n);
    DrawBands(4 * n);
    DrawRectAlpha(dialogue->portraits[0], 8 * n, n - 32, 0, n + 223, 255);
    DrawRectMirroredAlpha(dialogue->portraits[1], 8 * n, 416 - n, 240, 671 - n, 495);
    return StepFramesDone(game, DIALOGUE_SLIDE_FRAMES);
}

void DialogueLine(GameState* game, const StoryDialogue* dialogue, int line) {
    if (line < 0 || line >= dialogue->lineCount) {
        FatalCheck(1);
        GoToStep(game, dialogue->outStep);
        return;
    }
    const int n = game->subCounter;
    DrawStretchedStage(dialogue->stage, ALPHA_NONE);
    DrawBands(128);
    DrawRect(dialogue->portraits[0], 0, 0, 255, 255);
    DrawRectMirrored(dialogue->portraits[1], 384, 240, 639, 495);
    const int8_t shown[2] = {dialogue->lines[line].top, dialogue->lines[line].bottom};
    const bool still = dialogue->lastLineStill == 1 && line == dialogue->lineCount - 1;
    for (int panel = PANEL_TOP; panel <= PANEL_BOTTOM; ++panel) {
        const int8_t picture = shown[panel];
        // A picture index outside the pictures array leaves that panel blank for this line.
        if (picture < 0 || picture >= DIALOGUE_MAX_LINES) continue;
        const int handle = dialogue->pictures[picture];
        // Only the panel holding this line's own picture slides, and only for its first
        // DIALOGUE_SLIDE_FRAMES frames. The older picture on the other panel, and a still last
        // line, are drawn at rest.
        if (picture == line && !still && n < DIALOGUE_SLIDE_FRAMES) {
            DrawSlidingPicture(handle, panel, n);
        } else {
            DrawPanelPicture(handle, panel);
        }
    }
    // The voice starts only on the line's first frame, and only when the story voices setting is
    // 1.
    if (n == 0 && game->settings.storyVoices == 1) PlaySoundEffect(dialogue->voices[line]);
    const bool skipped = LineConfirmed(game, n);
    if (!StepFramesDone(game, DIALOGUE_LINE_FRAMES) && !skipped) return;
    // The voice is stopped before moving on, so a line skipped by confirm does not keep talking
    // over the next one.
    StopSoundEffect(dialogue->voices[line]);
    GoToStep(game, line + 1 < dialogue->lineCount ? dialogue->firstLineStep + line + 1 : dialogue->outStep);
}

// Mirrors DialogueIn: the stage alpha drops from 255 by 8 a frame (7 at n = 31), and the portraits
// slide out 1 pixel a frame.
bool DialogueOut(GameState* game, const StoryDialogue* dialogue) {
    const int n = game->subCounter;
    DrawStretchedStage(dialogue->stage, 255 - 8 * n);
    DrawBands(128 - 4 * n);
    DrawRect(dialogue->portraits[0], -n, 0, 255 - n, 255);
    DrawRectMirrored(dialogue->portraits[1], 384 + n, 240, 639 + n, 495);
    return StepFramesDone(game, DIALOGUE_SLIDE_FRAMES);
}
