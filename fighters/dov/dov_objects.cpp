// Dov's object script: the super's still image (object 17).
#include "fighters/dov/dov.h"

namespace {

// The super's still image (object 17): fades in over 64 runs, then stays until its 212th.
constexpr int32_t OBJECT_SUPER_STILL = 17;
constexpr int32_t STILL_FADE_RUNS = 64;
constexpr int32_t STILL_LIFE_RUNS = 212;

void SuperStill(BattleObject* object) {
    int32_t& runs = object->locals[0];
    const bool fading = runs < STILL_FADE_RUNS;
    SetObjectSprite(object, 316, 1, 0, fading ? 1 : 0, static_cast<uint8_t>(fading ? 4 * runs : 255), 100,
                    323);
    runs += 1;
    if (runs >= STILL_LIFE_RUNS) ReleaseObject(object);
}

}  // namespace

void DovObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    if (object->action != OBJECT_SUPER_STILL) {
        Unreachable();
        return;
    }
    SuperStill(object);
}
