// Pim's object script: the flashes of its gauge moves, grabs and super, animation only.
#include "fighters/pim/pim.h"

void PimObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t kind = object->action;
    if (kind < PIM_FIRST_OBJECT || kind > PIM_LAST_OBJECT) {
        Unreachable();
        return;
    }
    const FrameScript& script = PIM_OBJECT_SCRIPTS[kind - PIM_FIRST_OBJECT];
    ShowObjectStep(object, script, GLOWING);
    if (AdvanceObjectScript(object, script)) ReleaseObject(object);
}
