#include "fighters/families/common_actions/common_hooks.h"

#include "fighters/families/common_actions/common_normals.h"

void CommonActionStart(ActionBlock* action) {
    const int32_t id = action->current;
    const bool evenSpecial = id >= ACT_SPECIAL1_LIGHT_AIR && id <= ACT_SUPER_AIR && id % 2 == 0;
    if (id <= 0 || id >= ACTION_ID_LIMIT ||
        (id >= ACT_BACK_DEFEND_STAND_START && id <= ACT_BACK_DEFEND_AIR) || id == ACT_AIR_C_DIR ||
        id == ACT_AIR_THROW || evenSpecial || id == ACT_D_SPECIAL_FOLLOW) {
        Unreachable();
        return;
    }
    SetCommonStartVariant(action);
}

void NormalAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const CommonNormals* normals = design.normals[FormOf(fighter, design)];
    const NormalMove* move = normals != nullptr ? NormalRowFor(*normals, action->current) : nullptr;
    if (move == nullptr) {
        ActionNotAllowed();  // no row: not an action this fighter has
        return;
    }
    RunNormalMove(fighter, action, *move, normals->style);
}
