// Zor's super: a flash, a long dash that strikes whatever it reaches, and, when the strike lands,
// a finish on the far side of the victim.
#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/zor/zor.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

constexpr int32_t PRIORITY_SUPER = 8;
constexpr uint16_t SUPER_COST = 3000;
// These are the ActionBlock variant values that ZorSuper switches on. FINISH is set only by
// ZorSuperGrabReaction.
constexpr int32_t RUSH = 0;
constexpr int32_t FINISH = 1;
// These are indexes into RUSH_SCRIPT. The dash starts on step 10, a 1-tick step; step 11 holds for
// 10 ticks; the strike is armed as step 12 begins.
constexpr int32_t DASH_STEP = 10;
constexpr int32_t STRIKE_STEP = 12;
constexpr int32_t PUSHING = 1;
constexpr int16_t DASH_SPEED = 1000;
constexpr int16_t PUSH_SPEED = 100;
constexpr int16_t SLIDE_DECAY = 95;
constexpr int32_t FREEZE = 65;
// The finish puts zor this far past the victim's x on its facing side. With the victim at x 500
// and facing 1, zor lands at 2500.
constexpr int32_t BEYOND_VICTIM = 2000;
constexpr uint8_t OVERLAY_ALPHA = 192;

constexpr TimedSteps<19> RUSH_SCRIPT({3, 5, 5, 5, 5, 5, 35, 1, 1, 1, 1, 10, 1, 1, 1, 1, 17, 3, 3},
                                     ZW_SUPER_RUSH_STEPS);
// These are exactly RUSH_SCRIPT's steps 12 to 18, so the finish replays the rush's tail from the
// strike onward.
constexpr TimedSteps<7> FINISH_SCRIPT({1, 1, 1, 1, 17, 3, 3}, ZW_SUPER_FINISH_STEPS);

constexpr Attack STRIKE = {.attackClass = ATTACK_SUPER,
                           .damage = 2863,
                           .level = 6,
                           .hitstop = 4,
                           .spark = 25,
                           .reactions = AllThree({30, 6, 2, 4}),
                           .cancels = OpenSlots({CMD_BURST})};

// The speed is signed by facing, so facing -1 turns 1000 into -1000. The slide then decays by
// SLIDE_DECAY.
void Slide(Fighter* fighter, int16_t speed) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * speed), 0, SLIDE_DECAY, 0, MOTION_SLIDE);
}

// This runs before AdvanceScript, so OnLastTick sees the step being shown. On the last tick it
// clears the afterimage, opens the free window and asks for ACT_STAND; on every other frame the
// window stays closed.
void HandBack(Fighter* fighter, const FrameScript& script, const ActionBlock* action) {
    if (OnLastTick(script, action->step, action->tick)) {
        SetAfterimage(fighter, 0, 255);
        SetCancelWindow(&fighter->cancelWindow, ZOR_WEP_FREE_WINDOW);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowClosed(fighter);
    }
}

void RushFrame(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = SCRIPT_OF<RUSH_SCRIPT>;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        SetAfterimage(fighter, 3, 255);
        BackDefendMarks(fighter, action, false);
    }
    // The flash costs SUPER_COST and freezes for 65 ticks. The equal exemption lets zor's rush go
    // on through that freeze.
    if (step == 1 && tick == 0) {
        DeclareGaugeFlash(fighter, MoveFlash(FlashMove::SUPER, SUPER_COST, 10, 960, FREEZE));
        SetFreezeExemption(fighter, FREEZE);  // zor acts on while the opponent stands frozen
    }
    // The dash's first tick takes priority over pushing. Before step 10, or once the dash's motion
    // has died, the fighter is stopped each frame.
    if (step == DASH_STEP && tick == 0) {
        RequestVoiceRoll(fighter, {.priority = 5, .first = 46, .choices = 2, .percent = 100});
        SpawnEffect(5, fighter->facing, Ahead(fighter, -640), fighter->y);
        PlayBattleSound(8);
        Slide(fighter, DASH_SPEED);
    } else if (action->locals[0] == PUSHING) {
        Slide(fighter, PUSH_SPEED);
    } else if (step < DASH_STEP || !MotionRuns(fighter)) {
        DeclareStop(fighter);  // and once the dash has run out
    }
    // The strike is declared once, on step 12's first tick, and its hit raises event 51 for the
    // grab reaction.
    if (step == STRIKE_STEP && tick == 0) {
        DeclareAttack(fighter, STRIKE);
        SetOnHitEvent(fighter, EVT_GRAB_51);
        PlayBattleSound(15);
    }
    PostureStanding(fighter);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    if (step < ZW_SUPER_OVERLAY_STEPS) {
        SetOverlaySprite(fighter, ZW_SUPER_OVERLAY_FIRST + static_cast<uint32_t>(step), 0, 0, 1,
                         OVERLAY_ALPHA);
    }
    // Mid-hitting flags are set only during the strike step and are cleared on every other step.
    SetAttackFlags(fighter, step == STRIKE_STEP ? HITS_MID : 0);
    // This is true through step 10 and on step 11's first tick only. On step 11, tick 1, it is
    // false.
    const uint16_t proof = step <= DASH_STEP || (step == DASH_STEP + 1 && tick == 0);
    // The fourth value holds while step < 16, which lines up with the finish's step < 4, since
    // finish step 4 is rush step 16.
    SetDefense(fighter, proof, proof, 1, step < 16, 0, 0);
    HandBack(fighter, script, action);
    // When this reports true, the function returns without advancing the script.
    if (SuperRushSkipToStrike(fighter, action)) return;
    AdvanceScript(script, &action->step, &action->tick);
}

void FinishFrame(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = SCRIPT_OF<FINISH_SCRIPT>;
    if (action->step == 0 && action->tick == 0) {
        Slide(fighter, PUSH_SPEED);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    PostureStanding(fighter);
    ShowStep(fighter, script, action->step, PRIORITY_SUPER);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, action->step < 4, 0, 0);
    HandBack(fighter, script, action);
    AdvanceScript(script, &action->step, &action->tick);
}

}  // namespace

// Offered only on the ground with at least SUPER_COST gauge, the same 3000 the flash declares, and
// only through the 236236 + C row.
void ZorSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne != 0 || fighter->superGauge < SUPER_COST) return;
    ProposeByRow(fighter, proposal, ROW_236236_C, ACT_SUPER, PROPOSE_SPECIAL);
}

// Every variant other than RUSH and FINISH is treated as unreachable.
void ZorSuper(Fighter* fighter, ActionBlock* action) {
    switch (action->variant) {
        case RUSH:
            RushFrame(fighter, action);
            break;
        case FINISH:
            FinishFrame(fighter, action);
            break;
        default:
            Unreachable();
            break;
    }
}

// Runs when the strike lands. It places zor beyond the victim, shows the finish picture, and
// clears the window and attack flags. It then sets the variant to FINISH, which ZorSuper reads to
// run FinishFrame, before restarting ACT_SUPER.
void ZorSuperGrabReaction(Fighter* fighter) {
    const Fighter* victim = fighter->opponent;
    SetMotion(fighter, static_cast<int16_t>(victim->x + fighter->facing * BEYOND_VICTIM), fighter->y, 0, 0,
              MOTION_PLACE);
    ShowPicture(fighter, ZW_SUPER_FINISH, PRIORITY_SUPER);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    // Zor is fully proofed at the switch; FinishFrame then drops the first two values to 0 from
    // its first frame.
    SetDefense(fighter, 1, 1, 1, 0, 0, 0);
    fighter->action.variant = FINISH;
    SetAction(ACT_SUPER, fighter);
}
