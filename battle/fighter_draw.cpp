// Drawing the fighters with their shadows, jitter, tints and overlays, their afterimage
// trails, the projectiles behind and in front of them, and the super cut-in portrait.
#include <algorithm>
#include <cstdlib>

#include "app/game_state.h"
#include "app/wrappers.h"
#include "battle/battle_draw.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "platform/platform.h"

namespace {
constexpr int FLOOR_SHADOW_LINE = 7600;
constexpr int STAGE_CENTRE_X = 8000;
constexpr int CUT_IN_KIND_MIN = 2;
constexpr int CUT_IN_KIND_MAX = 14;
constexpr int TINT_PLAIN = 1;

// The sprite upside down at half height below the feet, sheared away from the stage centre.
// `left` is the picture's left edge on screen, `bottom` the shadow's lower row.
void DrawShadow(int left, int bottom, int stageX, int w, int h, int oy, int facing, int32_t handle) {
    if (h == 0) {
        return;  // the shear divides by the height
    }
    const int d = (stageX - STAGE_CENTRE_X) / 10 / 3;
    const int a = oy * (-(stageX - STAGE_CENTRE_X) / 10 / 3) / h;
    const int b = d * (oy + h) / h;
    const int right = left + 2 * w * facing;
    DrawImageQuad(left + a, bottom, right + a, bottom, right - b, bottom - h, left - b, bottom - h, handle,
                  1);
}

// The shadow fades as the owner rises and is gone from 3840 above the floor.
bool SetShadowLook(int stageY) {
    const int fade = (FLOOR_SHADOW_LINE - stageY) / 10 / 3;
    if (fade >= 128) {
        return false;
    }
    SetBlend(1, 128 - fade);
    SetBright(0, 0, 0);
    return true;
}

bool IsFacing(int facing) {
    return facing == 1 || facing == -1;
}

// Step 3 of a fighter's drawing: the picture placed from the foot point, mirrored by facing.
struct SpritePlacement {
    int x;
    int y;
    int width;  // signed by the facing
    int height;
};

SpritePlacement PlaceSprite(const BattleRecord* battle, const SpriteGeometry* g, int stageX, int stageY,
                            int facing) {
    return {stageX / 10 + 2 * g->offsetX * facing - battle->cameraX,
            stageY / 10 + 2 * g->offsetY - battle->cameraY, 2 * g->width * facing, 2 * g->height};
}

void DrawPlaced(const SpritePlacement& p, int x, int32_t handle) {
    DrawPictureRect(x, p.y, x + p.width, p.y + p.height, handle);
}

// Tints 2 to 8: a second copy in a colour and blend; the timer runs while it is drawn, also in
// pause frames. Returns false for the plain kind.
bool SetTintLook(Fighter* fighter) {
    const int t = fighter->tintTimer;
    const int pulse = std::abs(t % 11 - 5);
    int end = 0;
    switch (fighter->tintKind) {
        case 2:
            SetBright(0, 255, 128);
            SetBlend(2, 255 - 28 * t);
            end = 9;
            break;
        case 3:
            SetBright(0, 128, 255);
            SetBlend(2, 128);
            end = 16;
            break;
        case 4:
            SetBright(255, 0, 0);
            SetBlend(2, 50 * pulse);
            end = 240;
            break;
        case 5:
            SetBright(128, 255, 255);
            SetBlend(2, 255);
            end = 240;
            break;
        case 6:
            SetBright(128, 128, 0);
            SetBlend(2, 50 * pulse);
            end = 240;
            break;
        case 7:
            SetBright(255, 255, 128);
            SetBlend(2, 50 * pulse);
            end = 240;
            break;
        case 8:
            SetBright(128, 0, 128);
            SetBlend(1, 25 * pulse);
            end = 240;
            break;
        case TINT_PLAIN:
            return false;
        default:
            FatalCheck(1);
            return false;
    }
    fighter->tintTimer += 1;
    if (fighter->tintTimer >= end) {
        fighter->tintKind = TINT_PLAIN;  // the copy is still drawn this frame
    }
    return true;
}

void DrawOverlay(const BattleRecord* battle, const Fighter* fighter, int32_t character) {
    if (fighter->overlaySprite == -1) {
        return;
    }
    const SpriteGeometry* g = PictureGeometry(character, fighter->overlaySprite);
    if (g == nullptr) {
        return;
    }
    SetBlend(fighter->overlayBlend, fighter->overlayBlendValue);
    SetBright(255, 255, 255);
    const int f = fighter->facing;
    const int r = fighter->overlayDx / 10 + 2 * g->offsetX * f + fighter->x / 10 - battle->cameraX;
    const int s = fighter->overlayDy / 10 + 2 * g->offsetY + fighter->y / 10 - battle->cameraY;
    DrawPictureRect(r, s, r + 2 * g->width * f, s + 2 * g->height, fighter->images[fighter->overlaySprite]);
}

void DrawFighter(const GameState* game, const BattleRecord* battle, Fighter* fighter) {
    if (!IsFacing(fighter->facing)) {
        FatalCheck(1);
        return;
    }
    const int32_t character = FighterCharacter(fighter);
    const SpriteGeometry* g = character < 0 ? nullptr : PictureGeometry(character, fighter->sprite);
    if (g == nullptr) {
        return;
    }
    const int f = fighter->facing;
    const int32_t handle = fighter->images[fighter->sprite];
    const SpritePlacement place = PlaceSprite(battle, g, fighter->x, fighter->y, f);

    if (SetShadowLook(fighter->y)) {
        const int height = FLOOR_SHADOW_LINE - fighter->y;
        const int bottom = height * 8 / 10 / 7 - g->offsetY + fighter->y / 10 - battle->cameraY - 5;
        DrawShadow(place.x, bottom, fighter->x, g->width, g->height, g->offsetY, f, handle);
    }
    ResetDrawState();

    int x = place.x;
    if (fighter->jitter == 1) {
        SetBlend(1, 128);
        DrawPlaced(place, x, handle);
        SetBlend(0, 255);
        x += 4 * (game->frameCount & 1) - 2;  // two pixels left and right on alternate frames
    }
    DrawPlaced(place, x, handle);
    // The plain kind's copy would paint the same pixels again: it is left out.
    if (SetTintLook(fighter)) {
        DrawPlaced(place, x, handle);
    }
    DrawOverlay(battle, fighter, character);
    ResetDrawState();
}

// Sets the look of an afterimage kind; false (after a FatalCheck) for an unknown kind.
bool SetAfterimageLook(int32_t kind) {
    switch (kind) {
        case 1:
            SetBlend(1, 128);
            SetBright(255, 255, 255);
            return true;
        case 2:
            SetBlend(1, 64);
            SetBright(255, 0, 0);
            return true;
        case 3:
            SetBlend(2, 192);
            SetBright(255, 255, 0);
            return true;
        case 4:
            SetBlend(1, 64);
            SetBright(0, 0, 255);
            return true;
        default:
            FatalCheck(1);
            return false;
    }
}

void DrawObjects(BattleRecord* battle, uint8_t layer) {
    for (const BattleObject& object : battle->objects) {
        if (object.action == 0 || object.layer != layer) {
            continue;
        }
        if (object.owner == 255 || object.sprite == -1 || object.scalePercent == 0 || !IsFacing(object.dir) ||
            object.imageFighter > 1) {
            FatalCheck(1);
            continue;
        }
        const Fighter* imageFighter = &battle->fighters[object.imageFighter];
        const int32_t character = FighterCharacter(imageFighter);
        const SpriteGeometry* g = character < 0 ? nullptr : PictureGeometry(character, object.sprite);
        if (g == nullptr) {
            continue;
        }
        const int32_t handle = imageFighter->images[object.sprite];
        const int s = object.scalePercent;
        const int f = object.dir;
        const int left = s * g->offsetX * 2 / 100 * f + object.x / 10 - battle->cameraX;
        if (object.shadow == 1) {
            // The shadow keeps the picture's own size.
            if (SetShadowLook(object.y)) {
                const int height = FLOOR_SHADOW_LINE - object.y;
                const int bottom =
                    height * 8 / 10 / 7 + object.y / 10 - s * g->offsetY * 2 / 200 - battle->cameraY - 5;
                DrawShadow(left, bottom, object.x, g->width, g->height, g->offsetY, f, handle);
            }
            ResetDrawState();
        }
        SetBlend(object.blendMode, object.blendValue);
        const int top = g->offsetY * s * 2 / 100 + object.y / 10 - battle->cameraY;
        DrawPictureRect(left, top, left + s * g->width * 2 / 100 * f, top + s * g->height * 2 / 100, handle);
        SetBlend(0, 255);
    }
}
}  // namespace

