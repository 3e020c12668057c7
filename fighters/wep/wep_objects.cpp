// Wep's object script: zor's projectiles, dives, bursts and ring under wep's numbers (kinds 167
// to 206), and what its super's hold shows (207 to 225): the backdrop, which raises everything
// else on its own clock, the falling streaks, the twelve orbiters, the flashes and the sparks.
// None of them hits: the hold's hits are wep's own.
#include <cmath>

#include "fighters/wep/wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

constexpr int32_t BACKDROP = 207;
constexpr int32_t STREAK = 208;
constexpr int32_t FIRST_ORBITER = 209;
constexpr int32_t LAST_ORBITER = 220;
constexpr int32_t BIG_FLASH = 221;
constexpr int32_t SMALL_FLASH = 222;
constexpr int32_t SPARK = 223;
constexpr int32_t LAST_SPARK = 224;
constexpr int32_t FINAL_FLASH = 225;
constexpr int32_t LAST_KIND = FINAL_FLASH;

constexpr uint32_t SHOW_ONLY = 0x01 | OBJF_NO_TRADE | OBJF_NOT_REFLECTABLE;
constexpr int32_t OPAQUE = 0;
constexpr int32_t ALPHA = 1;
constexpr int32_t ADDITIVE = 2;
constexpr uint8_t HALF = 128;

constexpr int16_t BACKDROP_IMAGE = 361;
constexpr int16_t STREAK_IMAGE = 362;
constexpr int16_t ORBITER_IMAGE = 363;

// The backdrop's clock (its age).
constexpr int32_t BACKDROP_LIFE = 550;
constexpr int32_t BACKDROP_FADE_IN = 16;
constexpr int32_t ORBITERS_AT = 100;
constexpr int32_t STREAK_EVERY = 5;
constexpr int32_t STREAKS_BEFORE = 450;
constexpr int32_t FLASHES_AT = 350;
constexpr int32_t SPARKS_AFTER = 350;
constexpr int32_t SPARKS_BEFORE = 440;
constexpr int32_t SPARK_EVERY = 10;
constexpr int32_t LAST_SPARK_AT = 450;
constexpr int32_t FINAL_FLASH_AT = 460;
constexpr int32_t HUM_EVERY = 10;
constexpr int32_t HUM_BEFORE = 300;
constexpr int32_t LAST_HUM_AT = 330;

constexpr int32_t STREAK_LIFE = 100;
constexpr int16_t STREAK_TOP = 3200;
constexpr int32_t STREAK_SPREAD = 128;
constexpr int16_t STREAK_STEP = 50;
constexpr int16_t STREAK_JUMP = 6400;

constexpr int32_t ORBITER_LIFE = 240;
constexpr int32_t ORBITER_SPACING = 6;     // angle units between neighbours: 30 degrees
constexpr double ORBIT_UNIT = 0.08726645;  // five degrees
constexpr int32_t ORBIT_TURNS_BEFORE = 200;

int16_t Truncate(double v) {
    return static_cast<int16_t>(static_cast<int32_t>(v));
}

// A child of a hold object: shown with the same fighter's art as its parent.
void SpawnChild(Fighter* owner, const BattleObject* parent, int32_t kind) {
    SpawnObject(owner, kind, 0, 0, SHOW_ONLY, parent->x, parent->y, parent->dir, parent->imageFighter);
}

void Show(BattleObject* object, int32_t image, uint8_t layer, int32_t blend, uint8_t value, int32_t scale) {
    SetObjectSprite(object, image, layer, 0, blend, value, static_cast<int16_t>(scale), ZW_OBJECT_BOX);
}

// Ages one frame; released once `life` frames have passed.
void Age(BattleObject* object, int32_t life) {
    object->locals[0] += 1;
    if (object->locals[0] >= life) ReleaseObject(object);
}

void Backdrop(Fighter* owner, BattleObject* object) {
    const int32_t age = object->locals[0];
    if (age < BACKDROP_FADE_IN) {
        Show(object, BACKDROP_IMAGE, 0, ALPHA, static_cast<uint8_t>(16 * age), 300);
    } else {
        Show(object, BACKDROP_IMAGE, 0, OPAQUE, 255, 300);
    }
    if (age == ORBITERS_AT) {
        for (int32_t kind = FIRST_ORBITER; kind <= LAST_ORBITER; ++kind) SpawnChild(owner, object, kind);
    }
    if (age < STREAKS_BEFORE && age % STREAK_EVERY == 0) SpawnChild(owner, object, STREAK);
    if (age == FLASHES_AT) {
        SpawnChild(owner, object, BIG_FLASH);
        SpawnChild(owner, object, SMALL_FLASH);
    }
    if (age > SPARKS_AFTER && age < SPARKS_BEFORE && age % SPARK_EVERY == 0) {
        SpawnChild(owner, object, SPARK);
        PlayBattleSound(52);
    }
    if (age == LAST_SPARK_AT) {
        SpawnChild(owner, object, LAST_SPARK);
        PlayBattleSound(52);
    }
    if (age == FINAL_FLASH_AT) {
        SpawnChild(owner, object, FINAL_FLASH);
        PlayBattleSound(53);
    }
    if ((age < HUM_BEFORE && age % HUM_EVERY == 0) || age == LAST_HUM_AT) PlayBattleSound(30);
    Age(object, BACKDROP_LIFE);
}

