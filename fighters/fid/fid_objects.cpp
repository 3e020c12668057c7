// Fid's object script (kinds 131-144): the 236 family's projectiles and their fades. A travelling
// projectile arms itself every third run and turns into its fade once its hit is used; the air
// projectiles explode where they reach the floor. Locals 0, 1 and 2 are each object's tick, step
// and cycle, 0 again at each change of kind.
#include <optional>

#include "fighters/fid/fid.h"
#include "fighters/toolkit/attack.h"

namespace {

constexpr int32_t FIRST_KIND = 131;
constexpr int32_t LAST_KIND = 144;
constexpr int32_t ARMED = HITS_ANY_GUARD;
constexpr int32_t ARMED_LOW = HITS_MID;  // the gauge projectiles: not guarded in the air
constexpr int32_t RUNS_A_STEP = 3;
constexpr int32_t SHOT_RANGE = 9000;

constexpr Reactions STANDARD = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}};
constexpr Reactions LAUNCHING = AllThree({14, 6, 4, 2});

constexpr Attack ObjectAttack(int32_t attackClass, uint16_t damage, Reactions reactions) {
    return Attack{.attackClass = attackClass,
                  .damage = damage,
                  .level = 6,
                  .hitstop = 5,
                  .spark = 15,
                  .tint = 1,
                  .reactions = reactions};
}

enum Role : uint8_t {
    TRAVELLING,  // moves, cycles, turns into its fade when its hit is used, goes beyond the stage
    FALLING,     // the same, and explodes where it reaches the floor
    STANDING,    // stands, steps up every third run, fades when its hit is used or at its third step
    FADING,      // two steps of three runs, then the next kind (0: released)
};

struct ObjectKind {
    Role role;
    std::optional<Attack> attack;
    int16_t dx;  // a run, along its direction
    int16_t dy;
    int32_t armedFlags;
    uint16_t sprite;  // + the step
    uint16_t box;
    int32_t next;  // the kind it turns into (0: released)
};

// clang-format off
const ObjectKind KINDS[] = {
    /* 131 */ {TRAVELLING, ObjectAttack(ATTACK_SPECIAL, 520, STANDARD), 150, 0, ARMED, 282, 250, 132},
    /* 132 */ {FADING, {}, 0, 0, 0, 299, 250, 0},
    /* 133 */ {TRAVELLING, ObjectAttack(ATTACK_SPECIAL, 520, STANDARD), 250, 0, ARMED, 285, 264, 134},
    /* 134 */ {FADING, {}, 0, 0, 0, 301, 264, 0},
    /* 135 */ {STANDING, ObjectAttack(ATTACK_GAUGE, 500, STANDARD), 0, 0, ARMED_LOW, 282, 284, 136},
    /* 136 */ {FADING, {}, 0, 0, 0, 299, 250, 0},
    /* 137 */ {FADING, {}, 0, 0, 0, 288, 287, 138},
    /* 138 */ {TRAVELLING, ObjectAttack(ATTACK_GAUGE, 2200, LAUNCHING), 350, 0, ARMED_LOW, 290, 289, 139},
    /* 139 */ {FADING, {}, 0, 0, 0, 303, 289, 0},
    /* 140 */ {FALLING, ObjectAttack(ATTACK_SPECIAL, 240, LAUNCHING), 100, 100, ARMED, 293, 302, 143},
    /* 141 */ {FALLING, ObjectAttack(ATTACK_SPECIAL, 240, LAUNCHING), 200, 200, ARMED, 293, 302, 143},
    /* 142 */ {FALLING, ObjectAttack(ATTACK_GAUGE, 2200, LAUNCHING), 300, 300, ARMED, 296, 305, 144},
    /* 143 */ {FADING, ObjectAttack(ATTACK_SPECIAL, 240, LAUNCHING), 0, 0, ARMED, 299, 250, 0},
    /* 144 */ {FADING, ObjectAttack(ATTACK_GAUGE, 240, LAUNCHING), 0, 0, ARMED, 299, 250, 0},
};
// clang-format on

int32_t& Cycle(BattleObject* o) {
    return o->locals[2];
}

void TurnInto(BattleObject* o, int32_t kind) {
    ObjectTick(o) = 0;
    ObjectStep(o) = 0;
    Cycle(o) = 0;
    SetObjectAction(o, kind);
}

void Show(BattleObject* o, const ObjectKind& k) {
    SetObjectSprite(o, k.sprite + ObjectStep(o), 1, 0, 2, 255, 100,
                    static_cast<uint16_t>(k.box + ObjectStep(o)));
}

// Every third run: armed again and the next of three pictures.
void RunCycle(BattleObject* o, const ObjectKind& k) {
    if (!AdvanceEvenStep(o, RUNS_A_STEP)) return;
    Cycle(o) += 1;
    o->attack.flags = k.armedFlags;
    ObjectStep(o) %= 3;
}

bool Gone(const BattleObject* o) {
    const int32_t fromCentre = o->x - 8000;
    return fromCentre > SHOT_RANGE || fromCentre < -SHOT_RANGE;
}

void Travel(BattleObject* o, const ObjectKind& k) {
    if (HitsSpent(o)) {
        TurnInto(o, k.next);
        return;
    }
    o->x = static_cast<int16_t>(o->x + k.dx * o->dir);
    o->y = static_cast<int16_t>(o->y + k.dy);
    // An air projectile explodes where it reaches the floor, hit or not.
    if (k.role == FALLING && o->y > STAGE_FLOOR) {
        TurnInto(o, k.next);
        return;
    }
    RunCycle(o, k);
    Show(o, k);
    if (Gone(o)) ReleaseObject(o);
}

// The stationary gauge projectile: one hit, armed again as each of its steps starts, so it has
// three chances to land it; it fades once the hit is used or after its third step came.
void Stand(BattleObject* o, const ObjectKind& k) {
    if (HitsSpent(o) || ObjectStep(o) == 3) {
        TurnInto(o, k.next);
        return;
    }
    if (AdvanceEvenStep(o, RUNS_A_STEP)) o->attack.flags = k.armedFlags;
    Show(o, k);
}

// Two steps of three runs; an explosion strikes from its third run.
void Fade(BattleObject* o, const ObjectKind& k) {
    Show(o, k);
    const bool stepped = AdvanceEvenStep(o, RUNS_A_STEP);
    if (k.attack && ObjectTick(o) + RUNS_A_STEP * ObjectStep(o) == 3) o->attack.flags = k.armedFlags;
    if (!stepped || ObjectStep(o) < 2) return;
    if (k.next != 0) {
        TurnInto(o, k.next);
    } else {
        ReleaseObject(o);
    }
}

}  // namespace

void FidObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t kind = object->action;
    if (kind < FIRST_KIND || kind > LAST_KIND) {
        Unreachable();
        return;
    }
    const ObjectKind& k = KINDS[kind - FIRST_KIND];
    // The first run of a kind declares its attack (a change of kind left none).
    if (k.attack && object->attack.hits == 255) DeclareObjectAttack(object, *k.attack);
    switch (k.role) {
        case TRAVELLING:
        case FALLING:
            Travel(object, k);
            break;
        case STANDING:
            Stand(object, k);
            break;
        case FADING:
            Fade(object, k);
            break;
    }
}
