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
#include "fighters/toolkit/hook_tables.h"

struct NormalMove;

// The cut-in of fid's gauge moves and super.
constexpr int32_t FID_CUT_IN = 12;

// Fid's tables of the designs it shares with dov, nav and gak; it advances its scripts last and
// has one form.
extern const CommonFighter FID_COMMON;

// fid_commands.cpp: the checks of fid's own slots (8, 9, 10, 16, 17, 18).
CommandCheckFn FidStandBChainCommand, FidAirForwardACommand, FidAirBChainCommand, FidSpecialCommand,
    FidGaugeSpecialCommand, FidSuperCommand;

// fid_normals.cpp: the normals (75-84, 86-88), which NormalAction runs, and the command normals
// (89-91), each running its row of the shared normal table. The row of an action id, or nullptr.
extern const CommonNormals FID_NORMALS;
ActionFn FidCommandNormal1Action, FidCommandNormal2Action, FidCommandNormal3Action;
const NormalMove* FidNormalFor(int32_t action);

// fid_throws.cpp: the throw (93).
ActionFn FidThrowAction;

// fid_specials.cpp: the specials (95-112).
// The projectiles and risings each run their three strengths; each advance has a routine of its own.
ActionFn FidProjectileAction, FidRisingAction, FidAdvanceLightAction, FidAdvanceHeavyAction,
    FidSpecial3GaugeAction;

// fid_super.cpp: the super (113).
ActionFn FidSuperAction;

// fid_burst.cpp: the D special with its follow-up (117, 118); the bursts' frames are in
// fid_family.cpp.
ActionFn FidDSpecialAction, FidDSpecialFollowAction;
