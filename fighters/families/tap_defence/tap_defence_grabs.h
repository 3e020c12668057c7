// The reach of the tap-defence family's command grabs (jem's spin grabs and pim's grabs, 107, 109,
// 111): the one frame the light and heavy grabs reach out on, and the gauge grab's flash and reach.
#pragma once

#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/throws.h"

// What differs between the fighters' grabs: the gauge grab's cut-in, its flash on tick `flashTick`
// of the first step and its reach on the tick after it (the opponent still frozen), the voice of its
// first frame (percent 0: none), and the first steps it is invulnerable to strikes and throws for;
// every grab can be counter-hit in its first `counterSteps` steps.
struct GrabReachTiming {
    int32_t cutIn;
    int32_t flashTick;
    VoiceRoll gaugeVoice = {};
    int32_t invulnerableSteps;
    int32_t counterSteps;
};

// A frame of a grab's reach, standing still and shown from `script` at `priority`: on its first
// frame the light and heavy grabs gain 25 gauge and reach for that one frame, the gauge grab starts
// its trail; any of them shows the reversal notice. The gauge grab ends its trail with the script.
void GrabReachFrame(Fighter* fighter, ActionBlock* action, const FrameScript& script, const ThrowReach& reach,
                    int32_t priority, bool gauge, const GrabReachTiming& timing);
