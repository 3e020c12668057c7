// The ring of 200 visual effects: spawning, the per-kind motions and lifetimes, and drawing.
#include "battle/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/random.h"
#include "app/wrappers.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "platform/platform.h"

namespace {
constexpr double RADIANS_PER_DEGREE = 0.01745329;
constexpr double RADIANS_PER_15_DEGREES = 0.26179935;

// These are the motion families. A kind outside every listed range is MOTION_STILL and keeps its
// spawn position.
enum EffectMotion { MOTION_STILL, BURST_A, BURST_B, DEBRIS, BURST_C };

bool IsEffectKind(int32_t kind) {
    return kind >= 1 && kind <= EFFECT_KIND_COUNT;
}

EffectMotion MotionOf(int32_t kind) {
    if ((kind >= 11 && kind <= 16) || (kind >= 24 && kind <= 29) || (kind >= 33 && kind <= 68)) {
        return BURST_A;
    }
    if (kind == 18 || kind == 19) {
        return BURST_B;
    }
    if (kind == 69 || kind == 70) {
        return DEBRIS;
    }
    if (kind == 72 || kind == 74) {
        return BURST_C;
    }
    return MOTION_STILL;
}

// Kinds 11, 24, 33, 39, 45, 51, 57 and 63 start groups of six whose speeds grow by 8.
int BurstSpeedBase(int32_t kind) {
    // The position within a group picks the base: kind 14 gives 8 * (3 + 1) = 32, and kind 40
    // (counted from 33) gives 16. BURST_A then rolls a speed from base to 2 * base - 1.
    const int first = kind <= 16 ? 11 : (kind <= 29 ? 24 : 33);
    return 8 * ((kind - first) % 6 + 1);
}

// Positions saturate at the int16_t limits instead of wrapping to the far side of the stage.
int16_t ToStage(int value) {
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

int Trunc(double value) {
    return static_cast<int>(value);
}

// Runs once, on the first update at age 1, not at spawn. BURST_B picks one of 24 directions 15
// degrees apart at speed 50, and DEBRIS picks 15 to 74 degrees at speed 75 to 149.
void StartMotion(EffectSlot* slot) {
    switch (MotionOf(slot->kind)) {
        case BURST_A: {
            const int base = BurstSpeedBase(slot->kind);
            const double angle = (GameRandom() % 360) * RADIANS_PER_DEGREE;
            const int speed = base + GameRandom() % base;
            slot->work[0] = Trunc(std::cos(angle) * speed);
            slot->work[1] = Trunc(std::sin(angle) * speed);
            break;
        }
        case BURST_B: {
            const double angle = (GameRandom() % 24) * RADIANS_PER_15_DEGREES;
            slot->work[0] = Trunc(std::cos(angle) * 50);
            slot->work[1] = Trunc(std::sin(angle) * 50);
            if (slot->kind == 19) {
                slot->work[1] = -std::abs(slot->work[1]);  // always upward
            }
            break;
        }
        case DEBRIS: {
            const double angle = (15 + GameRandom() % 60) * RADIANS_PER_DEGREE;
            const int speed = 75 + GameRandom() % 75;
            slot->work[0] = Trunc(std::cos(angle) * speed);
            slot->work[1] = Trunc(std::sin(angle) * speed);
            break;
        }
        case BURST_C: {
            const double angle = (GameRandom() % 360) * RADIANS_PER_DEGREE;
            // BURST_C keeps its speed, 100 to 199, in work[0], so its velocity lives in work[1]
            // and work[2].
            slot->work[0] = 100 + GameRandom() % 100;
            slot->work[1] = Trunc(std::cos(angle) * slot->work[0]);
            slot->work[2] = Trunc(std::sin(angle) * slot->work[0]);
            break;
        }
        case MOTION_STILL:
            break;
    }
}

void Move(EffectSlot* slot) {
    switch (MotionOf(slot->kind)) {
        case BURST_A:
        case BURST_B:
            // Horizontal motion is multiplied by dir, so a mirrored effect travels the other way.
            slot->x = ToStage(slot->x + slot->dir * slot->work[0]);
            slot->y = ToStage(slot->y + slot->work[1]);
            break;
        case DEBRIS:
            // Backward and up, then falling back until the line below the spawn.
            if (slot->y < (slot->work[0] / 3) * 10 + 7349) {
                slot->work[1] -= 5;
                slot->x = ToStage(slot->x - slot->dir * (slot->work[0] / 2));
                slot->y = ToStage(slot->y - slot->work[1]);
            }
            break;
        case BURST_C:
            slot->x = ToStage(slot->x + slot->dir * slot->work[1]);
            slot->y = ToStage(slot->y + slot->work[2]);
            break;
        case MOTION_STILL:
            break;
    }
}

// ---- drawing descriptions ----------------------------------------------------------------

// A still picture in a box from x xl to xr (mirrored by dir) and y yt to yb around the point.
struct BoxKind {
    int8_t kind;
    int16_t xl, xr, yt, yb;
    int16_t image;  // first picture of a five-frames-a-picture animation
};

// Kind 2 at age 12, for example, draws image 6 + 12 / 5 = 8. Kinds 79 to 81 share image 127 with
// differently shaped boxes.
constexpr BoxKind BOX_KINDS[] = {
    {1, -32, 32, -64, 0, 0},         {2, -64, 64, -256, 0, 6},        {3, -64, 64, -16, 16, 15},
    {4, -128, 128, -256, 0, 19},     {5, -128, 128, -256, 0, 26},     {6, -128, 128, -32, 32, 34},
    {7, -128, 128, -128, 128, 38},   {8, -64, 64, -64, 64, 43},       {9, -128, 128, -128, 128, 47},
    {10, -64, 64, -64, 64, 52},      {17, 0, 256, -128, 128, 58},     {20, -256, 256, -32, 32, 64},
    {21, -32, 32, -256, 256, 69},    {22, -64, 192, -192, 64, 74},    {23, -64, 192, -64, 192, 79},
    {30, -64, 64, -64, 64, 85},      {31, -128, 128, -128, 128, 90},  {32, -128, 128, -128, 128, 95},
    {79, -144, 144, -144, 144, 127}, {80, -96, 96, -192, 192, 127},   {81, -192, 192, -96, 96, 127},
    {83, -128, 128, -128, 128, 132}, {84, -128, 128, -128, 128, 139},
};

// A linear scan. A nullptr result sends the kind on to the per-kind branches in DescribeEffect.
const BoxKind* FindBoxKind(int32_t kind) {
    for (const BoxKind& row : BOX_KINDS) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

void SetCorners(EffectDrawing* d, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image) {
    // There is no bound check here. Each description adds at most two quads to a drawing that
    // DescribeEffect has reset to zero.
    EffectQuad& quad = d->quads[d->quadCount++];
    quad = {{x1, x2, x3, x4}, {y1, y2, y3, y4}, image};
}

// Only the x offsets take dir, so dir -1 mirrors the box left to right.
void AddBox(EffectDrawing* d, int sx, int sy, int dir, int xl, int xr, int yt, int yb, int image) {
    SetCorners(d, sx + xl * dir, sy + yt, sx + xr * dir, sy + yt, sx + xr * dir, sy + yb, sx + xl * dir,
               sy + yb, image);
}

// A quad turned to a direction: (a, b) along it, (c, e) across it.
void AddTurned(EffectDrawing* d, int sx, int sy, int dir, int a, int b, int c, int e, int image) {
    // The corners run (a, b), (-c, e), (-a, -b), (c, -e) from the point, so the quad's long axis
    // follows the velocity passed as (a, b).
    SetCorners(d, sx + a * dir, sy + b, sx - c * dir, sy + e, sx - a * dir, sy - b, sx + c * dir, sy - e,
               image);
}

void SetBlendOf(EffectDrawing* d, int mode, int value) {
    d->blendMode = mode;
    d->blendValue = value;
}

void SetScreenBox(EffectDrawing* d, int r, int g, int b, int alpha) {
    d->hasScreenBox = true;
    d->boxR = r;
    d->boxG = g;
    d->boxB = b;
    d->boxAlpha = alpha;
}

constexpr int ADDITIVE = 2;
constexpr int ALPHA = 1;

}  // namespace

// Lifetime in updates: UpdateEffects clears a slot when its age reaches this value, so kind 73
// lasts 120 updates. Unknown kinds give 0, and unlisted kinds give 25.
int EffectLifetime(int32_t kind) {
    if (!IsEffectKind(kind)) {
        return 0;
    }
    switch (kind) {
        case 1:
        case 71:
        case 72:
        case 74:
            return 30;
        case 2:
            return 45;
        case 3:
        case 6:
        case 8:
            return 20;
        case 4:
        case 83:
            return 35;
        case 5:
            return 40;
        case 69:
        case 70:
            return 60;
        case 73:
            return 120;
        case 76:
        case 77:
        case 78:
            return 61;
        default:
            return 25;
    }
}

void DescribeEffect(const EffectSlot* slot, int sx, int sy, EffectDrawing* d) {
    *d = EffectDrawing{};
    const int32_t kind = slot->kind;
    const int dir = slot->dir;
    const int age = slot->age;
    const int w0 = slot->work[0];
    const int w1 = slot->work[1];
    const int w2 = slot->work[2];
    SetBlendOf(d, ADDITIVE, 128);
    // Kinds in BOX_KINDS return here, so the branches below only ever see kinds missing from that
    // table.
    if (const BoxKind* row = FindBoxKind(kind)) {
        AddBox(d, sx, sy, dir, row->xl, row->xr, row->yt, row->yb, row->image + age / 5);
        return;
    }
    if (kind >= 11 && kind <= 16) {
        // This fade loses 5 per frame from 128. At age 24, the last drawn under the default
        // lifetime, it is 8, so it never goes negative.
        SetBlendOf(d, ADDITIVE, 128 - 5 * age);
        AddTurned(d, sx, sy, dir, w0 / 10, w1 / 10, w1 / 10, w0 / 10, 57);
    } else if (kind == 18 || kind == 19) {
        SetBlendOf(d, ADDITIVE, 128 - 5 * age);
        AddBox(d, sx, sy, dir, -5, 5, -5, 5, 63);
    } else if (kind >= 24 && kind <= 29) {
        SetBlendOf(d, ADDITIVE, 128 - 5 * age);
        AddTurned(d, sx, sy, dir, w0 * 8 / 10, w1 * 8 / 10, w1 / 10, w0 / 10, 84);
    } else if (kind >= 33 && kind <= 38) {
        SetBlendOf(d, ADDITIVE, 128 - 5 * age);
        AddTurned(d, sx, sy, dir, w0 * 15 / 100, w1 * 15 / 100, w1 * 15 / 100, w0 * 15 / 100, 100);
    } else if (kind >= 39 && kind <= 68) {
        // Streaks in five colours that widen with age.
        SetBlendOf(d, ADDITIVE, 128 - 5 * age);
        // The colour image is 101 + (kind - 39) / 6: kinds 39 to 44 use 101 and 63 to 68 use 105.
        // The across-width grows as age / 50 of the speed.
        AddTurned(d, sx, sy, dir, w0 / 10, w1 / 10, w1 * age / 50, age * w0 / 50, 101 + (kind - 39) / 6);
    } else if (kind == 69 || kind == 70) {
        // At age 59, the last drawn before the 60-update lifetime clears it, the alpha is still
        // 19.
        SetBlendOf(d, ALPHA, 255 - 4 * age);
        const int half = w0 * 5 / 100;
        AddBox(d, sx, sy, dir, -half, half, -half, half, kind == 69 ? 106 : 107);
    } else if (kind == 71) {
        // k is in thousandths of the 30-frame life. At age 15, k = 500, the radius is 384 and the
        // blend is 64. Two boxes with opposite dir are drawn under a white screen box whose alpha
        // is 8 per frame of age.
        const int k = age * 1000 / 30;
        const int r = k * 768 / 1000;
        SetBlendOf(d, ADDITIVE, 128 - 128 * k / 1000);
        AddBox(d, sx, sy, dir, -r, r, -r, r, 108);
        AddBox(d, sx, sy, -dir, -r, r, -r, r, 108);
        SetScreenBox(d, 255, 255, 255, 8 * age);
    } else if (kind == 72) {
        // Drawn at age 0 only in a pause; the across-width then uses age 1.
        const int divisor = std::max(age, 1);
        SetBlendOf(d, ADDITIVE, 128 - 4 * age);
        AddTurned(d, sx, sy, dir, age * w1 * 2 / 10, age * w2 * 2 / 10, w2 * 4 / divisor / 10,
                  w1 * 4 / divisor / 10, 109);
    } else if (kind == 73) {
        SetBlendOf(d, 0, 255);
        if (age <= 30) {
            // Kind 73 runs in three stages. Up to age 10 a flat line reaches out 200 per frame of
            // age, holding 2000 until age 30. Up to age 60 it opens vertically, with a half-height
            // of 1000 at age 45 and 2000 at 60. After that it becomes a red screen box.
            const int reach = age <= 10 ? age * 2000 / 10 * dir : 2000;
            SetCorners(d, sx, sy - 5, sx + reach, sy, sx, sy + 5, sx - reach, sy, 110);
        } else if (age <= 60) {
            const int half = (age * 2000 - 60000) / 30;
            SetCorners(d, sx, sy - half, sx + 2000, sy, sx, sy + half, sx - 2000, sy, 110);
        } else {
            SetScreenBox(d, 255, 0, 0, (60 - age) * 1000 / 60 * 255 / 1000 - 1);
        }
    } else if (kind == 74) {
        SetBlendOf(d, ADDITIVE, 128 - 4 * age);
        AddTurned(d, sx, sy, dir, w1 / 10, w2 / 10, w2 / 10, w1 / 10, 110);
    } else if (kind == 75) {
        const int k = age * 1000 / 24;
        const int r = k * 256 / 1000;
        SetBlendOf(d, ADDITIVE, 128 - 128 * k / 1000);
        AddBox(d, sx, sy, dir, -r, r, -r, r, 111);
    } else if (kind == 76) {
        SetBlendOf(d, ADDITIVE, 192);
        // One picture every 6 frames: ages 1 to 6 use 112, and age 60, the last drawn under its
        // 61-update lifetime, uses 121.
        AddBox(d, sx, sy, dir, -256, 256, -256, 256, 112 + (age - 1) / 6);
    } else if (kind == 77) {
        const int k = age * 1000 / 30;
        // For 30 frames the whole picture is drawn at fixed screen coordinates, ignoring the
        // effect's position, and flipped and shifted 384 left when dir is negative. After that k
        // passes 1000 and two boxes grow; at age 60, for example, the blend is 191.
        if (age <= 30) {
            SetBlendOf(d, ADDITIVE, 192 - k * 192 / 1000);
            d->hasGraph = true;
            d->graphImage = 124;
            d->graphTurned = dir < 0;
            d->graphX = dir < 0 ? -384 : 0;
            d->graphY = 0;
        } else {
            SetBlendOf(d, ADDITIVE, 255 - k * 32 / 1000);
            AddBox(d, sx, sy, dir, -k * 200 / 1200, k * 311 / 1200, -k * 345 / 1200, k * 166 / 1200, 122);
            AddBox(d, sx, sy, dir, -k * 200 / 1500, k * 311 / 1500, -k * 345 / 1500, k * 166 / 1500, 123);
        }
    } else if (kind == 78) {
        if (age <= 20) {
            // The radius shrinks from 256 by 8 per frame until age 20 (96), then the picture
            // changes and grows from 8 at age 21.
            const int r = (32 - age) * 8;
            SetBlendOf(d, ADDITIVE, 128 - 6 * age);
            AddBox(d, sx, sy, dir, -r, r, -r, r, 125);
        } else {
            const int r = age * 8 - 160;
            SetBlendOf(d, ADDITIVE, 188 - 3 * age);
            AddBox(d, sx, sy, dir, -r, r, -r, r, 126);
        }
    } else if (kind == 82) {
        // A square tilted by 45 degrees.
        SetCorners(d, sx - 192 * dir, sy + 96, sx + 96 * dir, sy - 192, sx + 192 * dir, sy - 96,
                   sx - 96 * dir, sy + 192, 127 + age / 5);
    }
}

// Writes into g_battle's ring, not a passed battle. Kind 0 passes the check and leaves the
// overwritten slot empty. An index left out of range is wrapped back to 0 first.
void SpawnEffect(int32_t kind, int8_t dir, int16_t x, int16_t y) {
    if (kind < 0 || kind > EFFECT_KIND_COUNT) {
        FatalCheck(1);
        return;
    }
    if (effectRingIndex >= EFFECT_RING_SIZE) {
        effectRingIndex = 0;
    }
    // The ring overwrites its oldest slot when all 200 are live.
    EffectSlot& slot = g_battle.effects[effectRingIndex];
    // Clearing the slot zeroes age and work, so StartMotion rolls a fresh velocity on the slot's
    // first update.
    slot = EffectSlot{};
    slot.kind = kind;
    slot.dir = dir;
    slot.x = x;
    slot.y = y;
    effectRingIndex = static_cast<uint8_t>((effectRingIndex + 1) % EFFECT_RING_SIZE);
}

// Only kind is cleared. The slot's other fields are reset when it is next spawned.
void ClearEffects(BattleRecord* battle) {
    for (EffectSlot& slot : battle->effects) {
        slot.kind = 0;
    }
}

void UpdateEffects(BattleRecord* battle) {
    for (EffectSlot& slot : battle->effects) {
        if (slot.kind == 0) {
            continue;
        }
        if (!IsEffectKind(slot.kind)) {
            FatalCheck(1);
            continue;
        }
        // Age goes up before motion starts, so StartMotion runs at age 1 and the first Move of
        // that same update already uses the new velocity.
        slot.age = static_cast<int16_t>(slot.age + 1);
        if (slot.age == 1) {
            StartMotion(&slot);
        }
        Move(&slot);
        // A default-lifetime effect, for example, is cleared on the update that takes its age to
        // 25, before it can be drawn at that age.
        if (slot.age >= EffectLifetime(slot.kind)) {
            slot.kind = 0;
        }
    }
}

void DrawEffects(BattleRecord* battle) {
    EffectDrawing drawing;
    for (const EffectSlot& slot : battle->effects) {
        if (slot.kind == 0) {
            continue;
        }
        if (!IsEffectKind(slot.kind)) {
            FatalCheck(1);
            continue;
        }
        // Stage positions are in tenths of a screen unit: x 6400 with cameraX 100 draws at 540.
        DescribeEffect(&slot, slot.x / 10 - battle->cameraX, slot.y / 10 - battle->cameraY, &drawing);
        SetBlend(drawing.blendMode, drawing.blendValue);
        if (drawing.hasGraph) {
            if (drawing.graphImage < 0 || drawing.graphImage >= EFFECT_IMAGE_COUNT) {
                FatalCheck(1);
            } else if (drawing.graphTurned) {
                DrawTurnGraph(drawing.graphX, drawing.graphY, battle->effectImages[drawing.graphImage], 1);
            } else {
                DrawGraph(drawing.graphX, drawing.graphY, battle->effectImages[drawing.graphImage], 1);
            }
        }
        for (int i = 0; i < drawing.quadCount; ++i) {
            const EffectQuad& q = drawing.quads[i];
            if (q.image < 0 || q.image >= EFFECT_IMAGE_COUNT) {
                FatalCheck(1);
                continue;
            }
            DrawImageQuad(q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2], q.x[3], q.y[3],
                          battle->effectImages[q.image], 1);
        }
        if (drawing.hasScreenBox) {
            // The screen box covers the whole 640 by 480 area in alpha blend, over the effect's
            // quads.
            SetBlend(1, drawing.boxAlpha);
            DrawBoxInclusive(0, 0, 639, 479, GetColor(drawing.boxR, drawing.boxG, drawing.boxB), 1);
        }
        // The blend is left at mode 0, value 255 after each effect.
        SetBlend(0, 255);
    }
}
