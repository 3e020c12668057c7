// The guard point of hox, bex and yol: a stance (42, in the air 44) whose first frames absorb any
// guardable-or-not attack short of an unguardable one, both fighters freezing; the absorbing
// fighter then slides into a parry (43, in the air 45) that may cancel into its specials. One
// design over a table per fighter, which the routines find through the fighter's CommonFighter.
#pragma once

#include "fighters/families/common_actions/common_style.h"

struct GuardPointTable {
    FrameScript stance;     // 42: absorbing while the step is at most lastGuardStep, then recovering
    FrameScript airStance;  // 44: its last step holds until the landing
    int8_t lastGuardStep;
    VoiceRoll stanceVoice;
    // 44's landing: its sound, and its picture by the stance's tick when it landed.
    int16_t airLandingSound;
    CycleImage airLanding;
    // Event 11 and the parry 43, by the parry count c.
    Picture absorb;
    CycleImage parry;
    // Event 12 (the stocks it refills, its hop's rise) and the air parry 45 by c, its landing.
    Stocks airAbsorbStocks;
    int16_t airAbsorbRise;
    Picture airAbsorb;
    CycleImage airParry;
    Picture airParryLanding;
};

void GuardPointAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void GuardPointParryAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void GuardPointAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void GuardPointAirParryAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void GuardPointReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design);
void GuardPointAirReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design);
