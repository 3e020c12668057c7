// What the back-defend family (wox, zor and wep) shares: the back-defend input check that the
// post-command hook runs, the checks whose rules the three fighters read alike (move, follow-up,
// forward + A and burst), and the back-defend and guard reactions with the stances and stuns
// they lead into, each read through a per-fighter table of pictures, stocks and windows.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "battle/fighter_api.h"
#include "fighters/families/tap_defence/tap_defence_movement.h"  // the movement frames in place both families declare
#include "fighters/toolkit/frame_script.h"
#include "fighters/toolkit/input_checks.h"

// ---- checks --------------------------------------------------------------------------------
// Slot 0 of wox, zor and wep.
void ZorMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
// Slot 8: forward + A on the ground.
void WepForwardACommand(Fighter* fighter, CommandProposal* proposal);
// Slot 19: the burst (B + C, or down, neutral, down + D) with 1000 gauge.
void WepBurstCommand(Fighter* fighter, CommandProposal* proposal);
// Slot 20: stance and stun switches by down, launch recoveries, throw escape.
void ZorFollowUpCommand(Fighter* fighter, CommandProposal* proposal);

// One line of a check's list: a recognised command row proposes an action, unless the fighter
// is already in `unlessIn` (0: always).
struct RowMove {
    int32_t row;
    int32_t action;
    int32_t unlessIn = 0;
};
// Proposes the first line that applies, with `flags`, and resets its row; true when one did.
template <std::size_t N>
bool ProposeFirstReady(Fighter* fighter, CommandProposal* proposal, const RowMove (&moves)[N],
                       int32_t flags) {
    for (const RowMove& m : moves) {
        if (!CommandReady(fighter, m.row) || (m.unlessIn != 0 && fighter->action.current == m.unlessIn))
            continue;
        SetCommandProposal(proposal, m.action, 0, flags);
        ResetCommand(fighter, m.row);
        return true;
    }
    return false;
}
// The ground jump by up held (10 up, 11 forward, 12 back), and in the air the guard by back held
// while threatened (a request B 56 out of the air state, or out of 26 where `fromAirDashFall`),
// which ends (request B 19) once back is released or the threat is over.
bool GroundJumpCheck(Fighter* fighter, CommandProposal* proposal);
void AirGuardCheck(Fighter* fighter, CommandProposal* proposal, bool fromAirDashFall);
// The air jump: 13 up, 14 forward, 15 back (flags 9).
void ProposeAirJump(Fighter* fighter, CommandProposal* proposal);

// ---- reactions, stances and stuns ------------------------------------------------------------
// The three postures of a defence, in the order of its events and actions.
enum DefendPosture : int32_t { DEFEND_STANDING = 0, DEFEND_CROUCHING = 1, DEFEND_AIR = 2 };
constexpr int DEFEND_POSTURES = 3;
// A stance or stun shows entry counter x 3 / length of its three pictures.
constexpr int STANCE_PICTURES = 3;

// What tells the three fighters' defences apart.
struct BackDefendStyle {
    int32_t defendVoice;                                // the first of the two back-defend voices; -1 none
    Stocks airStocks;                                   // the stocks an air guard or air back defend leaves
    int16_t airRise;                                    // the upward speed of that knock-back
    Picture stances[DEFEND_POSTURES][STANCE_PICTURES];  // 28, 30, 32 (the reactions show entry 0)
    Picture stuns[DEFEND_POSTURES][STANCE_PICTURES];    // 53, 55, 57 (the reactions show entry 0)
    const FrameScript* guards[DEFEND_POSTURES];         // 52, 54, 56
    int32_t guardLoopStep;                              // where a guard loop starts again
    Picture landing;                                    // the air guard landing
    SlotValues freeWindow;                              // what an ended stance hands back
    SlotValues airWindow;                               // the same in the air
};

