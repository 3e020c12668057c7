// Fighter hox (roster slot 6): its routines as its hook group reaches them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h; movement, reactions, the stuns,
// the launches and the guard point are the shared designs of fighters/families/ with hox's tables.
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
    HOX_OBJECT_DASH_BLADE = 51,
    HOX_OBJECT_BOLT = 52,
    HOX_OBJECT_BURST = 53,
    HOX_OBJECT_GAUGE_BURST = 54,
    HOX_OBJECT_SUPER_BLADE = 55,
    HOX_OBJECT_SUPER_FOLLOW = 56,
    HOX_OBJECT_SUPER_CLOSE = 57,
    HOX_OBJECT_SUPER_EXIT = 58,
    HOX_OBJECT_SUPER_STRIKE = 59,
    HOX_OBJECT_THROW_BLADE = 60,
    HOX_OBJECT_HIT_FLASH = 61,
};

// Command checks of slots 16-18 (slots 0, 1 and 20 are the family's, guard_point_family.h).
void HoxSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void HoxGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void HoxSuperCommand(Fighter* fighter, CommandProposal* proposal);

// Movement, jumps, guard and hit stun, launch and recovery, reactions and the guard point: each
// runs its shared design (fighters/families/) with hox's tables.
// Ground movement (ids 1-9, 21-23, 119).
void HoxIntroAction(Fighter* fighter, ActionBlock* action);
void HoxStandAction(Fighter* fighter, ActionBlock* action);
void HoxTurnAction(Fighter* fighter, ActionBlock* action);
void HoxWalkForwardAction(Fighter* fighter, ActionBlock* action);
void HoxWalkBackAction(Fighter* fighter, ActionBlock* action);
void HoxCrouchDownAction(Fighter* fighter, ActionBlock* action);
void HoxCrouchAction(Fighter* fighter, ActionBlock* action);
void HoxStandUpAction(Fighter* fighter, ActionBlock* action);
void HoxCrouchTurnAction(Fighter* fighter, ActionBlock* action);
void HoxDashAction(Fighter* fighter, ActionBlock* action);
void HoxDashStopAction(Fighter* fighter, ActionBlock* action);
void HoxBackdashAction(Fighter* fighter, ActionBlock* action);
void HoxWinPoseAction(Fighter* fighter, ActionBlock* action);
// Jumps and air movement (ids 10-20).
void HoxJumpStartAction(Fighter* fighter, ActionBlock* action);
void HoxJumpLaunchAction(Fighter* fighter, ActionBlock* action);
void HoxAirborneAction(Fighter* fighter, ActionBlock* action);
void HoxLandAction(Fighter* fighter, ActionBlock* action);
// Guard point (ids 42-45, events 11 and 12).
void HoxGuardPointAction(Fighter* fighter, ActionBlock* action);
void HoxGuardPointParryAction(Fighter* fighter, ActionBlock* action);
void HoxGuardPointAirAction(Fighter* fighter, ActionBlock* action);
void HoxGuardPointAirParryAction(Fighter* fighter, ActionBlock* action);
void HoxGuardPointReaction(Fighter* fighter, uint8_t flag);
void HoxGuardPointAirReaction(Fighter* fighter, uint8_t flag);
// Guard and hit stun (ids 52-58).
void HoxGuardStandAction(Fighter* fighter, ActionBlock* action);
void HoxGuardStandStunAction(Fighter* fighter, ActionBlock* action);
void HoxGuardCrouchAction(Fighter* fighter, ActionBlock* action);
void HoxGuardCrouchStunAction(Fighter* fighter, ActionBlock* action);
void HoxGuardAirAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void HoxGuardAirStunAction(Fighter* fighter, ActionBlock* action);
void HoxHitStunAction(Fighter* fighter, ActionBlock* action);
// Launch, knockdown and recovery (ids 59-72, 74).
void HoxLaunchedAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void HoxKnockdownAction(Fighter* fighter, ActionBlock* action);
void HoxAirRecoverAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void HoxTechAAction(Fighter* fighter, ActionBlock* action);
void HoxTechBAction(Fighter* fighter, ActionBlock* action);
void HoxThrowEscapeAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
// Reactions to events 13-39 and 41.
void HoxGuardStandReaction(Fighter* fighter, uint8_t flag);
void HoxGuardCrouchReaction(Fighter* fighter, uint8_t flag);
void HoxGuardAirReaction(Fighter* fighter, uint8_t flag);
void HoxHitReaction(Fighter* fighter, int32_t event, uint8_t flag);
void HoxLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag);
void HoxThrowReaction(Fighter* fighter);
void HoxThrowClashReaction(Fighter* fighter);
// What the air state and every air action do on the frame the flight has landed.
void HoxLandFromAir(Fighter* fighter);

