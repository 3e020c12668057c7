/*
 * Shared pieces of the common-actions designs: images that step with a counter, the timing of a
 * run's dust clouds, a hop's landing frame, and the burst frame that the two burst actions declare
 * from the fighter's design.
 */
#include "fighters/families/common_actions/common_style.h"

// Each `every` frames k grows by one; {61, 80, 5, 2} at counter 12 gives k = 2 % 2 = 0 and picture
// 61/80, and at counter 7 gives k = 1 and 62/81.
Picture CycleAt(const CycleImage& image, int32_t counter) {
    int32_t k = 0;
    if (image.every > 0) {
        k = counter / image.every;
        if (image.count > 0) k %= image.count;
    }
    return Picture{static_cast<uint16_t>(image.sprite + image.spriteStep * k),
                   static_cast<uint16_t>(image.box + image.boxStep * k)};
}

void RunDust(Fighter* fighter, const DustRule& dust, int32_t frame) {
    if (dust.first <= 0 || frame < dust.first) return;
    const int32_t since = frame - dust.first;
    // With first 3 and every 4, clouds fall on frames 3, 7 and 11; with every 0, only on frame 3.
    if (dust.every == 0 ? since != 0 : since % dust.every != 0) return;
    constexpr int32_t DUST_DISTANCE = 640;
    const int32_t side = dust.inFront ? 1 : -1;
    SpawnEffect(1, static_cast<int8_t>(fighter->facing * -side), Ahead(fighter, side * DUST_DISTANCE),
                fighter->y);
    if (dust.sound >= 0) PlayBattleSound(dust.sound);
}

void HopLandingFrame(Fighter* fighter, Picture landing, int32_t priority, bool lastFrame) {
    DeclareStop(fighter);
    ShowPicture(fighter, landing, priority);
    EndOrClear(fighter, lastFrame);
}

void DeclareBurst(Fighter* fighter, const BurstFrame& burst) {
    constexpr uint16_t COST = 1000;
    constexpr uint16_t GAIN_LOCK = 240;
    constexpr int32_t PRIORITY = 3;
    SpendSuperGauge(fighter, COST);
    LockGaugeGain(fighter, GAIN_LOCK);
    if (burst.stocks) DeclareStocks(fighter, *burst.stocks);
    SpawnEffect(burst.effect, fighter->facing, fighter->x, Above(fighter, 640));
    PlayBattleSound(59);
    PushNotice(fighter, 7);
    SetAfterimage(fighter, 2, 60);
    // A running motion is kept only when the burst asks for it; otherwise the fighter stops.
    if (!burst.keepsMotion || !MotionRuns(fighter)) DeclareStop(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 1, 1, 1, 0, 0, 0);
    WindowCleared(fighter);
    SetPosture(fighter, burst.airborne ? 1 : 0, 0, 1);
    ShowPicture(fighter, burst.image, PRIORITY);
    // The variant is written before the B request, so it is in place when `next` starts.
    if (burst.variantB >= 0) {
        fighter->action.variant = burst.variantB;
        RequestActionB(burst.next, fighter);
    } else {
        RequestAction(burst.next, fighter);
    }
}

void BurstAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    // A fighter without a ground burst frame is not expected to reach this action; nothing is
    // declared.
    if (design.groundBurst == nullptr) {
        Unreachable();
        return;
    }
    DeclareBurst(fighter, *design.groundBurst);
}

void BurstAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    if (design.airBurst == nullptr) {
        Unreachable();
        return;
    }
    DeclareBurst(fighter, *design.airBurst);
}
