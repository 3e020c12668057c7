// The battle scene: its record, the sub-state machine from loading to the match end, and the
// round set-up.
#include "app/game_state.h"
#include "app/wrappers.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/pipeline.h"
#include "battle/replay.h"

// The single battle record that BattleScene passes to every sub-state handler.
BattleRecord g_battle;
uint8_t effectRingIndex;
uint8_t soundChannel;

namespace {

// The fade level at full black: BattleRoundInit sets it, BattleIntro lowers it by one per frame
// until the fight starts 25 frames later, and BattleRoundOut raises it back to this value.
constexpr int32_t FADE_BLACK = 25;
// Starting positions 3000 apart, with side 0 on the left facing +1 and side 1 on the right facing
// -1.
constexpr int16_t SIDE_START_X[2] = {6600, 9600};
constexpr int8_t SIDE_START_FACING[2] = {1, -1};
constexpr int32_t DECIDE_SOUND = 1;
// Codes returned by PauseMenuInput; PAUSE_STAY keeps the menu open, and any other unlisted code is
// fatal.
constexpr int PAUSE_RESUME = 0;
constexpr int PAUSE_TO_SELECT = 1;
constexpr int PAUSE_TO_TITLE = 2;
constexpr int PAUSE_STAY = 255;

// Every transition goes through here, so each sub-state begins with subCounter at zero.
void GoTo(GameState* game, int32_t subState) {
    game->subCounter = 0;
    game->subState = subState;
}

// Resets only per-round state; superGauge, roundsWon, guardHits and the voice fields are set in
// BattleMatchInit alone, so they carry from one round to the next.
void ResetFighterForRound(Fighter* f, int side) {
    f->life = 10000;
    f->guardGauge = 10000;
    SetStocks(f, 0, 0, 0, 0);
    f->gaugeLock = 0;
    f->neutral = 255;
    f->comboCount = 0;
    f->comboTimer = 255;
    f->comboStartLife = 10000;
    f->lifeBar = 10000;
    f->bounced = 0;
    f->chipHits = 0;
    f->jitter = 0;
    f->tintKind = 1;
    f->tintTimer = 0;
    f->afterimageKind = 0;
    f->afterimageFrames = 255;
    for (AfterimageEntry& entry : f->afterimages) {
        // Each entry is value-reset and then given sprite -1, which the value-reset alone would
        // not give.
        entry = AfterimageEntry{};
        entry.sprite = -1;
    }
    f->koState = -1;
    // Each freeze counter is cleared together with its pending copy, so a freeze queued in the
    // last round cannot start in this one.
    f->windowFreeze = f->windowFreezePending = 0;
    f->hitstop = f->hitstopPending = 0;
    f->objectFreeze = f->objectFreezePending = 0;
    f->freezeExempt = f->freezeExemptPending = 0;
    // A cut-in still running when a match was left must not darken the next round.
    f->cutInKind = 0;
    f->cutInTimer = 0;
    f->x = SIDE_START_X[side];
    f->y = STAGE_FLOOR;
    f->opponentDir = SIDE_START_FACING[side];
    f->facing = SIDE_START_FACING[side];
    f->turnRequest = 0;
    f->pressLevel = 0;
    for (CommandRecognizer& recognizer : f->commands) {
        recognizer = {0, 1, 0, 0};
    }
    // The current motion is set to MOTION_NONE, while the carried and held motions get the
    // separate value MOTION_UNSET.
    f->motion.kind = MOTION_NONE;
    f->carriedMotion.kind = MOTION_UNSET;
    f->heldMotion.kind = MOTION_UNSET;
    f->airborne = 0;
    f->crouching = 0;
    f->backDefendDone = 0;
    f->backDefendTimer = 255;
    f->backDefendFrames = 255;
    f->backDefendHeld = 255;
    f->tapDefendDone = 0;
    f->tapDefendGuard = 255;
    f->tapDefendKind = 0;
    f->tapDefendStage = 255;
    f->tapDefendTimer = 255;
    f->tapDefendFrames = 255;
    ResetCharVars(f);
    f->drawPriority = 3;
    ResetNotices(f);
}

// Each result leads to its own scene; BattleFight, BattlePause and BattleRoundOut must set
// resultCode before the match ends.
void ChangeSceneByResult(GameState* game, uint8_t resultCode) {
    switch (resultCode) {
        case RESULT_DECIDED:
            ChangeScene(game, SCENE_AFTER_MATCH, 1);
            break;
        case RESULT_TO_SELECT:
            ChangeScene(game, SCENE_SELECT, 1);
            break;
        case RESULT_TO_TITLE:
            ChangeScene(game, SCENE_TITLE, 1);
            break;
        case RESULT_REPLAY_END:
            ChangeScene(game, SCENE_REPLAY_MENU, 1);
            break;
        default:  // a match cannot end without a result: leave for the title
            FatalCheck(1);
            ChangeScene(game, SCENE_TITLE, 1);
            break;
    }
}

// True only for a replay-mode battle that has a slot to record into; it decides whether training
// levels and the replay file are saved.
bool Recording(const GameState* game) {
    return game->gameMode == MODE_REPLAY && game->replayRecordSlot != REPLAY_SLOT_NONE;
}

}  // namespace