// Normals (75-84, 86-88; HoxStandCAction runs 77 and 78) and the throw (93).
void HoxStandAAction(Fighter* fighter, ActionBlock* action);
void HoxStandBAction(Fighter* fighter, ActionBlock* action);
void HoxStandCAction(Fighter* fighter, ActionBlock* action);
void HoxCrouchAAction(Fighter* fighter, ActionBlock* action);
void HoxCrouchBAction(Fighter* fighter, ActionBlock* action);
void HoxCrouchCAction(Fighter* fighter, ActionBlock* action);
void HoxAirAAction(Fighter* fighter, ActionBlock* action);
void HoxAirBAction(Fighter* fighter, ActionBlock* action);
void HoxAirCAction(Fighter* fighter, ActionBlock* action);
void HoxDashAAction(Fighter* fighter, ActionBlock* action);
void HoxDashBAction(Fighter* fighter, ActionBlock* action);
void HoxDashCAction(Fighter* fighter, ActionBlock* action);
void HoxThrowAction(Fighter* fighter, ActionBlock* action);
// The row of a normal run by the shared runner, or nullptr.
const NormalMove* HoxNormalFor(int32_t action);

// Specials (95-111): the 236 projectiles, the 623 rushes, the 214 spins; and the super (113).
void HoxSpecial1LightAction(Fighter* fighter, ActionBlock* action);
void HoxSpecial1HeavyAction(Fighter* fighter, ActionBlock* action);
void HoxSpecial1GaugeAction(Fighter* fighter, ActionBlock* action);
void HoxSpecial2LightAction(Fighter* fighter, ActionBlock* action);
void HoxSpecial2HeavyAction(Fighter* fighter, ActionBlock* action);
void HoxSpecial2GaugeAction(Fighter* fighter, ActionBlock* action);
void HoxSpecial3LightAction(Fighter* fighter, ActionBlock* action);
void HoxSpecial3HeavyAction(Fighter* fighter, ActionBlock* action);
void HoxSpecial3GaugeAction(Fighter* fighter, ActionBlock* action);
void HoxSuperAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
// The reversal notice of a special or the super started out of a parry, a stun or a knock-down.
void HoxReversalNotice(Fighter* fighter, const ActionBlock* action);

// Bursts and the D special with its follow-up.
void HoxBurstAction(Fighter* fighter, ActionBlock* action);
void HoxBurstAirAction(Fighter* fighter, ActionBlock* action);
void HoxDSpecialAction(Fighter* fighter, ActionBlock* action);
void HoxDSpecialFollowAction(Fighter* fighter, ActionBlock* action);

// Frame scripts the tests read.
extern const FrameScript HOX_STAND_A;
extern const FrameScript HOX_STAND_B;
extern const FrameScript HOX_STAND_C;
extern const FrameScript HOX_CROUCH_A;
extern const FrameScript HOX_CROUCH_B;
extern const FrameScript HOX_CROUCH_C;
extern const FrameScript HOX_AIR_A;
extern const FrameScript HOX_AIR_B;
extern const FrameScript HOX_AIR_C;
extern const FrameScript HOX_DASH_A;
extern const FrameScript HOX_DASH_B;
extern const FrameScript HOX_DASH_C;
extern const FrameScript HOX_THROW;
extern const FrameScript HOX_SPECIAL1_LIGHT;
extern const FrameScript HOX_SPECIAL1_HEAVY;
extern const FrameScript HOX_SPECIAL1_GAUGE;
extern const FrameScript HOX_SPECIAL2_LIGHT;
extern const FrameScript HOX_SPECIAL2_HEAVY;
extern const FrameScript HOX_SPECIAL2_GAUGE;
extern const FrameScript HOX_SPECIAL3_LIGHT;
extern const FrameScript HOX_SPECIAL3_LIGHT_AIR;
extern const FrameScript HOX_SPECIAL3_HEAVY;
extern const FrameScript HOX_SPECIAL3_HEAVY_AIR;
extern const FrameScript HOX_SPECIAL3_GAUGE;
extern const FrameScript HOX_SPECIAL3_GAUGE_AIR;
extern const FrameScript HOX_SUPER;
extern const FrameScript HOX_D_SPECIAL;
extern const FrameScript HOX_D_SPECIAL_FOLLOW;
