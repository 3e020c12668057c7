// Pim's own movement and system actions: the intro (1), the back hop (23) and the win pose (119),
// and the landing every air action ends in.
#include "fighters/pim/pim.h"

namespace {

// At or below this life, the low-life win script is picked.
constexpr uint16_t WIN_LOW_LIFE = 2500;

}  // namespace

void PimIntro(Fighter* fighter, ActionBlock* action) {
    // Without a slot the value is -1, which matches no roster entry, so the short intro plays.
    const int32_t opponent = fighter->opponent->slot != nullptr ? fighter->opponent->slot->character : -1;
    const bool longIntro =
        opponent == ROSTER_KUB || opponent == ROSTER_JEM || opponent == ROSTER_WOX || opponent == ROSTER_YOL;
    const FrameScript& script = longIntro ? PIM_INTRO_LONG : PIM_INTRO_SHORT;
    if (action->step == 0 && action->tick == 0) {
        // Voice 37 goes with the long intro and 38 with the short; it is requested only on the
        // first frame.
        RequestVoice(fighter, 1, longIntro ? 37 : 38, 100);
    }
    DeclareStill(fighter, false, StepPicture(script, action->step), UNTOUCHABLE);
    EndOrClose(fighter, script, action->step, action->tick);
    AdvanceScript(script, &action->step, &action->tick);
}

void PimLandFromAir(Fighter* fighter) {
    LandFromAirWith(fighter, PIM_LAND);
}

// Tick 1 launches a ballistic hop. While the motion stays ballistic the hop frames play;
// afterwards each frame raises step, and the action ends on the frame step reaches 3.
void PimBackdash(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 1) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -70), -38, 0, 5, MOTION_BALLISTIC);
    }
    const bool hopping = fighter->motion.kind == MOTION_BALLISTIC;
    Picture picture = PIM_BACKDASH_END;
    if (hopping) {
        // At tick 0, a ballistic motion that is still running is stopped, and the start picture is
        // shown.
        if (action->tick == 0) {
            DeclareStop(fighter);  // the hop is cut
            picture = PIM_BACKDASH_START;
        } else {
            picture = PIM_BACKDASH_FLIGHT;
        }
        WindowCleared(fighter);
    } else {
        action->step += 1;
        DeclareStop(fighter);
        EndOrClear(fighter, action->step == 3);
    }
    action->tick += 1;
    SetPosture(fighter, hopping ? 1 : 0, 0, 1);
    ShowPicture(fighter, picture, MOVE_PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
}

void PimWinPose(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = fighter->life <= WIN_LOW_LIFE ? PIM_WIN_LOW_LIFE : PIM_WIN;
    if (action->step == 0 && action->tick == 0) {
        // GameRandom() % 2 picks voice 39 or 40.
        RequestVoice(fighter, 1, 39 + GameRandom() % 2, 100);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, action->step, MOVE_PRIORITY, 1);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, UNTOUCHABLE);
    WindowCleared(fighter);
    AdvanceScript(script, &action->step, &action->tick);
}
