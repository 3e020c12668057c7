// The battle's three kinds of sound: effect sounds by id, fighter voices by priority and
// chance, and the announcer's calls on the round clocks.
#include "app/game_state.h"
#include "app/random.h"
#include "app/wrappers.h"
#include "battle/battle_record.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/roster.h"
#include "platform/platform.h"

namespace {
constexpr int SOUND_COPIES = 3;  // each effect sound is loaded three times so it can overlap itself
constexpr int HUD_SOUND_CUE_BASE = 2;
constexpr int MAX_ROUND_CALL = 4;
constexpr uint16_t FULL_LIFE = 10000;

// Voice counts bound both a request and the voice recorded as playing.
bool IsVoiceOf(const Fighter* fighter, int32_t voice) {
    const int32_t character = fighter->slot != nullptr ? fighter->slot->character : -1;
    return voice >= 0 && voice < RosterVoiceCount(character) && voice < FIGHTER_MAX_VOICES;
}

void PlayAnnouncerCue(BattleRecord* battle, int32_t cue) {
    PlaySoundEffect(battle->hudSounds[HUD_SOUND_CUE_BASE + cue]);
}

// Pause frames repeat the last fight frame's clocks and requests; playing them again would
// restart the same call or voice every frame of the pause.
bool IsPauseFrame(const GameState* game) {
    return game->sceneId == SCENE_BATTLE && game->subState == BATTLE_PAUSE;
}
}  // namespace

void ClearSoundFlags(BattleRecord* battle) {
    for (uint8_t& played : battle->soundPlayed) {
        played = 0;
    }
}

void PlayBattleSound(int32_t id) {
    if (id < 0 || id >= BATTLE_SOUND_COUNT) {
        FatalCheck(1);
        return;
    }
    if (g_battle.soundPlayed[id] != 0) {
        return;
    }
    if (soundChannel >= SOUND_COPIES) {
        soundChannel = 0;
    }
    const int32_t handle = g_battle.effectSounds[id * SOUND_COPIES + soundChannel];
    FatalCheck(StopSoundMem(handle) == -1);
    PlaySoundEffect(handle);
    // The channel turns on every sound started, whatever its id.
    soundChannel = static_cast<uint8_t>((soundChannel + 1) % SOUND_COPIES);
    g_battle.soundPlayed[id] = 1;
}

void ResetVoiceRequests(BattleRecord* battle) {
    for (Fighter& fighter : battle->fighters) {
        fighter.voiceRequestPriority = 0;
        fighter.voiceRequest = -1;
    }
}

// The request succeeds when a draw modulo 100 / percent is 0: 51 to 100 always, 34 to 50 one
// time in two, 26 to 33 one time in three. A chance outside 1 to 100 would divide by zero.
void RequestVoice(Fighter* fighter, int32_t priority, int32_t voice, uint16_t percent) {
    if (!IsVoiceOf(fighter, voice) || percent < 1 || percent > 100) {
        FatalCheck(1);
        return;
    }
    const int draw = GameRandom();
    if (draw % (100 / percent) == 0) {
        fighter->voiceRequest = voice;
        fighter->voiceRequestPriority = priority;
    }
}

void PlayVoices(GameState* game, BattleRecord* battle) {
    if (game->settings.battleVoices != 1 || game->soundEnabled != 1 || IsPauseFrame(game)) {
        return;
    }
    for (Fighter& fighter : battle->fighters) {
        if (fighter.voiceRequest == -1) {
            continue;
        }
        if (fighter.voiceRequestPriority == 0 || !IsVoiceOf(&fighter, fighter.voiceRequest)) {
            FatalCheck(1);
            continue;
        }
        if (fighter.voicePlaying != -1) {
            if (!IsVoiceOf(&fighter, fighter.voicePlaying)) {
                FatalCheck(1);
                continue;
            }
            FatalCheck(fighter.voicePlayingPriority == 0);
            const int32_t playing = fighter.voices[fighter.voicePlaying];
            if (fighter.voiceRequestPriority >= fighter.voicePlayingPriority) {
                FatalCheck(StopSoundMem(playing) == -1);
            } else if (CheckSoundMem(playing) != 0) {
                continue;  // a lower request is dropped while the playing voice still sounds
            }
        }
        PlaySoundEffect(fighter.voices[fighter.voiceRequest]);
        fighter.voicePlayingPriority = fighter.voiceRequestPriority;
        fighter.voicePlaying = fighter.voiceRequest;
    }
}

void PlayAnnouncer(GameState* game, BattleRecord* battle) {
    if (game->settings.battleVoices != 1 || IsPauseFrame(game)) {
        return;
    }
    if (battle->roundIntroClock != -1) {
        if (battle->roundIntroClock == 60) {
            // The round call counts decided rounds only: after a double KO it repeats.
            const int roundsDecided = battle->fighters[0].roundsWon + battle->fighters[1].roundsWon;
            if (roundsDecided > MAX_ROUND_CALL) {
                FatalCheck(1);
            } else {
                PlayAnnouncerCue(battle, ANN_ROUND_1 + roundsDecided);
            }
        } else if (battle->roundIntroClock == 180) {
            PlayAnnouncerCue(battle, ANN_STANDBY);
        } else if (battle->roundIntroClock == 243) {
            PlayAnnouncerCue(battle, ANN_START);
        }
    }
    if (battle->roundEndClock == 1) {
        switch (battle->roundWinner) {
            case WINNER_DRAW:
                PlayAnnouncerCue(battle, ANN_DOUBLE_KO);
                break;
            case WINNER_P1:
            case WINNER_P2:
                PlayAnnouncerCue(
                    battle, battle->fighters[battle->roundWinner].life == FULL_LIFE ? ANN_PERFECT : ANN_KO);
                break;
            default:
                FatalCheck(1);
                break;
        }
    }
}