int32_t FighterCharacter(const Fighter* fighter) {
    const int32_t character = fighter->slot != nullptr ? fighter->slot->character : -1;
    const bool valid = character >= 0 && character < ROSTER_SIZE;
    FatalCheck(!valid);
    return valid ? character : -1;
}

const SpriteGeometry* PictureGeometry(int32_t character, int32_t sprite) {
    // The handle tables hold FIGHTER_MAX_IMAGES pictures.
    const SpriteGeometry* geometry =
        sprite < FIGHTER_MAX_IMAGES ? FighterSpriteGeometry(character, sprite) : nullptr;
    FatalCheck(geometry == nullptr);
    return geometry;
}

void FighterDrawOrder(BattleRecord* battle, Fighter* order[2]) {
    Fighter* side1 = &battle->fighters[0];
    Fighter* side2 = &battle->fighters[1];
    const bool side1First = side1->drawPriority < side2->drawPriority;
    order[0] = side1First ? side1 : side2;
    order[1] = side1First ? side2 : side1;
}

void DrawPictureRect(int x1, int y1, int x2, int y2, int32_t handle) {
    DrawImageQuad(x1, y1, x2, y1, x2, y2, x1, y2, handle, 1);
}

void ResetDrawState() {
    SetBlend(0, 255);
    SetBright(255, 255, 255);
}

