// Fighter wox (roster slot 3). It defends as the back-defend family does and takes hits, launches
// and knock-downs as the tap-defence family does: the rows of both, and the family's checks, are
// in fighters/families/back_defend/back_defend_hooks.h (the routines in back_defend_family.h and
// fighters/families/tap_defence/tap_defence_reactions.h); wox's values for them are
// WOX_BACK_DEFEND. Its hooks are declared with every fighter's in battle/fighter_hooks.h.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/back_defend/back_defend_hooks.h"
#include "fighters/toolkit/hook_tables.h"
#include "fighters/wox/wox_scripts.h"

// wox_reactions.cpp: its defences, reactions and recoveries.
extern const BackDefendFighter WOX_BACK_DEFEND;

// wox_commands.cpp: its own command checks.
CommandCheckFn WoxJumpCommand, WoxCCommand, WoxForwardBCommand, WoxDownForwardCCommand, WoxSpecialCommand,
    WoxGaugeSpecialCommand, WoxSuperCommand;

// wox_system.cpp: movement and system actions.
ActionFn WoxIntro, WoxStand, WoxTurn, WoxWalkForward, WoxWalkBack, WoxCrouchDown, WoxCrouch, WoxStandUp,
    WoxCrouchTurn, WoxJumpStart, WoxJumpLaunch, WoxAirborne, WoxLand, WoxDash, WoxDashStop, WoxBackdash,
    WoxWinPose;
// What the air state (and every air action of wox) does on the frame its flight has landed.
void WoxLandFromAir(Fighter* fighter);

// wox_burst.cpp: the bursts and the D special with its follow-up.
ActionFn WoxBurst, WoxBurstAir, WoxDSpecial, WoxDSpecialFollow;

// wox_normals.cpp: the normals 75-84 and 86-91, each run by its row of wox's table.
DesignActionFn<BackDefendFighter> WoxNormal;
// The row of a normal in wox's table, or nullptr.
struct NormalMove;
const NormalMove* WoxNormalFor(int32_t action);

// wox_throws.cpp: the ground throw.
PlainReactionFn WoxThrowReaction;
ActionFn WoxThrowAction;

// wox_specials.cpp: the poses of families 1 and 2 (95, 97, 99, 101, 103, 105), and the rushes of
// family 3.
ActionFn WoxStandingSpecial, WoxRushSpecial, WoxSpecial3Gauge;  // the rush: light and heavy

// wox_super.cpp: the air dive and the grab its hit turns into.
ActionFn WoxSuper;
PlainReactionFn WoxSuperGrabReaction;

// Stage positions the throw and the grab keep within (distance from the stage centre).
constexpr int16_t WOX_STAGE_CENTRE = 8000;
