// Hox's object script: the objects of its normals (the crouching-B blast, the dash-C blade, the
// throw's blade). Each keeps a frame counter in locals[0], a phase in locals[1] and a mark in
// locals[2].
#include "fighters/hox/hox.h"

namespace {

constexpr int32_t FRAMES = 0;
constexpr int32_t PHASE = 1;
constexpr int32_t MARK = 2;

constexpr int32_t BLAST_PHASE_FRAMES = 5;
constexpr int32_t BLAST_PHASES = 4;
constexpr Attack BLAST_ATTACK = {
    .damage = 280, .level = 4, .hitstop = 5, .spark = 17, .tint = 4, .reactions = AllThree({14, 4, 4, 2})};

constexpr int32_t BLADE_IMAGE_FRAMES = 3;
constexpr int32_t BLADE_IMAGES = 2;
constexpr int16_t BLADE_SPEED = 300;
constexpr Attack BLADE_ATTACK = {.damage = 1000,
                                 .level = 6,
                                 .hitstop = 5,
                                 .spark = 15,
                                 .reactions = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}}};

// Objects that fly leave once they are this far from the stage centre.
constexpr int32_t OFF_STAGE = 9000;
void ReleaseOffStage(BattleObject* object, int32_t distance) {
    if (object->x - STAGE_CENTRE > distance || STAGE_CENTRE - object->x > distance) ReleaseObject(object);
}

// A blast in front of hox: four phases of five frames, each able to hit once.
void Blast(BattleObject* object) {
    int32_t* locals = object->locals;
    if (locals[FRAMES] == 0) {
        DeclareObjectAttack(object, BLAST_ATTACK);
        PlayBattleSound(25);
    }
    SetObjectSprite(object, 120 + locals[PHASE], 1, 0, 2, 128, 100,
                    static_cast<uint16_t>(153 + locals[PHASE]));
    object->attack.flags = HITS_ANY_GUARD;
    if (++locals[FRAMES] == BLAST_PHASE_FRAMES) {
        locals[FRAMES] = 0;
        if (++locals[PHASE] == BLAST_PHASES) ReleaseObject(object);
    }
}

// A blade flying forward, its two images alternating every three frames. The dash C's blade
// strikes from its third frame on; the throw's only shows.
void Blade(BattleObject* object, bool strikes) {
    int32_t* locals = object->locals;
    if (strikes && locals[FRAMES] == 0 && locals[PHASE] == 0 && locals[MARK] == 0) {
        DeclareObjectAttack(object, BLADE_ATTACK);
        PlayBattleSound(20);
    }
    object->x = static_cast<int16_t>(object->x + object->dir * BLADE_SPEED);
    SetObjectSprite(object, 124 + locals[PHASE], 1, strikes ? 0 : 1, 0, 255, 100,
                    static_cast<uint16_t>(184 + locals[PHASE]));
    if (++locals[FRAMES] == BLADE_IMAGE_FRAMES) {
        locals[FRAMES] = 0;
        if (strikes) object->attack.flags = HITS_ANY_GUARD;
        if (++locals[PHASE] == BLADE_IMAGES) {
            locals[PHASE] = 0;
            locals[MARK] = 1;
        }
    }
    ReleaseOffStage(object, OFF_STAGE);
}

}  // namespace

void HoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    switch (object->action) {
        case HOX_OBJECT_BLAST:
            Blast(object);
            break;
        case HOX_OBJECT_DASH_BLADE:
            Blade(object, true);
            break;
        case HOX_OBJECT_THROW_BLADE:
            Blade(object, false);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
