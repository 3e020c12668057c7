// Gak's air burst (116) and D special with its follow-up (117, 118); the ground burst's frame is
// in gak_family.cpp.
#include <optional>

#include "fighters/gak/gak.h"

namespace {

// clang-format off
// The D special's durations are stored 16-bit: its script counts past a byte's reach in no step,
// but its step and tick live in the reaction block.
constexpr ScriptStep D_SPECIAL_STEPS[] = {{5, 240, 138},  {5, 241, 139},  {10, 242, 140}, {10, 243, 141},
                                          {10, 242, 140}, {10, 243, 141}, {10, 242, 140}, {10, 243, 141},
                                          {9, 244, 142},  {9, 245, 143},  {8, 246, 144}};
constexpr ScriptStep D_SPECIAL_FOLLOW_STEPS[] = {{5, 240, 138}, {5, 241, 139}, {5, 240, 138}};
// clang-format on

constexpr FrameScript D_SPECIAL = MakeScript(D_SPECIAL_STEPS);
constexpr FrameScript D_SPECIAL_FOLLOW = MakeScript(D_SPECIAL_FOLLOW_STEPS);

// The air burst, one frame with the motion carried in going on, refills the stocks and falls on
// with the launch row 4 pictures.
constexpr BurstFrame AIR_BURST = {.effect = 79,
                                  .stocks = Stocks{1, 1, 1, 1},
                                  .airborne = true,
                                  .image = {29, 21},
                                  .next = ACT_AIRBORNE,
                                  .keepsMotion = true,
                                  .variantB = 4};

// The D special and its follow-up keep their step and tick in the reaction block, so that the
// follow-up (a B start keeps it) goes on where the D special was left.
int32_t& DStep(Fighter* fighter) {
    return fighter->knockbackY;
}
int32_t& DTick(Fighter* fighter) {
    return fighter->knockbackX;
}
constexpr int32_t D_VOICE_STEP = 8;
constexpr int32_t D_HEAL_STEP = 9;
constexpr uint16_t D_HEAL = 2000;
constexpr SlotValues D_FOLLOW_WINDOW = OpenSlots({CMD_D_SPECIAL});

void DeclareStill(Fighter* fighter, const FrameScript& script, int32_t step) {
    DeclareStill(fighter, false, StepPicture(script, step), FREE);
}

}  // namespace

// The jump's fall goes on.
void GakBurstAirAction(Fighter* fighter, ActionBlock* action) {
    const int32_t kind = fighter->motion.kind;
    FatalCheck(kind != MOTION_BALLISTIC && kind != MOTION_BALLISTIC_PUSH);
    DeclareBurst(fighter, AIR_BURST);
}

void GakDSpecialAction(Fighter* fighter, ActionBlock* action) {
    int32_t& step = DStep(fighter);
    int32_t& tick = DTick(fighter);
    if (tick == 0 && step == D_VOICE_STEP) RequestVoice(fighter, 1, 41, 100);
    if (tick == 0 && step == D_HEAL_STEP) {
        RecoverLife(fighter, D_HEAL);
        SpawnEffect(83, fighter->facing, fighter->x, Above(fighter, GAK_FLASH_HEIGHT));
        PlayBattleSound(60);
    }
    DeclareStill(fighter, D_SPECIAL, step);
    if (OnLastTick(D_SPECIAL, step, tick)) {
        EndOrClose(fighter, true);
    } else if (step == 1) {
        // D again now gives the follow-up before the heal.
        SetCancelWindow(&fighter->cancelWindow, D_FOLLOW_WINDOW);
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(D_SPECIAL, &step, &tick);
}

void GakDSpecialFollowAction(Fighter* fighter, ActionBlock* action) {
    int32_t& step = DStep(fighter);
    int32_t& tick = DTick(fighter);
    if (action->tick == 0) {
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, GAK_FLASH_HEIGHT));
        action->tick = 1;
    }
    DeclareStill(fighter, D_SPECIAL_FOLLOW, step);
    EndOrClear(fighter, OnLastTick(D_SPECIAL_FOLLOW, step, tick));
    AdvanceScript(D_SPECIAL_FOLLOW, &step, &tick);
}