// Runs one frame of the current sub-state: load, match init, round init, intro, fight (with
// pause), round out, then either the next round init or match end.
void BattleScene(GameState* game) {
    switch (game->subState) {
        case BATTLE_LOAD:
            BattleLoad(game, &g_battle);
            break;
        case BATTLE_MATCH_INIT:
            BattleMatchInit(game, &g_battle);
            break;
        case BATTLE_ROUND_INIT:
            BattleRoundInit(game, &g_battle);
            break;
        case BATTLE_INTRO:
            BattleIntro(game, &g_battle);
            break;
        case BATTLE_FIGHT:
            BattleFight(game, &g_battle);
            break;
        case BATTLE_ROUND_OUT:
            BattleRoundOut(game, &g_battle);
            break;
        case BATTLE_PAUSE:
            BattlePause(game, &g_battle);
            break;
        case BATTLE_MATCH_END:
            BattleMatchEnd(game, &g_battle);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

// All assets load in a single frame, always side 0 before side 1.
void BattleLoad(GameState* game, BattleRecord* battle) {
    LoadHudImages(battle);
    LoadStageImages(battle, game->stageId);
    LoadEffectImages(battle);
    LoadAnnouncerSounds(battle, game->settings.announcerSet);
    LoadEffectSounds(battle);
    // Each side's images in its own colour, then its voices. Images and sounds are numbered
    // apart, so the handles come out as if all images were loaded before the sounds.
    LoadFighterAssets(battle, &battle->fighters[0]);
    LoadFighterAssets(battle, &battle->fighters[1]);
    GoTo(game, BATTLE_MATCH_INIT);
}

// Runs PrepareReplayMatch, then links each fighter to its player slot and to the other fighter as
// its opponent, and clears the state that lasts a whole match, along with the training values and
// input history.
void BattleMatchInit(GameState* game, BattleRecord* battle) {
    PrepareReplayMatch(game, battle);
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &battle->fighters[side];
        f->slot = &game->players[side];
        f->opponent = &battle->fighters[1 - side];
        f->superGauge = 0;
        f->roundsWon = 0;
        // The guard scaling of one match must not carry into the next.
        f->guardHits = 0;
        f->voiceRequestPriority = 0;
        f->voiceRequest = -1;
        f->voicePlayingPriority = 0;
        f->voicePlaying = -1;
    }
    for (uint8_t& value : battle->training) {
        value = 0;
    }
    battle->historyLastDir = 0;
    for (int i = 0; i < INPUT_HISTORY_LENGTH; ++i) {
        battle->historyDirs[i] = 0;
        battle->historyButtons[i] = 0;
    }
    battle->pauseCursor = 0;
    GoTo(game, BATTLE_ROUND_INIT);
}

void BattleRoundInit(GameState* game, BattleRecord* battle) {
    // A round-end clock of 0xFFFF and an intro clock of -1 mark that neither has started;
    // BattleFight waits for roundEndClock to reach 600.
    battle->roundIntroClock = -1;
    battle->roundWinner = WINNER_NONE;
    battle->roundEndClock = 0xFFFF;
    battle->resultCode = RESULT_NONE;
    InitCamera(battle);
    ClearEffects(battle);
    ClearSoundFlags(battle);
    for (int side = 0; side < 2; ++side) {
        ResetFighterForRound(&battle->fighters[side], side);
    }
    // Each object is released and then freed, so no projectile survives into the new round.
    for (BattleObject& object : battle->objects) {
        ReleaseObject(&object);
        FreeObject(&object);
    }
    Fighter* p1 = &battle->fighters[0];
    Fighter* p2 = &battle->fighters[1];
    // The intro action plays only while both sides have zero wins, which includes a first round
    // fought again after a draw; after a 1-0 round both fighters start standing.
    const int32_t opening = p1->roundsWon == 0 && p2->roundsWon == 0 ? ACT_INTRO : ACT_STAND;
    RequestAction(opening, p1);
    RequestAction(opening, p2);
    ClearCancelWindow(&p1->cancelWindow);
    ClearCancelWindow(&p2->cancelWindow);
    game->fadeLevel = FADE_BLACK;
    GoTo(game, BATTLE_INTRO);
}

// The fight pipeline runs with argument 0 while the fade lightens; on the frame the fade reaches
// 0, the intro clock starts and the cancel windows are cleared again, dropping whatever the intro
// frames left in them.
void BattleIntro(GameState* game, BattleRecord* battle) {
    RunFightPipeline(game, battle, 0);
    game->fadeLevel -= 1;
    if (game->fadeLevel == 0) {
        battle->roundIntroClock = 0;
        ClearCancelWindow(&battle->fighters[0].cancelWindow);
        ClearCancelWindow(&battle->fighters[1].cancelWindow);
        GoTo(game, BATTLE_FIGHT);
    }
}

void BattleFight(GameState* game, BattleRecord* battle) {
    RunFightPipeline(game, battle, 1);
    // Requires the round-end clock to equal exactly 600 and is checked before the replay and Start
    // tests, so a Start press on that frame is ignored.
    if (battle->roundWinner != WINNER_NONE && battle->roundEndClock == 600) {
        GoTo(game, BATTLE_ROUND_OUT);
        return;
    }
    if (game->gameMode == MODE_REPLAY) {
        // A replay is one round; it ends after the frame with the last recorded key word.
        const bool lastFrame = AdvanceReplayFrame(game);
        // In a replay, a round winner ends the battle at once without waiting for the clock, and
        // no further rounds are started.
        if (lastFrame || battle->roundWinner != WINNER_NONE) {
            battle->resultCode = RESULT_REPLAY_END;
            GoTo(game, BATTLE_ROUND_OUT);
            return;
        }
    }
    if (game->players[0].pressed[KEY_START] != 0 || game->players[1].pressed[KEY_START] != 0) {
        PlaySoundEffect(battle->hudSounds[DECIDE_SOUND]);
        battle->pauseCursor = 0;
        GoTo(game, BATTLE_PAUSE);
    }
}

// Fades to black with the pipeline running at 0; nothing below runs until fadeLevel reaches
// FADE_BLACK.
void BattleRoundOut(GameState* game, BattleRecord* battle) {
    RunFightPipeline(game, battle, 0);
    game->fadeLevel += 1;
    if (game->fadeLevel < FADE_BLACK) {
        return;
    }
    // A result set by BattlePause or by the replay end skips the round-win test.
    if (battle->resultCode != RESULT_NONE) {
        GoTo(game, BATTLE_MATCH_END);
        return;
    }
    battle->roundIntroClock = 0;
    const uint8_t winner = battle->roundWinner;
    if ((winner == WINNER_P1 || winner == WINNER_P2) &&
        battle->fighters[winner].roundsWon >= game->settings.roundsToWinMinusOne + 1) {
        battle->resultCode = RESULT_DECIDED;
        GoTo(game, BATTLE_MATCH_END);
        return;
    }
    // A draw, or a match not yet won: the next round (a draw fights the same round again).
    GoTo(game, BATTLE_ROUND_INIT);
}

// The menu input is read before the picture, HUD and menu are drawn, and the fight pipeline is not
// run, so the battle stays frozen while paused.
void BattlePause(GameState* game, BattleRecord* battle) {
    const int code = PauseMenuInput(game, battle);
    RunEndOfFrameChecks(battle);
    DrawBattlePicture(game, battle);
    DrawBattleHud(game, battle);
    DrawPauseMenu(game, battle);
    PlayFrameVoices(game, battle);
    switch (code) {
        case PAUSE_RESUME:
            if (Recording(game)) {
                // When recording, the life and gauge levels chosen in the menu are stored in the
                // replay when the fight resumes.
                game->replay.lifeLevel = battle->training[TRAIN_LIFE];
                game->replay.gaugeLevel = battle->training[TRAIN_GAUGE];
            }
            GoTo(game, BATTLE_FIGHT);
            break;
        case PAUSE_TO_SELECT:
            // Leaving for select during a replay is turned into a replay end, which leads back to
            // the replay menu; every exit from the pause fades out through BATTLE_ROUND_OUT.
            battle->resultCode = game->gameMode == MODE_REPLAY ? RESULT_REPLAY_END : RESULT_TO_SELECT;
            GoTo(game, BATTLE_ROUND_OUT);
            break;
        case PAUSE_TO_TITLE:
            battle->resultCode = RESULT_TO_TITLE;
            GoTo(game, BATTLE_ROUND_OUT);
            break;
        case PAUSE_STAY:
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void BattleMatchEnd(GameState* game, BattleRecord* battle) {
    // Takes the last round's winner, which after a pause exit may still be WINNER_NONE; the replay
    // file is written before the scene changes.
    game->winnerSide = battle->roundWinner;
    if (Recording(game)) {
        WriteReplayFile(game);
    }
    ChangeSceneByResult(game, battle->resultCode);
}
