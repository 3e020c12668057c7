// Fighter pim (roster slot 5): its routines as its hook group reaches them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h. Pim follows the tap-defence design
// (fighters/families/tap_defence/): its movement, reactions, move, jump and follow-up checks are the
// family's routines run over pim's tables (PIM_TAP_DEFENCE), and its normals the toolkit's.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/tap_defence/tap_defence_hooks.h"
#include "fighters/pim/pim_scripts.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/throws.h"

struct NormalMove;

// Command checks (slots 8-11 and 15-18).
void PimForwardACommand(Fighter* fighter, CommandProposal* proposal);
void PimDownForwardCCommand(Fighter* fighter, CommandProposal* proposal);
void PimForwardBCommand(Fighter* fighter, CommandProposal* proposal);
void PimAirDownBCommand(Fighter* fighter, CommandProposal* proposal);
void PimDSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void PimSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void PimGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void PimSuperCommand(Fighter* fighter, CommandProposal* proposal);

// pim's own movement and system actions (pim_system.cpp).
void PimIntro(Fighter* fighter, ActionBlock* action);
void PimBackdash(Fighter* fighter, ActionBlock* action);
void PimWinPose(Fighter* fighter, ActionBlock* action);
// What the air state (and every air action) does on the frame its flight has landed.
void PimLandFromAir(Fighter* fighter);

// The normals (75-84 and 86-92), each running its row of the shared normal table; PimStandC runs
// 77 and 78. The row of an action id, or nullptr.
void PimStandA(Fighter* fighter, ActionBlock* action);
void PimStandB(Fighter* fighter, ActionBlock* action);
void PimStandC(Fighter* fighter, ActionBlock* action);
void PimCrouchA(Fighter* fighter, ActionBlock* action);
void PimCrouchB(Fighter* fighter, ActionBlock* action);
void PimCrouchC(Fighter* fighter, ActionBlock* action);
void PimAirA(Fighter* fighter, ActionBlock* action);
void PimAirB(Fighter* fighter, ActionBlock* action);
void PimAirC(Fighter* fighter, ActionBlock* action);
void PimDashA(Fighter* fighter, ActionBlock* action);
void PimDashB(Fighter* fighter, ActionBlock* action);
void PimDashC(Fighter* fighter, ActionBlock* action);
void PimForwardA(Fighter* fighter, ActionBlock* action);
void PimDownForwardC(Fighter* fighter, ActionBlock* action);
void PimForwardB(Fighter* fighter, ActionBlock* action);
void PimAirDownB(Fighter* fighter, ActionBlock* action);
const NormalMove* PimNormalFor(int32_t action);

// The throw (93) and the reactions that start it and the grabs of the command grabs.
void PimThrow(Fighter* fighter, ActionBlock* action);
void PimThrowReaction(Fighter* fighter);
void PimGrab48Reaction(Fighter* fighter);
void PimGrab49Reaction(Fighter* fighter);
void PimGrab50Reaction(Fighter* fighter);

// Specials (pim_specials.cpp, the command grabs in pim_grabs.cpp) and the super (pim_super.cpp).
void PimSpecial1Light(Fighter* fighter, ActionBlock* action);
void PimSpecial1Heavy(Fighter* fighter, ActionBlock* action);
void PimSpecial1Gauge(Fighter* fighter, ActionBlock* action);
void PimSpecial2Light(Fighter* fighter, ActionBlock* action);
void PimSpecial2Heavy(Fighter* fighter, ActionBlock* action);
void PimSpecial2Gauge(Fighter* fighter, ActionBlock* action);
void PimSpecial3Light(Fighter* fighter, ActionBlock* action);
void PimSpecial3Heavy(Fighter* fighter, ActionBlock* action);
void PimSpecial3Gauge(Fighter* fighter, ActionBlock* action);
void PimSuper(Fighter* fighter, ActionBlock* action);

// Pim's values and pictures for the family's reactions (events 5-7, 13-38 and 41; actions 33-35
// and 52-74), and its tables of the family's designs.
extern const TapDefenceReactions PIM_REACTIONS;
extern const TapDefenceFighter PIM_TAP_DEFENCE;

// The cut-in of pim's gauge moves and super.
constexpr int32_t PIM_CUT_IN = 7;
// How far from the stage centre pim's throw and grabs keep the thrower: the throw's hold and
// connect, its throwing steps, and the grabs.
constexpr int16_t PIM_THROW_LIMIT = 7050;
constexpr int16_t PIM_THROW_LIMIT_LATER = 6900;
constexpr int16_t PIM_GRAB_LIMIT = 6900;
