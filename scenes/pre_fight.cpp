// The pre-fight scene. Every sequence ends in the battle without stopping the music, so the
// fight theme started here plays on.
#include "scenes/pre_fight.h"

#include "scenes/scene_draw.h"
#include "scenes/scenes.h"

// Holds the handles of whichever sequence runs. Each load step clears them all first, so a handle
// the sequence does not load reads -1 rather than one left from an earlier fight.
PreFightData g_preFight;

// One tint per fighter, indexed by fighter id; DrawTintBand passes it to SetBright for that side's
// tint band.
const DuelTint DuelColourTable[ROSTER_SIZE] = {
    {0, 128, 0},  {128, 128, 0},   {255, 64, 64},   {0, 0, 255}, {255, 0, 255}, {128, 64, 0}, {64, 64, 255},
    {64, 255, 0}, {255, 128, 255}, {255, 128, 128}, {255, 0, 0}, {255, 255, 0}, {0, 64, 0},   {128, 64, 128},
};

namespace {

// Indices into the DMO archive. Each fighter block is indexed by fighter id and is 14 long: small
// portraits 2 to 15, large portraits 16 to 29, name bands 30 to 43, tint bands 44 to 57, names 58
// to 71, and intro pictures from 72.
constexpr int DMO_SLASH = 0;
constexpr int DMO_VERSUS_MARK = 1;
constexpr int DMO_SMALL_PORTRAIT = 2;
constexpr int DMO_LARGE_PORTRAIT = 16;
constexpr int DMO_NAME_BAND = 30;
constexpr int DMO_TINT_BAND = 44;
constexpr int DMO_NAME = 58;
constexpr int DMO_INTRO = 72;

// Frame counts for the steps; each step compares its count with subCounter through StepFramesDone.
constexpr int SLIDE_FRAMES = 32;
constexpr int SHOW_FRAMES = 640;
constexpr int VERSUS_FRAMES = 16;
constexpr int DUEL_BAND_FRAMES = 20;
constexpr int DUEL_NAME_FRAMES = 8;
constexpr int DUEL_SLASH_FRAMES = 64;

// The stage handle lives in the dialogue block, and every sequence draws it from there.
void ClearHandles(PreFightData* data) {
    data->largePortraits[0] = data->largePortraits[1] = -1;
    data->nameBands[0] = data->nameBands[1] = -1;
    data->tintBands[0] = data->tintBands[1] = -1;
    data->names[0] = data->names[1] = -1;
    data->intro = data->slash = data->versusMark = -1;
    StoryDialogue& dialogue = data->dialogue;
    dialogue.stage = -1;
    dialogue.portraits[0] = dialogue.portraits[1] = -1;
    for (int k = 0; k < DIALOGUE_MAX_LINES; ++k) dialogue.pictures[k] = dialogue.voices[k] = -1;
    dialogue.lineCount = 0;
}

// The stage picture comes from stageId, passed through CheckedRosterSlot, not from the fighters.
void LoadStage(const GameState* game, PreFightData* data) {
    data->dialogue.stage = LoadArchiveImage(ARCHIVE_STG, CheckedRosterSlot(game->stageId));
}

// Stage, both large portraits and names, versus mark: what the versus screen shows.
void LoadVersusImages(const GameState* game, PreFightData* data) {
    LoadStage(game, data);
    for (int side = 0; side < 2; ++side) {
        const int32_t c = SideFighter(game, side);
        data->largePortraits[side] = LoadArchiveImage(ARCHIVE_DMO, DMO_LARGE_PORTRAIT + c);
        data->names[side] = LoadArchiveImage(ARCHIVE_DMO, DMO_NAME + c);
    }
    data->versusMark = LoadArchiveImage(ARCHIVE_DMO, DMO_VERSUS_MARK);
}

// Scales the mark from 512 pixels square down to 256, moving 8 pixels in from each side a frame.
// At n 0 it spans (64, -16) to (575, 495); at n 16 it reaches (192, 112) to (447, 367), the
// settled rectangle, so the next step takes over without a jump.
void DrawVersusMarkShrinking(const PreFightData* data, int n) {
    DrawRect(data->versusMark, 64 + 8 * n, 8 * n - 16, 575 - 8 * n, 495 - 8 * n);
}

void DrawVersusMarkSettled(const PreFightData* data) {
    DrawRect(data->versusMark, 192, 112, 447, 367);
}

// ---- story intro ---------------------------------------------------------------------------

void IntroLoad(GameState* game, PreFightData* data) {
    ClearHandles(data);
    LoadVersusImages(game, data);
    // The intro picture is picked by StoryPortraitFighter of side 0's fighter, not by the fighter
    // id itself.
    data->intro = LoadArchiveImage(ARCHIVE_DMO, DMO_INTRO + StoryPortraitFighter(SideFighter(game, 0)));
    game->fadeLevel = 0;
    GoToStep(game, PREFIGHT_INTRO_IN);
}

// Over 32 frames, side 0's portrait slides right from x -32 to 0 and its name slides left from x
// 384 to 352, both fading in by 8 alpha a frame. They end where IntroShow draws them.
void IntroIn(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    DrawRectAlpha(data->largePortraits[0], 8 * n, n - 32, 0, n + 479, 511);
    DrawRectAlpha(data->names[0], 8 * n, 384 - n, 384, 639 - n, 447);
    if (StepFramesDone(game, SLIDE_FRAMES)) GoToStep(game, PREFIGHT_INTRO_SHOW);
}

void IntroShow(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    DrawRect(data->largePortraits[0], 0, 0, 511, 511);
    DrawRect(data->names[0], 352, 384, 607, 447);
    // For 32 frames the dim band and the intro text move down 2 pixels a frame and fade in, from y
    // 64 to 319 at n 0 toward y 128 to 383, where they then stay at alpha 128.
    if (n < SLIDE_FRAMES) {
        DrawBlackBandAlpha(4 * n, 0, 2 * n + 64, 639, 2 * n + 319);
        DrawRectAlpha(data->intro, 8 * n, 0, 2 * n + 64, 1023, 2 * n + 319);
    } else {
        DrawBlackBandAlpha(128, 0, 128, 639, 383);
        DrawRect(data->intro, 0, 128, 1023, 383);
    }
    // LineConfirmed runs before the frame test, so it is called every frame; the intro leaves
    // after SHOW_FRAMES, or as soon as LineConfirmed reports true.
    const bool skipped = LineConfirmed(game, n);
    if (StepFramesDone(game, SHOW_FRAMES) || skipped) GoToStep(game, PREFIGHT_INTRO_OUT);
}

void IntroOut(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    // IntroShow in reverse: the portrait slides left, the name slides right, and the band rises 2
    // pixels a frame while everything fades.
    DrawRectAlpha(data->largePortraits[0], 255 - 8 * n, -n, 0, 511 - n, 511);
    DrawRectAlpha(data->names[0], 255 - 8 * n, 352 + n, 384, 607 + n, 447);
    DrawBlackBandAlpha(128 - 4 * n, 0, 128 - 2 * n, 639, 383 - 2 * n);
    DrawRectAlpha(data->intro, 255 - 8 * n, 0, 128 - 2 * n, 1023, 383 - 2 * n);
    if (StepFramesDone(game, SLIDE_FRAMES)) {
        // The versus images were loaded with the intro, so the story goes straight to the versus
        // fade-in without VersusLoad.
        game->fadeLevel = FADE_LEVEL_BLACK;
        GoToStep(game, PREFIGHT_VERSUS_FADE_IN);
    }
}

// ---- story dialogues -----------------------------------------------------------------------

void StoryLoad(GameState* game, PreFightData* data, int kind) {
    ClearHandles(data);
    LoadVersusImages(game, data);
    StoryDialogue* dialogue = &data->dialogue;
    for (int side = 0; side < 2; ++side) {
        dialogue->portraits[side] =
            LoadArchiveImage(ARCHIVE_DMO, DMO_SMALL_PORTRAIT + SideFighter(game, side));
    }
    // Line k uses picture firstPicture + k and voice firstVoice + k. run is read only for the
    // lines that SetDialogueFromSpeakers counted.
    const StoryLineRun* run = PreFightStoryRun(kind, SideFighter(game, 0));
    const int maxLines = kind == STORY_A ? STORY_A_MAX_LINES : STORY_B_MAX_LINES;
    SetDialogueFromSpeakers(dialogue, run != nullptr ? run->speakers : nullptr, maxLines);
    for (int k = 0; k < dialogue->lineCount; ++k) {
        dialogue->pictures[k] = LoadArchiveImage(ARCHIVE_DMO, run->firstPicture + k);
        dialogue->voices[k] = LoadArchiveSound(ARCHIVE_DMO, run->firstVoice + k);
    }
    // StoryIn goes to firstLineStep once the dialogue is in; PreFightScene maps each step from
    // there up to outStep to a line index.
    dialogue->firstLineStep = kind == STORY_A ? PREFIGHT_STORY_A_LINE : PREFIGHT_STORY_B_LINE;
    dialogue->outStep = kind == STORY_A ? PREFIGHT_STORY_A_OUT : PREFIGHT_STORY_B_OUT;
    game->fadeLevel = 0;
    GoToStep(game, kind == STORY_A ? PREFIGHT_STORY_A_IN : PREFIGHT_STORY_B_IN);
}

void StoryIn(GameState* game, const PreFightData* data) {
    if (DialogueIn(game, &data->dialogue)) GoToStep(game, data->dialogue.firstLineStep);
}

// As after the intro, the versus images from LoadVersusImages are already in place.
void StoryOut(GameState* game, const PreFightData* data) {
    if (DialogueOut(game, &data->dialogue)) {
        game->fadeLevel = FADE_LEVEL_BLACK;
        GoToStep(game, PREFIGHT_VERSUS_FADE_IN);
    }
}

// ---- versus screen (story fights) ----------------------------------------------------------

void VersusLoad(GameState* game, PreFightData* data) {
    // The plain versus screen, used for story stages other than 0, 3 and 7.
    ClearHandles(data);
    LoadVersusImages(game, data);
    game->fadeLevel = FADE_LEVEL_BLACK;
    GoToStep(game, PREFIGHT_VERSUS_FADE_IN);
}

// The stage alone while the screen fades in.
void StageFadeIn(GameState* game, const PreFightData* data, int32_t nextStep, bool drawStage) {
    // The rival screen passes false, so it draws nothing of its own during the fade.
    if (drawStage) DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    game->fadeLevel -= 1;
    // Counts fadeLevel down by one a frame from FADE_LEVEL_BLACK, then hands over to nextStep.
    if (game->fadeLevel <= 0) GoToStep(game, nextStep);
}

void VersusBands() {
    DrawBlackBand(0, 0, 639, 63);
    DrawBlackBand(0, 352, 639, 479);
}

void VersusNames(const PreFightData* data, int alpha) {
    DrawRectAlpha(data->names[0], alpha, 32, 384, 287, 448);
    DrawRectAlpha(data->names[1], alpha, 352, 384, 607, 448);
}

// Over 16 frames the portraits slide in from opposite edges, 32 pixels a frame, to x 32 and x 96,
// where VersusShrink starts. The top band grows 4 pixels a frame to 64 high and the bottom band 8
// a frame up to y 351. Everything fades in by 16 alpha a frame.
void VersusIn(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    DrawRectAlpha(data->largePortraits[0], 16 * n, 544 - 32 * n, 64, 1055 - 32 * n, 575);
    DrawRectMirroredAlpha(data->largePortraits[1], 16 * n, 32 * n - 416, 64, 32 * n + 95, 575);
    DrawBlackBandAlpha(16 * n, 0, 0, 639, 4 * n);
    DrawBlackBandAlpha(16 * n, 0, 479 - 8 * n, 639, 479);
    if (StepFramesDone(game, VERSUS_FRAMES)) GoToStep(game, PREFIGHT_VERSUS_SHRINK);
}

void VersusShrink(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    // The portraits spread 2 pixels a frame and reach x 0 and x 128 at n 16, their settled places,
    // while the names fade in and the mark shrinks.
    DrawRect(data->largePortraits[0], 32 - 2 * n, 64, 543 - 2 * n, 575);
    DrawRectMirrored(data->largePortraits[1], 96 + 2 * n, 64, 607 + 2 * n, 575);
    VersusBands();
    VersusNames(data, 16 * n);
    DrawVersusMarkShrinking(data, n);
    if (StepFramesDone(game, VERSUS_FRAMES)) GoToStep(game, PREFIGHT_VERSUS_SETTLED);
}

void GoToBattle(GameState* game) {
    ChangeScene(game, SCENE_BATTLE, 0);
}

void VersusSettled(GameState* game, const PreFightData* data) {
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    DrawRect(data->largePortraits[0], 0, 64, 511, 575);
    DrawRectMirrored(data->largePortraits[1], 128, 64, 639, 575);
    VersusBands();
    VersusNames(data, ALPHA_NONE);
    DrawVersusMarkSettled(data);
    // The settled screen holds for 16 frames before the battle starts.
    if (StepFramesDone(game, VERSUS_FRAMES)) GoToBattle(game);
}

// ---- rival screen (arcade, training, replay) -----------------------------------------------

void RivalLoad(GameState* game, PreFightData* data) {
    ClearHandles(data);
    LoadStage(game, data);
    // Only side 1's portrait and name are loaded, because the rival sequence never draws side 0.
    const int32_t c2 = SideFighter(game, 1);
    data->largePortraits[1] = LoadArchiveImage(ARCHIVE_DMO, DMO_LARGE_PORTRAIT + c2);
    data->names[1] = LoadArchiveImage(ARCHIVE_DMO, DMO_NAME + c2);
    data->versusMark = LoadArchiveImage(ARCHIVE_DMO, DMO_VERSUS_MARK);
    game->fadeLevel = FADE_LEVEL_BLACK;
    GoToStep(game, PREFIGHT_RIVAL_FADE_IN);
}

// Brightness 0 draws the portrait black, as a silhouette. Brightness goes back to full afterwards
// so that later draws are not tinted.
void DrawRivalPortrait(const PreFightData* data, int bright) {
    SetBright(bright, bright, bright);
    DrawRectMirrored(data->largePortraits[1], 128, 0, 639, 511);
    SetBright(255, 255, 255);
}

void RivalSilhouette(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    DrawRivalPortrait(data, 0);
    // Two black bands sweep right 20 pixels a frame. At n 32 they sit at x -16 to 304 and 624 to
    // 1279, exactly where RivalLight starts them.
    DrawBlackBand(20 * n - 656, 0, 20 * n - 336, 479);
    DrawBlackBand(20 * n - 16, 0, 20 * n + 639, 479);
    if (StepFramesDone(game, SLIDE_FRAMES)) GoToStep(game, PREFIGHT_RIVAL_LIGHT);
}

void RivalLight(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    // The portrait brightens by 16 a frame to 240, and RivalSettled then draws it at 255. The
    // bands move 1 pixel a frame, so the left one ends at x 0 to 320, the settled band.
    DrawRivalPortrait(data, 16 * n);
    DrawBlackBand(n - 16, 0, n + 304, 479);
    DrawBlackBand(n + 624, 0, n + 1279, 479);
    DrawRectAlpha(data->names[1], 16 * n, 32, 384, 287, 448);
    DrawVersusMarkShrinking(data, n);
    if (StepFramesDone(game, VERSUS_FRAMES)) GoToStep(game, PREFIGHT_RIVAL_SETTLED);
}

void RivalSettled(GameState* game, const PreFightData* data) {
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    DrawRivalPortrait(data, 255);
    DrawBlackBand(0, 0, 320, 479);
    DrawRect(data->names[1], 32, 384, 287, 448);
    DrawVersusMarkSettled(data);
    if (StepFramesDone(game, VERSUS_FRAMES)) GoToBattle(game);
}

// ---- duel screen (versus) ------------------------------------------------------------------

struct SlashStrip {
    int16_t topX1, topX2;  // the top edge, on row 0
    int16_t growFrom;      // first frame of growing; complete from growFrom + 8
    int16_t growX1, growX2, growSlope;
    int16_t endX1, endX2;  // the bottom edge on row 479 once complete
};
// The strips start growing at frames 0, 8 and 16, so the last one is gone by frame 32.
constexpr SlashStrip SLASH_STRIPS[5] = {
    {110, 164, 0, 110, 164, 18, 253, 307},     {549, 612, 0, 549, 612, -64, 40, 103},
    {324, 378, 8, 468, 522, -18, 162, 216},    {27, 109, 8, -613, -531, 80, 669, 751},
    {743, 814, 16, 1815, 1886, -67, 210, 281},
};
constexpr int SLASH_PHASE_FRAMES = 8;

// The duel screen uses name bands and tint bands instead of large portraits.
void DuelLoad(GameState* game, PreFightData* data) {
    ClearHandles(data);
    LoadStage(game, data);
    for (int side = 0; side < 2; ++side) {
        const int32_t c = SideFighter(game, side);
        data->nameBands[side] = LoadArchiveImage(ARCHIVE_DMO, DMO_NAME_BAND + c);
        data->tintBands[side] = LoadArchiveImage(ARCHIVE_DMO, DMO_TINT_BAND + c);
        data->names[side] = LoadArchiveImage(ARCHIVE_DMO, DMO_NAME + c);
    }
    data->slash = LoadArchiveImage(ARCHIVE_DMO, DMO_SLASH);
    data->versusMark = LoadArchiveImage(ARCHIVE_DMO, DMO_VERSUS_MARK);
    game->fadeLevel = FADE_LEVEL_BLACK;
    GoToStep(game, PREFIGHT_DUEL_FADE_IN);
}

void DuelFullBands() {
    DrawBlackBand(0, 56, 639, 183);
    DrawBlackBand(0, 296, 639, 423);
}

// The top band grows from the left and the bottom one from the right, 32 pixels a frame; at n 20
// both span the full 640 pixels.
void DuelBands(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    DrawBlackBand(0, 56, 32 * n, 183);
    DrawBlackBand(639 - 32 * n, 296, 639, 423);
    if (StepFramesDone(game, DUEL_BAND_FRAMES)) GoToStep(game, PREFIGHT_DUEL_NAMES);
}

void DuelNames(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    DuelFullBands();
    // The name bands fly in 144 pixels a frame from opposite sides; at n 8 they reach x -496 and x
    // 112, the positions DuelSlash starts from.
    DrawRect(data->nameBands[0], 656 - 144 * n, 56, 1679 - 144 * n, 183);
    DrawRectMirrored(data->nameBands[1], 144 * n - 1040, 296, 144 * n - 17, 423);
    if (StepFramesDone(game, DUEL_NAME_FRAMES)) GoToStep(game, PREFIGHT_DUEL_SLASH);
}

// Side 0's band sits in the top strip and side 1's is mirrored in the bottom one, both at alpha
// 128 under the fighter's tint; brightness is restored afterwards.
void DrawTintBand(const GameState* game, const PreFightData* data, int side, int x1, int x2) {
    const DuelTint& tint = DuelColourTable[SideFighter(game, side)];
    SetBright(tint.r, tint.g, tint.b);
    if (side == 0) {
        DrawRectAlpha(data->tintBands[0], 128, x1, 56, x2, 183);
    } else {
        DrawRectMirroredAlpha(data->tintBands[1], 128, x1, 296, x2, 423);
    }
    SetBright(255, 255, 255);
}

// For 8 frames from growFrom, the quad's bottom edge descends 60 rows a frame, from row 0 to row
// 420, and its x moves by growSlope for each frame of n rather than of grown. For the next 8
// frames the full strip down to row 479 is drawn blended, its alpha dropping from 255 by 32 a
// frame to 31. After that the strip is skipped.
void DrawSlashStrips(const PreFightData* data, int n) {
    for (const SlashStrip& strip : SLASH_STRIPS) {
        const int grown = n - strip.growFrom;
        if (grown < 0) continue;
        if (grown < SLASH_PHASE_FRAMES) {
            const int row = 60 * grown;
            DrawImageQuad(strip.topX1, 0, strip.topX2, 0, strip.growX2 + strip.growSlope * n, row,
                          strip.growX1 + strip.growSlope * n, row, data->slash, 1);
        } else if (grown < 2 * SLASH_PHASE_FRAMES) {
            // The blend mode is reset right after this draw, so later draws are not blended.
            SetBlend(1, 255 - 32 * (grown - SLASH_PHASE_FRAMES));
            DrawImageQuad(strip.topX1, 0, strip.topX2, 0, strip.endX2, 479, strip.endX1, 479, data->slash, 1);
            SetBlend(0, ALPHA_NONE);
        }
    }
}

void DuelSlash(GameState* game, const PreFightData* data) {
    const int n = game->subCounter;
    // d drifts the bands by a pixel every 4 frames, each name band one way and its tint band the
    // other. At d 16 the positions are those that DuelSettled draws, such as -512 to 511 for side
    // 0's name band.
    const int d = n / 4;
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    DrawBlackBand(0, 56, 639, 183);
    DrawTintBand(game, data, 0, d - 496, d + 527);
    DrawRect(data->nameBands[0], -d - 496, 56, 527 - d, 183);
    DrawRectAlpha(data->names[0], 4 * n, 352, 72, 617, 135);
    DrawBlackBand(0, 296, 639, 423);
    DrawTintBand(game, data, 1, 112 - d, 1135 - d);
    DrawRectMirrored(data->nameBands[1], d + 112, 296, d + 1135, 423);
    DrawRectAlpha(data->names[1], 4 * n, 32, 344, 287, 407);
    DrawSlashStrips(data, n);
    // From frame 32 the mark drops in. A solid copy shrinks 8 pixels a side each frame, from (64,
    // -16) to the settled rectangle at frame 48, while a fading copy starts from the same
    // rectangle and grows a pixel a side each frame. From frame 48 only the settled mark is drawn.
    if (n >= 48) {
        DrawVersusMarkSettled(data);
    } else if (n >= 32) {
        DrawRectAlpha(data->versusMark, 255 - 16 * (n - 32), 96 - n, 16 - n, 543 + n, 463 + n);
        DrawRect(data->versusMark, 8 * n - 192, 8 * n - 272, 831 - 8 * n, 751 - 8 * n);
    }
    if (StepFramesDone(game, DUEL_SLASH_FRAMES)) GoToStep(game, PREFIGHT_DUEL_SETTLED);
}

void DuelSettled(GameState* game, const PreFightData* data) {
    DrawStretchedStage(data->dialogue.stage, ALPHA_NONE);
    DuelFullBands();
    DrawTintBand(game, data, 0, -480, 543);
    DrawTintBand(game, data, 1, 96, 1119);
    DrawRect(data->nameBands[0], -512, 56, 511, 183);
    DrawRectMirrored(data->nameBands[1], 128, 296, 1151, 423);
    DrawRect(data->names[0], 352, 72, 617, 135);
    DrawRect(data->names[1], 32, 344, 287, 407);
    DrawVersusMarkSettled(data);
    if (StepFramesDone(game, VERSUS_FRAMES)) GoToBattle(game);
}

// ---- step 0 --------------------------------------------------------------------------------

void PreFightStart(GameState* game) {
    const int32_t stage = CheckedRosterSlot(game->stageId);
    switch (game->gameMode) {
        case MODE_STORY: {
            // Story fights open with the intro at stage 0 and with the two dialogues at stages 3
            // and 7; every other story stage goes straight to the versus screen.
            const int32_t first = game->stageNumber == 0   ? PREFIGHT_INTRO_LOAD
                                  : game->stageNumber == 3 ? PREFIGHT_STORY_A_LOAD
                                  : game->stageNumber == 7 ? PREFIGHT_STORY_B_LOAD
                                                           : PREFIGHT_VERSUS_LOAD;
            // Story music follows side 1's fighter, while the other modes pick the fight theme by
            // stage id.
            PlayMusicTrack(MUSIC_FIGHT + SideFighter(game, 1));
            GoToStep(game, first);
            break;
        }
        case MODE_ARCADE:
        case MODE_TRAINING:
        case MODE_REPLAY:
            PlayMusicTrack(MUSIC_FIGHT + stage);
            GoToStep(game, PREFIGHT_RIVAL_LOAD);
            break;
        case MODE_VERSUS:
            PlayMusicTrack(MUSIC_FIGHT + stage);
            GoToStep(game, PREFIGHT_DUEL_LOAD);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

}  // namespace

void PreFightScene(GameState* game) {
    PreFightData* data = &g_preFight;
    const int32_t step = game->subState;
    // Dialogue lines are not in the switch. Each line has its own step, so a range test maps step
    // A_LINE + k (or B_LINE + k) to line k, up to the step before that sequence's OUT step.
    if (step >= PREFIGHT_STORY_A_LINE && step < PREFIGHT_STORY_A_OUT) {
        DialogueLine(game, &data->dialogue, step - PREFIGHT_STORY_A_LINE);
        return;
    }
    if (step >= PREFIGHT_STORY_B_LINE && step < PREFIGHT_STORY_B_OUT) {
        DialogueLine(game, &data->dialogue, step - PREFIGHT_STORY_B_LINE);
        return;
    }
    switch (step) {
        case PREFIGHT_START:
            PreFightStart(game);
            break;
        case PREFIGHT_INTRO_LOAD:
            IntroLoad(game, data);
            break;
        case PREFIGHT_INTRO_IN:
            IntroIn(game, data);
            break;
        case PREFIGHT_INTRO_SHOW:
            IntroShow(game, data);
            break;
        case PREFIGHT_INTRO_OUT:
            IntroOut(game, data);
            break;
        case PREFIGHT_STORY_A_LOAD:
            StoryLoad(game, data, STORY_A);
            break;
        case PREFIGHT_STORY_B_LOAD:
            StoryLoad(game, data, STORY_B);
            break;
        case PREFIGHT_STORY_A_IN:
        case PREFIGHT_STORY_B_IN:
            StoryIn(game, data);
            break;
        case PREFIGHT_STORY_A_OUT:
        case PREFIGHT_STORY_B_OUT:
            StoryOut(game, data);
            break;
        case PREFIGHT_VERSUS_LOAD:
            VersusLoad(game, data);
            break;
        case PREFIGHT_VERSUS_FADE_IN:
            StageFadeIn(game, data, PREFIGHT_VERSUS_IN, true);
            break;
        case PREFIGHT_VERSUS_IN:
            VersusIn(game, data);
            break;
        case PREFIGHT_VERSUS_SHRINK:
            VersusShrink(game, data);
            break;
        case PREFIGHT_VERSUS_SETTLED:
            VersusSettled(game, data);
            break;
        case PREFIGHT_RIVAL_LOAD:
            RivalLoad(game, data);
            break;
        case PREFIGHT_RIVAL_FADE_IN:
            StageFadeIn(game, data, PREFIGHT_RIVAL_SILHOUETTE, false);
            break;
        case PREFIGHT_RIVAL_SILHOUETTE:
            RivalSilhouette(game, data);
            break;
        case PREFIGHT_RIVAL_LIGHT:
            RivalLight(game, data);
            break;
        case PREFIGHT_RIVAL_SETTLED:
            RivalSettled(game, data);
            break;
        case PREFIGHT_DUEL_LOAD:
            DuelLoad(game, data);
            break;
        case PREFIGHT_DUEL_FADE_IN:
            StageFadeIn(game, data, PREFIGHT_DUEL_BANDS, true);
            break;
        case PREFIGHT_DUEL_BANDS:
            DuelBands(game, data);
            break;
        case PREFIGHT_DUEL_NAMES:
            DuelNames(game, data);
            break;
        case PREFIGHT_DUEL_SLASH:
            DuelSlash(game, data);
            break;
        case PREFIGHT_DUEL_SETTLED:
            DuelSettled(game, data);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
