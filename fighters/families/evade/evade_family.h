// What the evade family (dov and nav) shares: the evades 46-48 (D with a direction, free) and the
// guard cancels 49-51 (the same out of a guard stun, for 1000 gauge, freezing both fighters 16
// frames) over a table per fighter and form; the slot-1 jump check and the slot-20 follow-up check
// with its guard-stun swaps, guard cancels, recoveries and throw escape; the hook tables both
// start from; and the action-B validity hook (declared with the hook groups in
// battle/fighter_hooks.h).
#pragma once

#include "fighters/families/common_actions/common_hooks.h"
#include "fighters/families/common_actions/common_style.h"
#include "fighters/families/common_actions/ground_movement.h"

// A ground evade or guard cancel. A slide along the facing: its script, a step of dx a frame
// through its first movingSteps steps (not pushable, and the evade strike-invulnerable,
// meanwhile), then a stop; it may advance its script first, and one step may blink (its sprite
// + 1 while (tick / 5) is odd). Or a back hop: the flight of `hop` (not pushable in an evade's
// flight, strike-invulnerable through an evade's first 14 frames), then `landedFrames` frames
// on its landing picture.
enum GroundEvadeKind : uint8_t { EVADE_SLIDE, EVADE_HOP };
struct GroundEvade {
    FrameScript script;
    int16_t dx;
    int8_t movingSteps;
    ScriptTiming timing = ADVANCE_LAST;
    int8_t blinkStep = -1;
    GroundEvadeKind kind = EVADE_SLIDE;
    HopTable hop = {};
    int8_t landedFrames = 0;
};

struct EvadeTable {
    VoiceRoll voice;  // on the first frame
    GroundEvade forward;
    GroundEvade back;
    // The air evade and air guard cancel: a cycling picture by the frame counter while the jump's
    // flight runs, then the landed picture, crouching, until frame 25.
    CycleImage air;
    Picture airLanded;
    // The ground guard cancels' own rows where they differ from the evades' (none: the same).
    const GroundEvade* cancelForward = nullptr;
    const GroundEvade* cancelBack = nullptr;
};

void DovFollowUpCommand(Fighter* fighter, CommandProposal* proposal);

// Slot 1 of dov and nav. From the floor with up held, the jump. In the air: first what `airFirst`
// decides, when given (dov's air dashes: true when it took the frame); then, above the air-action
// line, D with down and no side the air evade (from the plain flight, with the air-attack
// stock), up an air jump (with its stock); back under threat the air guard (from the plain
// flight), which ends once back is let go or the threat is over.
using AirCheck = bool (*)(Fighter* fighter, CommandProposal* proposal);
void EvadeFamilyJumpCommand(Fighter* fighter, CommandProposal* proposal, AirCheck airFirst);
void EvadeFamilyJumpCommand(Fighter* fighter, CommandProposal* proposal);

void EvadeForwardAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void EvadeBackAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void EvadeAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void GuardCancelForwardAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void GuardCancelBackAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void GuardCancelAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);

// The rows dov and nav share on top of every common-actions fighter's: the jump and follow-up
// checks, the evades and guard cancels, the air dash's fall that runs nothing, and the second and
// third command normals neither has.
inline constexpr CommandChecks EVADE_CHECKS =
    WithSlots(COMMON_CHECKS, {
                                 {CMD_JUMP, EvadeFamilyJumpCommand},
                                 {CMD_FOLLOW_UP, DovFollowUpCommand},
                             });

inline constexpr ActionTable<CommonFighter> EVADE_ACTIONS =
    WithActions(COMMON_ACTIONS, {
                                    {ACT_AIR_DASH_FALL, RunsNothing},
                                    {ACT_EVADE_FORWARD, EvadeForwardAction},
                                    {ACT_EVADE_BACK, EvadeBackAction},
                                    {ACT_EVADE_AIR, EvadeAirAction},
                                    {ACT_GUARD_CANCEL_FORWARD, GuardCancelForwardAction},
                                    {ACT_GUARD_CANCEL_BACK, GuardCancelBackAction},
                                    {ACT_GUARD_CANCEL_AIR, GuardCancelAirAction},
                                    {ACT_COMMAND_NORMAL_2, ACT_COMMAND_NORMAL_3, NeverRuns},
                                });

// The evades take no event of their own.
inline constexpr EventTable<CommonFighter> EVADE_EVENTS = COMMON_EVENTS;