// Events 2-4: the back defend caught the hit; 27/29/31 now, request B 28/30/32.
void BackDefendReaction(Fighter* fighter, const BackDefendStyle& style, DefendPosture posture, uint8_t flag);
// Events 13-15: a guarded hit; 53/55/57.
void BackDefendGuardReaction(Fighter* fighter, const BackDefendStyle& style, DefendPosture posture,
                             uint8_t flag);
// Actions 28, 30 and 32.
void BackDefendStance(Fighter* fighter, ActionBlock* action, const BackDefendStyle& style,
                      DefendPosture posture);
// Actions 52, 54 and 56.
void BackDefendGuardAction(Fighter* fighter, ActionBlock* action, const BackDefendStyle& style,
                           DefendPosture posture);
// Actions 53, 55 and 57.
void BackDefendGuardStun(Fighter* fighter, ActionBlock* action, const BackDefendStyle& style,
                         DefendPosture posture);

// Tech A (71): a forward roll of `speed` every frame through its script, strike-invulnerable in its
// first five steps; ten sparks, the recovery notice and `voice` on its first frame; it hands back
// with `freeWindow`.
void RollTech(Fighter* fighter, ActionBlock* action, const FrameScript& script, int16_t speed,
              const VoiceRoll& voice, const SlotValues& freeWindow);
// A back hop out of a fall or a throw (wox's tech B 72, the family's throw escape 74): it flies
// until it lands, then stands for `landedFrames` frames.
struct HopRecovery {
    bool sparks;  // ten tech sparks on the first frame
    int16_t dx;   // times the facing
    int16_t dy;
    int16_t gravity;
    Picture start;
    Picture flight[2];  // alternating every 5 frames
    Picture landed;
    int32_t landedFrames;
    uint16_t startDefence[3];  // strike, throw and air-throw invulnerability of the first frame
    uint16_t flightDefence[3];
    uint16_t landedDefence[3];
};
void HopRecoveryAction(Fighter* fighter, ActionBlock* action, const HopRecovery& hop, const VoiceRoll& voice,
                       const SlotValues& freeWindow);
// The family's throw escape (74): the same back hop for every fighter, in the fighter's pictures.
constexpr HopRecovery ThrowEscapeHop(Picture start, Picture rising, Picture falling, Picture landed) {
    return {.sparks = false,
            .dx = -90,
            .dy = -43,
            .gravity = 5,
            .start = start,
            .flight = {rising, falling},
            .landed = landed,
            .landedFrames = 5,
            .startDefence = {0, 1, 0},
            .flightDefence = {0, 1, 1},
            .landedDefence = {0, 20, 20}};
}

// The burst's frame (115, 116): 1000 gauge spent, gauge gain locked for 240 frames, the burst's
// afterimage, effect, sound and notice; the window closed, invulnerable, no attack.
void BurstFrame(Fighter* fighter);

// What a special shows when it was entered out of a defence, on its first frame: notice 1 right
// after a back defend (27, 29, 31), with the kind-1 trail when `trail`; notice 4 out of a stance,
// a guard stun, a hit stun or a knock-down.
void BackDefendMarks(Fighter* fighter, const ActionBlock* action, bool trail);
// The first frame of a special: 25 gauge for a light or heavy move, the kind-4 trail of a gauge
// move (which turns it off itself), and the marks above (the back-defend trail only when not gauge).
void BackDefendSpecialStart(Fighter* fighter, const ActionBlock* action, bool gauge);

// What an air action does on the frame its flight has ended on the floor: dust and sound, a stop
// standing with the landing picture, the window given, and request 20.
void LandFromFlight(Fighter* fighter, Picture landing, const SlotValues& window);

// The action-B validity hook's body: the actions every fighter of the family enters by request B
// (the air state, the stances, guard stuns, launch recoveries, air normals and the D special's
// follow-up), and `own`, those of the fighter's own moves; anything else is an internal error.
void BackDefendAcceptRequestB(const ActionBlock* action, std::initializer_list<int32_t> own);
