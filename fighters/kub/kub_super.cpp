// kub's super (113): the crouch, the leap and the drop, the impact with its shock wave, the
// recovery.
#include "fighters/kub/kub.h"
#include "fighters/kub/kub_moves.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/gauge_moves.h"

using namespace kub_moves;

namespace {

// Draw priority passed to Show in every phase of the super, so all five phases draw at the same
// priority.
constexpr int32_t PRIORITY_SUPER = 8;
constexpr int32_t KIND_SHOCK_WAVE = 16;
constexpr int16_t SHOCK_WAVE_AHEAD = 800;

// Declared once, on the crouch's fifth frame, just before the leap begins; the drop later fires
// its own DROP_FLASH.
constexpr GaugeFlash SUPER_FLASH = MoveFlash(FlashMove::SUPER, 3000, KUB_CUT_IN);
// The super's second flash, as it drops: no gauge and no notice.
constexpr GaugeFlash DROP_FLASH = {
    .cost = 0, .freeze = FreezeTimes::All(60), .effect = 78, .sound = 58, .cutIn = KUB_CUT_IN};

// ---- the super -----------------------------------------------------------------------------------

enum SuperPhase { SUPER_CROUCH, SUPER_LEAP, SUPER_DROP, SUPER_IMPACT, SUPER_RECOVERY };
// The crouch runs on frames 0 to 4: the fifth call raises the count to 5, declares the flash and
// moves to the leap.
constexpr int32_t SUPER_CROUCH_FRAMES = 5;
// Compared with motion.dy: the leap starts at -110, so dy must climb past zero and then pass 25
// before the drop takes over.
constexpr int16_t SUPER_DROP_AFTER = 25;  // the leap turns into the drop once falling faster
// The leap cycles four pictures, 5 frames each, and wraps every 20 frames.
constexpr int32_t SUPER_LEAP_EVERY = 5;
// The drop shows a new picture every 3 frames and holds the fifth from frame 12 until landing.
constexpr int32_t SUPER_DROP_EVERY = 3;
// The impact lasts 49 frames. SUPER_HIT hits overhead only on its first 4 frames, and the two
// pictures alternate every 5 frames.
constexpr int32_t SUPER_IMPACT_FRAMES = 49;
constexpr int32_t SUPER_IMPACT_ACTIVE_FRAMES = 4;
constexpr int32_t SUPER_IMPACT_EVERY = 5;
// The recovery shows three pictures, 5 frames each, and ends on its 15th frame.
constexpr int32_t SUPER_RECOVERY_EVERY = 5;
// Declared on the crouch's first frame but switched on only by the impact's attack flags. Every
// phase before the impact sets the flags to 0.
constexpr Attack SUPER_HIT = {.attackClass = ATTACK_SUPER,
                              .damage = 600,
                              .level = 4,
                              .spark = 10,
                              .reactions = AllThree({14, 4, 4, 4}),
                              .cancels = OpenSlots({19})};

// Start-up happens on frame 0 only: the afterimage, the declared attack and the reversal notice.
// Each frame after that keeps kub standing and still, with no hit.
void SuperCrouch(Fighter* fighter, ActionBlock* action) {
    Phase phase = PhaseOf(action);
    if (phase.frames == 0) {
        AfterimageOn(fighter, 3);
        DeclareAttack(fighter, SUPER_HIT);
        ReversalNotice(fighter, action);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    Show(fighter, KUB_SUPER_CROUCH, PRIORITY_SUPER);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter, 1, 1, 1, 1);
    WindowClosed(fighter);
    phase.frames += 1;
    if (phase.frames == SUPER_CROUCH_FRAMES) {
        DeclareGaugeFlash(fighter, SUPER_FLASH);
        RequestVoice(fighter, 5, 15, 100);
        NextPhase(phase);
    }
}

// The leap and the drop: true once the drop has landed (the impact starts this frame).
bool SuperAir(Fighter* fighter, ActionBlock* action) {
    // On the leap's first frame the ballistic motion is set and the landing check is skipped, so
    // the motion cannot count as finished before it has run.
    Phase phase = PhaseOf(action);
    if (phase.index == SUPER_LEAP && phase.frames == 0) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 60), -110, 0, 6, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        // The shock wave rises 80 pixels in front.
        SpawnObject(fighter, KIND_SHOCK_WAVE, 0, HITS_MID, ALLY_FLAGS, Ahead(fighter, SHOCK_WAVE_AHEAD),
                    fighter->y, fighter->facing, fighter->slot->playerIndex);
        // The index is set directly rather than through NextPhase, because the landing can come
        // during the leap as well as the drop, and both must go to the impact.
        phase.index = SUPER_IMPACT;
        phase.frames = 0;
        // KubSuper then runs SuperImpact in this same call, so the landing frame is already impact
        // frame 0 and can hit.
        return true;
    } else if (phase.index == SUPER_LEAP && fighter->motion.dy > SUPER_DROP_AFTER) {
        // After this the drop branch below runs in the same call, so the drop's flash and sound
        // depend on its frame count reading 0 here.
        NextPhase(phase);
    }
    Picture picture;
    if (phase.index == SUPER_LEAP) {
        picture = KUB_SUPER_LEAP[phase.frames / SUPER_LEAP_EVERY % 4];
    } else {
        if (phase.frames == 0) {
            DeclareGaugeFlash(fighter, DROP_FLASH);
            PlayBattleSound(15);
        }
        // For example, frame 7 gives 7/3 = 2, and frame 14 gives 4, the last picture.
        picture = KUB_SUPER_DROP[std::min(phase.frames / SUPER_DROP_EVERY, 4)];
    }
    PostureAirborne(fighter);
    Show(fighter, picture, PRIORITY_SUPER);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter, 1, 1, 0, 1);
    WindowClosed(fighter);
    phase.frames += 1;
    return false;
}

