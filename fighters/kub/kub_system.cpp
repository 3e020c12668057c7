// kub's own movement and system actions: the intro (1), the air dash (24-26; no check of kub asks
// for it) and the win pose (119), and the landing every air action ends in.
#include "fighters/kub/kub.h"

namespace {

// During the dash fall, ticks 0 to 3 keep the window cleared, and from tick 4 on the air window
// opens.
constexpr int32_t AIR_DASH_CLOSED_FRAMES = 4;
// A win counts as perfect only when life equals exactly 10000.
constexpr uint16_t FULL_LIFE = 10000;
// Loop length in frames: 179 normally, or 109 after a perfect win.
constexpr int32_t WIN_LOOP_FRAMES = 179;
constexpr int32_t WIN_LOOP_FRAMES_PERFECT = 109;

// Variant 1 is the back dash; any other variant uses the forward picture.
Picture AirDashPicture(const ActionBlock* action) {
    return action->variant == 1 ? KUB_AIR_DASH_BACK : KUB_AIR_DASH_FORWARD;
}

}  // namespace

void KubIntro(Fighter* fighter, ActionBlock* action) {
    // With no opponent slot the value is -1, which matches no roster entry, so the short intro
    // plays.
    const int32_t opponent = fighter->opponent->slot != nullptr ? fighter->opponent->slot->character : -1;
    const bool longIntro =
        opponent == ROSTER_KUB || opponent == ROSTER_JEM || opponent == ROSTER_WOX || opponent == ROSTER_YOL;
    const FrameScript& script = longIntro ? KUB_INTRO_LONG : KUB_INTRO_SHORT;
    DeclareStill(fighter, false, StepPicture(script, action->step), UNTOUCHABLE);
    // The greeting ends the first pose.
    if (action->step == 0 && action->tick == ScriptStepAt(script, 0).frames - 1)
        RequestVoice(fighter, 1, 25, 100);
    // The end test reads the step and tick shown this frame, before AdvanceScript moves them on.
    EndOrClear(fighter, OnLastTick(script, action->step, action->tick));
    AdvanceScript(script, &action->step, &action->tick);
}

void KubLandFromAir(Fighter* fighter) {
    LandFromAirWith(fighter, KUB_LAND);
}

// Runs for a single frame: it sets the dash motion, 180 units along the facing direction or
// against it for the back dash, then hands over to the fall action.
void KubAirDash(Fighter* fighter, ActionBlock* action) {
    const bool back = action->variant == 1;
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * (back ? -180 : 180)), 0, 15, 6,
              MOTION_DASH_FALL);
    PostureAirborne(fighter);
    ShowPicture(fighter, AirDashPicture(action), MOVE_PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    WindowCleared(fighter);
    RequestActionB(ACT_AIR_DASH_FALL, fighter);
}

void KubAirDashFall(Fighter* fighter, ActionBlock* action) {
    // Once the motion has stopped, the landing takes over and this frame shows nothing of the
    // dash.
    if (!MotionRuns(fighter)) {
        KubLandFromAir(fighter);
        return;
    }
    PostureAirborne(fighter);
    ShowPicture(fighter, AirDashPicture(action), MOVE_PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    if (action->tick >= AIR_DASH_CLOSED_FRAMES) {
        WindowAir(fighter);
    } else {
        WindowCleared(fighter);
    }
    action->tick += 1;
}

void KubWinPose(Fighter* fighter, ActionBlock* action) {
    // Steps 0 and 1 open the pose, step 2 is the loop, counted in frames, then the last picture stays.
    int32_t& phase = action->step;
    int32_t& frames = action->tick;
    // Settles which voice plays and how long the loop lasts.
    const bool perfect = fighter->life == FULL_LIFE;
    Picture picture = KUB_WIN_LAST;
    if (phase < KUB_WIN_OPENING.count) {
        // The win voice plays once, on the first frame of the opening's second step: 27 after a
        // perfect win, 26 otherwise.
        if (phase == 1 && frames == 0) RequestVoice(fighter, 1, perfect ? 27 : 26, 100);
        picture = StepPicture(KUB_WIN_OPENING, phase);
        AdvanceScript(KUB_WIN_OPENING, &phase, &frames);
    } else if (phase == KUB_WIN_OPENING.count) {
        const int32_t every = ScriptStepAt(KUB_WIN_LOOP, 0).frames;
        // The loop's step length comes from its first step. With a step length of 5, for example,
        // frame 12 gives 12/5 = 2, and that index modulo the step count picks the picture.
        picture = StepPicture(KUB_WIN_LOOP, frames / every % KUB_WIN_LOOP.count);
        frames += 1;
        if (frames == (perfect ? WIN_LOOP_FRAMES_PERFECT : WIN_LOOP_FRAMES)) {
            // Step becomes count+1, which neither branch takes, so KUB_WIN_LAST is shown from then
            // on.
            phase += 1;
            frames = 0;
        }
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowPicture(fighter, picture, MOVE_PRIORITY, 1);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, UNTOUCHABLE);
    WindowCleared(fighter);
}
