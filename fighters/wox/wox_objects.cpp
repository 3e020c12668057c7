// Wox's object script: the travelling projectiles of 95, 97 and 99, the pillars of 101, 103 and
// 105, the pictures of the air strikes, the burst a spent projectile turns into, and the flashes
// and rings of the super's grab.
#include <cstdlib>

#include "fighters/toolkit/attack.h"
#include "fighters/wox/wox.h"

namespace {

constexpr uint8_t IN_FRONT = 1;
constexpr int32_t ADDITIVE = 2;
constexpr int32_t STAGE_REACH = 9000;  // released once this far from the stage centre
constexpr int32_t BURST = 29;
constexpr int32_t FIVE_HITS = 5;
constexpr int32_t FLASH_RAMP_TICKS = 10;

struct ObjectShot {
    Attack attack;
    int32_t sound;
    int16_t speed;  // per frame, along its direction
};

constexpr Attack Shot(int32_t attackClass, uint16_t damage, uint8_t level, int32_t spark, int32_t tint,
                      Reactions reactions) {
    return {.attackClass = attackClass,
            .damage = damage,
            .level = level,
            .hitstop = 5,
            .spark = spark,
            .tint = tint,
            .reactions = reactions};
}

// Kinds 18 to 25.
constexpr ObjectShot SHOTS[] = {
    {Shot(3, 976, 4, 20, 7, UsualReactions(8, 4)), 29, 250},
    {Shot(3, 1224, 6, 20, 7, UsualReactions(8, 6)), 29, 300},
    {Shot(4, 292, 6, 20, 7, AllThree({22, 6, 4, 2})), 29, 0},
    {Shot(3, 1080, 4, 17, 4, AllThree({14, 4, 4, 2})), 25, 0},
    {Shot(3, 1224, 6, 18, 5, AllThree({14, 6, 5, 2})), 26, 0},
    {Shot(4, 832, 6, 18, 5, AllThree({14, 6, 4, 4})), 26, 0},
    {Shot(4, 832, 6, 17, 4, AllThree({14, 6, 4, 4})), 25, 0},
    {Shot(4, 832, 6, 18, 5, AllThree({14, 6, 6, 4})), 26, 0},
};

// Past the script's tick and step, the locals hold a counter and a speed.
int32_t& Counter(BattleObject* object) {
    return object->locals[2];
}
int32_t& Speed(BattleObject* object) {
    return object->locals[3];
}

const FrameScript& ScriptOf(int32_t kind) {
    return WOX_OBJECT_SCRIPTS[kind - WOX_FIRST_OBJECT];
}

void Arm(BattleObject* object, const ObjectShot& shot) {
    DeclareObjectAttack(object, shot.attack);
    PlayBattleSound(shot.sound);
}

void MoveBy(BattleObject* object, int32_t distance) {
    object->x = static_cast<int16_t>(object->x + object->dir * distance);
}

bool OffStage(const BattleObject* object) {
    return std::abs(object->x - WOX_STAGE_CENTRE) > STAGE_REACH;
}

// The spent projectile turns into the burst where it stands.
void TurnToBurst(BattleObject* object) {
    for (int32_t& local : object->locals) local = 0;
    SetObjectAction(object, BURST);
}

// Advances the animation; true once its last step has run.
void Show(BattleObject* object, const ObjectLook& look) {
    ShowObjectStep(object, ScriptOf(object->action), look);
}
bool Animate(BattleObject* object) {
    return AdvanceObjectScript(object, ScriptOf(object->action));
}

void Travel(BattleObject* object, const ObjectShot& shot) {
    if (StartsObjectStep(object, 0) && Counter(object) == 0) Arm(object, shot);
    MoveBy(object, shot.speed);
    Show(object, GLOWING);
    if (AdvanceObjectStep(object, ScriptOf(object->action))) {
        // Armed from the end of its first step on: it can hit from its third frame.
        object->attack.flags = HITS_ANY_GUARD;
        Counter(object) += 1;
        if (ObjectStep(object) >= ScriptOf(object->action).count) ObjectStep(object) = 0;
    }
    if (HitsSpent(object)) {
        TurnToBurst(object);
    } else if (OffStage(object)) {
        ReleaseObject(object);
    }
}

// 99's projectile: it speeds up by a fifth every frame and is re-armed after each of its first
// four hits.
void FiveHits(BattleObject* object, const ObjectShot& shot) {
    if (Counter(object) == 0) {
        Arm(object, shot);
        Counter(object) = 1;
        Speed(object) = 5;
    }
    const bool spent = HitsSpent(object);
    if (!spent) {
        MoveBy(object, Speed(object));
    } else {
        MoveBy(object, 35);
        if (Counter(object) < FIVE_HITS) {
            DeclareObjectAttack(object, shot.attack);
            Counter(object) += 1;
        }
    }
    Show(object, GLOWING);
    object->attack.flags = HITS_ANY_GUARD;
    if (Animate(object)) ObjectStep(object) = 0;
    Speed(object) = Speed(object) * 120 / 100;
    if (HitsSpent(object) && Counter(object) == FIVE_HITS) {
        TurnToBurst(object);
    } else if (OffStage(object)) {
        ReleaseObject(object);
    }
}

void Pillar(BattleObject* object, const ObjectShot& shot) {
    if (StartsObjectStep(object, 0)) Arm(object, shot);
    Show(object, GLOWING);
    if (StartsObjectStep(object, 1)) object->attack.flags = HITS_ANY_GUARD;  // from its fourth frame
    if (Animate(object)) ReleaseObject(object);
}

void Animation(BattleObject* object, const ObjectLook& look) {
    Show(object, look);
    if (Animate(object)) ReleaseObject(object);
}

}  // namespace

void WoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t kind = object->action;
    if (kind < WOX_FIRST_OBJECT || kind > WOX_LAST_OBJECT) {
        Unreachable();
        return;
    }
    const int32_t tick = ObjectTick(object);
    switch (kind) {
        case 18:
        case 19:
            Travel(object, SHOTS[kind - 18]);
            break;
        case 20:
            FiveHits(object, SHOTS[kind - 18]);
            break;
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
            Pillar(object, SHOTS[kind - 18]);
            break;
        case 26:
        case 27:
        case 28:
            Animation(object, {IN_FRONT, 0, 0, 255});
            break;
        case 29:
            Animation(object, GLOWING);
            break;
        case 30:
        case 31:
        case 32:
            // Shrinking onto the victim and brightening over ten frames.
            if (tick < FLASH_RAMP_TICKS) {
                Animation(object, {IN_FRONT, 0, ADDITIVE, static_cast<uint8_t>(68 + 6 * tick),
                                   static_cast<int16_t>(300 - 20 * tick)});
            } else {
                Animation(object, GLOWING);
            }
            break;
        default:  // 33: a ring that grows and fades
            Animation(object, {IN_FRONT, 0, ADDITIVE, static_cast<uint8_t>(128 - 4 * tick),
                               static_cast<int16_t>(100 + 10 * tick)});
            break;
    }
}
