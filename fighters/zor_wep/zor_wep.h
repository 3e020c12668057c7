// Zor (roster slot 8) and wep (slot 13), its computer-only variant: the routines the two fighters
// share and the hook tables they start from. A routine that only shows pictures both fighters'
// art holds alike serves both as it is (ZorTurn, WepCrouch, ZorThrow, ...); one whose timings,
// flights, voices or defences differ reads the fighter's ZorWepTable, which the hooks hand it.
// Each fighter's hooks add its own rows (its super, and wep's air moves 102, 104 and 106).
#pragma once

#include <span>

#include "battle/fighter_hooks.h"
#include "fighters/families/back_defend/back_defend_family.h"
#include "fighters/families/tap_defence/tap_defence_reactions.h"
#include "fighters/toolkit/hook_tables.h"
#include "fighters/toolkit/normal_move.h"
#include "fighters/zor_wep/zor_wep_art.h"

// The two windows of the pair: they never open slots 10 and 11, which neither fighter checks.
inline constexpr SlotValues ZOR_WEP_FREE_WINDOW = JoinSlots(OpenSlotRange(0, 9), OpenSlotRange(12, 18));
inline constexpr SlotValues ZOR_WEP_AIR_WINDOW = OpenSlots({1, 2, 3, 4, 15, 16, 17, 18});

// A jump's flight: dx times the facing.
struct JumpFlight {
    int16_t dx;
    int16_t dy;
    int16_t gravity;
};
// An air dash's level flight: dx times the facing, and the fall's acceleration after it.
struct AirDashFlight {
    int16_t dx;
    int16_t accel;
};

struct ZorWepSpecialTable;

// What tells zor's movement, defences, normals and specials from wep's (the scripts of the actions
// both time alike are the shared file's).
struct ZorWepTable {
    const FrameScript* intro;
    const FrameScript* introMirror;  // against a fighter of its own kind; nullptr: always `intro`
    bool voiced;                     // zor's voices; wep cries only when hurt
    JumpFlight jumps[5];             // by the launch's variant: up, forward, back, 16, 17
    int16_t dashSpeed;
    int32_t dashStopFrames;         // the last one hands back
    int32_t dashStopClosedFrames;   // frames with the window closed; those after open the stop's slots
    AirDashFlight airDashes[2];     // forward, back
    bool airDashTrail;              // zor leaves kind 81 behind while it flies level
    const FrameScript* winPerfect;  // with full life
    const FrameScript* win;
    const BackDefendStyle* defence;
    const TapDefenceReactions* reactions;
    std::span<const NormalMove> normals;
    const ZorWepSpecialTable* specials;
};

// ---- zor_wep_checks.cpp: command checks and the start hook ------------------------------------------
CommandCheckFn ZorJumpCommand, ZorCCommand, ZorForwardCCommand, ZorDSpecialCommand;
// Slot 17: the gauge specials, with 1000 gauge.
CommandCheckFn ZorGaugeSpecialCommand;
// Slots 10 and 11: no window of zor or wep opens them, so being asked is an internal error.
CommandCheckFn ZorWepNoSlotCheck;
// The start hook's body: the variants a start sets; an action only ever entered as a request B
// is an internal error.
ActionFn ZorWepActionStart;

// ---- zor_wep_special_command.cpp --------------------------------------------------------------------
// Slot 16: the specials, and inside 101 and 103 the chain's next phase, kept in Fighter.knockbackX.
CommandCheckFn WepSpecialCommand;

// ---- zor_wep_movement.cpp: movement and system actions ----------------------------------------------
// The routines of an ActionFn both run as they are; those of a DesignActionFn read the fighter's table.
// ZorWepWalk runs actions 4 and 5, the walk forward or back.
ActionFn ZorTurn, WepCrouch, WepCrouchTurn, ZorJumpStart, WepBurst, ZorWepStand, ZorWepWalk, ZorWepCrouchDown,
    ZorWepStandUp, ZorWepLand, ZorWepBackdash, ZorWepBurstAir, ZorWepDSpecialFollow;
DesignActionFn<ZorWepTable> ZorWepIntro, ZorWepJumpLaunch, ZorWepAirborne, ZorWepDash, ZorWepDashStop,
    ZorWepAirDash, ZorWepAirDashFall, ZorWepDSpecial, ZorWepWinPose;
// What the air state and every air action do on the frame their flight has landed.
void ZorWepLandFromAir(Fighter* fighter);

