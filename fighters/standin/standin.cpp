/*
 * Hook bodies driven by a StandInContract. Each hook checks the incoming id against the contract's
 * ranges and calls FatalCheck when the contract rejects it. An action-run id with a routine gets a
 * plain frame, either standing or falling under ballistic motion.
 */
#include "fighters/standin/standin.h"

#include "fighters/shared/frame_script.h"

namespace {
constexpr int32_t LAST_SLOT = CMD_FOLLOW_UP;
constexpr int32_t FIRST_ACTION = ACT_INTRO;
constexpr int32_t LAST_ACTION = ACT_WIN_POSE;

// Every event from the back-defend to the throw clash, and the grabs 44 to 51.
constexpr IdRange ALL_EVENTS[] = {{EVT_BACK_DEFEND_STAND, EVT_THROW_CLASH}, {EVT_GRAB_44, EVT_GRAB_51}};
constexpr IdRange ALL_ACTIONS[] = {{FIRST_ACTION, LAST_ACTION}};
constexpr IdRange ALL_OBJECT_KINDS[] = {{2, 255}};

void DeclareStandingFrame(Fighter* fighter) {
    // Any height other than the floor counts as airborne, including the frames just before
    // landing.
    const bool inAir = fighter->y != STAGE_FLOOR;
    // An existing motion is kept. Only an unset one is replaced, with ballistic motion in the air
    // or a stop on the ground.
    if (fighter->motion.kind == MOTION_UNSET) {
        if (inAir) {
            SetMotion(fighter, 0, 0, 0, 10, MOTION_BALLISTIC);
        } else {
            SetMotion(fighter, 0, 0, 0, 0, MOTION_STOP);
        }
    }
    SetPosture(fighter, inAir ? 1 : 0, 0, 1);
    SetSprite(fighter, 1, 0, 3, 0);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 0, 0, 0, 0);
    SetCancelWindow(&fighter->cancelWindow, SlotValues{});
    // Neutral is declared only on the ground.
    SetNeutral(fighter, inAir ? 0 : 1);
}
}  // namespace

// No start rejections and no do-nothing ids. Every action is valid as B and gets the routine, and
// object kinds 2 to 255 are released.
const StandInContract OPEN_STAND_IN = {ALL_EVENTS, {}, ALL_ACTIONS, ALL_ACTIONS, {}, ALL_OBJECT_KINDS};

bool IdInSet(int32_t id, IdSet set) {
    for (const IdRange& range : set) {
        // With the range {95, 113, 2}: 97 gives (97 - 95) % 2 == 0 and is in the set, while 98 is
        // not.
        if (id >= range.first && id <= range.last && (id - range.first) % range.step == 0) {
            return true;
        }
    }
    return false;
}

void StandInCommand(int32_t slot, CommandProposal* proposal) {
    FatalCheck(slot < 0 || slot > LAST_SLOT);
}

void StandInEvent(const StandInContract* contract, int32_t event) {
    FatalCheck(!IdInSet(event, contract->events));
}

void StandInActionStart(const StandInContract* contract, ActionBlock* action) {
    const int32_t id = action->current;
    // A rejected id returns before SetCommonStartVariant, so no variant is set for it.
    if (id < FIRST_ACTION || id > LAST_ACTION || IdInSet(id, contract->startFatal)) {
        FatalCheck(1);
        return;
    }
    SetCommonStartVariant(action);
}

void StandInActionValid(const StandInContract* contract, const ActionBlock* action) {
    FatalCheck(!IdInSet(action->current, contract->validB));
}

void StandInActionRun(const StandInContract* contract, Fighter* fighter) {
    const int32_t id = fighter->action.current;
    // runRoutine is tested first, so an id in both lists gets the frame.
    if (IdInSet(id, contract->runRoutine)) {
        DeclareStandingFrame(fighter);
    } else if (!IdInSet(id, contract->runNothing)) {
        FatalCheck(1);
    }
}

void StandInObject(const StandInContract* contract, BattleObject* object) {
    if (IdInSet(object->action, contract->objectKinds)) {
        ReleaseObject(object);
    } else {
        FatalCheck(1);
    }
}
