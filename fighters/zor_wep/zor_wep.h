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

// ---- command checks (slots) ------------------------------------------------------------------------
void ZorJumpCommand(Fighter* fighter, CommandProposal* proposal);
void ZorCCommand(Fighter* fighter, CommandProposal* proposal);
void ZorForwardCCommand(Fighter* fighter, CommandProposal* proposal);
void ZorDSpecialCommand(Fighter* fighter, CommandProposal* proposal);
// Slot 16: the specials, and inside 101 and 103 the chain's next phase, kept in Fighter.knockbackX.
void WepSpecialCommand(Fighter* fighter, CommandProposal* proposal);
// Slot 17: the gauge specials, with 1000 gauge.
void ZorGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
// Slots 10 and 11: no window of zor or wep opens them, so being asked is an internal error.
void ZorWepNoSlotCheck(Fighter* fighter, CommandProposal* proposal);

// The start hook's body: the variants a start sets; an action only ever entered as a request B
// is an internal error.
void ZorWepActionStart(Fighter* fighter, ActionBlock* action);

// ---- routines both run as they are -----------------------------------------------------------------
void ZorTurn(Fighter* fighter, ActionBlock* action);
void WepCrouch(Fighter* fighter, ActionBlock* action);
void WepCrouchTurn(Fighter* fighter, ActionBlock* action);
void ZorJumpStart(Fighter* fighter, ActionBlock* action);
void WepBurst(Fighter* fighter, ActionBlock* action);
void ZorGuardStand(Fighter* fighter, uint8_t flag);
void ZorGuardCrouch(Fighter* fighter, uint8_t flag);
void ZorGuardAir(Fighter* fighter, uint8_t flag);
void ZorThrow(Fighter* fighter);
void ZorAirThrow(Fighter* fighter);
void WepThrowClash(Fighter* fighter);

// ---- one implementation, each fighter's table ---------------------------------------------------------
void ZorWepIntro(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepStand(Fighter* fighter, ActionBlock* action);
// Actions 4 and 5: the walk forward or back.
void ZorWepWalk(Fighter* fighter, ActionBlock* action);
void ZorWepCrouchDown(Fighter* fighter, ActionBlock* action);
void ZorWepStandUp(Fighter* fighter, ActionBlock* action);
void ZorWepJumpLaunch(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepAirborne(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepLand(Fighter* fighter, ActionBlock* action);
void ZorWepDash(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepDashStop(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepBackdash(Fighter* fighter, ActionBlock* action);
void ZorWepAirDash(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepAirDashFall(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepBurstAir(Fighter* fighter, ActionBlock* action);
void ZorWepDSpecial(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepDSpecialFollow(Fighter* fighter, ActionBlock* action);
void ZorWepWinPose(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
// What the air state and every air action do on the frame their flight has landed.
void ZorWepLandFromAir(Fighter* fighter);

// Normals 75-92: each action's row of the fighter's table; stand C adds its overlay.
void ZorWepNormal(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
// The throws 93 and 94.
void ZorWepThrowAction(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepAirThrowAction(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);

// Specials 95 to 112 (fighters/zor_wep/zor_wep_specials.h).
void ZorWepSpecial(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);

// Defences, reactions and the reaction actions: the back-defend and tap-defence routines with the
// fighter's defence and reactions, the posture taken from the action or event.
void ZorWepBackDefendStance(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);  // 28, 30, 32
void ZorWepGuardAction(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);       // 52, 54, 56
void ZorWepGuardStun(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);         // 53, 55, 57
void ZorWepHitStun(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepLaunched(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepAirRecover(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepBackDefendReaction(Fighter* fighter, int32_t event, uint8_t flag, const ZorWepTable& table);
void ZorWepHitReaction(Fighter* fighter, int32_t event, uint8_t flag, const ZorWepTable& table);
void ZorWepLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag, const ZorWepTable& table);
void ZorWepKnockdown(Fighter* fighter, ActionBlock* action);
void ZorWepTechA(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepTechB(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepThrowEscape(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);

// The defences and reactions of each fighter (its voices are all that differ).
extern const BackDefendStyle ZOR_DEFENCE;
extern const BackDefendStyle WEP_DEFENCE;
extern const TapDefenceReactions ZOR_REACTIONS;
extern const TapDefenceReactions WEP_REACTIONS;

// ---- the CPU -------------------------------------------------------------------------------------
// A CPU routine's frame: a launched fighter taps D and a thrown one tries to escape; otherwise the
// rules of its range decide, close (below 2000, with the distance), middle or far (from 4000).
using CpuCloseRules = void (*)(Fighter* fighter, int32_t distance);
using CpuRangeRules = void (*)(Fighter* fighter);
void ZorWepCpuFrame(Fighter* fighter, CpuCloseRules close, CpuRangeRules middle, CpuRangeRules far);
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
