// What the evade family (dov and nav) shares: the evades 46-48 (D with a direction, free) and the
// guard cancels 49-51 (the same out of a guard stun, for 1000 gauge, freezing both fighters 16
// frames) over a table per fighter and form; the slot-20 follow-up check with its guard-stun
// swaps, guard cancels, recoveries and throw escape; and the action-B validity hook (declared with
// the hook groups in battle/fighter_hooks.h).
#pragma once

#include "fighters/shared/family_style.h"

// A ground evade or guard cancel along the facing: its script, a step of dx a frame through its
// first movingSteps steps (not pushable, and the evade strike-invulnerable, meanwhile), then a
// stop.
struct GroundEvade {
    FrameScript script;
    int16_t dx;
    int8_t movingSteps;
};

struct EvadeTable {
    VoiceRoll voice;  // on the first frame
    GroundEvade forward;
    GroundEvade back;
    // The air evade and air guard cancel: a cycling picture by the frame counter while the jump's
    // flight runs, then the landed picture, crouching, until frame 25.
    CycleImage air;
    Picture airLanded;
};

// The super gauge a guard cancel costs.
constexpr uint16_t GUARD_CANCEL_COST = 1000;

void DovFollowUpCommand(Fighter* fighter, CommandProposal* proposal);

void EvadeForwardAction(Fighter* fighter, ActionBlock* action, const FamilyFighter& style);
void EvadeBackAction(Fighter* fighter, ActionBlock* action, const FamilyFighter& style);
void EvadeAirAction(Fighter* fighter, ActionBlock* action, const FamilyFighter& style);
void GuardCancelForwardAction(Fighter* fighter, ActionBlock* action, const FamilyFighter& style);
void GuardCancelBackAction(Fighter* fighter, ActionBlock* action, const FamilyFighter& style);
void GuardCancelAirAction(Fighter* fighter, ActionBlock* action, const FamilyFighter& style);
