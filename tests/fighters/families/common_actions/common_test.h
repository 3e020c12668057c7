// What the tests of the common-actions fighters' shared designs share: a fighter started in an action on
// bare records (both sides of one character) and run frame by frame through the action steps.
#pragma once

#include <functional>
#include <vector>

#include "battle/engine.h"
#include "support/fighter_rig.h"

namespace familytest {

using namespace rig;

// Both sides `character` on bare records, side 1 in `form` (nav: 1 with its item away); side 1
// (the one the tests watch) gets `action` as a request A, which the next frame starts.
inline Fighter* StartOn(int32_t character, int32_t action, uint8_t form = 0) {
    ResetFighters(character, character);
    Fighter* f = &g_battle.fighters[0];
    f->charVars[1] = form;
    f->action.requestA = action;
    return f;
}

// Runs frames while side 1 stays in `action`; the frames it ran (up to maxFrames), calling `each`
// after every frame with its number (from 1).
inline int FramesIn(int32_t action, int maxFrames, const std::function<void(int frame)>& each = nullptr) {
    Fighter* f = &g_battle.fighters[0];
    int frames = 0;
    while (frames < maxFrames) {
        RunActionFrame();
        if (f->action.current != action) break;
        ++frames;
        if (each) each(frames);
    }
    return frames;
}

// Side 1 takes `event` as the engine delivers it: the reaction block written first (knock-backs
// of direction +1, the record's recovery class, or 0 for a guard), then the fighter's event hook.
inline Fighter* React(int32_t character, int32_t event, int32_t knockX, int32_t knockY, uint8_t flag = 0,
                      int32_t recoveryClass = 2, uint8_t form = 0) {
    ResetFighters(character, character);
    Fighter* f = &g_battle.fighters[0];
    f->charVars[1] = form;
    f->knockbackX = knockX;
    f->knockbackY = knockY;
    f->reactionFrames = event <= EVT_GUARD_AIR ? 0 : recoveryClass;
    f->reactionWork[0] = f->reactionWork[1] = 0;
    DeliverEvent(f, event, flag);
    return f;
}

// The kinds of effects spawned by the frame just run (the ring slots written since `before`).
inline std::vector<int32_t> EffectsSince(uint8_t before) {
    std::vector<int32_t> kinds;
    for (uint8_t i = before; i != effectRingIndex; i = static_cast<uint8_t>((i + 1) % EFFECT_RING_SIZE)) {
        kinds.push_back(g_battle.effects[i].kind);
    }
    return kinds;
}

}  // namespace familytest
