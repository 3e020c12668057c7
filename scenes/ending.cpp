// The ending scene. It takes no input: it cannot be skipped.
#include "scenes/ending.h"

#include "scenes/scene_draw.h"
#include "scenes/scenes.h"

// Plays the ending as a step machine on subState, using subCounter as its clock. Story runs scroll
// the text strips alone and go straight to the unlocks. Other modes pick picture set A or B at
// random, scroll the strips beside that set's pictures, fade in two final pictures, and fade the
// screen before the unlocks. The scroll clock counts tenths of a pixel, and both the strip
// positions and the picture choice come from it, so they stay in step. Load clears and fills the
// handles in g_ending before any drawing step. In the archive, set A is images 0 to 13, set B is
// 14 to 27, the strips are 28 to 134 and the final pair is 135 and 136.
EndingData g_ending;

const int16_t EndingStripGaps[ENDING_STRIP_COUNT] = {
    160, 320, 64, 128, 64,  128, 64, 32,  64, 32,  64,  32,  64,  32, 64,  32,  64,  32,  64,  32,  64, 32,
    64,  32,  64, 32,  128, 32,  64, 32,  64, 32,  64,  32,  64,  32, 64,  32,  64,  32,  64,  32,  64, 32,
    64,  32,  64, 32,  64,  32,  64, 32,  64, 32,  128, 32,  32,  32, 32,  128, 64,  128, 64,  128, 64, 32,
    32,  32,  32, 128, 64,  32,  32, 128, 64, 128, 64,  32,  128, 64, 32,  32,  128, 64,  128, 64,  32, 32,
    128, 64,  32, 32,  128, 64,  32, 128, 64, 128, 64,  128, 64,  32, 128, 64,  128, 64,  320,
};

