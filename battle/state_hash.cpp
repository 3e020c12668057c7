// State carried from one battle to the next (so two runs agree only when they start from the
// same records, not merely the same seed):
// - each fighter's InputState (never cleared: the first frame compares with the last battle's
//   keys);
// - Fighter.charVars bytes 4 and 5 (never reset by the engine);
// - AttackBlock.hitLevel and the bounce ReactionRecord of each fighter (kept from action to
//   action, never reset by the set-up);
// - effectRingIndex and soundChannel, and the effect ring's contents until ClearEffects;
// - what a projectile slot keeps from its last occupant: hit level, bounce record, hit-cancel
//   bytes, layer, shadow and scale;
// - the random generator's state, which every earlier scene and battle has advanced.
#include "battle/state_hash.h"

#include <cstddef>
#include <type_traits>

#include "app/random.h"

namespace {

// FNV-1a over the little-endian bytes of each field.
struct Hasher {
    // The FNV-1a 64-bit offset basis; a hash that adds no fields returns it unchanged.
    uint64_t value = 14695981039346656037ull;

    template <typename T>
    void Add(T field) {
        // Floats, pointers and structs fail to compile here, which keeps padding and addresses out
        // of the hash.
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        using U = std::make_unsigned_t<std::conditional_t<std::is_enum_v<T>, int64_t, T>>;
        // Signed values convert to their two's-complement bits. Enums are widened through int64_t,
        // so an enum's bytes do not depend on its underlying type's signedness.
        const U bits = static_cast<U>(field);
        // Only sizeof(T) bytes are taken, lowest first, so the result does not depend on the
        // host's byte order; a 4-byte enum gives the low 4 bytes of its widened value.
        for (size_t i = 0; i < sizeof(T); ++i) {
            value ^= static_cast<uint8_t>(bits >> (8 * i));
            // The multiply by the FNV 64-bit prime wraps modulo 2^64, as unsigned arithmetic does.
            value *= 1099511628211ull;
        }
    }
    // N comes from the array type, so every element of a fixed array is added in index order.
    template <typename T, size_t N>
    void AddAll(const T (&fields)[N]) {
        for (const T& field : fields) {
            Add(field);
        }
    }
};

void AddInput(Hasher* h, const InputState& in) {
    // prevHeld and pressBuffer are hashed along with held and pressed, so input history that
    // shapes later presses is compared too.
    h->AddAll(in.held);
    h->AddAll(in.prevHeld);
    h->AddAll(in.pressed);
    h->AddAll(in.pressBuffer);
}

void AddReaction(Hasher* h, const ReactionRecord& r) {
    h->Add(r.kind);
    h->Add(r.knockX);
    h->Add(r.knockY);
    h->Add(r.length);
}

void AddAttack(Hasher* h, const AttackBlock& a) {
    h->Add(a.flags);
    h->Add(a.attackClass);
    h->Add(a.hits);
    h->Add(a.damage);
    h->Add(a.hitLevel);
    AddReaction(h, a.standing);
    AddReaction(h, a.crouching);
    AddReaction(h, a.air);
    AddReaction(h, a.bounce);
    AddReaction(h, a.counterHit);
    h->Add(a.hitstopKind);
    h->Add(a.sparkKind);
    h->Add(a.tintKind);
    h->AddAll(a.hitCancel);
    h->Add(a.onHitEvent);
}

void AddMotion(Hasher* h, const MotionRecord& m) {
    h->Add(m.dx);
    h->Add(m.dy);
    h->Add(m.param);
    h->Add(m.accel);
    h->Add(m.progress);
    h->Add(m.kind);
}

void AddAction(Hasher* h, const ActionBlock& a) {
    h->Add(a.requestA);
    h->Add(a.requestB);
    h->Add(a.current);
    h->Add(a.previous);
    h->Add(a.variant);
    h->Add(a.step);
    h->Add(a.tick);
    h->AddAll(a.locals);
}

void AddFighter(Hasher* h, const Fighter& f) {
    // The links are pointers: the side index of the PlayerSlot stands for them.
    h->Add(f.slot != nullptr ? static_cast<int32_t>(f.slot->playerIndex) : -1);
    AddInput(h, f.input);
    h->Add(f.life);
    h->Add(f.guardGauge);
    h->Add(f.superGauge);
    h->Add(f.roundsWon);
    h->Add(f.koState);
    h->Add(f.x);
    h->Add(f.y);
    h->Add(f.opponentDir);
    h->Add(f.facing);
    h->Add(f.turnRequest);
    h->AddAll(f.stocks);
    h->Add(f.gaugeLock);
    h->Add(f.neutral);
    h->Add(f.comboCount);
    h->Add(f.comboTimer);
    h->Add(f.comboStartLife);
    h->Add(f.lifeBar);
    h->Add(f.bounced);
    h->Add(f.chipHits);
    h->Add(f.guardHits);
    h->Add(f.jitter);
    h->Add(f.tintKind);
    h->Add(f.tintTimer);
    h->Add(f.afterimageKind);
    h->Add(f.afterimageFrames);
    // Every entry of the afterimages array is hashed, used or not.
    for (const AfterimageEntry& e : f.afterimages) {
        h->Add(e.x);
        h->Add(e.y);
        h->Add(e.facing);
        h->Add(e.sprite);
        h->Add(e.kind);
    }
    h->Add(f.pressLevel);
    // The command checks read only ready, but step, timer and waited buttons are hashed too, so a
    // half-entered command is compared.
    for (const CommandRecognizer& c : f.commands) {
        h->Add(c.step);
        h->Add(c.stepTimer);
        h->Add(c.waitButtons);
        h->Add(c.ready);
    }
    AddAction(h, f.action);
    h->Add(f.knockbackX);
    h->Add(f.knockbackY);
    h->Add(f.reactionFrames);
    h->AddAll(f.reactionWork);
    h->Add(f.windowFreeze);
    h->Add(f.windowFreezePending);
    h->Add(f.hitstop);
    h->Add(f.hitstopPending);
    h->Add(f.objectFreeze);
    h->Add(f.objectFreezePending);
    h->Add(f.freezeExempt);
    h->Add(f.freezeExemptPending);
    h->Add(f.cutInKind);
    h->Add(f.cutInTimer);
    h->AddAll(f.cancelWindow.slots);
    AddMotion(h, f.motion);
    AddMotion(h, f.carriedMotion);
    AddMotion(h, f.heldMotion);
    h->Add(f.airborne);
    h->Add(f.crouching);
    h->Add(f.pushable);
    AddAttack(h, f.attack);
    h->Add(f.throwRangeX);
    h->Add(f.throwRangeY);
    h->Add(f.throwEvent);
    h->Add(f.strikeInvuln);
    h->Add(f.throwInvuln);
    h->Add(f.airThrowInvuln);
    h->Add(f.counterHitState);
    h->Add(f.guardFlags);
    h->Add(f.tapDefendEnable);
    h->Add(f.backDefendDone);
    h->Add(f.backDefendTimer);
    h->Add(f.backDefendFrames);
    h->Add(f.backDefendHeld);
    h->Add(f.tapDefendDone);
    h->Add(f.tapDefendGuard);
    h->Add(f.tapDefendKind);
    h->Add(f.tapDefendStage);
    h->Add(f.tapDefendTimer);
    h->Add(f.tapDefendFrames);
    h->AddAll(f.charVars);
    for (const NoticeSlot& n : f.notices) {
        h->Add(n.age);
        h->Add(n.id);
    }
    h->Add(f.cameraFocus);
    h->Add(f.sprite);
    h->Add(f.drawPriority);
    h->Add(f.overlaySprite);
    h->Add(f.overlayDx);
    h->Add(f.overlayDy);
    h->Add(f.overlayBlend);
    h->Add(f.overlayBlendValue);
    h->Add(f.frameBox);
    // Image and sound handles, here and in the voices and the battle's HUD and effect arrays, are
    // hashed as plain integers, so two runs match only if loading handed out the same handle
    // values.
    h->AddAll(f.images);
    h->Add(f.voiceRequestPriority);
    h->Add(f.voiceRequest);
    h->Add(f.voicePlayingPriority);
    h->Add(f.voicePlaying);
    h->AddAll(f.voices);
}

void AddObject(Hasher* h, const BattleObject& o) {
    h->Add(o.owner);
    h->Add(o.action);
    h->Add(o.exemptFrames);
    AddAttack(h, o.attack);
    h->Add(o.flags);
    h->Add(o.x);
    h->Add(o.y);
    h->Add(o.dir);
    h->Add(o.imageFighter);
    h->Add(o.sprite);
    h->Add(o.layer);
    h->Add(o.shadow);
    h->Add(o.blendMode);
    h->Add(o.blendValue);
    h->Add(o.scalePercent);
    h->Add(o.frameBox);
    h->AddAll(o.locals);
}

void AddEffect(Hasher* h, const EffectSlot& e) {
    h->Add(e.kind);
    h->Add(e.dir);
    h->Add(e.x);
    h->Add(e.y);
    h->Add(e.age);
    h->AddAll(e.work);
}

}  // namespace

