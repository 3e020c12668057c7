// Wep's super: a flash and a dash, on the ground or in the air, whose strike does no harm but, when
// it lands, lifts the victim into a long hold under a backdrop of streaks and orbiters, struck 48
// times without effect and then once for good.
#include <algorithm>

#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/throws.h"
#include "fighters/wep/wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

constexpr uint16_t SUPER_COST = 3000;
constexpr int32_t PRIORITY_SUPER = 8;
constexpr int32_t RUSH = 0;
constexpr int32_t HOLD = 1;
constexpr int32_t LEFT_ON_THE_GROUND = 3;  // the air state's variant after the super
constexpr int32_t FLASH_STEP = 1;
constexpr int32_t DASH_STEP = 10;
constexpr int32_t STRIKE_STEP = 12;
constexpr int32_t PUSHING = 1;  // local 0: the dash reached the opponent
constexpr int16_t DASH_SPEED = 1000;
constexpr int16_t PUSH_SPEED = 100;
constexpr int16_t SLIDE_DECAY = 95;
constexpr int16_t DASH_FALL_LEVEL_FRAMES = 30;
constexpr int16_t DASH_FALL_GRAVITY = 8;
constexpr uint8_t FREEZE = 60;
constexpr int32_t CUT_IN = 14;

// The hold: the victim is lifted to this height, between these bounds of the stage.
constexpr int16_t HOLD_HEIGHT = 6400;
constexpr int16_t HOLD_LEFT = 3200;
constexpr int16_t HOLD_RIGHT = 12800;
constexpr int32_t HOLD_FRAMES = 511;
constexpr int32_t HELD_HITS_FROM = 357;
constexpr int32_t HELD_HITS_BEFORE = 500;
constexpr int32_t HELD_HIT_EVERY = 3;
constexpr int32_t FINISH_TICK = HOLD_FRAMES - 1;
constexpr int32_t BACKDROP = 207;
constexpr int16_t BACKDROP_HEIGHT = 640;
constexpr int32_t HELD_POSE = 8;

// Both rush tables time their steps alike and show the same pictures; the ground and air rushes
// differ in their motions only.
constexpr TimedSteps<19> RUSH_SCRIPT({3, 5, 5, 5, 5, 5, 35, 1, 1, 1, 1, 10, 1, 1, 1, 1, 17, 3, 3},
                                     ZW_SUPER_RUSH_STEPS);
constexpr TimedSteps<1> HOLD_SCRIPT({HOLD_FRAMES}, {ZW_SUPER_POSE});

// The strike deals nothing and starts no reaction: when it lands it only calls the hold (event 51).
constexpr Attack STRIKE = {.attackClass = ATTACK_SUPER,
                           .damage = 0,
                           .level = 6,
                           .hitstop = 2,
                           .spark = 9,
                           .reactions = AllThree({30, 6, 4, 4}),
                           .cancels = OpenSlots({CMD_BURST})};
constexpr int32_t STRIKE_FLAGS = HITS_ANY_GUARD | ATTACKF_NO_REACTION | ATTACKF_NO_KO;  // 647
constexpr Attack HELD_HIT = {.attackClass = ATTACK_SUPER,
                             .damage = 0,
                             .level = 6,
                             .hitstop = 5,
                             .spark = 1,
                             .reactions = AllThree({30, 6, 4, 4})};
// The last hit is an ordinary one: the defence, life and combo scales make it knock out most
// fighters at full life, not all of them.
constexpr Attack FINISHER = {.attackClass = ATTACK_SUPER,
                             .damage = 50000,
                             .level = 6,
                             .hitstop = 4,
                             .spark = 1,
                             .reactions = AllThree({30, 6, 4, 4})};
constexpr SlotValues HOLD_EXIT_WINDOW = OpenSlots({1, 2, 3, 4, 8, 9, 15, 16, 17, 18});

bool OnFloor(const Fighter* fighter) {
    return fighter->y >= STAGE_FLOOR;
}

void Dash(Fighter* fighter, bool ground, int16_t speed) {
    const auto dx = static_cast<int16_t>(fighter->facing * speed);
    if (ground) {
        SetMotion(fighter, dx, 0, SLIDE_DECAY, 0, MOTION_SLIDE);
    } else {
        SetMotion(fighter, dx, 0, DASH_FALL_LEVEL_FRAMES, DASH_FALL_GRAVITY, MOTION_DASH_FALL);
    }
}

// The small hop both ends leave with.
void HopOff(Fighter* fighter) {
    SetMotion(fighter, 0, -8, 0, 8, MOTION_BALLISTIC);
}

void LeaveForTheAir(Fighter* fighter, ActionBlock* action, const SlotValues& window, int32_t variant,
                    int32_t next) {
    SetStocks(fighter, 0, 0, 0, 0);
    SetAfterimage(fighter, 0, 255);
    SetCancelWindow(&fighter->cancelWindow, window);
    action->variant = variant;
    RequestActionB(next, fighter);
}

