// Fighter fid (roster slot 10): the common-actions design (fighters/families/common_actions/) and
// the gauge guard it shares with gak (fighters/families/gauge_guard/, which also holds fid's move,
// jump, burst and follow-up checks). Its hooks are declared with every fighter's in
// battle/fighter_hooks.h.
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

// The cut-in of fid's gauge moves and super.
constexpr int32_t FID_CUT_IN = 12;

// Fid's tables of the designs it shares with dov, nav and gak; it advances its scripts last and
// has one form.
extern const CommonFighter FID_COMMON;

// Command checks of fid's own slots (8, 9, 10, 16, 17, 18).
void FidStandBChainCommand(Fighter* fighter, CommandProposal* proposal);
void FidAirForwardACommand(Fighter* fighter, CommandProposal* proposal);
void FidAirBChainCommand(Fighter* fighter, CommandProposal* proposal);
void FidSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void FidGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void FidSuperCommand(Fighter* fighter, CommandProposal* proposal);

// The normals (75-84, 86-88) and command normals (89-91): each runs its row of the shared normal
// table; FidStandCAction runs 77 and 78. The row of an action id, or nullptr.
void FidStandAAction(Fighter* fighter, ActionBlock* action);
void FidStandBAction(Fighter* fighter, ActionBlock* action);
void FidStandCAction(Fighter* fighter, ActionBlock* action);
void FidCrouchAAction(Fighter* fighter, ActionBlock* action);
void FidCrouchBAction(Fighter* fighter, ActionBlock* action);
void FidCrouchCAction(Fighter* fighter, ActionBlock* action);
void FidAirAAction(Fighter* fighter, ActionBlock* action);
void FidAirBAction(Fighter* fighter, ActionBlock* action);
void FidAirCAction(Fighter* fighter, ActionBlock* action);
void FidDashAAction(Fighter* fighter, ActionBlock* action);
void FidDashBAction(Fighter* fighter, ActionBlock* action);
void FidDashCAction(Fighter* fighter, ActionBlock* action);
void FidCommandNormal1Action(Fighter* fighter, ActionBlock* action);
void FidCommandNormal2Action(Fighter* fighter, ActionBlock* action);
void FidCommandNormal3Action(Fighter* fighter, ActionBlock* action);
const NormalMove* FidNormalFor(int32_t action);
// What an air normal does on the frame its flight has landed.
void FidLandFromAir(Fighter* fighter);

// The throw (93).
void FidThrowAction(Fighter* fighter, ActionBlock* action);

// The specials (95-112).
void FidSpecial1LightAction(Fighter* fighter, ActionBlock* action);
void FidSpecial1HeavyAction(Fighter* fighter, ActionBlock* action);
void FidSpecial1GaugeAction(Fighter* fighter, ActionBlock* action);
void FidSpecial2LightAction(Fighter* fighter, ActionBlock* action);
void FidSpecial2HeavyAction(Fighter* fighter, ActionBlock* action);
void FidSpecial2GaugeAction(Fighter* fighter, ActionBlock* action);
void FidSpecial3LightAction(Fighter* fighter, ActionBlock* action);
void FidSpecial3HeavyAction(Fighter* fighter, ActionBlock* action);
void FidSpecial3GaugeAction(Fighter* fighter, ActionBlock* action);

// The super (113).
void FidSuperAction(Fighter* fighter, ActionBlock* action);

// The bursts (115, 116) and the D special with its follow-up (117, 118).
void FidBurstAction(Fighter* fighter, ActionBlock* action);
void FidBurstAirAction(Fighter* fighter, ActionBlock* action);
void FidDSpecialAction(Fighter* fighter, ActionBlock* action);
void FidDSpecialFollowAction(Fighter* fighter, ActionBlock* action);
