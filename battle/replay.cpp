/*
 * Replay-mode support around game->replay. A match start reseeds the generator and clears the
 * battle. Each fight frame reads its key words at an index that AdvanceReplayFrame moves on and
 * compares with the stored count.
 */
#include "battle/replay.h"

#include <cstring>

#include "app/random.h"
#include "battle/engine.h"

namespace {

// The stored count clamped to 1 to REPLAY_MAX_FRAMES, so a count of 0 ends after one frame and
// 20,000 after 10,800.
int ReplayEndFrame(const GameState* game) {
    const int count = game->replay.frameCount;
    return count < 1 ? 1 : (count > REPLAY_MAX_FRAMES ? REPLAY_MAX_FRAMES : count);
}

}  // namespace

void PrepareReplayMatch(GameState* game, BattleRecord* battle) {
    if (game->gameMode != MODE_REPLAY) {
        return;
    }
    GameSeedRandom(REPLAY_RANDOM_SEED);
    // The handles are saved and copied back so the wipe keeps the loaded images and voices.
    for (Fighter& fighter : battle->fighters) {
        int32_t images[FIGHTER_MAX_IMAGES];
        int32_t voices[FIGHTER_MAX_VOICES];
        std::memcpy(images, fighter.images, sizeof images);
        std::memcpy(voices, fighter.voices, sizeof voices);
        std::memset(&fighter, 0, sizeof fighter);
        std::memcpy(fighter.images, images, sizeof images);
        std::memcpy(fighter.voices, voices, sizeof voices);
    }
    std::memset(battle->objects, 0, sizeof battle->objects);
    std::memset(battle->effects, 0, sizeof battle->effects);
    effectRingIndex = 0;
    soundChannel = 0;
}

bool ReplayPlaying(const GameState* game) {
    return game->gameMode == MODE_REPLAY && game->replayPlaySlot != REPLAY_SLOT_NONE;
}

bool ReplayRecording(const GameState* game) {
    return game->gameMode == MODE_REPLAY && game->replayRecordSlot != REPLAY_SLOT_NONE;
}

bool ReplayKeysLive(const GameState* game) {
    return game->gameMode != MODE_REPLAY || game->subState == BATTLE_FIGHT;
}

uint16_t* ReplayKeyWord(GameState* game, int side) {
    // The battle ends a replay before its frame index leaves the words.
    const bool inside = game->replayFrame < REPLAY_MAX_FRAMES && (side == 0 || side == 1);
    // A side other than 0 or 1, or an index of 10,800 or more, trips the check and yields nullptr.
    FatalCheck(!inside);
    if (!inside) {
        return nullptr;
    }
    return side == 0 ? &game->replay.p1Input[game->replayFrame] : &game->replay.p2Input[game->replayFrame];
}

uint16_t KeyWordFromPadBits(const PadConfig* pad, uint32_t padBits) {
    uint16_t word = 0;
    for (int key = 0; key < PAD_KEY_COUNT; ++key) {
        // Key k is down when any bit of its mask is in padBits, so two keys sharing a mask bit
        // both come down.
        if ((pad->keyMask[key] & padBits) != 0) {
            word = static_cast<uint16_t>(word | 1u << key);
        }
    }
    return word;
}

uint32_t PadBitsFromKeyWord(const PadConfig* pad, uint16_t word) {
    uint32_t bits = 0;
    for (int key = 0; key < PAD_KEY_COUNT; ++key) {
        if ((word >> key & 1u) != 0) {
            bits |= pad->keyMask[key];
        }
    }
    return bits;
}

bool AdvanceReplayFrame(GameState* game) {
    // The index stops at REPLAY_MAX_FRAMES. With a count of 3, the call that moves it from 2 to 3
    // returns true.
    if (game->replayFrame < REPLAY_MAX_FRAMES) {
        game->replayFrame += 1;
    }
    return game->replayFrame >= ReplayEndFrame(game);
}
