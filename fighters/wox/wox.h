// Fighter wox (roster slot 3). It defends as the back-defend family does and takes hits, launches
// and knock-downs as the tap-defence family does: the rows of both, and the family's checks, are
// in fighters/families/back_defend/back_defend_hooks.h (the routines in back_defend_family.h and
// fighters/families/tap_defence/tap_defence_reactions.h); wox's values for them are
// WOX_BACK_DEFEND. Its hooks are declared with every fighter's in battle/fighter_hooks.h.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/back_defend/back_defend_hooks.h"
#include "fighters/wox/wox_scripts.h"

// wox_reactions.cpp: its defences, reactions and recoveries.
extern const BackDefendFighter WOX_BACK_DEFEND;

// wox_commands.cpp: its own command checks.
void WoxJumpCommand(Fighter* fighter, CommandProposal* proposal);
void WoxCCommand(Fighter* fighter, CommandProposal* proposal);
void WoxForwardBCommand(Fighter* fighter, CommandProposal* proposal);
void WoxDownForwardCCommand(Fighter* fighter, CommandProposal* proposal);
void WoxSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void WoxGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void WoxSuperCommand(Fighter* fighter, CommandProposal* proposal);

// wox_system.cpp: movement and system actions.
void WoxIntro(Fighter* fighter, ActionBlock* action);
void WoxStand(Fighter* fighter, ActionBlock* action);
void WoxTurn(Fighter* fighter, ActionBlock* action);
void WoxWalkForward(Fighter* fighter, ActionBlock* action);
void WoxWalkBack(Fighter* fighter, ActionBlock* action);
void WoxCrouchDown(Fighter* fighter, ActionBlock* action);
void WoxCrouch(Fighter* fighter, ActionBlock* action);
void WoxStandUp(Fighter* fighter, ActionBlock* action);
void WoxCrouchTurn(Fighter* fighter, ActionBlock* action);
void WoxJumpStart(Fighter* fighter, ActionBlock* action);
void WoxJumpLaunch(Fighter* fighter, ActionBlock* action);
void WoxAirborne(Fighter* fighter, ActionBlock* action);
void WoxLand(Fighter* fighter, ActionBlock* action);
void WoxDash(Fighter* fighter, ActionBlock* action);
void WoxDashStop(Fighter* fighter, ActionBlock* action);
void WoxBackdash(Fighter* fighter, ActionBlock* action);
void WoxWinPose(Fighter* fighter, ActionBlock* action);
// What the air state (and every air action of wox) does on the frame its flight has landed.
void WoxLandFromAir(Fighter* fighter);

// wox_burst.cpp: the bursts and the D special with its follow-up.
void WoxBurst(Fighter* fighter, ActionBlock* action);
void WoxBurstAir(Fighter* fighter, ActionBlock* action);
void WoxDSpecial(Fighter* fighter, ActionBlock* action);
void WoxDSpecialFollow(Fighter* fighter, ActionBlock* action);

// wox_normals.cpp: the normals 75-84 and 86-91, each run by its row of wox's table.
void WoxNormal(Fighter* fighter, ActionBlock* action);
// The row of a normal in wox's table, or nullptr.
struct NormalMove;
const NormalMove* WoxNormalFor(int32_t action);

// wox_throws.cpp: the ground throw.
void WoxThrowReaction(Fighter* fighter);
void WoxThrowAction(Fighter* fighter, ActionBlock* action);

// wox_specials.cpp: the poses of families 1 and 2 (95, 97, 99, 101, 103, 105), and the rushes of
// family 3.
void WoxStandingSpecial(Fighter* fighter, ActionBlock* action);
void WoxSpecial3Light(Fighter* fighter, ActionBlock* action);
void WoxSpecial3Heavy(Fighter* fighter, ActionBlock* action);
void WoxSpecial3Gauge(Fighter* fighter, ActionBlock* action);

// wox_super.cpp: the air dive and the grab its hit turns into.
void WoxSuper(Fighter* fighter, ActionBlock* action);
void WoxSuperGrabReaction(Fighter* fighter);

// Stage positions the throw and the grab keep within (distance from the stage centre).
constexpr int16_t WOX_STAGE_CENTRE = 8000;