// The order of fields is fixed: scene fields, counters, battle fields, effects, objects, fighters,
// training and history. Any reordering changes every hash value.
uint64_t BattleStateHash(const GameState* game, const BattleRecord* battle) {
    Hasher h;
    h.Add(game->subState);
    h.Add(game->subCounter);
    h.Add(game->fadeLevel);
    h.Add(game->replayFrame);
    // A run that drew one more random number hashes differently even when every battle field
    // agrees.
    h.Add(GameRandomState());
    h.Add(effectRingIndex);
    // These two counters live outside BattleRecord; soundChannel moves on with each sound that
    // PlayBattleSound starts.
    h.Add(soundChannel);
    h.Add(battle->roundIntroClock);
    h.Add(battle->roundWinner);
    h.Add(battle->roundEndClock);
    h.Add(battle->resultCode);
    h.AddAll(battle->hudImages);
    h.AddAll(battle->hudSounds);
    h.AddAll(battle->effectImages);
    h.AddAll(battle->effectSounds);
    // soundPlayed is included, so a frame whose flags were not cleared by ClearSoundFlags hashes
    // differently.
    h.AddAll(battle->soundPlayed);
    h.Add(battle->cameraX);
    h.Add(battle->cameraY);
    h.Add(battle->shakeX);
    h.Add(battle->shakeY);
    h.Add(battle->stageImage);
    h.Add(battle->stageOverlayImage);
    for (const EffectSlot& e : battle->effects) {
        AddEffect(&h, e);
    }
    for (const BattleObject& o : battle->objects) {
        AddObject(&h, o);
    }
    for (const Fighter& f : battle->fighters) {
        AddFighter(&h, f);
    }
    h.AddAll(battle->training);
    h.Add(battle->historyLastDir);
    h.AddAll(battle->historyDirs);
    h.AddAll(battle->historyButtons);
    h.Add(battle->pauseCursor);
    return h.value;
}
