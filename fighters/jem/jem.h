// Fighter jem (roster slot 2), the grappler: its routines, by the file that defines them. The hooks
// themselves are declared with every fighter's in battle/fighter_hooks.h. jem follows the
// tap-defence design (fighters/families/tap_defence/): its movement, reactions, move, jump and
// follow-up checks are the family's routines run over jem's tables (JEM_TAP_DEFENCE), and its
// normals the toolkit's; jem has no objects.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/tap_defence/tap_defence_hooks.h"
#include "fighters/jem/jem_scripts.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/hook_tables.h"
#include "fighters/toolkit/throws.h"

struct NormalMove;

// jem_commands.cpp: the checks of slots 15 to 18.
CommandCheckFn JemDSpecialCommand, JemSpecialCommand, JemGaugeSpecialCommand, JemSuperCommand;

// jem_system.cpp: jem's own movement and system actions.
ActionFn JemIntro, JemWinPose;
// What the air state (and every air action) does on the frame its flight has landed.
void JemLandFromAir(Fighter* fighter);

// The row of the shared normal table of an action id (75-88), or nullptr.
const NormalMove* JemNormalFor(int32_t action);

// jem_throws.cpp: the two throws and their connects.
ActionFn JemThrow, JemAirThrow;
PlainReactionFn JemThrowConnect, JemAirThrowConnect;

// jem_specials.cpp: the specials.
ActionFn JemRushStrike, JemRisingStrike;  // light and heavy, by strength
BattleActionFn JemChargeStrike, JemCounterStance;

// jem_grabs.cpp: the command grabs and their connects.
BattleActionFn JemSpinGrabLight, JemSpinGrabHeavy, JemSpinGrabGauge;
PlainReactionFn JemGrabConnectLight, JemGrabConnectHeavy, JemGrabConnectGauge;

// jem_super.cpp: the super and its grab's connect.
BattleActionFn JemSuper;
PlainReactionFn JemSuperGrabConnect;

// jem's values and pictures for the family's reactions (events 5-7, 13-38 and 41; actions 33-35
// and 52-74), and its tables of the family's designs.
extern const TapDefenceReactions JEM_REACTIONS;
extern const TapDefenceFighter JEM_TAP_DEFENCE;
extern const TapDefenceNormals JEM_NORMALS;

// The reach of the ground throw stand C tries with a direction held, and of the air throw.
constexpr int16_t JEM_THROW_RANGE = 420;
constexpr int16_t JEM_AIR_THROW_RANGE_X = 900;
constexpr int16_t JEM_AIR_THROW_RANGE_Y = 600;
// The cut-in of jem's gauge moves and super.
constexpr int32_t JEM_CUT_IN = 4;
// The super's stages: the tapped ones (0 to 9), the command of 10, the strike of 11, the lift,
// the fall and the slam of the grab.
enum JemSuperStage : int32_t {
    JEM_SUPER_LAST_TAPPED_STAGE = 9,
    JEM_SUPER_COMMAND_STAGE,
    JEM_SUPER_STRIKE_STAGE,
    JEM_SUPER_LIFT_STAGE,
    JEM_SUPER_FALL_STAGE,
    JEM_SUPER_SLAM_STAGE,
};
static_assert(JEM_SUPER_SLAM_STAGE == 14, "the stages run 9 to 14 in order");
// The charge strike's charge: more frames than this let the release start.
constexpr int32_t JEM_CHARGE_RELEASE_AFTER = 5;