void SuperImpact(Fighter* fighter, ActionBlock* action) {
    Phase phase = PhaseOf(action);
    DeclareStop(fighter);
    PostureStanding(fighter);
    // Frames 0-4 show picture 0 and frames 5-9 show picture 1; the pair repeats every 10 frames.
    Show(fighter, KUB_SUPER_IMPACT[phase.frames / SUPER_IMPACT_EVERY % 2], PRIORITY_SUPER);
    // The crouch's attack is still declared: it lands on the first frames of the impact.
    SetAttackFlags(fighter, phase.frames < SUPER_IMPACT_ACTIVE_FRAMES ? HITS_OVERHEAD : 0);
    DeclareDefence(fighter, 0, 0, 1, 1);
    WindowClosed(fighter);
    phase.frames += 1;
    // The impact runs frames 0 to 48 and hands over to the recovery on the 49th call.
    if (phase.frames == SUPER_IMPACT_FRAMES) NextPhase(phase);
}

void SuperRecovery(Fighter* fighter, ActionBlock* action) {
    Phase phase = PhaseOf(action);
    DeclareStop(fighter);
    PostureStanding(fighter);
    // Frames 0-14 give indexes 0 to 2, so only three recovery pictures are read.
    Show(fighter, KUB_SUPER_RECOVERY[phase.frames / SUPER_RECOVERY_EVERY], PRIORITY_SUPER);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter, 0, 0, 1, 0);
    phase.frames += 1;
    const bool ends = phase.frames == 3 * SUPER_RECOVERY_EVERY;
    // The afterimage turned on at the crouch's first frame is turned off only here, on the super's
    // last frame.
    if (ends) AfterimageOff(fighter);
    EndOrClose(fighter, ends);
}

}  // namespace

// Dispatches on action->step, whose values are the SuperPhase constants. The leap and the drop
// share SuperAir, and any other step is unreachable.
void KubSuper(Fighter* fighter, ActionBlock* action) {
    switch (action->step) {
        case SUPER_CROUCH:
            SuperCrouch(fighter, action);
            break;
        case SUPER_LEAP:
        case SUPER_DROP:
            // On the landing frame both the air and the impact routine run, so no frame passes
            // between the landing and the impact.
            if (SuperAir(fighter, action)) SuperImpact(fighter, action);
            break;
        case SUPER_IMPACT:
            SuperImpact(fighter, action);
            break;
        case SUPER_RECOVERY:
            SuperRecovery(fighter, action);
            break;
        default:
            Unreachable();
            break;
    }
}
