// Zor (roster slot 8) and wep (slot 13), its computer-only variant: the routines the two fighters
// share. Where the two are named once (ZorTurn, WepCrouch, ZorThrow, ...) the routine uses only
// pictures both fighters' art holds alike; where they are named twice (ZorStand and WepStand, ...)
// one implementation here reads each fighter's table, and the named routines in fighters/zor/ and
// fighters/wep/ reach it with theirs.
#pragma once

#include <span>

#include "battle/fighter_hooks.h"
#include "fighters/families/back_defend/back_defend_family.h"
#include "fighters/families/tap_defence/tap_defence_reactions.h"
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

// What tells zor's movement, defences and normals from wep's (the scripts of the actions both
// time alike are the shared file's).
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
// Slot 18 of zor: the super, on the ground with 3000 gauge.
void ZorSuperCommand(Fighter* fighter, CommandProposal* proposal);
// The check of `slot` for either fighter; `superCheck` is each fighter's slot 18.
using CommandCheck = void (*)(Fighter* fighter, CommandProposal* proposal);
void ZorWepCommandSlot(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal,
                       CommandCheck superCheck);

// ---- hook bodies -----------------------------------------------------------------------------------
using ActionRoutine = void (*)(Fighter* fighter, ActionBlock* action);
// Each fighter's routines by action, for the actions where zor and wep each have a routine of their own.
struct ZorWepRoutines {
    ActionRoutine intro, stand, walkForward, walkBack, crouchDown, standUp, jumpLaunch, airborne, land, dash,
        dashStop, backdash, airDash, airDashFall;
    ActionRoutine backDefend[3];  // 28, 30, 32
    ActionRoutine guardActions[3];
    ActionRoutine guardStuns[3];
    ActionRoutine hitStun, launched, knockdown, airRecover, techA, techB, throwEscape;
    ActionRoutine standA, standB, standC, crouchA, crouchB, crouchC, airA, airB, airC, dashA, dashB, dashC,
        forwardA, dashStopC, forwardC, throwAction, airThrowAction;
    ActionRoutine specials[18];  // 95 to 112; nullptr where the fighter has none yet
    ActionRoutine super;
    ActionRoutine burstAir, dSpecial, dSpecialFollow, winPose;
};
void ZorWepRunAction(Fighter* fighter, const ZorWepRoutines& routines);

struct ZorWepEvents {
    void (*backDefend[3])(Fighter* fighter, uint8_t flag);  // events 2, 3, 4
    void (*hit)(Fighter* fighter, int32_t event, uint8_t flag);
    void (*launch)(Fighter* fighter, int32_t event, uint8_t flag);
    void (*superGrab)(Fighter* fighter);
};
void ZorWepEvent(Fighter* fighter, int32_t event, uint8_t flag, const ZorWepEvents& events);
void ZorWepActionStart(Fighter* fighter, ActionBlock* action);

// ---- routines named once -------------------------------------------------------------------------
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
void ZorWepWalk(Fighter* fighter, ActionBlock* action, bool forward);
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

// Reactions and the reaction actions.
void ZorWepKnockdown(Fighter* fighter, ActionBlock* action);
void ZorWepTechA(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepTechB(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);
void ZorWepThrowEscape(Fighter* fighter, ActionBlock* action, const ZorWepTable& table);

// The defences and reactions of each fighter (its voices are all that differ).
extern const BackDefendStyle ZOR_DEFENCE;
extern const BackDefendStyle WEP_DEFENCE;
extern const TapDefenceReactions ZOR_REACTIONS;
extern const TapDefenceReactions WEP_REACTIONS;
extern const FrameScript ZOR_WEP_GUARD_SCRIPTS[3];

// ---- the CPU -------------------------------------------------------------------------------------
// A CPU routine's frame: a launched fighter taps D and a thrown one tries to escape; otherwise the
// rules of its range decide, close (below 2000, with the distance), middle or far (from 4000).
using CpuCloseRules = void (*)(Fighter* fighter, int32_t distance);
using CpuRangeRules = void (*)(Fighter* fighter);
void ZorWepCpuFrame(Fighter* fighter, CpuCloseRules close, CpuRangeRules middle, CpuRangeRules far);
// The rules both routines follow alike, each true when it acted: the next hit of a chain on an
// opponent in hit stun at close range; the throw attempt at close range; the middle range's
// answers to a standing, crouching or airborne opponent.
void ZorWepCpuCloseCombo(Fighter* fighter);
bool ZorWepCpuThrowAttempt(Fighter* fighter, int32_t distance);
bool ZorWepCpuMiddlePressure(Fighter* fighter);
