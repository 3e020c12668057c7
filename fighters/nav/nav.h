// Fighter nav (roster slot 4): its own routines, by the file that defines them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h. Nav is a common-actions fighter
// (fighters/families/common_actions/) of the evade family (fighters/families/evade/): its movement,
// guard, stun, launch, recovery, reactions, evades and guard cancels, jump and follow-up checks are
// those designs' routines run with NAV_COMMON, named in the rows of nav_hooks.cpp. Nav carries an
// item: its form is 0 with the item in hand and 1 while the item is away, and most of its tables
// exist once per form, read anew every frame.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_reactions.h"
#include "fighters/families/common_actions/ground_movement.h"
#include "fighters/families/common_actions/guard_hit_stun.h"
#include "fighters/families/common_actions/launch_recovery.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/frame_script.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/hook_tables.h"
#include "fighters/toolkit/input_checks.h"
#include "fighters/toolkit/throws.h"

struct NormalMove;

// ---- the form and the item (charVars: byte 1 the form, bytes 2-3 and 4-5 the item's x and y) ----
enum NavForm : uint8_t { NAV_ITEM_IN_HAND = 0, NAV_ITEM_AWAY = 1 };
constexpr int NAV_ITEM_X_BYTE = 2;
constexpr int NAV_ITEM_Y_BYTE = 4;
constexpr int NAV_MASH_BYTE = 6;  // C presses counted during the super

inline NavForm NavFormOf(const Fighter* fighter) {
    return FormOf(fighter, true) == 1 ? NAV_ITEM_AWAY : NAV_ITEM_IN_HAND;
}
inline void SetNavForm(Fighter* fighter, NavForm form) {
    fighter->charVars[CHAR_VAR_FORM] = form;
}

// The item's objects: thrown (34-36), tossed by the super (37), dropped at a knock-out (38),
// lying on the floor (39); and the healing figure (40-42).
enum NavObject : int32_t {
    NAV_ITEM_THROWN_LIGHT = 34,
    NAV_ITEM_THROWN_HEAVY,
    NAV_ITEM_THROWN_GAUGE,
    NAV_ITEM_TOSSED,
    NAV_ITEM_DROPPED,
    NAV_ITEM_LYING,
    NAV_FIGURE_APPEARING,
    NAV_FIGURE_PRESENT,
    NAV_FIGURE_FADING,
};
static_assert(NAV_FIGURE_FADING == 42, "the kinds run 34 to 42 in order");

// nav_item.cpp: the item while it is away.
int16_t NavItemX(const Fighter* fighter);
int16_t NavItemY(const Fighter* fighter);
// Both coordinates at once: the engine's round reset renews the x but keeps the y, which the
// battle's state reads, so the y is never left behind.
void SetNavItemPosition(Fighter* fighter, int16_t x, int16_t y);
// The knock-out drop of the launched flight: on the frame the round-end clock reads 65, a
// knocked-out nav with its item in hand drops it with a chance of 1 in 10.
void NavKnockOutDrop(BattleRecord* battle, Fighter* fighter);
// Objects 38 and 39.
void NavDroppedItem(Fighter* owner, BattleObject* object);
void NavLyingItem(Fighter* owner, BattleObject* object);

// Nav's tables of the shared designs, one per form; it advances its scripts first.
extern const CommonFighter NAV_COMMON;

// nav_family.cpp: the launched flight (ids 59-65) of the common design, which first drops the item
// at a knock-out.
BattleActionFn NavLaunchedAction;

// ---- nav_commands.cpp: command checks ------------------------------------------------------------
BattleCommandCheckFn NavMoveCommand;
CommandCheckFn NavAirDownCCommand, NavDSpecialCommand, NavSpecialCommand, NavGaugeSpecialCommand,
    NavSuperCommand;

// ---- nav_normals.cpp: normals and the dive -------------------------------------------------------
// The normals (75-84, 86-88) in hand and away, which NormalAction runs by the form.
extern const CommonNormals NAV_NORMALS[2];
ActionFn NavCommandNormal1Action;
// The air normals' landing, in the picture of the form.
void NavLandFromAir(Fighter* fighter, const CommonFighter& design);

// ---- nav_throws.cpp: the throw -------------------------------------------------------------------
ActionFn NavThrowAction;

// ---- nav_rising.cpp: the 623 family and its grab (event 44) --------------------------------------
ActionFn NavSpecial1LightAction, NavSpecial1HeavyAction, NavSpecial1GaugeAction;
PlainReactionFn NavGrab44Reaction;
// The reversal notice of nav's specials and super, also after its guard cancels (49-51).
void NavReversalNotice(Fighter* fighter, const ActionBlock* action);
// The flash of the gauge specials: 1000 gauge, the cut-in, 60 frames of freeze, effect 76
// `ahead` and `height` from nav, sound 56 and notice 5.
void NavGaugeFlash(Fighter* fighter, int16_t ahead, int16_t height);

// ---- nav_combos.cpp: the 214 family --------------------------------------------------------------
ActionFn NavSpecial2LightAction, NavSpecial2HeavyAction, NavSpecial2GaugeAction;

// ---- nav_item_throws.cpp: the 236 family and the item in flight ----------------------------------
// The leaping throws run the light and heavy strength.
ActionFn NavLeapingThrowAction, NavSpecial3GaugeAction;
// Objects 34-37: the thrown and tossed item in flight.
void NavFlyingItem(Fighter* owner, BattleObject* object);
// Throws the item: object `kind` at (x, y), flags 7; nav's form becomes 1 only when the object
// could be made. Returns whether it was.
bool NavThrowItem(Fighter* fighter, int32_t kind, uint8_t exemptFrames, int16_t x, int16_t y);

// ---- nav_super.cpp: the super and its grab (event 51) --------------------------------------------
ActionFn NavSuperAction;
PlainReactionFn NavGrab51Reaction;

// ---- nav_burst.cpp: the bursts -------------------------------------------------------------------
ActionFn NavBurstAction, NavBurstAirAction;

// ---- nav_summon.cpp: the D special with its follow-up, and the healing figure --------------------
ActionFn NavDSpecialAction, NavDSpecialFollowAction;
// Objects 40-42: the healing figure appearing, present, fading.
void NavFigureAppearing(Fighter* owner, BattleObject* object);
void NavFigurePresent(Fighter* owner, BattleObject* object);
void NavFigureFading(Fighter* owner, BattleObject* object);

// Nav's cut-in, of its gauge specials and super.
constexpr int32_t NAV_CUT_IN = 6;
