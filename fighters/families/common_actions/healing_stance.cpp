/*
 * Plays the healing stance and its follow-up frame by frame from the fighter's HealingStance. The
 * tick, step and the stance's frame counter live in knockbackX, knockbackY and reactionFrames, so
 * the follow-up picks up the script where the stance left it. The stance heals on each frame of
 * its heal steps, and during a band of frames it opens only the D special slot. The follow-up
 * shows its effect once and ends through its own script.
 */
#include "fighters/families/common_actions/healing_stance.h"

#include "fighters/families/common_actions/common_style.h"

namespace {

constexpr int32_t PRIORITY = 3;
constexpr int32_t HEALING_EFFECT = 83;
constexpr int32_t HEALING_SOUND = 60;
constexpr int32_t FOLLOW_EFFECT = 84;
constexpr int16_t EFFECT_HEIGHT = 960;
constexpr SlotValues WINDOW_D_AGAIN = OpenSlots({CMD_D_SPECIAL});

}  // namespace

void DSpecialAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    // A fighter without a healing table must never reach this action.
    if (design.healing == nullptr) {
        Unreachable();
        return;
    }
    const HealingStance& stance = *design.healing;
    int32_t& tick = fighter->knockbackX;
    int32_t& step = fighter->knockbackY;
    int32_t& frame = fighter->reactionFrames;
    // voiceStep -1 puts the voice at the start of the first heal step, together with the effect
    // and sound.
    const int32_t voiceStep = stance.voiceStep >= 0 ? stance.voiceStep : stance.healFirstStep;
    if (step == voiceStep && tick == 0) RequestVoiceRoll(fighter, stance.voice);
    if (step == stance.healFirstStep && tick == 0) {
        SpawnEffect(HEALING_EFFECT, fighter->facing, fighter->x, Above(fighter, EFFECT_HEIGHT));
        PlayBattleSound(HEALING_SOUND);
    }
    if (step >= stance.healFirstStep && step <= stance.healLastStep)
        RecoverLife(fighter, stance.healPerFrame);
    DeclareStill(fighter, false, StepPicture(stance.stance, step), FREE, PRIORITY);
    // The last tick takes precedence over the again band: every slot opens and the stand is
    // requested. Since frame is raised only after AdvanceScript, the first call tests frame 0
    // against the again range.
    if (OnLastTick(stance.stance, step, tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else if (frame >= stance.againFirstFrame && frame <= stance.againLastFrame) {
        SetCancelWindow(&fighter->cancelWindow, WINDOW_D_AGAIN);
    } else if (stance.clearsWindow) {
        WindowCleared(fighter);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(stance.stance, &step, &tick);
    frame += 1;
}

// The follow-up shows its effect once (its own tick is the mark) and goes on with 117's place.
void DSpecialFollowAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    if (design.healing == nullptr) {
        Unreachable();
        return;
    }
    const HealingStance& stance = *design.healing;
    int32_t& tick = fighter->knockbackX;
    int32_t& step = fighter->knockbackY;
    // action->tick is 0 only on the follow-up's first frame; setting it to 1 marks the effect as
    // shown, while the script itself runs on knockbackX and knockbackY.
    if (action->tick == 0) {
        SpawnEffect(FOLLOW_EFFECT, fighter->facing, fighter->x, Above(fighter, EFFECT_HEIGHT));
        action->tick = 1;
    }
    DeclareStill(fighter, false, StepPicture(stance.follow, step), FREE, PRIORITY);
    const bool last = OnLastTick(stance.follow, step, tick);
    if (stance.followCloses) {
        EndOrClose(fighter, last);
    } else {
        EndOrClear(fighter, last);
    }
    AdvanceScript(stance.follow, &step, &tick);
}