namespace {

constexpr int END_STRIP_FIRST = 28;
constexpr int END_SET_A = 0;
constexpr int END_SET_B = 14;
constexpr int END_FINAL_PICTURE = 135;
constexpr int END_FINAL_CAPTION = 136;
// Positions are in tenths of a pixel, so 5000 is row 500, and only tops strictly between rows -100
// and 600 are drawn. At t = 0 the first strip is at 6600, which is row 660, and it shows once t
// passes 600, after 76 frames.
constexpr int32_t STRIP_ORIGIN = 5000;
constexpr int32_t STRIP_VISIBLE_LOW = -1000;
constexpr int32_t STRIP_VISIBLE_HIGH = 6000;
constexpr int32_t SCROLL_SPEED = 8;
constexpr int FINAL_CAPTION_DELAY = 500;

void ClearHandles(EndingData* data) {
    for (int& h : data->strips) h = -1;
    for (int& h : data->pictures) h = -1;
    data->finals[0] = data->finals[1] = -1;
}

void LoadStrips(EndingData* data) {
    for (int i = 0; i < ENDING_STRIP_COUNT; ++i)
        data->strips[i] = LoadArchiveImage(ARCHIVE_END, END_STRIP_FIRST + i);
}

void LoadPictureSet(EndingData* data, int first) {
    LoadStrips(data);
    for (int i = 0; i < ENDING_PICTURE_COUNT; ++i)
        data->pictures[i] = LoadArchiveImage(ARCHIVE_END, first + i);
    data->finals[0] = LoadArchiveImage(ARCHIVE_END, END_FINAL_PICTURE);
    data->finals[1] = LoadArchiveImage(ARCHIVE_END, END_FINAL_CAPTION);
}

// Strips placed from the clock t; each lies between x1 and x2.
void DrawStrips(const EndingData* data, int32_t t, int x1, int x2) {
    int32_t y = STRIP_ORIGIN - t;
    for (int i = 0; i < ENDING_STRIP_COUNT; ++i) {
        y += 10 * EndingStripGaps[i];
        if (y > STRIP_VISIBLE_LOW && y < STRIP_VISIBLE_HIGH)
            DrawRect(data->strips[i], x1, y / 10, x2, y / 10 + 31);
    }
}

void DrawStripsInBlack(const EndingData* data, int32_t t, int x1, int x2) {
    SetBright(0, 0, 0);
    DrawStrips(data, t, x1, x2);
    SetBright(255, 255, 255);
}

void DrawWithAlpha(int handle, int alpha, int x1, int y1, int x2, int y2) {
    if (alpha >= ALPHA_NONE) {
        DrawRect(handle, x1, y1, x2, y2);
    } else {
        DrawRectAlpha(handle, alpha, x1, y1, x2, y2);
    }
}

void DrawCurrentPicture(const EndingData* data, int32_t t, int x1, int y1, int x2, int y2) {
    // The index is t / 6000, so 84000 is exactly where a fifteenth picture would begin, and the
    // check keeps the index inside pictures[]. Example: t = 6100 shows picture 1 at alpha 100.
    if (t < 0 || t >= ENDING_PICTURES_END) return;
    DrawWithAlpha(data->pictures[t / ENDING_PICTURE_TURN], EndingPictureAlpha(t), x1, y1, x2, y2);
}

// One frame of scrolling: the clock moves on 0.8 pixel; true when the scroll is over.
bool Scroll(GameState* game) {
    // The counter goes back to 0 so that the next step's counter starts fresh. The drawn clock
    // runs from 0 to 86400: 10800 calls reach 86400 exactly, and the 10801st call passes it.
    game->subCounter += SCROLL_SPEED;
    if (game->subCounter <= ENDING_SCROLL_END) return false;
    game->subCounter = 0;
    return true;
}

// Fades in over 255 frames from `start`, out over the last 255 before `end`.
int FadeAlpha(int32_t f, int32_t start, int32_t end) {
    // Returns 0 at start itself, so callers that skip alpha 0 draw nothing there. Example with
    // start 500 and end 1500: f = 600 gives 100, f = 1000 gives ALPHA_NONE, and f = 1300 gives
    // 200.
    if (f < start) return 0;
    if (f - start < 255) return f - start;
    if (end - f < 255) return end - f;
    return ALPHA_NONE;
}

void Load(GameState* game, EndingData* data, int first, int music, int32_t next) {
    ClearHandles(data);
    if (first < 0) {
        LoadStrips(data);
    } else {
        LoadPictureSet(data, first);
    }
    game->fadeLevel = 0;
    game->subCounter = 0;
    PlayMusicTrack(music);
    game->subState = next;
}

void SetAScroll(GameState* game, const EndingData* data) {
    const int32_t t = game->subCounter;
    DrawWhiteScreen();
    DrawStripsInBlack(data, t, 192, 447);
    // The white box hides the dark strips in rows 0 to 359 while the picture is partly
    // transparent, and after clock 84000, when no picture is drawn.
    DrawFilledBox(64, 0, 575, 359, 255, 255, 255);
    DrawCurrentPicture(data, t, 64, 0, 575, 511);
    // The strips fade in as they rise from the bottom edge towards the picture.
    for (int k = 0; k < 10; ++k) {
        // Band k covers rows 360+4k to 363+4k at blend 255-25k, so row 360 gets 255 and rows 396
        // to 399 get 30. The bands are drawn last, so they lie over both the strips and the
        // picture.
        SetBlend(1, 255 - 25 * k);
        DrawFilledBox(0, 360 + 4 * k, 639, 363 + 4 * k, 255, 255, 255);
        SetBlend(0, ALPHA_NONE);
    }
    if (Scroll(game)) GoToStep(game, ENDING_FINAL);
}

void SetBScroll(GameState* game, const EndingData* data) {
    const int32_t t = game->subCounter;
    DrawWhiteScreen();
    DrawCurrentPicture(data, t, 0, 0, 511, 511);
    DrawStripsInBlack(data, t, 384, 639);
    if (Scroll(game)) GoToStep(game, ENDING_FINAL);
}

void FinalPictures(GameState* game, const EndingData* data) {
    const int32_t f = game->subCounter;
    DrawWhiteScreen();
    // Both alphas are read before this frame's increment, so f runs from 0 to 1500, and at 1500
    // both are 0. At f = 600 the picture is already at ALPHA_NONE while the caption is at 100.
    const int first = FadeAlpha(f, 0, ENDING_FINAL_FRAMES);
    const int second = FadeAlpha(f, FINAL_CAPTION_DELAY, ENDING_FINAL_FRAMES);
    if (first > 0) DrawWithAlpha(data->finals[0], first, 0, 0, 639, 511);
    if (second > 0) DrawWithAlpha(data->finals[1], second, 384, 352, 639, 479);
    game->subCounter += 1;
    if (game->subCounter > ENDING_FINAL_FRAMES) GoToStep(game, ENDING_FADE);
}

}  // namespace

