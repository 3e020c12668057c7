/*
 * Supplies the common-actions fighters' action-start hook and their normal-move routine.
 */
#include "fighters/families/common_actions/common_hooks.h"

#include "fighters/families/common_actions/common_normals.h"

void CommonActionStart(ActionBlock* action) {
    // Refused start ids get no common variant.
    if (!RefusesStart(action, COMMON_REFUSED_STARTS)) SetCommonStartVariant(action);
}

void NormalAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const CommonNormals* normals = design.normals[FormOf(fighter, design)];
    const NormalMove* move = normals != nullptr ? NormalRowFor(*normals, action->current) : nullptr;
    // A form with no normals table, or no row for the current id, reports the action as not
    // allowed.
    if (move == nullptr) {
        ActionNotAllowed();  // no row: not an action this fighter has
        return;
    }
    RunNormalMove(fighter, action, *move, normals->style, design);
}
