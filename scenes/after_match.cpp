// The after-match scene.
#include "scenes/after_match.h"

#include "scenes/scene_draw.h"
#include "scenes/scenes.h"

// State shared by the scene's steps: the load steps fill in the handles, and the draw and input
// steps read them on later frames, along with the continue choice and the game-over frame count.
AfterMatchData g_afterMatch;

namespace {

constexpr int WIN_LAYER_SHADE = 14;
constexpr int WIN_LAYER_FRAME = 15;
constexpr int WIN_CONTINUE_PANEL = 617;
constexpr int WIN_YES = 618;
constexpr int WIN_NO = 619;
constexpr int WIN_GAME_OVER = 620;
constexpr int WIN_STORY_PORTRAIT = 356;
constexpr int WIN_SOUND_CURSOR = 0;
constexpr int WIN_SOUND_DECIDE = 1;
constexpr int32_t END_OF_ORDER = ROSTER_SIZE;
constexpr uint8_t ARCADE_STAGES = 12;

// A value above 1 goes to FatalCheck; if that returns, side 0 is used.
uint8_t WinnerSide(const GameState* game) {
    if (game->winnerSide > 1) {
        FatalCheck(1);
        return 0;
    }
    return game->winnerSide;
}

bool Side1Won(const GameState* game) {
    return WinnerSide(game) == 0;
}

// Every handle is reset to -1 before a load, so a handle a route does not load stays -1 and never
// keeps one from an earlier match.
void ClearHandles(AfterMatchData* data) {
    data->winnerPortrait = data->quotePicture = -1;
    data->quoteLayers[0] = data->quoteLayers[1] = -1;
    data->continuePanel = data->yesLabel = data->noLabel = data->gameOver = -1;
    data->cursorSound = data->decideSound = data->quoteVoice = -1;
    StoryDialogue& story = data->storyA;
    story.stage = story.portraits[0] = story.portraits[1] = -1;
    for (int k = 0; k < DIALOGUE_MAX_LINES; ++k) story.pictures[k] = story.voices[k] = -1;
    story.lineCount = 0;
    data->storyBPictures[0] = data->storyBPictures[1] = -1;
    for (int i = 0; i < STORY_PANEL_MAX; ++i) {
        data->storyBNames[i] = data->storyBTexts[i] = data->storyBVoices[i] = -1;
    }
}

// ---- quote, continue and game over -----------------------------------------------------------

void DrawQuoteScreen(const AfterMatchData* data) {
    DrawRect(data->winnerPortrait, 0, 0, 1023, 511);
    DrawRectAlpha(data->quoteLayers[0], 128, 0, 224, 1023, 511);
    DrawRect(data->quoteLayers[1], 0, 224, 1023, 511);
    DrawRect(data->quotePicture, 0, 224, 1023, 511);
}

void DrawContinueScreen(const AfterMatchData* data, uint8_t highlighted) {
    // The continue prompt sits over the quote screen, which is dimmed by an alpha-128 black band.
    DrawQuoteScreen(data);
    DrawBlackBandAlpha(128, 0, 0, 639, 479);
    DrawRect(data->continuePanel, 64, 112, 575, 239);
    // The highlighted label is drawn plain and the other one with alpha 128.
    if (highlighted == CONTINUE_YES) {
        DrawRect(data->yesLabel, 128, 304, 255, 368);
        DrawRectAlpha(data->noLabel, 128, 384, 304, 511, 368);
    } else {
        DrawRectAlpha(data->yesLabel, 128, 128, 304, 255, 368);
        DrawRect(data->noLabel, 384, 304, 511, 368);
    }
}

// The game-over picture slides down from above for 512 frames, then rests.
void DrawGameOver(const AfterMatchData* data, int n) {
    DrawContinueScreen(data, CONTINUE_NO);
    // At n = 0 the picture spans y -512 to -1, fully above the screen, and it moves down one line
    // per frame; at n = 200, for example, its bottom 200 lines show at the top.
    if (n < AFTER_GAME_OVER_SLIDE_FRAMES) {
        DrawBlackBand(0, n - 512, 639, n - 1);
        DrawRect(data->gameOver, 0, n - 512, 1023, n - 1);
    } else {
        DrawBlackBand(0, 0, 639, 479);
        DrawRect(data->gameOver, 0, 0, 1023, 511);
    }
}

void WinQuoteLoad(GameState* game, AfterMatchData* data) {
    ClearHandles(data);
    const int side = WinnerSide(game);
    const int32_t w = SideFighter(game, side);
    const int32_t l = SideFighter(game, 1 - side);
    data->winnerPortrait = LoadArchiveImage(ARCHIVE_WIN, w);
    data->quoteLayers[0] = LoadArchiveImage(ARCHIVE_WIN, WIN_LAYER_SHADE);
    data->quoteLayers[1] = LoadArchiveImage(ARCHIVE_WIN, WIN_LAYER_FRAME);
    data->continuePanel = LoadArchiveImage(ARCHIVE_WIN, WIN_CONTINUE_PANEL);
    data->yesLabel = LoadArchiveImage(ARCHIVE_WIN, WIN_YES);
    data->noLabel = LoadArchiveImage(ARCHIVE_WIN, WIN_NO);
    data->gameOver = LoadArchiveImage(ARCHIVE_WIN, WIN_GAME_OVER);
    data->cursorSound = LoadArchiveSound(ARCHIVE_WIN, WIN_SOUND_CURSOR);
    data->decideSound = LoadArchiveSound(ARCHIVE_WIN, WIN_SOUND_DECIDE);
    // Half the time this is the quote for the winner-loser pair; otherwise it is one of the
    // winner's generic quotes, picked by a second random draw.
    const WinQuote quote =
        GameRandom() % 2 == 0 ? PairQuote(w, l) : GenericQuote(w, GameRandom() % GenericQuoteCount(w, l));
    data->quotePicture = LoadArchiveImage(ARCHIVE_WIN, quote.picture);
    data->quoteVoice = LoadArchiveSound(ARCHIVE_WIN, quote.voice);
    // Starts at black; the fade-in step counts fadeLevel down to 0 while the quote screen is
    // drawn.
    game->fadeLevel = FADE_LEVEL_BLACK;
    PlayMusicTrack(MUSIC_WIN + w);
    GoToStep(game, AFTER_QUOTE_FADE_IN);
}

void WinQuoteShow(GameState* game, AfterMatchData* data) {
    DrawQuoteScreen(data);
    // Played only while subCounter is 0, so later frames of the step do not restart the voice.
    if (game->subCounter == 0 && game->settings.storyVoices == 1) PlaySoundEffect(data->quoteVoice);
    const bool confirmed = ConfirmPressed(game);
    // The quote stays until its frame count runs out or confirm is pressed.
    if (!StepFramesDone(game, AFTER_QUOTE_FRAMES) && !confirmed) return;
    StopSoundEffect(data->quoteVoice);
    // Only a side-1 loss outside versus offers a continue, with YES highlighted first; a win, or
    // any versus match, fades out to AfterMatchNext.
    if (game->gameMode != MODE_VERSUS && !Side1Won(game)) {
        data->continueChoice = CONTINUE_YES;
        // The music switches to the continue track only when confirm cut the quote short.
        if (confirmed) {
            PlayMusicTrack(MUSIC_STOP);
            PlayMusicTrack(MUSIC_CONTINUE);
        }
        GoToStep(game, AFTER_CONTINUE_PROMPT);
    } else {
        // Fade-out steps count fadeLevel up from 0 to FADE_LEVEL_BLACK in FadeOutTo.
        game->fadeLevel = 0;
        GoToStep(game, AFTER_QUOTE_FADE_OUT);
    }
}

void ContinuePrompt(GameState* game, AfterMatchData* data) {
    DrawContinueScreen(data, data->continueChoice);
    // Left and right both just toggle between the two choices; confirm is checked only on frames
    // with no left or right press.
    if (EitherPressed(game, KEY_LEFT) || EitherPressed(game, KEY_RIGHT)) {
        PlaySoundEffect(data->cursorSound);
        data->continueChoice = data->continueChoice == CONTINUE_YES ? CONTINUE_NO : CONTINUE_YES;
    } else if (ConfirmPressed(game)) {
        PlaySoundEffect(data->decideSound);
        // NO goes to the sliding game-over screen; YES fades out, and AfterMatchNext then reads
        // continueChoice.
        if (data->continueChoice == CONTINUE_NO) {
            PlayMusicTrack(MUSIC_STOP);
            PlayMusicTrack(MUSIC_GAMEOVER);
            GoToStep(game, AFTER_GAME_OVER_SHOW);
        } else {
            game->fadeLevel = 0;
            GoToStep(game, AFTER_CONTINUE_FADE_OUT);
        }
    }
}

void GameOverShow(GameState* game, AfterMatchData* data) {
    const int n = game->subCounter;
    DrawGameOver(data, n);
    const bool confirmed = ConfirmPressed(game);
    if (StepFramesDone(game, AFTER_GAME_OVER_FRAMES) || confirmed) {
        // The frame reached is kept so the fade-out redraws the game-over picture where it
        // stopped, which is mid-slide if confirm cut it short.
        data->gameOverFrames = n;
        game->fadeLevel = 0;
        GoToStep(game, AFTER_GAME_OVER_FADE_OUT);
    }
}

// Fade to black over a screen; then the run moves on.
void FadeOutTo(GameState* game, int32_t nextStep) {
    // One level per frame, so from 0 the fade takes FADE_LEVEL_BLACK frames.
    game->fadeLevel += 1;
    if (game->fadeLevel >= FADE_LEVEL_BLACK) GoToStep(game, nextStep);
}

// ---- after-fight story A ---------------------------------------------------------------------

void StoryALoad(GameState* game, AfterMatchData* data) {
    ClearHandles(data);
    StoryDialogue* story = &data->storyA;
    const int32_t c1 = SideFighter(game, 0);
    // Story A is shown over the current stage's picture, with a portrait for each side's fighter.
    story->stage = LoadArchiveImage(ARCHIVE_STG, CheckedRosterSlot(game->stageId));
    for (int side = 0; side < 2; ++side) {
        story->portraits[side] =
            LoadArchiveImage(ARCHIVE_WIN, WIN_STORY_PORTRAIT + StoryPortraitFighter(SideFighter(game, side)));
    }
    // The dialogue run is chosen by side 1's fighter; its pictures and voices are consecutive
    // archive entries starting at firstPicture and firstVoice, one of each per line.
    const AfterStoryARun* run = AfterStoryARunFor(c1);
    // Sets lineCount from the run, with AFTER_STORY_A_MAX_LINES as the limit passed, before the
    // loop below loads each line's assets.
    SetDialogueFromTable(story, run, AFTER_STORY_A_MAX_LINES);
    for (int k = 0; k < story->lineCount; ++k) {
        story->pictures[k] = LoadArchiveImage(ARCHIVE_WIN, run->firstPicture + k);
        story->voices[k] = LoadArchiveSound(ARCHIVE_WIN, run->firstVoice + k);
    }
    // The dialogue steps move on through these: line k runs as step AFTER_STORY_A_LINE + k, which
    // AfterMatchScene decodes.
    story->firstLineStep = AFTER_STORY_A_LINE;
    story->outStep = AFTER_STORY_A_OUT;
    game->fadeLevel = 0;
    PlayMusicTrack(MUSIC_WIN + c1);
    GoToStep(game, AFTER_STORY_A_IN);
}

// ---- after-fight story B ---------------------------------------------------------------------

const StoryBAssets& StoryBFor(const GameState* game) {
    return WinStoryBAssets[SideFighter(game, 0)];
}

void StoryBLoad(GameState* game, AfterMatchData* data) {
    ClearHandles(data);
    const int32_t c1 = SideFighter(game, 0);
    const StoryBAssets& assets = StoryBFor(game);
    // Both pictures are loaded for every fighter; names, texts and voices are capped at
    // STORY_PANEL_MAX, and any entry not loaded stays -1 from ClearHandles.
    for (int i = 0; i < 2; ++i)
        data->storyBPictures[i] = LoadArchiveImage(ARCHIVE_WIN, assets.firstPicture + i);
    for (int i = 0; i < assets.nameCount && i < STORY_PANEL_MAX; ++i) {
        data->storyBNames[i] = LoadArchiveImage(ARCHIVE_WIN, assets.firstName + i);
    }
    for (int i = 0; i < assets.textCount && i < STORY_PANEL_MAX; ++i) {
        data->storyBTexts[i] = LoadArchiveImage(ARCHIVE_WIN, assets.firstText + i);
    }
    for (int i = 0; i < assets.voiceCount && i < STORY_PANEL_MAX; ++i) {
        data->storyBVoices[i] = LoadArchiveSound(ARCHIVE_WIN, assets.firstVoice + i);
    }
    game->fadeLevel = 0;
    // Story B plays MUSIC_LAST offset by the fighter, where the quote and story A use MUSIC_WIN.
    PlayMusicTrack(MUSIC_LAST + c1);
    GoToStep(game, AFTER_STORY_B_PANEL);
}

// A list entry of the fighter's story B, or -1 when the panel has none (or names one past the list).
int ListHandle(const int* handles, int index) {
    return index >= 0 && index < STORY_PANEL_MAX ? handles[index] : -1;
}

void StoryBPanel(GameState* game, AfterMatchData* data, int j) {
    // Panel j is the step's offset from AFTER_STORY_B_PANEL; a panel refers to its name, text and
    // voice by list index, and a negative index means it has none.
    const StoryPanelList& list = StoryPanelTable[SideFighter(game, 0)];
    const StoryPanel& panel = list.panels[j];
    // Only these two picture values draw a backdrop; any other value draws none.
    if (panel.picture == STORY_PICTURE_FIRST || panel.picture == STORY_PICTURE_SECOND) {
        DrawRect(data->storyBPictures[panel.picture], 0, 0, 1023, 511);
    }
    if (panel.name >= 0) {
        DrawBlackBandAlpha(128, 73, 327, 200, 348);
        DrawRect(ListHandle(data->storyBNames, panel.name), 32, 320, 287, 351);
    }
    if (panel.text >= 0) {
        DrawBlackBandAlpha(128, 8, 355, 632, 477);
        DrawRect(ListHandle(data->storyBTexts, panel.text), 0, 352, 1023, 479);
    }
    // The voice handle is looked up on every frame, so the same one is stopped when the panel
    // ends.
    const int voice = panel.voice >= 0 ? ListHandle(data->storyBVoices, panel.voice) : -1;
    if (game->subCounter == 0 && panel.voice >= 0 && game->settings.storyVoices == 1) PlaySoundEffect(voice);
    const bool confirmed = ConfirmPressed(game);
    if (!StepFramesDone(game, AFTER_PANEL_FRAMES) && !confirmed) return;
    if (panel.voice >= 0) StopSoundEffect(voice);
    const int next = j + 1;
    // With list.count 3, for example, panel 0 goes to panel 1, and panel 2 goes to AFTER_NEXT.
    GoToStep(game, next < list.count && next < STORY_PANEL_MAX ? AFTER_STORY_B_PANEL + next : AFTER_NEXT);
}

// ---- moving the run on -----------------------------------------------------------------------

// A story run goes on after a win: the next opponent of the order, or the ending after the last.
void NextStoryFight(GameState* game) {
    // stageNumber is advanced first and then indexes opponentOrder; an END_OF_ORDER entry, or
    // running past ROSTER_SIZE, sends the run to the ending.
    game->stageNumber = static_cast<uint8_t>(game->stageNumber + 1);
    const int32_t opponent =
        game->stageNumber < ROSTER_SIZE ? game->opponentOrder[game->stageNumber] : END_OF_ORDER;
    if (opponent == END_OF_ORDER) {
        ChangeScene(game, SCENE_ENDING, 1);
        return;
    }
    if (opponent < 0 || opponent >= ROSTER_SIZE) {
        FatalCheck(1);
        ChangeScene(game, SCENE_TITLE, 1);
        return;
    }
    PlayerSlot* side2 = &game->players[1];
    side2->character = opponent;
    // Side 2 takes colour 1 only when it is side 1's fighter in colour 0, and otherwise takes 0,
    // so a mirror match never shows both sides in the same colour.
    side2->colour = opponent == game->players[0].character && game->players[0].colour == 0 ? 1 : 0;
    game->stageId = opponent;
    ChangeScene(game, SCENE_PRE_FIGHT, 1);
}

void NextArcadeFight(GameState* game) {
    game->stageNumber = static_cast<uint8_t>(game->stageNumber + 1);
    // Arcade has no end marker: the win at stageNumber 11 moves it to 12, which reaches
    // ARCADE_STAGES and the ending.
    if (game->stageNumber >= ARCADE_STAGES) {
        ChangeScene(game, SCENE_ENDING, 1);
        return;
    }
    const int32_t opponent = game->opponentOrder[game->stageNumber];
    if (opponent < 0 || opponent >= ROSTER_SIZE) {
        FatalCheck(1);
        ChangeScene(game, SCENE_TITLE, 1);
        return;
    }
    game->players[1].character = opponent;
    game->players[1].colour = RandomOpponentColour(game);
    game->stageId = opponent;
    ChangeScene(game, SCENE_PRE_FIGHT, 1);
}

}  // namespace

