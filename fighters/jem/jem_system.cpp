// jem's own movement and system actions: the intro (1) and the win pose (119), and the landing
// every air action ends in.
#include "fighters/jem/jem.h"

namespace {

constexpr uint16_t WIN_LOW_LIFE = 2500;
constexpr int32_t WIN_LOOP_STEP = 11;  // the high-life pose loops over its last two steps

}  // namespace

void JemIntro(Fighter* fighter, ActionBlock* action) {
    if (action->step == 0 && action->tick == 0) {
        RequestVoiceRoll(fighter, {.priority = 1, .first = 48, .choices = 2, .percent = 100});
    }
    DeclareStill(fighter, false, StepPicture(JEM_INTRO, action->step), UNTOUCHABLE);
    EndOrClose(fighter, OnLastTick(JEM_INTRO, action->step, action->tick));
    AdvanceScript(JEM_INTRO, &action->step, &action->tick);
}

void JemLandFromAir(Fighter* fighter) {
    LandFromAirWith(fighter, JEM_LAND);
}

void JemWinPose(Fighter* fighter, ActionBlock* action) {
    if (action->step == 0 && action->tick == 0) {
        RequestVoiceRoll(fighter, {.priority = 1, .first = 50, .choices = 2, .percent = 100});
    }
    const bool high = fighter->life > WIN_LOW_LIFE;
    const FrameScript& script = high ? JEM_WIN_HIGH : JEM_WIN_LOW;
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowPicture(fighter, StepPicture(script, action->step), MOVE_PRIORITY, 1);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, UNTOUCHABLE);
    WindowCleared(fighter);
    if (high) {
        AdvanceLoop(script, &action->step, &action->tick, WIN_LOOP_STEP);
    } else {
        AdvanceScript(script, &action->step, &action->tick);
    }
}
