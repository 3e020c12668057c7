// Pim's object script: the flashes of its gauge moves, grabs and super, animation only.
#include "fighters/pim/pim.h"

void PimObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t kind = object->action;
    if (kind < PIM_FIRST_OBJECT || kind > PIM_LAST_OBJECT) {
        FatalCheck(1);
        return;
    }
    const FrameScript& script = PIM_OBJECT_SCRIPTS[kind - PIM_FIRST_OBJECT];
    int32_t& tick = object->locals[0];
    int32_t& step = object->locals[1];
    const ScriptStep& s = ScriptStepAt(script, step);
    SetObjectSprite(object, s.sprite, 1, 0, 2, 128, 100, s.box);
    AdvanceScript(script, &step, &tick);
    if (step >= script.count) ReleaseObject(object);
}
