// Pim's super (113): the opener and, once it connects, the follow-up.
#include "fighters/pim/pim.h"

namespace {

// Both halves of the super pass this to ShowStep.
constexpr int32_t PRIORITY_SUPER = 8;

// Of the two flashes, only this one has a gauge cost (3000); FOLLOW_FLASH costs 0.
constexpr GaugeFlash SUPER_FLASH = MoveFlash(FlashMove::SUPER, 3000, PIM_CUT_IN);
// OpenGaugeMove reads this on every opener frame: a 2000-damage hit whose cancels open only the
// burst slot, a voice drawn from 2 choices starting at 14 at 100 percent, and the flash on tick 4.
constexpr GaugeOpening SUPER_OPENER = {.afterimage = 3,
                                       .attack = {.attackClass = ATTACK_SUPER,
                                                  .damage = 2000,
                                                  .level = 6,
                                                  .spark = 15,
                                                  .reactions = AllThree({22, 6, 4, 2}),
                                                  .cancels = OpenSlots({CMD_BURST})},
                                       .voice = {.priority = 5, .first = 14, .choices = 2, .percent = 100},
                                       .flashTick = 4,
                                       .flash = SUPER_FLASH};
// Declared once, at step 0 tick 0 of the follow-up, and it leaves the burst slot as the only
// cancel.
constexpr Attack SUPER_FOLLOW = {.attackClass = ATTACK_SUPER,
                                 .damage = 3500,
                                 .level = 6,
                                 .spark = 15,
                                 .reactions = AllThree({25, 6, 4, 3}),
                                 .cancels = OpenSlots({CMD_BURST})};
// Cost 0, so the follow-up's freeze spends no gauge; All(60) sets all six freeze timers to 60
// frames.
constexpr GaugeFlash FOLLOW_FLASH = {
    .cost = 0, .freeze = FreezeTimes::All(60), .effect = 78, .sound = 58, .cutIn = PIM_CUT_IN};

void SuperOpener(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = PIM_SUPER_OPENER;
    // Step and tick are read once so every test in this call sees this frame's position, before
    // AdvanceScript moves them.
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    OpenGaugeMove(fighter, action, SUPER_OPENER);
    if (step == 0 && tick == 0) ReversalNotice(fighter, action);
    if (step == 3 && tick == 0) PlayBattleSound(18);
    DeclareStop(fighter);
    PostureStanding(fighter);
    // Steps 0-3 are invulnerable, only step 4 hits mid, and the fourth defence flag stays set
    // until step 6.
    SetAttackFlags(fighter, step == 4 ? HITS_MID : 0);
    const uint16_t invulnerable = step < 4 ? 1 : 0;
    SetDefense(fighter, invulnerable, invulnerable, 1, step < 6 ? 1 : 0, 0, 0);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    if (OnLastTick(script, step, tick)) {
        // The branch is taken only when the hit count reads 0 and the opponent's current action is
        // a launch.
        if (fighter->attack.hits == 0 && InLaunch(fighter->opponent->action.current)) {
            // The opener launched the opponent: the follow-up starts next frame.
            WindowClosed(fighter);
            // The method returns before AdvanceScript, so the follow-up really starts at step 0
            // tick 0, where DeclareAttack fires; advancing here would skip that declaration.
            action->variant = 1;
            action->step = 0;
            action->tick = 0;
            return;
        }
        // If no follow-up is taken, the afterimage is cleared and every window slot opened before
        // standing.
        SetAfterimage(fighter, 0, 0);
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

void SuperFollow(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = PIM_SUPER_FOLLOW;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    bool moved = false;
    if (step == 0 && tick == 0) DeclareAttack(fighter, SUPER_FOLLOW);
    if (step == 2 && tick == 0) {
        // The x speed is facing × -100, so pim always hops backward: with facing 1 that is -100,
        // with -1 it is +100. The y value of -250 points up.
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -100), -250, 0, 9, MOTION_BALLISTIC);
        moved = true;
    }
    if ((step == 3 || step == 4) && tick == 0) {
        DeclareStop(fighter);  // pim hangs in the air
        moved = true;
    }
    if (step == 4 && tick == 0) DeclareGaugeFlash(fighter, FOLLOW_FLASH);
    // The step motion toward the opponent is issued on every tick of step 7, but the sound plays
    // only on its first tick.
    if (step == 7) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 240), 400, 1, 0, MOTION_STEP);
        moved = true;
        if (tick == 0) PlayBattleSound(18);
    }
    if (step == 8 && tick == 0) {
        SpawnAnimation(fighter, 48, 0, 300);
        SpawnAnimation(fighter, 49, 0, 300);
        DeclareStop(fighter);
        moved = true;
    }
    if (!moved && !MotionRuns(fighter)) DeclareStop(fighter);
    // Steps 2 to 7 count as airborne, and both the posture and the defence follow this flag.
    const bool inAir = step >= 2 && step <= 7;
    SetPosture(fighter, inAir ? 1 : 0, inAir ? 0 : 1, 1);
    SetAttackFlags(fighter, step == 7 ? HITS_OVERHEAD : 0);
    SetDefense(fighter, 0, inAir ? 1 : 0, inAir ? 0 : 1, step < 8 ? 1 : 0, 0, 0);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    EndOrClose(fighter, script, step, tick, true);
    AdvanceScript(script, &action->step, &action->tick);
}

}  // namespace

// Only the opener ever sets variant 1, and any other variant value ends in Unreachable.
void PimSuper(Fighter* fighter, ActionBlock* action) {
    if (action->variant == 0) {
        SuperOpener(fighter, action);
    } else if (action->variant == 1) {
        SuperFollow(fighter, action);
    } else {
        Unreachable();
    }
}
