// The D special of the common-actions fighters that heal in a stance (117) and its follow-up (118), which
// D pressed again early in the stance starts instead of the healing. One design over a table per
// fighter.
#pragma once

#include "fighters/families/common_actions/common_style.h"
#include "fighters/toolkit/frame_script.h"

struct HealingStance {
    // 117's script; 118's, whose first steps show 117's and whose last is its own recovery.
    FrameScript stance;
    FrameScript follow;
    // Life recovered on every frame of these steps of 117, and the voice on the first of them
    // (or at the start of voiceStep when that is set).
    int8_t healFirstStep;
    int8_t healLastStep;
    uint16_t healPerFrame;
    VoiceRoll voice;
    // Slot 15 alone is open on these frames of 117 (counted from 0): D pressed again, read by the
    // next frame's slot walk, gives 118.
    int16_t againFirstFrame;
    int16_t againLastFrame;
    // Whether the frames between clear the window (every open count ended) or declare it closed
    // (the counts a landed hit opened keep running); 118's are cleared unless `followCloses`.
    bool clearsWindow;
    int8_t voiceStep = -1;
    bool followCloses = false;
};

// 117 and 118 keep their place in the reaction block, which a request B keeps: the tick in
// knockbackX, the step in knockbackY and 117's frame counter in reactionFrames. So 118 goes on
// from where 117 was. Both run with the fighter's healing stance.
void DSpecialAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void DSpecialFollowAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
