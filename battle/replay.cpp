#include "battle/replay.h"

#include <cstring>

#include "app/random.h"
#include "battle/engine.h"

namespace {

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
    FatalCheck(!inside);
    if (!inside) {
        return nullptr;
    }
    return side == 0 ? &game->replay.p1Input[game->replayFrame] : &game->replay.p2Input[game->replayFrame];
}

uint16_t KeyWordFromPadBits(const PadConfig* pad, uint32_t padBits) {
    uint16_t word = 0;
    for (int key = 0; key < PAD_KEY_COUNT; ++key) {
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
    if (game->replayFrame < REPLAY_MAX_FRAMES) {
        game->replayFrame += 1;
    }
    return game->replayFrame >= ReplayEndFrame(game);
}

namespace {

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    template <typename T>
    void Mix(const T& value) {
        const auto* p = reinterpret_cast<const uint8_t*>(&value);
        for (size_t i = 0; i < sizeof value; ++i) {
            h = (h ^ p[i]) * 1099511628211ull;
        }
    }
    void Mix(const MotionRecord& m) {
        Mix(m.dx), Mix(m.dy), Mix(m.param), Mix(m.accel), Mix(m.progress), Mix(m.kind);
    }
};

}  // namespace

uint64_t ReplayStateHash(const GameState* game, const BattleRecord* battle) {
    Fnv fnv;
    for (const Fighter& f : battle->fighters) {
        fnv.Mix(f.input.held), fnv.Mix(f.input.prevHeld), fnv.Mix(f.input.pressed),
            fnv.Mix(f.input.pressBuffer);
        fnv.Mix(f.life), fnv.Mix(f.guardGauge), fnv.Mix(f.superGauge), fnv.Mix(f.lifeBar);
        fnv.Mix(f.roundsWon), fnv.Mix(f.koState), fnv.Mix(f.x), fnv.Mix(f.y), fnv.Mix(f.facing);
        fnv.Mix(f.opponentDir), fnv.Mix(f.stocks), fnv.Mix(f.neutral), fnv.Mix(f.comboCount);
        fnv.Mix(f.comboStartLife), fnv.Mix(f.guardHits), fnv.Mix(f.chipHits), fnv.Mix(f.charVars);
        for (const CommandRecognizer& r : f.commands) {
            fnv.Mix(r.step), fnv.Mix(r.stepTimer), fnv.Mix(r.waitButtons), fnv.Mix(r.ready);
        }
        fnv.Mix(f.action.requestA), fnv.Mix(f.action.requestB), fnv.Mix(f.action.current);
        fnv.Mix(f.action.previous), fnv.Mix(f.action.variant), fnv.Mix(f.action.step), fnv.Mix(f.action.tick);
        fnv.Mix(f.action.locals), fnv.Mix(f.reactionFrames), fnv.Mix(f.knockbackX), fnv.Mix(f.knockbackY);
        fnv.Mix(f.hitstop), fnv.Mix(f.windowFreeze), fnv.Mix(f.objectFreeze), fnv.Mix(f.cancelWindow.slots);
        fnv.Mix(f.motion), fnv.Mix(f.carriedMotion), fnv.Mix(f.heldMotion);
        fnv.Mix(f.airborne), fnv.Mix(f.crouching), fnv.Mix(f.sprite), fnv.Mix(f.frameBox);
        fnv.Mix(f.strikeInvuln), fnv.Mix(f.throwInvuln), fnv.Mix(f.counterHitState);
    }
    for (const BattleObject& o : battle->objects) {
        fnv.Mix(o.owner), fnv.Mix(o.action), fnv.Mix(o.x), fnv.Mix(o.y), fnv.Mix(o.dir), fnv.Mix(o.locals);
    }
    fnv.Mix(battle->roundIntroClock), fnv.Mix(battle->roundWinner), fnv.Mix(battle->roundEndClock);
    fnv.Mix(battle->resultCode), fnv.Mix(battle->cameraX), fnv.Mix(battle->cameraY);
    fnv.Mix(game->subState), fnv.Mix(game->replayFrame), fnv.Mix(GameRandomState());
    return fnv.h;
}
