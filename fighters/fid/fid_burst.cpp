// Fid's D special with its follow-up (117, 118); the bursts' frames are in fid_family.cpp.
#include <optional>

#include "fighters/fid/fid.h"

namespace {

// clang-format off
// The D special keeps its step and tick in the reaction block (its follow-up goes on from them).
constexpr auto D_SPECIAL = StepsFromRuns(
    {5, 5, 5, 5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 5, 5},
    {{21, 22}, {256, 263}, {262, 266}, {265, 265}, {256, 256}, {22, 22}, {21, 21}},
    {{109, 127}});
// Read with the step the D special had reached, so that step must fall within these three.
constexpr ScriptStep D_SPECIAL_FOLLOW[] = {{5, 21, 109}, {5, 22, 110}, {5, 21, 109}};
// clang-format on

constexpr int32_t STILL_PRIORITY = 3;

constexpr FrameScript D_SPECIAL_SCRIPT = MakeScript(D_SPECIAL);
constexpr FrameScript D_SPECIAL_FOLLOW_SCRIPT = MakeScript(D_SPECIAL_FOLLOW);
// Life is recovered on every frame of steps 4 through 15 inclusive, 30 a frame.
constexpr int32_t HEAL_FIRST_STEP = 4;
constexpr int32_t HEAL_LAST_STEP = 15;
constexpr uint16_t HEAL_PER_FRAME = 30;
constexpr SlotValues D_AGAIN = OpenSlots({CMD_D_SPECIAL});

// The stance is declared at STILL_PRIORITY 3 rather than at the default priority.
void DeclareStance(Fighter* fighter, const FrameScript& script, int32_t step) {
    DeclareStill(fighter, false, StepPicture(script, step), FREE, STILL_PRIORITY);
}

}  // namespace

void FidDSpecialAction(Fighter* fighter, ActionBlock* action) {
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    // The voice, the effect and the sound all come on the first frame of the heal's first step.
    if (step == HEAL_FIRST_STEP && tick == 0) {
        RequestVoice(fighter, 1, 40, 100);
        SpawnEffect(83, fighter->facing, fighter->x, Above(fighter, 960));
        PlayBattleSound(60);
    }
    if (step >= HEAL_FIRST_STEP && step <= HEAL_LAST_STEP) RecoverLife(fighter, HEAL_PER_FRAME);
    DeclareStance(fighter, D_SPECIAL_SCRIPT, step);
    if (OnLastTick(D_SPECIAL_SCRIPT, step, tick)) {
        EndOrClose(fighter, true);
    } else {
        // D opens on every tick of step 1; every other step closes the window.
        SetCancelWindow(&fighter->cancelWindow, step == 1 ? D_AGAIN : WINDOW_CLOSED);
    }
    AdvanceScript(D_SPECIAL_SCRIPT, &step, &tick);
}

void FidDSpecialFollowAction(Fighter* fighter, ActionBlock* action) {
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    // Marks the follow-up's effect as spawned, so it appears once; the step and tick keep running
    // from the D special's values.
    if (action->tick == 0) {
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, 960));
        action->tick = 1;
    }
    DeclareStance(fighter, D_SPECIAL_FOLLOW_SCRIPT, step);
    // Ending is checked every frame against the follow script's last tick, before that script
    // advances.
    EndOrClose(fighter, OnLastTick(D_SPECIAL_FOLLOW_SCRIPT, step, tick));
    AdvanceScript(D_SPECIAL_FOLLOW_SCRIPT, &step, &tick);
}
