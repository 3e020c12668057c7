// Fighter pim (roster slot 5): its routines, by the file that defines them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h. Pim follows the tap-defence design
// (fighters/families/tap_defence/): its movement, reactions, move, jump and follow-up checks are the
// family's routines run over pim's tables (PIM_TAP_DEFENCE), and its normals the toolkit's.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/tap_defence/tap_defence_hooks.h"
#include "fighters/pim/pim_scripts.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/hook_tables.h"
#include "fighters/toolkit/throws.h"

struct NormalMove;

// pim_commands.cpp: the checks of slots 8-11 and 15-18.
CommandCheckFn PimForwardACommand, PimDownForwardCCommand, PimForwardBCommand, PimAirDownBCommand,
    PimDSpecialCommand, PimSpecialCommand, PimGaugeSpecialCommand, PimSuperCommand;

// pim_system.cpp: pim's own movement and system actions.
ActionFn PimIntro, PimBackdash, PimWinPose;
// What the air state (and every air action) does on the frame its flight has landed.
void PimLandFromAir(Fighter* fighter);

// pim_normals.cpp: the normals (75-84 and 86-92) as the table PIM_NORMALS. The row of an action
// id, or nullptr.
const NormalMove* PimNormalFor(int32_t action);

// pim_throws.cpp: the throw (93) and the reactions that start it and the grabs of the command grabs.
ActionFn PimThrow;
PlainReactionFn PimThrowReaction, PimGrab48Reaction, PimGrab49Reaction, PimGrab50Reaction;

// pim_specials.cpp: the charge strike (95, 97, 99) and the wall dive (101, 103, 105).
// The charge strike runs light and heavy (the gauge one is its own move); the dive all three.
ActionFn PimChargeStrike, PimSpecial1Gauge, PimWallDive;

// pim_grabs.cpp: the command grabs (107, 109, 111).
ActionFn PimSpecial3Light, PimSpecial3Heavy, PimSpecial3Gauge;

// pim_super.cpp: the super.
ActionFn PimSuper;

// Pim's values and pictures for the family's reactions (events 5-7, 13-38 and 41; actions 33-35
// and 52-74), and its tables of the family's designs.
extern const TapDefenceReactions PIM_REACTIONS;
extern const TapDefenceFighter PIM_TAP_DEFENCE;
extern const TapDefenceNormals PIM_NORMALS;

// The cut-in of pim's gauge moves and super.
constexpr int32_t PIM_CUT_IN = 7;
// How far from the stage centre pim's throw and grabs keep the thrower: the throw's hold and
// connect, its throwing steps, and the grabs.
constexpr int16_t PIM_THROW_LIMIT = 7050;
constexpr int16_t PIM_THROW_LIMIT_LATER = 6900;
constexpr int16_t PIM_GRAB_LIMIT = 6900;
