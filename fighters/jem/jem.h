// Fighter jem (roster slot 2), the grappler: its routines as its hook group reaches them. The hooks
// themselves are declared with every fighter's in battle/fighter_hooks.h. Its reactions and its
// normals are the shared designs of fighters/families/ run over jem's tables; jem has no objects.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/families/tap_defence/tap_defence_reactions.h"
#include "fighters/jem/jem_scripts.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/throws.h"

struct NormalMove;

// Command checks of slots 15 to 18.
void JemDSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void JemSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void JemGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void JemSuperCommand(Fighter* fighter, CommandProposal* proposal);

// Movement and system actions.
void JemIntro(Fighter* fighter, ActionBlock* action);
void JemStand(Fighter* fighter, ActionBlock* action);
void JemTurn(Fighter* fighter, ActionBlock* action);
void JemWalkForward(Fighter* fighter, ActionBlock* action);
void JemWalkBack(Fighter* fighter, ActionBlock* action);
void JemCrouchDown(Fighter* fighter, ActionBlock* action);
void JemCrouch(Fighter* fighter, ActionBlock* action);
void JemStandUp(Fighter* fighter, ActionBlock* action);
void JemCrouchTurn(Fighter* fighter, ActionBlock* action);
void JemJumpStart(Fighter* fighter, ActionBlock* action);
void JemJumpLaunch(Fighter* fighter, ActionBlock* action);
void JemAirborne(Fighter* fighter, ActionBlock* action);
void JemLand(Fighter* fighter, ActionBlock* action);
void JemDash(Fighter* fighter, ActionBlock* action);
void JemDashStop(Fighter* fighter, ActionBlock* action);
void JemBackdash(Fighter* fighter, ActionBlock* action);
void JemBurst(Fighter* fighter, ActionBlock* action);
void JemBurstAir(Fighter* fighter, ActionBlock* action);
void JemDSpecial(Fighter* fighter, ActionBlock* action);
void JemDSpecialFollow(Fighter* fighter, ActionBlock* action);
void JemWinPose(Fighter* fighter, ActionBlock* action);
// What the air state (and every air action) does on the frame its flight has landed.
void JemLandFromAir(Fighter* fighter);

// Tap defence: the reactions to a caught attack (events 5-7) and actions 33-35.
void JemTapDefendStandReaction(Fighter* fighter);
void JemTapDefendCrouchReaction(Fighter* fighter);
void JemTapDefendAirReaction(Fighter* fighter);
void JemTapDefendStand(Fighter* fighter, ActionBlock* action);
void JemTapDefendCrouch(Fighter* fighter, ActionBlock* action);
void JemTapDefendAir(Fighter* fighter, ActionBlock* action);

// Normals and the two throws.
void JemStandA(Fighter* fighter, ActionBlock* action);
void JemStandB(Fighter* fighter, ActionBlock* action);
void JemStandC(Fighter* fighter, ActionBlock* action);
void JemCrouchA(Fighter* fighter, ActionBlock* action);
void JemCrouchB(Fighter* fighter, ActionBlock* action);
void JemCrouchC(Fighter* fighter, ActionBlock* action);
void JemAirA(Fighter* fighter, ActionBlock* action);
void JemAirB(Fighter* fighter, ActionBlock* action);
void JemAirC(Fighter* fighter, ActionBlock* action);
void JemDashA(Fighter* fighter, ActionBlock* action);
void JemDashB(Fighter* fighter, ActionBlock* action);
void JemDashC(Fighter* fighter, ActionBlock* action);
void JemThrowConnect(Fighter* fighter);
void JemAirThrowConnect(Fighter* fighter);
void JemThrow(Fighter* fighter, ActionBlock* action);
void JemAirThrow(Fighter* fighter, ActionBlock* action);
// The row of the shared normal table of an action id (75-88), or nullptr.
const NormalMove* JemNormalFor(int32_t action);

// Guard, hit and launch reactions, and the reaction actions.
void JemGuardStandReaction(Fighter* fighter, uint8_t flag);
void JemGuardCrouchReaction(Fighter* fighter, uint8_t flag);
void JemGuardAirReaction(Fighter* fighter, uint8_t flag);
void JemGuardStand(Fighter* fighter, ActionBlock* action);
void JemGuardStandStun(Fighter* fighter, ActionBlock* action);
void JemGuardCrouch(Fighter* fighter, ActionBlock* action);
void JemGuardCrouchStun(Fighter* fighter, ActionBlock* action);
void JemGuardAir(Fighter* fighter, ActionBlock* action);
void JemGuardAirStun(Fighter* fighter, ActionBlock* action);
void JemHitReaction(Fighter* fighter, int32_t event, uint8_t flag);
void JemHitStun(Fighter* fighter, ActionBlock* action);
void JemLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag);
void JemLaunched(Fighter* fighter, ActionBlock* action);
void JemKnockdown(Fighter* fighter, ActionBlock* action);
void JemAirRecover(Fighter* fighter, ActionBlock* action);
void JemTechA(Fighter* fighter, ActionBlock* action);
void JemTechB(Fighter* fighter, ActionBlock* action);
void JemThrowClashReaction(Fighter* fighter);
void JemThrowEscape(Fighter* fighter, ActionBlock* action);

// Grabs, specials and the super.
void JemRushStrikeLight(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemRushStrikeHeavy(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemChargeStrike(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemRisingStrikeLight(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemRisingStrikeHeavy(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemCounterStance(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemSpinGrabLight(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemSpinGrabHeavy(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemSpinGrabGauge(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemSuper(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemGrabConnectLight(Fighter* fighter);
void JemGrabConnectHeavy(Fighter* fighter);
void JemGrabConnectGauge(Fighter* fighter);
void JemSuperGrabConnect(Fighter* fighter);

// jem's values and pictures for the family's reactions (events 5-7, 13-38 and 41; actions 33-35
// and 52-74).
extern const TapDefenceReactions JEM_REACTIONS;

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
    JEM_SUPER_COMMAND_STAGE = 10,
    JEM_SUPER_STRIKE_STAGE = 11,
    JEM_SUPER_LIFT_STAGE = 12,
    JEM_SUPER_FALL_STAGE = 13,
    JEM_SUPER_SLAM_STAGE = 14,
};
// The charge strike's charge: more frames than this let the release start.
constexpr int32_t JEM_CHARGE_RELEASE_AFTER = 5;