// Repeats DrawStrips' running sum up to and including this strip, so the two must change together.
// Example: t = 0 and strip 1 give (5000 + 1600 + 3200) / 10 = 980.
int32_t EndingStripPosition(int32_t t, int strip) {
    int32_t y = STRIP_ORIGIN - t;
    for (int i = 0; i <= strip && i < ENDING_STRIP_COUNT; ++i) y += 10 * EndingStripGaps[i];
    return y / 10;
}

int EndingPictureAlpha(int32_t t) {
    const int32_t m = t % ENDING_PICTURE_TURN;
    return FadeAlpha(m, 0, ENDING_PICTURE_TURN);
}

void EndingUnlock(GameState* game) {
    UnlockFlags* unlock = &game->unlock;
    switch (game->gameMode) {
        case MODE_STORY: {
            // ROSTER_BEX makes ROSTER_YOL available, ROSTER_YOL makes ROSTER_FID available, and
            // ROSTER_FID sets title item 1. Every story finish sets title item 6 and that
            // character's gallery entry.
            const int32_t c = CheckedRosterSlot(game->players[0].character);
            if (c == ROSTER_BEX) unlock->characterAvailable[ROSTER_YOL] = 1;
            if (c == ROSTER_FID) unlock->titleItem[1] = 1;
            if (c == ROSTER_YOL) unlock->characterAvailable[ROSTER_FID] = 1;
            unlock->titleItem[6] = 1;
            unlock->gallery[c] = 1;
            break;
        }
        case MODE_ARCADE:
            unlock->titleItem[7] = 1;
            break;
        default:
            break;
    }
}

void EndingScene(GameState* game) {
    EndingData* data = &g_ending;
    switch (game->subState) {
        case ENDING_START:
            if (game->gameMode == MODE_STORY) {
                GoToStep(game, ENDING_STORY_LOAD);
            } else {
                GoToStep(game, GameRandom() % 2 == 0 ? ENDING_SET_A_LOAD : ENDING_SET_B_LOAD);
            }
            break;
        case ENDING_STORY_LOAD:
            Load(game, data, -1, MUSIC_END, ENDING_STORY_SCROLL);
            break;
        case ENDING_STORY_SCROLL:
            // Unlike the picture sets, there is no white screen here and the strips keep full
            // brightness. This scroll also skips the final pictures and the fade.
            DrawStrips(data, game->subCounter, 192, 447);
            if (Scroll(game)) GoToStep(game, ENDING_UNLOCK);
            break;
        case ENDING_SET_A_LOAD:
            Load(game, data, END_SET_A, MUSIC_END2, ENDING_SET_A_SCROLL);
            break;
        case ENDING_SET_A_SCROLL:
            SetAScroll(game, data);
            break;
        case ENDING_SET_B_LOAD:
            Load(game, data, END_SET_B, MUSIC_END2, ENDING_SET_B_SCROLL);
            break;
        case ENDING_SET_B_SCROLL:
            SetBScroll(game, data);
            break;
        case ENDING_FINAL:
            FinalPictures(game, data);
            break;
        case ENDING_FADE:
            DrawWhiteScreen();
            game->fadeLevel += 1;
            if (game->fadeLevel >= FADE_LEVEL_BLACK) GoToStep(game, ENDING_UNLOCK);
            break;
        case ENDING_UNLOCK:
            EndingUnlock(game);
            ChangeScene(game, SCENE_TITLE, 1);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