// A streak falls from the top of the stage aslant, and at a random moment jumps far ahead once.
void Streak(BattleObject* object) {
    const int32_t age = object->locals[0];
    int32_t& jumpAt = object->locals[1];
    if (age == 0) {
        object->y = STREAK_TOP;
        jumpAt = GameRandom() % STREAK_SPREAD;
        object->x = static_cast<int16_t>(object->x + object->dir * (jumpAt - STREAK_SPREAD / 2) * 50);
    }
    Show(object, STREAK_IMAGE, 0, ADDITIVE, HALF, 5);
    object->y = static_cast<int16_t>(object->y + STREAK_STEP);
    object->x = static_cast<int16_t>(object->x - object->dir * STREAK_STEP);
    if (age + 1 == jumpAt) object->x = static_cast<int16_t>(object->x + object->dir * STREAK_JUMP);
    Age(object, STREAK_LIFE);
}

// The orbit's radius by age: it closes in for 200 frames, bursts out for 30, collapses in 10.
int32_t OrbitRadius(int32_t age) {
    if (age < 200) return 20 * (225 - age);
    if (age < 220) return 100 * (age - 190);
    if (age < 230) return 20 * (age - 70);
    return 300 * (240 - age);
}

void Orbiter(BattleObject* object) {
    const int32_t age = object->locals[0];
    int32_t& angle = object->locals[1];
    if (age == 0) {
        angle = (object->action - FIRST_ORBITER) * ORBITER_SPACING;
        object->locals[2] = object->x;
        object->locals[3] = object->y;
    }
    const double theta = angle * ORBIT_UNIT;
    const double front = std::cos(theta) * object->dir;  // below 0: the near side of the orbit
    Show(object, ORBITER_IMAGE, front < 0 ? 1 : 0, ADDITIVE, HALF, static_cast<int32_t>(75 - 25 * front));
    const int32_t r = OrbitRadius(age);
    const int32_t rise = age < ORBIT_TURNS_BEFORE ? 2 * r : r;
    object->x = Truncate(object->locals[2] + (std::cos(theta) + object->dir * std::sin(theta)) * r);
    object->y = Truncate(object->locals[3] + std::sin(theta) * rise);
    if (age < ORBIT_TURNS_BEFORE) angle += 1;
    Age(object, ORBITER_LIFE);
}

// The flashes and sparks: a picture that grows or stays, for a fixed life.
void Flash(BattleObject* object) {
    const int32_t age = object->locals[0];
    switch (object->action) {
        case BIG_FLASH:
            Show(object, 364, 0, OPAQUE, 255, 500);
            Age(object, 150);
            break;
        case SMALL_FLASH:
            Show(object, 372, 1, OPAQUE, 255, 25);
            Age(object, 110);
            break;
        case SPARK:
            if (age == 0) object->locals[1] = GameRandom() % 6;
            Show(object, 365 + object->locals[1], 1, OPAQUE, 255, 25 * (age + 2));
            Age(object, 20);
            break;
        case LAST_SPARK:
            Show(object, 371, 1, OPAQUE, 255, 25 * (age + 2));
            Age(object, 20);
            break;
        default: {  // the final flash, fading out from its hundredth frame
            const int32_t scale = age < 12 ? 25 * (age + 1) : 300;
            if (age < 100) {
                Show(object, 372, 1, OPAQUE, 255, scale);
            } else {
                Show(object, 372, 1, ALPHA, static_cast<uint8_t>(255 - 10 * (age - 100)), scale);
            }
            Age(object, 125);
            break;
        }
    }
}

}  // namespace

void WepObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t kind = object->action;
    if (kind == BACKDROP) {
        Backdrop(owner, object);
    } else if (kind == STREAK) {
        Streak(object);
    } else if (kind >= FIRST_ORBITER && kind <= LAST_ORBITER) {
        Orbiter(object);
    } else if (kind >= BIG_FLASH && kind <= LAST_KIND) {
        Flash(object);
    } else if (!ZorWepObjectFrame(owner, object, WEP_OBJECTS)) {
        Unreachable();  // 167-206 are zor's kinds under wep's numbers; nothing else is wep's
    }
}
