// Fighter hox (roster slot 6): the common-actions design (fighters/families/common_actions/) and
// the guard-point family (fighters/families/guard_point/) run its movement, stuns, launches,
// reactions and guard point with hox's tables (hox_family.cpp); hox_hooks.cpp names them beside the
// routines of hox's own declared here. The hooks are declared in battle/fighter_hooks.h.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_reactions.h"
#include "fighters/families/common_actions/ground_movement.h"
#include "fighters/families/common_actions/guard_hit_stun.h"
#include "fighters/families/common_actions/launch_recovery.h"
#include "fighters/families/guard_point/guard_point.h"
#include "fighters/families/guard_point/guard_point_family.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/hook_tables.h"
#include "fighters/toolkit/throws.h"

struct NormalMove;

// Hox's tables of the shared designs; it advances its movement scripts first and has one form.
extern const CommonFighter HOX_COMMON;
extern const GuardPointTable HOX_GUARD_POINT;

// The cut-in of hox's gauge specials and super, and what they cost.
constexpr int32_t HOX_CUT_IN = 8;
constexpr uint16_t HOX_GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t HOX_SUPER_COST = 3000;

// Object kinds of hox's object script.
enum HoxObject : int32_t {
    HOX_OBJECT_BLAST = 50,
    HOX_OBJECT_DASH_BLADE,
    HOX_OBJECT_BOLT,
    HOX_OBJECT_BURST,
    HOX_OBJECT_GAUGE_BURST,
    HOX_OBJECT_SUPER_BLADE,
    HOX_OBJECT_SUPER_FOLLOW,
    HOX_OBJECT_SUPER_CLOSE,
    HOX_OBJECT_SUPER_EXIT,
    HOX_OBJECT_SUPER_STRIKE,
    HOX_OBJECT_THROW_BLADE,
    HOX_OBJECT_HIT_FLASH,
};
static_assert(HOX_OBJECT_HIT_FLASH == 61, "the kinds run 50 to 61 in order");

// hox_commands.cpp: the checks of slots 16-18 (slots 0, 1 and 20 are the family's, guard_point_family.h).
CommandCheckFn HoxSpecialCommand, HoxGaugeSpecialCommand, HoxSuperCommand;

// hox_normals.cpp: the normals (75-84, 86-88), which NormalAction runs but for crouching B (80).
extern const CommonNormals HOX_NORMALS;
ActionFn HoxCrouchBAction;

// hox_throws.cpp: the throw (93).
ActionFn HoxThrowAction;

// hox_specials.cpp: the specials (95-111), the 236 projectiles, the 623 rushes, the 214 spins.
// The casts and spins each run their three strengths; each rush has a routine of its own.
ActionFn HoxCastAction, HoxSpecial2LightAction, HoxSpecial2HeavyAction, HoxSpecial2GaugeAction, HoxSpinAction;
// The reversal notice of a special or the super started out of a parry, a stun or a knock-down.
void HoxReversalNotice(Fighter* fighter, const ActionBlock* action);

// hox_super.cpp: the super (113).
BattleActionFn HoxSuperAction;

// hox_burst.cpp: the healing stance the family's D special (117, 118) runs; the bursts' frames
// are in hox_family.cpp.
extern const HealingStance HOX_HEALING;

// Frame scripts the tests read.
extern const FrameScript HOX_CROUCH_B, HOX_THROW, HOX_SPECIAL1_LIGHT, HOX_SPECIAL1_HEAVY, HOX_SPECIAL1_GAUGE,
    HOX_SPECIAL2_LIGHT, HOX_SPECIAL2_HEAVY, HOX_SPECIAL2_GAUGE, HOX_SPECIAL3_LIGHT, HOX_SPECIAL3_LIGHT_AIR,
    HOX_SPECIAL3_HEAVY, HOX_SPECIAL3_HEAVY_AIR, HOX_SPECIAL3_GAUGE, HOX_SPECIAL3_GAUGE_AIR, HOX_SUPER,
    HOX_D_SPECIAL, HOX_D_SPECIAL_FOLLOW;
