// Dov's throw (93), started by the throw reaction once stand C with a direction catches the
// opponent: a hold, a lift, the toss and the finish whose hit lands on the falling victim.
#include "fighters/dov/dov.h"
#include "fighters/toolkit/throws.h"

namespace {

constexpr int32_t THROW_PRIORITY = 3;

constexpr ScriptStep THROW_LAST[] = {{5, 172, 0}, {5, 177, 0},  {35, 178, 0}, {5, 153, 0},
                                     {3, 154, 0}, {3, 173, 0},  {3, 174, 0},  {3, 175, 0},
                                     {3, 176, 0}, {20, 159, 0}, {5, 118, 0}};

constexpr FrameScript THROW_SCRIPT = MakeScript(THROW_LAST);
enum ThrowPhase : int32_t { THROW_HOLD, THROW_LIFT, THROW_TOSS, THROW_FINISH };
constexpr int32_t HOLD_FRAMES = 15;
constexpr int32_t LIFT_FRAMES = 5;
constexpr int32_t ESCAPE_FRAMES = 3;  // the victim's slot 20 stays open while the hold's tick is below 4
constexpr int32_t THROW_HIT_STEP = 5;
constexpr int16_t HOLD_LIMIT = 7050;
constexpr int16_t LIFT_LIMIT = 6300;
constexpr Picture HOLD_PICTURE = {170, 0};
constexpr Picture LIFT_PICTURE = {171, 0};
constexpr Picture TOSS_PICTURE = {172, 0};
constexpr HeldAt HELD = {.ahead = 450};
constexpr HeldAt LIFTED = {.ahead = 450, .airborne = true};
constexpr Attack THROW_HIT = {.damage = 960, .level = 6, .spark = 1, .reactions = AllThree({19, 6, 4, 3})};

void ThrowerFrame(Fighter* fighter, Picture picture) {
    SetPosture(fighter, 0, 0, 0);
    ShowPicture(fighter, picture, THROW_PRIORITY);
    DeclareInvulnerable(fighter);
}

// The victim, thrown up, hangs in pose 8 on its own flight until the hit lands.
void DeclareTossedVictim(Fighter* fighter) {
    Fighter* victim = fighter->opponent;
    SetPosture(victim, 1, 0, 1);
    SetSprite(victim, 0, static_cast<uint32_t>(PoseSprite(victim, 8)), 2,
              static_cast<uint16_t>(PoseFrameBox(victim, 8)));
    SetAttackFlags(victim, 0);
    DeclareInvulnerable(victim);
    WindowCleared(victim);
    // The toss's flight carries the victim; should it have come down, it stays where it is.
    if (victim->motion.kind == MOTION_UNSET) DeclareStop(victim);
}

}  // namespace

// The throw: a hold of 15 frames (the victim may escape in its first three), a lift of 5, the
// toss, then the last phase's script, whose sixth step lands the hit declared at the start.
void DovThrowAction(Fighter* fighter, ActionBlock* action) {
    const bool firstFrame = action->tick == 0;
    SetAttackFlags(fighter, 0);
    switch (action->step) {
        case THROW_HOLD:
            if (firstFrame) {
                DeclareAttack(fighter, THROW_HIT);
                KeepOffWall(fighter, HOLD_LIMIT, false);
            } else {
                DeclareStop(fighter);
            }
            ThrowerFrame(fighter, HOLD_PICTURE);
            action->tick += 1;
            if (VictimHeld(fighter)) {
                HoldVictim(fighter, HELD);
                if (action->tick <= ESCAPE_FRAMES) {
                    WindowFollowUp(fighter->opponent);
                } else {
                    WindowCleared(fighter->opponent);
                }
            }
            if (action->tick >= HOLD_FRAMES && !VictimHeld(fighter)) {
                WindowAll(fighter);
                RequestAction(ACT_STAND, fighter);
            } else {
                WindowCleared(fighter);
                if (action->tick >= HOLD_FRAMES) {
                    action->step = THROW_LIFT;
                    action->tick = 0;
                }
            }
            break;
        case THROW_LIFT:
            if (firstFrame) {
                RequestVoice(fighter, 2, 21, 50);
                KeepOffWall(fighter, LIFT_LIMIT, false);
            } else {
                DeclareStop(fighter);
            }
            ThrowerFrame(fighter, LIFT_PICTURE);
            WindowCleared(fighter);
            HoldVictim(fighter, LIFTED);
            WindowCleared(fighter->opponent);
            if (++action->tick >= LIFT_FRAMES) {
                action->step = THROW_TOSS;
                action->tick = 0;
            }
            break;
        case THROW_TOSS:
            DeclareStop(fighter);
            ThrowerFrame(fighter, TOSS_PICTURE);
            WindowCleared(fighter);
            SetMotion(fighter->opponent, static_cast<int16_t>(fighter->facing * 15), -60, 0, 2,
                      MOTION_BALLISTIC);
            DeclareTossedVictim(fighter);
            action->step = THROW_FINISH;
            break;
        case THROW_FINISH: {
            int32_t& subStep = action->locals[0];
            const bool hitFrame = subStep == THROW_HIT_STEP && action->tick == 0;
            DeclareStop(fighter);
            ThrowerFrame(fighter, StepPicture(THROW_SCRIPT, subStep));
            if (subStep < THROW_HIT_STEP || hitFrame) DeclareTossedVictim(fighter);
            if (hitFrame) {
                SpawnHitBurst(fighter, 1000, 960, 21, 29);
                PlayBattleSound(43);
                SetAttackFlags(fighter, HITS_THROWN);
            }
            EndOrClose(fighter, THROW_SCRIPT, subStep, action->tick);
            AdvanceScript(THROW_SCRIPT, &subStep, &action->tick);
            break;
        }
        default:
            Unreachable();
            DeclareStop(fighter);
            ThrowerFrame(fighter, HOLD_PICTURE);
            WindowCleared(fighter);
            break;
    }
}
