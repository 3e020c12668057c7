// Fighter yol (roster slot 11): the common-actions design (fighters/families/common_actions/) and
// the guard-point family (fighters/families/guard_point/) run its movement, stuns, launches,
// reactions and guard point with yol's tables (yol_family.cpp); yol_hooks.cpp names them beside the
// routines of yol's own declared here. The hooks are declared in battle/fighter_hooks.h.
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

// Yol's tables of the shared designs; it advances its movement scripts last and has one form.
extern const CommonFighter YOL_COMMON;
extern const GuardPointTable YOL_GUARD_POINT;
// The dash and backdash scripts, and the air dash's fall.
extern const ScriptedDash YOL_DASH;
extern const ScriptedDash YOL_BACKDASH;

// The bytes of Fighter.charVars yol keeps: a summon alive (7 for 101's object, 8 for 103's, 9 for
// 105's), and the super's meter pattern, pointer and stop.
enum YolCharVar : int {
    YOL_VAR_SUMMON_LIGHT = 7,
    YOL_VAR_SUMMON_HEAVY,
    YOL_VAR_SUMMON_GAUGE,
    YOL_VAR_METER_PATTERN,
    YOL_VAR_METER_POINTER,
    YOL_VAR_METER_STOP,
};
static_assert(YOL_VAR_METER_STOP == 12, "the variables run 7 to 12 in order");

// The flying dash's phases (its variant): the start, a segment in one of eight directions, the end.
enum YolDashPhase : int32_t {
    YOL_DASH_START = 0,
    YOL_DASH_FORWARD,
    YOL_DASH_UP_FORWARD,
    YOL_DASH_UP,
    YOL_DASH_UP_BACK,
    YOL_DASH_BACK,
    YOL_DASH_DOWN_BACK,
    YOL_DASH_DOWN,
    YOL_DASH_DOWN_FORWARD,
    YOL_DASH_END,
};

// The super's phases (its variant).
enum YolSuperPhase : int32_t {
    YOL_SUPER_GRAB = 0,
    YOL_SUPER_HOLD,
    YOL_SUPER_METER,
    YOL_SUPER_FINISH,
};

// Object kinds of yol's object script.
enum YolObject : int32_t {
    YOL_OBJECT_FALLER = 145,
    YOL_OBJECT_RISER = 146,
    YOL_OBJECT_RUNNER = 147,
    YOL_OBJECT_SHOT = 148,
    YOL_OBJECT_TWIN_SHOT = 149,
    YOL_OBJECT_TRAILER = 150,
    YOL_OBJECT_RING_FIRST = 151,
    YOL_OBJECT_RING_LAST = 158,
    YOL_OBJECT_SUPER_RISE = 159,
    YOL_OBJECT_SUPER_DROP = 160,
    YOL_OBJECT_METER = 161,
    YOL_OBJECT_POINTER = 162,
    YOL_OBJECT_BURST_FIRST = 163,
    YOL_OBJECT_BURST_LAST = 166,
};

// What yol's gauge moves cost.
constexpr uint16_t YOL_GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t YOL_SUPER_COST = 3000;

// The cut-in of yol's gauge specials and super.
constexpr int32_t YOL_CUT_IN = 13;

// yol_commands.cpp: the checks of slots 1, 8, 9 and 16 to 18 (slots 0 and 20 are the family's,
// guard_point_family.h).
BattleCommandCheckFn YolJumpCommand;
CommandCheckFn YolDownForwardCCommand, YolAirDownCCommand, YolSpecialCommand, YolGaugeSpecialCommand,
    YolSuperCommand;

// yol_normals.cpp: the normals (75-84, 86-88), which NormalAction runs, and the command normals
// (89, 90).
extern const CommonNormals YOL_NORMALS;
ActionFn YolCommandNormal1Action, YolCommandNormal2Action;
// The row of a normal run by the shared runner, or nullptr.
const NormalMove* YolNormalFor(int32_t action);

// yol_throws.cpp: the throw (93).
ActionFn YolThrowAction;

// yol_specials.cpp: the specials (95-111), the flying dash, the summons, the projectiles and the
// ring.
// The dashes and summons each run their three strengths, the shots their light and heavy one.
ActionFn YolFlyingDashAction, YolProjectileAction, YolSpecial3GaugeAction;
BattleActionFn YolSummonAction;
// The reversal notice of a special or the super started out of a parry, a stun or a knock-down.
void YolReversalNotice(Fighter* fighter, const ActionBlock* action);

// yol_super.cpp: the super (113) with its grab's event (51) and its objects.
BattleActionFn YolSuperAction;
PlainReactionFn YolGrab51Reaction;
// The super's objects (159-162), run by yol's object script.
void YolSuperObject(BattleRecord* battle, Fighter* owner, BattleObject* object);
// The super's meter: the pattern (0-4) the fighters' places and lives give, and the outcome (0 a
// miss, 1 to 3 the blows of 8000, 10000 and 20000) of a stop at a pointer position.
int32_t YolMeterPattern(const Fighter* fighter);
int32_t YolMeterOutcome(int32_t pattern, int32_t position);

// yol_burst.cpp: the healing stance the family's D special (117, 118) runs; the bursts' frames
// are in yol_family.cpp.
extern const HealingStance YOL_HEALING;

// Frame scripts the tests read.
extern const FrameScript YOL_DIVE, YOL_DIVE_LANDING, YOL_THROW, YOL_RING, YOL_SUPER, YOL_D_SPECIAL,
    YOL_D_SPECIAL_FOLLOW;
