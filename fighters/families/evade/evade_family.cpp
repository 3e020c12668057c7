/*
 * Plays the ground and air evades and the guard cancels of the evade family from the EvadeTable of
 * the fighter's form, and proposes them from input. A ground evade either follows a frame script
 * (slide) or flies a ballistic hop, counting its frames in the tick and its landed frames in
 * locals[0]. The air ones keep the current flight and, once landed, crouch until frame 25. A guard
 * cancel runs the same frames as an evade but pays 1000 super gauge, sets freeze timers, and keeps
 * the first defense field at 1 throughout. The command hooks offer the guard cancels, the stand
 * and crouch guard swaps, the throw escape and the launch recovery from the follow-up slot, and
 * the air evade after a ground jump is ruled out.
 */
#include "fighters/families/evade/evade_family.h"

#include "battle/fighter_hooks.h"
#include "fighters/toolkit/command_checks.h"

namespace {

constexpr int32_t PRIORITY = 1;
constexpr int32_t AIR_FRAMES = 25;        // the air ones end on landing, not before this frame
constexpr int32_t AIR_EVADE_FRAMES = 15;  // strike-invulnerable frames of the air evade
constexpr uint8_t CANCEL_FREEZE = 16;
constexpr int32_t HOP_EVADE_FRAMES = 15;  // a hop evade is strike-invulnerable below this frame
constexpr int32_t BLINK_FRAMES = 5;
constexpr uint16_t GUARD_CANCEL_COST = 1000;  // super gauge

const EvadeTable& Table(const Fighter* fighter, const CommonFighter& design) {
    return *design.evade[FormOf(fighter, design)];
}

// The first frame of every evade and guard cancel: voice and afterimage; a guard cancel pays and
// freezes both fighters; the air ones give up their stocks.
void Open(Fighter* fighter, const EvadeTable& table, bool cancel, bool air) {
    SetAfterimage(fighter, 1, 255);
    RequestVoiceRoll(fighter, table.voice);
    if (cancel) {
        SpendSuperGauge(fighter, GUARD_CANCEL_COST);
        SetFreezeTimers(fighter, CANCEL_FREEZE, CANCEL_FREEZE, CANCEL_FREEZE, CANCEL_FREEZE, CANCEL_FREEZE,
                        CANCEL_FREEZE);
    }
    if (air) SetStocks(fighter, 0, 0, 0, 0);
}

// The afterimage that Open turned on is turned off only on the ending frame.
void Close(Fighter* fighter, bool ends) {
    if (ends) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, ends);
}

void SlideFrame(Fighter* fighter, ActionBlock* action, const EvadeTable& table, const GroundEvade& evade,
                bool cancel) {
    const ScriptPlace start = BeginScriptFrame(evade.script, evade.timing, &action->step, &action->tick);
    // Open runs only on the frame that starts step 0, the evade's first frame.
    if (StartsStep(start, 0)) Open(fighter, table, cancel, false);
    // Steps below movingSteps move dx along the facing each frame; later steps stand still and can
    // be pushed.
    const bool moving = action->step < evade.movingSteps;
    if (moving) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * evade.dx), 0, 1, 0, MOTION_STEP);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, moving ? 0 : 1);
    Picture shown = StepPicture(evade.script, action->step);
    // On the blink step, the next sprite shows during every second 5-frame span: ticks 5-9, 15-19
    // and so on.
    if (action->step == evade.blinkStep && (action->tick / BLINK_FRAMES) % 2 == 1) ++shown.sprite;
    ShowPicture(fighter, shown, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, cancel || moving ? 1 : 0, 0, 1, 0, 0, 0);
    // The last tick is tested before EndScriptFrame advances the place, so it is checked against
    // the frame just shown.
    Close(fighter, OnLastTick(evade.script, action->step, action->tick));
    EndScriptFrame(evade.script, evade.timing, &action->step, &action->tick);
}