void DrawFighters(GameState* game, BattleRecord* battle) {
    Fighter* order[2];
    FighterDrawOrder(battle, order);
    for (Fighter* fighter : order) {
        DrawFighter(game, battle, fighter);
    }
}

// Three copies trail each fighter, 21, 14 and 7 frames behind, the oldest drawn first.
void DrawAfterimages(BattleRecord* battle) {
    static constexpr int SHOWN[] = {21, 14, 7};
    Fighter* order[2];
    FighterDrawOrder(battle, order);
    for (Fighter* fighter : order) {
        for (int index : SHOWN) {
            const AfterimageEntry& entry = fighter->afterimages[index];
            if (entry.sprite == -1) {
                continue;
            }
            if (!SetAfterimageLook(entry.kind)) {
                continue;
            }
            if (!IsFacing(entry.facing)) {
                FatalCheck(1);
                continue;
            }
            const int32_t character = FighterCharacter(fighter);
            const SpriteGeometry* g = character < 0 ? nullptr : PictureGeometry(character, entry.sprite);
            if (g == nullptr) {
                continue;
            }
            const SpritePlacement place = PlaceSprite(battle, g, entry.x, entry.y, entry.facing);
            DrawPlaced(place, place.x, fighter->images[entry.sprite]);
        }
    }
    ResetDrawState();
}

void DrawObjectsBehind(BattleRecord* battle) {
    DrawObjects(battle, 0);
}

void DrawObjectsFront(BattleRecord* battle) {
    DrawObjects(battle, 1);
}

// The portrait, the fighter's own last picture, slides in over 16 frames from the side the
// fighter faces from and rests at x 0 (mirrored at 128).
void DrawCutIn(BattleRecord* battle) {
    for (Fighter& fighter : battle->fighters) {
        if (fighter.cutInKind < CUT_IN_KIND_MIN || fighter.cutInKind > CUT_IN_KIND_MAX) {
            continue;
        }
        const int32_t character = FighterCharacter(&fighter);
        if (character < 0 || !IsFacing(fighter.facing)) {
            FatalCheck(1);
            continue;
        }
        const int32_t last = FighterImageCounts[character] - 1;
        if (last < 0 || last >= FIGHTER_MAX_IMAGES) {
            FatalCheck(1);
            continue;
        }
        const int32_t portrait = fighter.images[last];
        const int offset = std::min((fighter.cutInTimer - 16) * 64, 0);
        if (fighter.facing == 1) {
            DrawGraph(offset, 80, portrait, 1);
        } else {
            DrawTurnGraph(128 - offset, 80, portrait, 1);
        }
    }
}

void CheckSpriteFields(BattleRecord* battle) {
    for (Fighter& fighter : battle->fighters) {
        if (fighter.sprite == -1) {
            FatalCheck(1);
            fighter.sprite = 0;
        }
        FatalCheck(fighter.drawPriority == 0 || fighter.frameBox == 0xFFFF);
    }
}