// ---- zor_wep_attacks.cpp: normals, throws and throw connects ----------------------------------------
// Normals 75-92: each action's row of the fighter's table; stand C adds its overlay. The throws 93
// and 94, and the connects of events 39 and 40.
DesignActionFn<ZorWepTable> ZorWepNormal, ZorWepThrowAction, ZorWepAirThrowAction;
PlainReactionFn ZorThrow, ZorAirThrow;

// ---- zor_wep_specials.cpp: specials 95 to 112 (fighters/zor_wep/zor_wep_specials.h) -----------------
DesignActionFn<ZorWepTable> ZorWepSpecial;

// ---- zor_wep_reactions.cpp: defences, reactions and the reaction actions ----------------------------
// The back-defend and tap-defence routines with the fighter's defence and reactions, the posture
// taken from the action or event: ZorWepBackDefendStance runs 28, 30 and 32, ZorWepGuardAction 52,
// 54 and 56, ZorWepGuardStun 53, 55 and 57. The guards' first frames and the throw clash show the
// same pictures for both.
FlagReactionFn ZorGuardStand, ZorGuardCrouch, ZorGuardAir;
PlainReactionFn WepThrowClash;
ActionFn ZorWepKnockdown;
DesignActionFn<ZorWepTable> ZorWepBackDefendStance, ZorWepGuardAction, ZorWepGuardStun, ZorWepHitStun,
    ZorWepLaunched, ZorWepAirRecover, ZorWepTechA, ZorWepTechB, ZorWepThrowEscape;
DesignEventReactionFn<ZorWepTable> ZorWepBackDefendReaction, ZorWepHitReaction, ZorWepLaunchReaction;
// The defences and reactions of each fighter (its voices are all that differ).
extern const BackDefendStyle ZOR_DEFENCE;
extern const BackDefendStyle WEP_DEFENCE;
extern const TapDefenceReactions ZOR_REACTIONS;
extern const TapDefenceReactions WEP_REACTIONS;

// ---- zor_wep_cpu.cpp: the CPU -----------------------------------------------------------------------
// Both routines play by range (CpuPlayByRange); a thrown one escapes one time in this many.
constexpr int32_t ZOR_WEP_THROW_ESCAPE_CHANCE = 10;
// The rules both routines follow alike, each true when it acted: at close range the next hit of a
// chain on an opponent in hit stun, the throw attempt and a backdash from an airborne opponent;
// the middle range's answers to a standing, crouching or airborne opponent.
bool ZorWepCpuClosePressure(Fighter* fighter, int32_t distance);
bool ZorWepCpuMiddlePressure(Fighter* fighter);

// ---- the hook tables --------------------------------------------------------------------------------
// Slot 18 (the super), action 113 and event 51 are each fighter's own.

inline constexpr CommandChecks ZOR_WEP_CHECKS = WithSlots({}, {
                                                                  {CMD_MOVE, ZorMoveCommand},
                                                                  {CMD_JUMP, ZorJumpCommand},
                                                                  {CMD_A, CmdButtonA},
                                                                  {CMD_B, CmdButtonB},
                                                                  {CMD_C, ZorCCommand},
                                                                  {CMD_CROUCH_A, CmdCrouchA},
                                                                  {CMD_CROUCH_B, CmdCrouchB},
                                                                  {CMD_CROUCH_C, CmdCrouchC},
                                                                  {CMD_EXTRA_1, WepForwardACommand},
                                                                  {CMD_EXTRA_2, ZorForwardCCommand},
                                                                  {CMD_EXTRA_3, ZorWepNoSlotCheck},
                                                                  {CMD_EXTRA_4, ZorWepNoSlotCheck},
                                                                  {CMD_DASH_A, CmdDashA},
                                                                  {CMD_DASH_B, CmdDashB},
                                                                  {CMD_DASH_C, CmdDashC},
                                                                  {CMD_D_SPECIAL, ZorDSpecialCommand},
                                                                  {CMD_SPECIAL, WepSpecialCommand},
                                                                  {CMD_GAUGE_SPECIAL, ZorGaugeSpecialCommand},
                                                                  {CMD_BURST, WepBurstCommand},
                                                                  {CMD_FOLLOW_UP, ZorFollowUpCommand},
                                                              });