void RushFrame(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = SCRIPT_OF<RUSH_SCRIPT>;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    const bool ground = OnFloor(fighter);
    const bool last = OnLastTick(script, step, tick);
    if (step == 0 && tick == 0) {
        SetAfterimage(fighter, 3, 255);
        BackDefendMarks(fighter, action, false);
    }
    if (step == FLASH_STEP && tick == 0) {
        DeclareGaugeFlash(fighter, MoveFlash(FlashMove::SUPER, SUPER_COST, CUT_IN, 960, FREEZE));
        SetFreezeExemption(fighter, FREEZE);
    }
    if (step == DASH_STEP && tick == 0) {
        RequestVoiceRoll(fighter, {.priority = 5, .first = 11, .choices = 2, .percent = 100});
        SpawnEffect(5, fighter->facing, Ahead(fighter, -640), fighter->y);
        PlayBattleSound(8);
    }
    if (step == STRIKE_STEP && tick == 0) {
        DeclareAttack(fighter, STRIKE);
        SetOnHitEvent(fighter, EVT_GRAB_51);
        PlayBattleSound(15);
    }
    if (last) {
        HopOff(fighter);
    } else if (step == DASH_STEP && tick == 0) {
        Dash(fighter, ground, DASH_SPEED);
    } else if (action->locals[0] == PUSHING) {
        Dash(fighter, ground, PUSH_SPEED);
    } else if (step < DASH_STEP || !MotionRuns(fighter)) {
        // Also once a dash has run out: an air dash started low lands before the rush ends.
        DeclareStop(fighter);
    }
    PostureAirborne(fighter);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    SetAttackFlags(fighter, step == STRIKE_STEP ? STRIKE_FLAGS : 0);
    const uint16_t proof = step <= DASH_STEP || (step == DASH_STEP + 1 && tick == 0);
    SetDefense(fighter, proof, proof, 1, step < 16, 0, 0);
    if (last) {
        if (ground) {
            LeaveForTheAir(fighter, action, ZOR_WEP_AIR_WINDOW, LEFT_ON_THE_GROUND, ACT_AIRBORNE);
        } else {
            LeaveForTheAir(fighter, action, ZOR_WEP_AIR_WINDOW, 0, ACT_AIR_DASH_FALL);
        }
    } else {
        WindowClosed(fighter);
    }
    if (SuperRushSkipToStrike(fighter, action)) return;
    AdvanceScript(script, &action->step, &action->tick);
}

// The victim hangs on wep in its common pose 8, its window shut.
void HoldOn(Fighter* fighter) {
    HoldVictim(fighter, {.ahead = 0, .airborne = true, .pose = HELD_POSE});
    WindowCleared(fighter->opponent);
}

void HoldFrame(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = SCRIPT_OF<HOLD_SCRIPT>;
    const int32_t tick = action->tick;
    const bool last = OnLastTick(script, action->step, tick);
    if (tick == 0) SpawnAnimation(fighter, BACKDROP, 0, BACKDROP_HEIGHT);
    int32_t flags = 0;
    if (tick >= HELD_HITS_FROM && tick < HELD_HITS_BEFORE && (tick - HELD_HITS_FROM) % HELD_HIT_EVERY == 0) {
        DeclareAttack(fighter, HELD_HIT);
        flags = HITS_HELD;
    } else if (tick == FINISH_TICK) {
        DeclareAttack(fighter, FINISHER);
        flags = HITS_THROWN;
    }
    if (VictimHeld(fighter)) HoldOn(fighter);
    if (last) {
        HopOff(fighter);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 1, 0, 0);
    ShowStep(fighter, script, action->step, PRIORITY_SUPER);
    SetAttackFlags(fighter, flags);
    SetDefense(fighter, 1, 1, 1, 1, 0, 0);
    if (last) {
        LeaveForTheAir(fighter, action, HOLD_EXIT_WINDOW, LEFT_ON_THE_GROUND, ACT_AIRBORNE);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

}  // namespace

void WepSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    // Both motions at once, wherever wep is: only the computer raises them together.
    if (fighter->superGauge < SUPER_COST || !CommandReady(fighter, ROW_236236_C) ||
        !CommandReady(fighter, ROW_632146_C))
        return;
    SetCommandProposal(proposal, ACT_SUPER, 0, PROPOSE_SPECIAL);
    ResetCommand(fighter, ROW_236236_C);
    ResetCommand(fighter, ROW_632146_C);
}

void WepSuper(Fighter* fighter, ActionBlock* action) {
    switch (action->variant) {
        case RUSH:
            RushFrame(fighter, action);
            break;
        case HOLD:
            HoldFrame(fighter, action);
            break;
        default:
            Unreachable();
            break;
    }
}

void WepSuperGrabReaction(Fighter* fighter) {
    SetHitCancels(fighter, WINDOW_CLOSED);
    const auto x = static_cast<int16_t>(std::clamp<int32_t>(fighter->x, HOLD_LEFT, HOLD_RIGHT));
    SetMotion(fighter, x, HOLD_HEIGHT, 0, 0, MOTION_PLACE);
    // Not pushable from this frame on: the victim held on wep would push it off its place while
    // the strike's hitstop keeps the hold from declaring its own posture.
    SetPosture(fighter, 1, 0, 0);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    fighter->action.variant = HOLD;
    SetAction(ACT_SUPER, fighter);
    HoldOn(fighter);
    SetAction(ACT_THROWN, fighter->opponent);
}