// A back hop: the tick counts the frames, a local the landed ones.
void HopFrame(Fighter* fighter, ActionBlock* action, const EvadeTable& table, const GroundEvade& evade,
              bool cancel) {
    const HopTable& hop = evade.hop;
    const int32_t t = action->tick;
    if (t == 0) {
        Open(fighter, table, cancel, false);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * hop.dx), hop.dy, 0, hop.accel,
                  MOTION_BALLISTIC);
    }
    // frame is 1-based, so a plain hop evade has the first defense field set on frames 1-14.
    const int32_t frame = ++action->tick;
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, cancel || frame < HOP_EVADE_FRAMES ? 1 : 0, 1, 0, 0, 0, 0);
    if (fighter->motion.kind == MOTION_BALLISTIC) {
        SetPosture(fighter, 1, 0, cancel ? 1 : 0);
        // The flight pose uses the tick from before the increment, starting at 0.
        ShowPicture(fighter, CycleAt(hop.flight, t), PRIORITY);
        Close(fighter, false);
        return;
    }
    // locals[0] counts landed frames only; the hop ends once it reaches landedFrames.
    const int32_t landed = ++action->locals[0];
    DeclareStop(fighter);
    SetPosture(fighter, 0, 0, 1);
    ShowPicture(fighter, hop.landing, PRIORITY);
    Close(fighter, landed >= evade.landedFrames);
}

void GroundEvadeFrame(Fighter* fighter, ActionBlock* action, const EvadeTable& table,
                      const GroundEvade& evade, bool cancel) {
    switch (evade.kind) {
        case EVADE_SLIDE:
            SlideFrame(fighter, action, table, evade, cancel);
            break;
        case EVADE_HOP:
            HopFrame(fighter, action, table, evade, cancel);
            break;
    }
}

// The air evade and air guard cancel keep the jump's flight; landed, they crouch until frame 25.
void AirEvadeFrame(Fighter* fighter, ActionBlock* action, const EvadeTable& table, bool cancel) {
    const int32_t t = action->tick;
    if (t == 0) Open(fighter, table, cancel, true);
    const int32_t frame = ++action->tick;
    SetAttackFlags(fighter, 0);
    if (fighter->motion.kind != MOTION_UNSET) {
        SetPosture(fighter, 1, 0, 0);
        ShowPicture(fighter, CycleAt(table.air, t), PRIORITY);
        // This uses the tick from before the increment, so ticks 0-14 of an air evade are covered.
        SetDefense(fighter, cancel || t < AIR_EVADE_FRAMES ? 1 : 0, 1, 0, 0, 0, 0);
        Close(fighter, false);
        return;
    }
    DeclareStop(fighter);
    SetPosture(fighter, 0, 1, 1);
    ShowPicture(fighter, table.airLanded, PRIORITY);
    SetDefense(fighter, cancel ? 1 : 0, 0, 1, 0, 0, 0);
    // For example, landing at frame 10 crouches until frame 25, while landing after frame 25 ends
    // on the first landed frame.
    Close(fighter, frame >= AIR_FRAMES);
}

// From a ground guard stun: forward or back with D, never with up held.
void GuardCancel(const Fighter* fighter, CommandProposal* proposal) {
    // Holding either vertical direction blocks both ground cancels.
    if (KeyHeld(fighter, KEY_UP) || KeyHeld(fighter, KEY_DOWN)) return;
    if (KeyHeld(fighter, KEY_FORWARD)) {
        ProposeA(proposal, ACT_GUARD_CANCEL_FORWARD, PROPOSE_CLEARING);
    } else if (KeyHeld(fighter, KEY_BACK)) {
        ProposeA(proposal, ACT_GUARD_CANCEL_BACK, PROPOSE_CLEARING);
    }
}

}  // namespace

