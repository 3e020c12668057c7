// Fighter bex (roster slot 9): the common-actions design (fighters/families/common_actions/) and
// the guard-point family (fighters/families/guard_point/) run its movement, stuns, launches,
// reactions and guard point with bex's tables (bex_family.cpp); bex_hooks.cpp names them beside the
// routines of bex's own declared here. The hooks are declared in battle/fighter_hooks.h.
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

// Bex's tables of the shared designs; it advances its scripts last and has one form.
extern const CommonFighter BEX_COMMON;
extern const GuardPointTable BEX_GUARD_POINT;

// The cut-in of bex's gauge specials and super, and what they cost: the super takes a full gauge.
constexpr int32_t BEX_CUT_IN = 11;
constexpr uint16_t BEX_GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t BEX_SUPER_COST = 9000;
constexpr uint16_t BEX_BURST_COST = 1000;

// Object kinds of bex's object script: the three 236 shots, each a launch, a flight and an impact.
enum BexObject : int32_t {
    BEX_OBJECT_BOLT_LAUNCH = 122,
    BEX_OBJECT_BOLT,
    BEX_OBJECT_BOLT_IMPACT,
    BEX_OBJECT_ORB_LAUNCH,
    BEX_OBJECT_ORB,
    BEX_OBJECT_ORB_IMPACT,
    BEX_OBJECT_GAUGE_LAUNCH,
    BEX_OBJECT_GAUGE_BOLT,
    BEX_OBJECT_GAUGE_IMPACT,
};
static_assert(BEX_OBJECT_GAUGE_IMPACT == 130, "the kinds run 122 to 130 in order");

// bex_commands.cpp: the checks of slots 16-19 (slots 0, 1 and 20 are the family's, guard_point_family.h).
CommandCheckFn BexSpecialCommand, BexGaugeSpecialCommand, BexSuperCommand;
BattleCommandCheckFn BexBurstCommand;

// bex_normals.cpp: the normals (75-84, 86-88), which NormalAction runs.
extern const CommonNormals BEX_NORMALS;

// bex_throws.cpp: the throw (93).
ActionFn BexThrowAction;

// bex_specials.cpp: the specials (95-111), the 236 shots, the 623 rushes and air flurries, the 214
// charging flurries.
// Each runs the three strengths of its special.
ActionFn BexCastAction, BexRushAction, BexFlurryAction;
// The reversal notice of a special or the super started out of a parry, a stun or a knock-down.
void BexReversalNotice(Fighter* fighter, const ActionBlock* action);

// bex_super.cpp: the super (113).
ActionFn BexSuperAction;

// bex_burst.cpp: the air burst (116) and the healing stance the family's D special (117, 118)
// runs; the ground burst's frame is in bex_family.cpp.
ActionFn BexBurstAirAction;
extern const HealingStance BEX_HEALING;

// Frame scripts the tests read.
extern const FrameScript BEX_THROW, BEX_SPECIAL2_GAUGE, BEX_SPECIAL3_LIGHT, BEX_SPECIAL3_HEAVY,
    BEX_SPECIAL3_GAUGE, BEX_SUPER, BEX_D_SPECIAL;
