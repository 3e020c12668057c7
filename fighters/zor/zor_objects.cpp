// Zor's object script: the air dash's trail (kind 81), a spark that drifts down, fades and pulses;
// the objects of its specials (82-121) in the implementation zor shares with wep.
#include <cstdlib>

#include "fighters/zor/zor.h"

namespace {

constexpr int32_t TRAIL = 81;
constexpr int32_t TRAIL_LIFE = 25;
constexpr int32_t TRAIL_PHASES = 19;
constexpr int32_t TRAIL_SCATTER = 300;  // up or down from where it is spawned
constexpr int16_t TRAIL_FALL = 10;
constexpr int32_t ADDITIVE = 2;

void TrailSpark(BattleObject* object) {
    int32_t& age = object->locals[0];
    int32_t& phase = object->locals[1];
    if (age == 0) {
        object->y = static_cast<int16_t>(object->y + GameRandom() % (2 * TRAIL_SCATTER + 1) - TRAIL_SCATTER);
        phase = GameRandom() % TRAIL_PHASES;
    }
    object->y = static_cast<int16_t>(object->y + TRAIL_FALL);
    object->exemptFrames = 1;  // it runs on while the owner's objects are frozen
    const int32_t pulse = std::abs(phase % TRAIL_PHASES - TRAIL_PHASES / 2) + 1;
    SetObjectSprite(object, ZW_TRAIL_IMAGE, 0, 0, ADDITIVE, static_cast<uint8_t>(255 - 10 * age),
                    static_cast<int16_t>(pulse * 3), ZW_OBJECT_BOX);
    age += 1;
    phase += 1;
    if (age == TRAIL_LIFE) ReleaseObject(object);
}

}  // namespace

void ZorObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    switch (object->action) {
        case TRAIL:
            TrailSpark(object);
            break;
        default:
            if (!ZorWepObjectFrame(owner, object, ZOR_OBJECTS)) Unreachable();
            break;
    }
}