void DovFollowUpCommand(Fighter* fighter, CommandProposal* proposal) {
    // A cancel needs at least GUARD_CANCEL_COST of gauge and D pressed on this frame; without it
    // the stun only swaps between standing and crouching with down.
    const bool cancelAsked = fighter->superGauge >= GUARD_CANCEL_COST && KeyPressed(fighter, KEY_D);
    const bool down = KeyHeld(fighter, KEY_DOWN);
    switch (fighter->action.current) {
        case ACT_GUARD_STAND_STUN:
            if (cancelAsked) {
                GuardCancel(fighter, proposal);
            } else if (down) {
                ProposeB(proposal, ACT_GUARD_CROUCH_STUN, PROPOSE_TAKE);
            }
            break;
        case ACT_GUARD_CROUCH_STUN:
            if (cancelAsked) {
                GuardCancel(fighter, proposal);
            } else if (!down) {
                ProposeB(proposal, ACT_GUARD_STAND_STUN, PROPOSE_TAKE);
            }
            break;
        case ACT_GUARD_AIR_STUN:
            // The air cancel needs down held with neither side.
            if (cancelAsked && down && NoSideHeld(fighter)) {
                ProposeA(proposal, ACT_GUARD_CANCEL_AIR, PROPOSE_TAKE);
            }
            break;
        case ACT_THROWN:
            ProposeThrowEscape(fighter, proposal);
            break;
        default:
            // Every launch action shares one recovery proposer.
            if (InLaunch(fighter->action.current)) {
                ProposeLaunchRecovery(fighter, proposal);
            } else {
                Unreachable();  // only these actions open the follow-up slot
            }
            break;
    }
}

void EvadeFamilyJumpCommand(Fighter* fighter, CommandProposal* proposal) {
    // The overload without an extra air check.
    EvadeFamilyJumpCommand(fighter, proposal, nullptr);
}

void EvadeFamilyJumpCommand(Fighter* fighter, CommandProposal* proposal, AirCheck airFirst) {
    // A ground jump is proposed first; the rest applies only while airborne is exactly 1.
    if (ProposeGroundJump(fighter, proposal) || fighter->airborne != 1) return;
    if (airFirst != nullptr && airFirst(fighter, proposal)) return;
    const bool high = fighter->y < AIR_ACTION_LINE;
    // D with down and no side commits to the air evade: when the evade is not allowed, nothing
    // else is proposed on this frame.
    if (KeyPressed(fighter, KEY_D) && NoSideHeld(fighter) && KeyHeld(fighter, KEY_DOWN) && high) {
        // Only from the plain airborne action and with the stock HasStocks checks; Open zeroes all
        // four stocks, which closes this check for the rest of the flight.
        if (InAction(fighter, ACT_AIRBORNE) && HasStocks(fighter, 0, 0, 1, 0)) {
            ProposeB(proposal, ACT_EVADE_AIR, PROPOSE_TAKE);
        }
        return;
    }
    ProposeAirJumpOrGuard(fighter, proposal, high);
}

void NavActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    // Request B is accepted for these follow-ups.
    AcceptFamilyRequestB(action, {ACT_AIR_DASH_FALL, ACT_EVADE_AIR, ACT_GUARD_AIR_STUN, ACT_HIT_STUN,
                                  ACT_LAUNCHED, ACT_COMMAND_NORMAL_1});
}

void EvadeForwardAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const EvadeTable& table = Table(fighter, design);
    GroundEvadeFrame(fighter, action, table, table.forward, false);
}

void EvadeBackAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const EvadeTable& table = Table(fighter, design);
    GroundEvadeFrame(fighter, action, table, table.back, false);
}

void EvadeAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    AirEvadeFrame(fighter, action, Table(fighter, design), false);
}

void GuardCancelForwardAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const EvadeTable& table = Table(fighter, design);
    // A table without its own cancel data uses the matching evade's data; the cancel flag still
    // changes the defense and the cost.
    GroundEvadeFrame(fighter, action, table, table.cancelForward ? *table.cancelForward : table.forward,
                     true);
}

void GuardCancelBackAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const EvadeTable& table = Table(fighter, design);
    GroundEvadeFrame(fighter, action, table, table.cancelBack ? *table.cancelBack : table.back, true);
}

void GuardCancelAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    AirEvadeFrame(fighter, action, Table(fighter, design), true);
}
