// kub's D special (117) and its follow-up (118): the healer's call. The bursts are the
// family's, run over kub's movement table.
#include "fighters/kub/kub.h"
#include "fighters/kub/kub_moves.h"

using namespace kub_moves;

namespace {

constexpr int32_t KIND_HEALER = 5;
constexpr int16_t HEALER_BEHIND = 600;

// The healer's call and its follow-up show the same pictures.
void DeclareHealerCall(Fighter* fighter, const FrameScript& script, const ActionBlock* action) {
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, action->step, PRIORITY_SPECIAL);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter, 0, 0, 1, 0);
}

}  // namespace

void KubDSpecial(Fighter* fighter, ActionBlock* action) {
    if (action->step == 2 && action->tick == 0) {
        RequestVoice(fighter, 1, 28, 100);
        SpawnAlly(fighter, KIND_HEALER, Ahead(fighter, -HEALER_BEHIND));
    }
    DeclareHealerCall(fighter, KUB_D_SPECIAL, action);
    // The second step opens the D special's slot, though the check offers nothing there.
    if (OnLastTick(KUB_D_SPECIAL, action->step, action->tick)) {
        EndOrClose(fighter, true);
    } else if (action->step == 1) {
        SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_D_SPECIAL}));
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(KUB_D_SPECIAL, &action->step, &action->tick);
}

void KubDSpecialFollow(Fighter* fighter, ActionBlock* action) {
    if (action->step == 0 && action->tick == 0)
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, 960));
    DeclareHealerCall(fighter, KUB_D_SPECIAL_FOLLOW, action);
    EndOrClear(fighter, OnLastTick(KUB_D_SPECIAL_FOLLOW, action->step, action->tick));
    AdvanceScript(KUB_D_SPECIAL_FOLLOW, &action->step, &action->tick);
}
