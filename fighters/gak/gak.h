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
#include "fighters/toolkit/hook_tables.h"

struct NormalMove;

// The cut-in of gak's gauge moves and super.
constexpr int32_t GAK_CUT_IN = 9;
// The height above gak of its gauge flashes and of its D special's effects.
constexpr int16_t GAK_FLASH_HEIGHT = 960;

// Gak's tables of the designs it shares with dov, nav and fid; it advances its scripts first and
// has one form.
extern const CommonFighter GAK_COMMON;

// gak_commands.cpp: the checks of gak's own slots (16, 17, 18).
CommandCheckFn GakSpecialCommand, GakGaugeSpecialCommand, GakSuperCommand;

// gak_normals.cpp: the normals (75-88), which NormalAction runs but for standing C (77 and 78, with
// its shot): GakStandCAction. The row of an action id, or nullptr.
extern const CommonNormals GAK_NORMALS;
ActionFn GakStandCAction;
const NormalMove* GakNormalFor(int32_t action);

// gak_throws.cpp: the ground throw (93), the air throw (94) and the reaction of the air throw's
// connect (event 40).
ActionFn GakThrowAction, GakAirThrowAction;
PlainReactionFn GakAirThrowReaction;

// gak_specials.cpp: the specials (95-112), and what they share with the super: a move's defence by
// step, each value 1 while the step is below it (GAK_ALWAYS: on every frame; 0: never); an object
// put down ahead of gak; the first frame of a special or the super (voice, gauge gained, reversal
// notice).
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
// One routine runs all nine specials, each with its own move.
ActionFn GakSpecialAction;

// gak_super.cpp: the super (113).
ActionFn GakSuperAction;

// gak_burst.cpp: the air burst (116) and the D special with its follow-up (117, 118); the ground
// burst's frame is in gak_family.cpp.
ActionFn GakBurstAirAction, GakDSpecialAction, GakDSpecialFollowAction;

// Gak's frame scripts, for its tests and its art table's test.
extern const FrameScript GAK_THROW, GAK_AIR_THROW;
