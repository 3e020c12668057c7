// Fighter dov (roster slot 1): a common-actions fighter (fighters/families/common_actions/) of the
// evade family (fighters/families/evade/). Its movement, guard, stun, launch, recovery, reactions,
// evades and guard cancels are those designs' routines run with DOV_COMMON, named in the rows of
// dov_hooks.cpp; declared here are its own routines, by the file that defines them. The hooks
// themselves are declared with every fighter's in battle/fighter_hooks.h.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_reactions.h"
#include "fighters/families/common_actions/ground_movement.h"
#include "fighters/families/common_actions/guard_hit_stun.h"
#include "fighters/families/common_actions/launch_recovery.h"
#include "fighters/toolkit/hook_tables.h"

// Dov's tables of the shared designs; it advances its scripts last and has one form.
extern const CommonFighter DOV_COMMON;

// dov_commands.cpp: the checks of slots 0, 1, 8, 16-18 (slot 20 is the evade family's
// DovFollowUpCommand).
BattleCommandCheckFn DovMoveCommand, DovJumpCommand;
CommandCheckFn DovAirBChainCommand, DovSpecialCommand, DovGaugeSpecialCommand, DovSuperCommand;

// dov_normals.cpp: the normals (75-84, 86-88), which NormalAction runs, and the command normal.
extern const CommonNormals DOV_NORMALS;
ActionFn DovCommandNormal1Action;

// dov_throws.cpp: the throw.
ActionFn DovThrowAction;

// dov_specials.cpp: rushes and 214 strikes.
// The rushes run their three strengths, the strikes their light and heavy one.
ActionFn DovRushAction, DovStrikeAction;

// dov_grabs.cpp: grab strikes and the leap's command grab, with the reactions that continue a
// landed grab.
// One routine runs the three grab strikes (101, 103, 105).
ActionFn DovGrabStrikeAction, DovSpecial3GaugeAction;
PlainReactionFn DovGrab45Reaction, DovGrab46Reaction, DovGrab47Reaction, DovGrab50Reaction;

// dov_super.cpp: the super and the reaction that continues its landed grab.
ActionFn DovSuperAction;
PlainReactionFn DovGrab51Reaction;

// dov_burst.cpp: the healing stance the family's D special (117, 118) runs; the bursts' frames
// are in dov_family.cpp.
extern const HealingStance DOV_HEALING;
