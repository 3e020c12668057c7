// The reach of the tap-defence family's command grabs.
#include "fighters/families/tap_defence/tap_defence_grabs.h"

#include "fighters/families/tap_defence/tap_defence_family.h"

namespace {

// This gauge is gained on the first frame of a light or heavy grab; the gauge grab's flash has its
// own cost.
constexpr uint16_t GRAB_GAUGE_GAIN = 25;
constexpr int32_t GAUGE_AFTERIMAGE = 4;

// The gauge grab's flash freezes the opponent a frame longer than the grabber: it is still frozen
// on the frame the grab reaches.
GaugeFlash GrabFlash(int32_t cutIn) {
    return {.cost = 1000,
            .freeze = {60, 60, 61, 61, 61, 61},
            .effect = 76,
            .sound = 56,
            .notice = 5,
            .cutIn = cutIn};
}

}  // namespace

// The function runs once per frame. It reads step and tick before AdvanceScript moves them, so
// every test sees this frame's position in the script.
void GrabReachFrame(Fighter* fighter, ActionBlock* action, const FrameScript& script, const ThrowReach& reach,
                    int32_t priority, bool gauge, const GrabReachTiming& timing) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        if (gauge) {
            SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
            if (timing.gaugeVoice.percent > 0) RequestVoiceRoll(fighter, timing.gaugeVoice);
        } else {
            AddSuperGauge(fighter, GRAB_GAUGE_GAIN);
            DeclareThrowReach(fighter, reach);
        }
        ReversalNotice(fighter, action);
    }
    // The flash and the reach are keyed to step 0 only, so a flashTick beyond the first step's
    // length would never fire either of them.
    if (gauge && step == 0 && tick == timing.flashTick) DeclareGaugeFlash(fighter, GrabFlash(timing.cutIn));
    if (gauge && step == 0 && tick == timing.flashTick + 1) DeclareThrowReach(fighter, reach);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, step, priority);
    SetAttackFlags(fighter, 0);
    // Invulnerability is for the gauge grab only. With invulnerableSteps 2, steps 0 and 1 are
    // invulnerable and step 2 is not. The counter-hit flag follows counterSteps for every grab.
    const uint16_t invulnerable = gauge && step < timing.invulnerableSteps ? 1 : 0;
    SetDefense(fighter, invulnerable, invulnerable, 1, step < timing.counterSteps ? 1 : 0, 0, 0);
    // The end test comes before the advance, so it sees the tick just shown.
    EndOrClose(fighter, script, step, tick, gauge);
    AdvanceScript(script, &action->step, &action->tick);
}
