/*
 * Runs the shared openings of special moves and supers. OpenGaugeMove declares the afterimage, the
 * attack and the voice on the move's first frame, and calls DeclareGaugeFlash on tick `flashTick`
 * of step 0. DeclareGaugeFlash spends the gauge, starts the cut-in, sets both fighters' freeze
 * timers, shows the effect, plays the sound and may push a notice. OpenSpecial covers specials
 * without a flash: it adds gauge and ends with ReversalNotice, which reads the action the fighter
 * came from.
 */
#include "fighters/toolkit/gauge_moves.h"

namespace {

// Bit 0x01 means nothing to the engine; the fighters' tables carry it.
constexpr uint32_t ANIMATION_OBJECT_FLAGS = 0x01 | OBJF_NO_TRADE | OBJF_NOT_REFLECTABLE;

}  // namespace

void DeclareGaugeFlash(Fighter* fighter, const GaugeFlash& flash) {
    // A cost of 0 spends nothing, so the same flash data serves moves without a gauge cost.
    if (flash.cost > 0) SpendSuperGauge(fighter, flash.cost);
    StartCutIn(fighter, flash.cutIn);
    const FreezeTimes& f = flash.freeze;
    // The timers go in order: the mover's window, hitstop and objects, then the opponent's same
    // three.
    SetFreezeTimers(fighter, f.ownWindow, f.ownHitstop, f.ownObjects, f.oppWindow, f.oppHitstop,
                    f.oppObjects);
    // The effect faces the fighter's way and sits `ahead` in front of and `height` above the
    // fighter (0 and 1280 by default).
    SpawnEffect(flash.effect, fighter->facing, Ahead(fighter, flash.ahead), Above(fighter, flash.height));
    PlayBattleSound(flash.sound);
    // A notice of -1 (the default) pushes nothing.
    if (flash.notice >= 0) PushNotice(fighter, flash.notice);
}

void OpenGaugeMove(Fighter* fighter, const ActionBlock* action, const GaugeOpening& opening) {
    // Nothing happens after step 0, so a `flashTick` past the end of step 0 never fires the flash.
    if (action->step != 0) return;
    if (action->tick == 0) {
        SetAfterimage(fighter, opening.afterimage, 255);
        DeclareAttack(fighter, opening.attack);
        RequestVoiceRoll(fighter, opening.voice);
    }
    // With a `flashTick` of 0 the flash comes on the first frame, right after the attack and the
    // voice.
    if (action->tick == opening.flashTick) DeclareGaugeFlash(fighter, opening.flash);
}

void ReversalNotice(Fighter* fighter, const ActionBlock* action, const FamilyDefenceActions& family) {
    bool reversal = false;
    switch (action->previous) {
        case ACT_GUARD_STAND_STUN:
        case ACT_GUARD_CROUCH_STUN:
        case ACT_GUARD_AIR_STUN:
        case ACT_HIT_STUN:
        case ACT_KNOCKDOWN:
            reversal = true;
            break;
        default:
            // The loop ORs the comparisons, so one match among the family's ids (up to three) is
            // enough.
            for (int32_t id : family) reversal = reversal || action->previous == id;
            break;
    }
    // Notice 4 is pushed at most once a call, whichever case matched.
    if (reversal) PushNotice(fighter, 4);
}

void OpenSpecial(Fighter* fighter, const ActionBlock* action, const SpecialOpening& opening,
                 const FamilyDefenceActions& family) {
    // A gauge of 0 adds nothing.
    if (opening.gauge > 0) AddSuperGauge(fighter, opening.gauge);
    RequestVoiceRoll(fighter, opening.voice);
    if (opening.sound >= 0) PlayBattleSound(opening.sound);
    if (opening.afterimage != 0) SetAfterimage(fighter, opening.afterimage, 255);
    // The reversal check comes last and reads `action->previous`, so it needs the action block of
    // the move being opened.
    ReversalNotice(fighter, action, family);
}

void SpawnAnimation(Fighter* fighter, int32_t kind, int32_t ahead, int32_t height) {
    SpawnObject(fighter, kind, 0, 0, ANIMATION_OBJECT_FLAGS, Ahead(fighter, ahead), Above(fighter, height),
                fighter->facing, fighter->slot->playerIndex);
}