inline constexpr ActionTable<ZorWepTable> ZOR_WEP_ACTIONS = WithActions<ZorWepTable>(
    {}, {
            {ACT_INTRO, ZorWepIntro},
            {ACT_STAND, ZorWepStand},
            {ACT_TURN, ZorTurn},
            {ACT_WALK_FORWARD, ACT_WALK_BACK, ZorWepWalk},
            {ACT_CROUCH_DOWN, ZorWepCrouchDown},
            {ACT_CROUCH, WepCrouch},
            {ACT_STAND_UP, ZorWepStandUp},
            {ACT_CROUCH_TURN, WepCrouchTurn},
            {ACT_JUMP_START_UP, ACT_JUMP_START_BACK, ZorJumpStart},
            {ACT_AIR_JUMP_UP, ACT_JUMP_LAUNCH, ZorWepJumpLaunch},  // with the launches 16 and burst
            {ACT_AIRBORNE, ZorWepAirborne},
            {ACT_LAND, ZorWepLand},
            {ACT_DASH, ZorWepDash},
            {ACT_DASH_STOP, ZorWepDashStop},
            {ACT_BACKDASH, ZorWepBackdash},
            {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_BACK, ZorWepAirDash},
            {ACT_AIR_DASH_FALL, ZorWepAirDashFall},
            {ACT_BACK_DEFEND_STAND_START, NeverRuns},  // the defences' first frames run nothing
            {ACT_BACK_DEFEND_STAND, ZorWepBackDefendStance},
            {ACT_BACK_DEFEND_CROUCH_START, NeverRuns},
            {ACT_BACK_DEFEND_CROUCH, ZorWepBackDefendStance},
            {ACT_BACK_DEFEND_AIR_START, NeverRuns},
            {ACT_BACK_DEFEND_AIR, ZorWepBackDefendStance},
            {ACT_GUARD_STAND, ZorWepGuardAction},
            {ACT_GUARD_STAND_STUN, ZorWepGuardStun},
            {ACT_GUARD_CROUCH, ZorWepGuardAction},
            {ACT_GUARD_CROUCH_STUN, ZorWepGuardStun},
            {ACT_GUARD_AIR, ZorWepGuardAction},
            {ACT_GUARD_AIR_STUN, ZorWepGuardStun},
            {ACT_HIT_STUN, ZorWepHitStun},
            {ACT_LAUNCHED, ACT_LAUNCHED_RECOVER_NEUTRAL, ZorWepLaunched},
            {ACT_KNOCKDOWN, ZorWepKnockdown},
            {ACT_AIR_RECOVER_UP, ACT_AIR_RECOVER_NEUTRAL, ZorWepAirRecover},
            {ACT_TECH_A, ZorWepTechA},
            {ACT_TECH_B, ZorWepTechB},
            {ACT_THROWN, RunsNothing},  // the thrower declares everything for the thrown fighter
            {ACT_THROW_ESCAPE, ZorWepThrowEscape},
            {ACT_STAND_A, ACT_COMMAND_NORMAL_4, ZorWepNormal},
            {ACT_THROW, ZorWepThrowAction},
            {ACT_AIR_THROW, ZorWepAirThrowAction},
            {ACT_SPECIAL1_LIGHT, ACT_SPECIAL3_GAUGE_AIR, ZorWepSpecial},
            {ACT_SUPER_AIR, RunsNothing},  // never entered
            {ACT_BURST, WepBurst},
            {ACT_BURST_AIR, ZorWepBurstAir},
            {ACT_D_SPECIAL, ZorWepDSpecial},
            {ACT_D_SPECIAL_FOLLOW, ZorWepDSpecialFollow},
            {ACT_WIN_POSE, ZorWepWinPose},
        });

inline constexpr EventTable<ZorWepTable> ZOR_WEP_EVENTS =
    WithEvents<ZorWepTable>({}, {
                                    {EVT_BACK_DEFEND_STAND, EVT_BACK_DEFEND_AIR, ZorWepBackDefendReaction},
                                    {EVT_GUARD_STAND, ZorGuardStand},
                                    {EVT_GUARD_CROUCH, ZorGuardCrouch},
                                    {EVT_GUARD_AIR, ZorGuardAir},
                                    {EVT_HIT_0, EVT_HIT_5, ZorWepHitReaction},
                                    {EVT_LAUNCH_0, EVT_LAUNCH_16, ZorWepLaunchReaction},
                                    {EVT_THROW, ZorThrow},
                                    {EVT_AIR_THROW, ZorAirThrow},
                                    {EVT_THROW_CLASH, WepThrowClash},
                                });
