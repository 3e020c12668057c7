// Fighter gak (roster slot 7): the common-actions design (fighters/families/common_actions/) and
// the gauge guard it shares with fid (fighters/families/gauge_guard/, which also holds gak's move,
// jump, burst and follow-up checks). Its hooks are declared with every fighter's in
// battle/fighter_hooks.h. Gak's specials strike only through its objects.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_reactions.h"
#include "fighters/families/common_actions/ground_movement.h"
#include "fighters/families/common_actions/guard_hit_stun.h"
#include "fighters/families/common_actions/launch_recovery.h"
#include "fighters/families/gauge_guard/gauge_guard.h"
#include "fighters/toolkit/frame_script.h"

struct NormalMove;

// The cut-in of gak's gauge moves and super.
constexpr int32_t GAK_CUT_IN = 9;
// The height above gak of its gauge flashes and of its D special's effects.
constexpr int16_t GAK_FLASH_HEIGHT = 960;

// Gak's tables of the designs it shares with dov, nav and fid; it advances its scripts first and
// has one form.
extern const CommonFighter GAK_COMMON;

// Command checks of gak's own slots (16, 17, 18).
void GakSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void GakGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void GakSuperCommand(Fighter* fighter, CommandProposal* proposal);

// The normals (75-88): each runs its row of the shared normal table; GakStandCAction runs 77 and
// 78, GakAirCAction 84 and 85. The row of an action id, or nullptr.
void GakStandAAction(Fighter* fighter, ActionBlock* action);
void GakStandBAction(Fighter* fighter, ActionBlock* action);
void GakStandCAction(Fighter* fighter, ActionBlock* action);
void GakCrouchAAction(Fighter* fighter, ActionBlock* action);
void GakCrouchBAction(Fighter* fighter, ActionBlock* action);
void GakCrouchCAction(Fighter* fighter, ActionBlock* action);
void GakAirAAction(Fighter* fighter, ActionBlock* action);
void GakAirBAction(Fighter* fighter, ActionBlock* action);
void GakAirCAction(Fighter* fighter, ActionBlock* action);
void GakDashAAction(Fighter* fighter, ActionBlock* action);
void GakDashBAction(Fighter* fighter, ActionBlock* action);
void GakDashCAction(Fighter* fighter, ActionBlock* action);
const NormalMove* GakNormalFor(int32_t action);
// What an air normal does on the frame its flight has landed.
void GakLandFromAir(Fighter* fighter);

// The ground throw (93), the air throw (94) and the reaction of the air throw's connect (event 40).
void GakThrowAction(Fighter* fighter, ActionBlock* action);
void GakAirThrowAction(Fighter* fighter, ActionBlock* action);
void GakAirThrowReaction(Fighter* fighter);

// What the specials share with the super: a move's defence by step, each value 1 while the step
// is below it (GAK_ALWAYS: on every frame; 0: never); an object put down ahead of gak; the first
// frame of a special or the super (voice, gauge gained, reversal notice).
constexpr int8_t GAK_ALWAYS = 127;
struct GakSpecialDefence {
    int8_t strikeBelow;
    int8_t throwBelow;
    int8_t airThrowBelow;
    int8_t counterHitBelow;
};
void GakDeclareSpecialDefence(Fighter* fighter, int32_t step, const GakSpecialDefence& d);
void GakSpawnAhead(Fighter* fighter, int32_t kind, uint8_t exempt, uint32_t flags, int16_t dx, int16_t dy);
void GakOpenSpecial(Fighter* fighter, const ActionBlock* action, const VoiceRoll& voice, uint16_t gauge);

// The specials (95-112).
void GakSpecial1LightAction(Fighter* fighter, ActionBlock* action);
void GakSpecial1HeavyAction(Fighter* fighter, ActionBlock* action);
void GakSpecial1GaugeAction(Fighter* fighter, ActionBlock* action);
void GakSpecial2LightAction(Fighter* fighter, ActionBlock* action);
void GakSpecial2HeavyAction(Fighter* fighter, ActionBlock* action);
void GakSpecial2GaugeAction(Fighter* fighter, ActionBlock* action);
void GakSpecial3LightAction(Fighter* fighter, ActionBlock* action);
void GakSpecial3HeavyAction(Fighter* fighter, ActionBlock* action);
void GakSpecial3GaugeAction(Fighter* fighter, ActionBlock* action);

// The super (113).
void GakSuperAction(Fighter* fighter, ActionBlock* action);

// The bursts (115, 116) and the D special with its follow-up (117, 118).
void GakBurstAction(Fighter* fighter, ActionBlock* action);
void GakBurstAirAction(Fighter* fighter, ActionBlock* action);
void GakDSpecialAction(Fighter* fighter, ActionBlock* action);
void GakDSpecialFollowAction(Fighter* fighter, ActionBlock* action);

// Gak's frame scripts, for its tests and its art table's test.
extern const FrameScript GAK_THROW;
extern const FrameScript GAK_AIR_THROW;
