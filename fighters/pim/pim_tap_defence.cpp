// Pim's tap defence: the reactions to a caught attack (events 5, 6, 7) and the three short
// actions that follow, which run while the attacker stays frozen.
#include "fighters/pim/pim.h"

namespace {

constexpr int32_t PRIORITY = 9;
constexpr int32_t TAP_FRAMES = 17;
constexpr int32_t HOP_TICK = 16;

enum TapPosture { TAP_STANDING, TAP_CROUCHING, TAP_AIRBORNE };

PimPicture TapPicture(TapPosture posture) {
    switch (posture) {
        case TAP_CROUCHING:
            return PIM_TAP_CROUCH;
        case TAP_AIRBORNE:
            return PIM_TAP_AIR;
        default:
            return PIM_TAP_STAND;
    }
}

// Everything but the motion and the window, as the reaction and every frame of the action declare it.
void DeclareTapFrame(Fighter* fighter, TapPosture posture) {
    SetPosture(fighter, posture == TAP_AIRBORNE ? 1 : 0, posture == TAP_CROUCHING ? 1 : 0, 1);
    const PimPicture picture = TapPicture(posture);
    SetSprite(fighter, 0, picture.sprite, PRIORITY, picture.box);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 1, 20, 20, 0, 0, 1);
}

void TapReaction(Fighter* fighter, TapPosture posture, int32_t action) {
    if (posture == TAP_AIRBORNE) SetStocks(fighter, 2, 0, 1, 1);
    RequestVoice(fighter, 8, 35 + GameRandom() % 2, 100);
    DeclareStop(fighter);
    DeclareTapFrame(fighter, posture);
    // No cancel count of pim's earlier attack survives the catch.
    WindowCleared(fighter);
    SetAction(action, fighter);
}

void TapGroundAction(Fighter* fighter, ActionBlock* action, TapPosture posture, int32_t next) {
    DeclareStop(fighter);
    DeclareTapFrame(fighter, posture);
    action->tick += 1;
    if (action->tick == TAP_FRAMES) {
        WindowAll(fighter);
        RequestAction(next, fighter);
    } else {
        WindowCleared(fighter);
    }
}

}  // namespace

void PimTapDefendStandReaction(Fighter* fighter) {
    TapReaction(fighter, TAP_STANDING, ACT_TAP_DEFEND_STAND);
}

void PimTapDefendCrouchReaction(Fighter* fighter) {
    TapReaction(fighter, TAP_CROUCHING, ACT_TAP_DEFEND_CROUCH);
}

void PimTapDefendAirReaction(Fighter* fighter) {
    TapReaction(fighter, TAP_AIRBORNE, ACT_TAP_DEFEND_AIR);
}

void PimTapDefendStand(Fighter* fighter, ActionBlock* action) {
    TapGroundAction(fighter, action, TAP_STANDING, ACT_STAND);
}

void PimTapDefendCrouch(Fighter* fighter, ActionBlock* action) {
    TapGroundAction(fighter, action, TAP_CROUCHING, ACT_CROUCH);
}

void PimTapDefendAir(Fighter* fighter, ActionBlock* action) {
    // On its last frame a small hop carries the air state on.
    if (action->tick == HOP_TICK) {
        SetMotion(fighter, 0, -12, 0, 6, MOTION_BALLISTIC);
    } else {
        DeclareStop(fighter);
    }
    DeclareTapFrame(fighter, TAP_AIRBORNE);
    action->tick += 1;
    if (action->tick == TAP_FRAMES) {
        WindowAir(fighter);
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowCleared(fighter);
    }
}
