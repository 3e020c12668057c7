// The camera over the 1600 x 800 stage picture, the screen shake, and the super darkening
// with its timer.
#include <algorithm>

#include "app/wrappers.h"
#include "battle/battle_record.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "platform/platform.h"

namespace {
// With the 640 x 480 screen that the darkening box covers, 959 + 640 = 1599 and 319 + 480 = 799
// are the last stage column and row, so the view never leaves the 1600 x 800 picture.
constexpr int CAMERA_X_MAX = 959;
constexpr int CAMERA_Y_MAX = 319;
constexpr int CAMERA_STEP_MAX = 30;  // halved when applied: at most 15 px a frame
constexpr int SCREEN_HALF_WIDTH = 320;
constexpr int CAMERA_FLOOR_LIFT = 304;
constexpr int CUT_IN_KIND_MIN = 2;
constexpr int CUT_IN_KIND_MAX = 14;
constexpr int CUT_IN_FRAMES = 61;
constexpr uint8_t FOCUS_UNDECLARED = 255;

// Each shake turns side and loses a fifth: 10, -8, 6, -4, 3, -2, 1, 0.
int8_t DecayShake(int8_t shake) {
    // The product is taken in int, so int8_t cannot overflow, and the division truncates toward
    // zero, which is why 1 becomes 0 and the series stops.
    return static_cast<int8_t>(shake * -4 / 5);
}
}  // namespace

void InitCamera(BattleRecord* battle) {
    battle->cameraX = 490;
    // 7295 is far above CAMERA_Y_MAX, so the clamp in the first UpdateCamera sets cameraY to 319
    // in a single step.
    battle->cameraY = 7295;  // the first update pulls it into range
    battle->shakeX = 0;
    battle->shakeY = 0;
}

void UpdateCamera(BattleRecord* battle) {
    const Fighter& side1 = battle->fighters[0];
    const Fighter& side2 = battle->fighters[1];
    // Reported when either side's focus is undeclared; the update still runs.
    FatalCheck(side1.cameraFocus == FOCUS_UNDECLARED || side2.cameraFocus == FOCUS_UNDECLARED);
    int targetX;
    int targetY;
    // Equal focus values frame the midpoint: fighters at x 3000 and 5000 give (300 + 500) / 2 -
    // 320 = 80. Otherwise the side whose focus is 1 is followed, and side 2 whenever side 1's
    // focus is not 1.
    if (side1.cameraFocus == side2.cameraFocus) {
        targetX = (side1.x / 10 + side2.x / 10) / 2 - SCREEN_HALF_WIDTH;
        targetY = (side1.y / 10 + side2.y / 10) / 2;
    } else {
        const Fighter& followed = side1.cameraFocus == 1 ? side1 : side2;
        targetX = followed.x / 10 - SCREEN_HALF_WIDTH;
        targetY = followed.y / 10;
    }
    // The gap is clamped to 30 and then halved, so a 100 px gap moves the camera 15 px, while a 1
    // px gap gives 1 / 2 = 0 and the camera rests one pixel short.
    const int dx = std::clamp(targetX - battle->cameraX, -CAMERA_STEP_MAX, CAMERA_STEP_MAX);
    const int dy =
        std::clamp(targetY - CAMERA_FLOOR_LIFT - battle->cameraY, -CAMERA_STEP_MAX, CAMERA_STEP_MAX);
    battle->cameraX = static_cast<int16_t>(std::clamp(battle->cameraX + dx / 2, 0, CAMERA_X_MAX));
    battle->cameraY = static_cast<int16_t>(std::clamp(battle->cameraY + dy / 2, 0, CAMERA_Y_MAX));
    battle->shakeX = DecayShake(battle->shakeX);
    battle->shakeY = DecayShake(battle->shakeY);
}

void SetShakeX(int8_t amount) {
    g_battle.shakeX = amount;
}

void SetShakeY(int8_t amount) {
    g_battle.shakeY = amount;
}

void TickCutIn(BattleRecord* battle) {
    for (Fighter& fighter : battle->fighters) {
        if (fighter.cutInKind >= CUT_IN_KIND_MIN && fighter.cutInKind <= CUT_IN_KIND_MAX) {
            fighter.cutInTimer += 1;
            // The timer only runs for kinds 2 to 14 and is not reset here; setting the kind to 0
            // ends the darkening drawn below.
            if (fighter.cutInTimer >= CUT_IN_FRAMES) {
                fighter.cutInKind = 0;
            }
        }
    }
}

// Only the stage picture shakes; fighters, objects and effects are drawn without it.
void DrawStage(BattleRecord* battle) {
    DrawGraph(battle->shakeX - battle->cameraX, battle->shakeY - battle->cameraY, battle->stageImage, 1);
}

void DrawSuperDarkening(BattleRecord* battle) {
    // Any nonzero kind darkens, including kinds outside 2 to 14, which TickCutIn never clears.
    if (battle->fighters[0].cutInKind == 0 && battle->fighters[1].cutInKind == 0) {
        return;
    }
    // Half-strength black over the whole screen; the blend is switched back to mode 0 at 255
    // before the overlay, so the overlay is not drawn with the dimming blend.
    SetBlend(1, 128);
    DrawBoxInclusive(0, 0, 639, 479, GetColor(0, 0, 0), 1);
    SetBlend(0, 255);
    DrawGraph(0, 80, battle->stageOverlayImage, 1);
}
