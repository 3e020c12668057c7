// Actions: requests A and B, the immediate switch, starting requests, running the current
// action and delivering events, each reaching the fighter's code through its hooks.
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {

constexpr ReactionRecord UNDECLARED_REACTION = {0, 255, 255, 0};

bool ValidActionId(int32_t id) {
    return id >= 0 && id < ACTION_ID_LIMIT;
}

// The checks of every request: the id must be an action, and standing or crouching only on
// the floor. A bad id is refused, since fighter code indexes its tables with it.
bool CheckRequest(int32_t actionId, const Fighter* fighter) {
    if (!ValidActionId(actionId)) {
        FatalCheck(1);
        return false;
    }
    if (actionId == ACT_STAND || actionId == ACT_CROUCH) {
        FatalCheck(fighter->y != STAGE_FLOOR || fighter->airborne == 1);
    }
    return true;
}

void ResetAttackDeclaration(AttackBlock* attack) {
    // The hit level and the bounce reaction are kept from action to action.
    attack->flags = 255;
    attack->attackClass = 0;
    attack->hits = 255;
    attack->damage = 0xFFFF;
    attack->standing = UNDECLARED_REACTION;
    attack->crouching = UNDECLARED_REACTION;
    attack->air = UNDECLARED_REACTION;
    attack->counterHit = UNDECLARED_REACTION;
    attack->hitstopKind = 0;
    attack->sparkKind = 0;
    attack->tintKind = 0;
    attack->onHitEvent = 0;
    for (uint8_t& slot : attack->hitCancel) {
        slot = 255;
    }
}

void ResetScript(ActionBlock* action) {
    action->step = 0;
    action->tick = 0;
    for (int32_t& local : action->locals) {
        local = 0;
    }
}

void ResetReactionBlock(Fighter* fighter) {
    fighter->knockbackX = 0;
    fighter->knockbackY = 0;
    fighter->reactionFrames = 0;
    fighter->reactionWork[0] = 0;
    fighter->reactionWork[1] = 0;
}

// Takes a pending request as the current action; false when there is none to start.
bool TakeRequest(int32_t* request, Fighter* fighter) {
    if (*request == 0) {
        return false;
    }
    if (!ValidActionId(*request)) {
        FatalCheck(1);
        *request = 0;
        return false;
    }
    fighter->action.current = *request;
    *request = 0;
    ResetAttackDeclaration(&fighter->attack);
    ResetScript(&fighter->action);
    return true;
}

}  // namespace

void RequestAction(int32_t actionId, Fighter* fighter) {
    if (CheckRequest(actionId, fighter)) {
        fighter->action.requestA = actionId;
        fighter->action.requestB = 0;
    }
}

void RequestActionB(int32_t actionId, Fighter* fighter) {
    if (CheckRequest(actionId, fighter)) {
        fighter->action.requestB = actionId;
        fighter->action.requestA = 0;
    }
}

void SetAction(int32_t actionId, Fighter* fighter) {
    if (!CheckRequest(actionId, fighter)) {
        return;
    }
    ActionBlock& action = fighter->action;
    action.current = actionId;
    action.requestA = 0;
    action.requestB = 0;
    ResetScript(&action);
}

void StartRequestedAction(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        if (FighterIsFrozen(&f)) {
            continue;
        }
        if (f.action.requestA != 0) {
            FatalCheck(f.action.requestB != 0);
        }
        if (TakeRequest(&f.action.requestA, &f)) {
            f.action.variant = 0;
            ResetReactionBlock(&f);
            CallActionStartHook(battle, &f);
        }
    }
}

void StartRequestedActionB(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        // The variant and the reaction block stay: a follow-up keeps the jump's direction and
        // a reaction's follow-up its knock-back.
        if (!FighterIsFrozen(&f) && TakeRequest(&f.action.requestB, &f)) {
            CallActionValidHook(battle, &f);
        }
    }
}

void RunActions(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        if (!FighterIsFrozen(&f)) {
            CallActionRunHook(battle, &f);
        }
    }
}

void DeliverEvent(Fighter* fighter, int32_t event, uint8_t flag) {
    CallEventHook(&g_battle, fighter, event, flag);
}