void AfterMatchNext(GameState* game, const AfterMatchData* data) {
    const bool side1Won = Side1Won(game);
    const bool continued = data->continueChoice == CONTINUE_YES;
    switch (game->gameMode) {
        case MODE_STORY:
            if (side1Won) {
                NextStoryFight(game);
            } else {
                // A loss goes to the pre-fight scene when continue was chosen, otherwise to the
                // title; stageNumber and the opponent are left unchanged here.
                ChangeScene(game, continued ? SCENE_PRE_FIGHT : SCENE_TITLE, 1);
            }
            break;
        case MODE_ARCADE:
            if (side1Won) {
                NextArcadeFight(game);
            } else {
                ChangeScene(game, continued ? SCENE_PRE_FIGHT : SCENE_TITLE, 1);
            }
            break;
        case MODE_VERSUS:
            // Versus returns to character select whatever the result.
            ChangeScene(game, SCENE_SELECT, 1);
            break;
        default:
            // No other mode reaches this scene; staying here would hang the game.
            FatalCheck(1);
            ChangeScene(game, SCENE_TITLE, 1);
            break;
    }
}

void AfterMatchScene(GameState* game) {
    AfterMatchData* data = &g_afterMatch;
    const int32_t step = game->subState;
    // Dialogue-line and story-B steps are ranges handled before the switch; the offset from a
    // range's first step is the line or panel number.
    if (step >= AFTER_STORY_A_LINE && step < AFTER_STORY_A_OUT) {
        DialogueLine(game, &data->storyA, step - AFTER_STORY_A_LINE);
        return;
    }
    if (step >= AFTER_STORY_B_PANEL && step < AFTER_NEXT) {
        StoryBPanel(game, data, step - AFTER_STORY_B_PANEL);
        return;
    }
    switch (step) {
        case AFTER_START:
            // Story wins at stageNumber 3 and 7 play a story sequence instead of the win quote,
            // since both sequences end at AFTER_NEXT.
            if (game->gameMode == MODE_STORY && Side1Won(game) && game->stageNumber == 3) {
                GoToStep(game, AFTER_STORY_A_LOAD);
            } else if (game->gameMode == MODE_STORY && Side1Won(game) && game->stageNumber == 7) {
                GoToStep(game, AFTER_STORY_B_LOAD);
            } else {
                GoToStep(game, AFTER_QUOTE_LOAD);
            }
            break;
        case AFTER_QUOTE_LOAD:
            WinQuoteLoad(game, data);
            break;
        case AFTER_QUOTE_FADE_IN:
            DrawQuoteScreen(data);
            // Counts down from the FADE_LEVEL_BLACK that WinQuoteLoad set, one level per frame.
            game->fadeLevel -= 1;
            if (game->fadeLevel <= 0) GoToStep(game, AFTER_QUOTE_SHOW);
            break;
        case AFTER_QUOTE_SHOW:
            WinQuoteShow(game, data);
            break;
        case AFTER_QUOTE_FADE_OUT:
            DrawQuoteScreen(data);
            FadeOutTo(game, AFTER_NEXT);
            break;
        case AFTER_CONTINUE_PROMPT:
            ContinuePrompt(game, data);
            break;
        case AFTER_CONTINUE_FADE_OUT:
            // YES stays highlighted while the screen fades.
            DrawContinueScreen(data, CONTINUE_YES);
            FadeOutTo(game, AFTER_NEXT);
            break;
        case AFTER_GAME_OVER_SHOW:
            GameOverShow(game, data);
            break;
        case AFTER_GAME_OVER_FADE_OUT:
            DrawGameOver(data, data->gameOverFrames);
            FadeOutTo(game, AFTER_NEXT);
            break;
        case AFTER_STORY_A_LOAD:
            StoryALoad(game, data);
            break;
        case AFTER_STORY_A_IN:
            // The steps move on only when DialogueIn or DialogueOut returns true; the lines in
            // between run through the range check above.
            if (DialogueIn(game, &data->storyA)) GoToStep(game, AFTER_STORY_A_LINE);
            break;
        case AFTER_STORY_A_OUT:
            if (DialogueOut(game, &data->storyA)) GoToStep(game, AFTER_NEXT);
            break;
        case AFTER_STORY_B_LOAD:
            StoryBLoad(game, data);
            break;
        case AFTER_NEXT:
            AfterMatchNext(game, data);
            break;
        default:
            // An unknown step goes to FatalCheck, and subState is left unchanged.
            FatalCheck(1);
            break;
    }
}
