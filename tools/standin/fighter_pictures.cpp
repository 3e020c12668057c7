// The fighters' pictures, drawn from the same templates as their boxes: one image pixel is one
// geometry unit (the battle draws sprites at twice their geometry), so the body, the limbs and
// the attack reach lie exactly where the boxes are.
#include <algorithm>
#include <string>

#include "battle/fighter_data.h"
#include "fighters/shared/art_generator.h"
#include "tools/standin/standin.h"

namespace {

// Indices of the fighter colour tables.
constexpr uint8_t INK_BODY = 1;
constexpr uint8_t INK_BODY_SHADE = 2;
constexpr uint8_t INK_SKIN = 3;
constexpr uint8_t INK_REACH = 4;
constexpr uint8_t INK_DIGITS = 5;
constexpr uint8_t INK_OUTLINE = 6;
constexpr uint8_t INK_CARD_LIGHT = 7;
constexpr uint8_t INK_CARD_DARK = 8;

struct Rect {
    int x, y, w, h;
};

Rect BoxRect(const HitBox& box, const SpriteGeometry& g) {
    return Rect{box.x - box.halfWidth - g.offsetX, box.y - box.halfHeight - g.offsetY, 2 * box.halfWidth,
                2 * box.halfHeight};
}

bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

void OutlinedRect(Canvas* c, const Rect& r, uint8_t ink) {
    FillRect(c, r.x, r.y, r.w, r.h, INK_OUTLINE);
    FillRect(c, r.x + 1, r.y + 1, r.w - 2, r.h - 2, ink);
}

void OutlinedEllipse(Canvas* c, const Rect& r, uint8_t ink) {
    FillEllipse(c, r.x, r.y, r.w, r.h, INK_OUTLINE);
    FillEllipse(c, r.x + 1, r.y + 1, r.w - 2, r.h - 2, ink);
}

void DrawFigure(const ArtRange& art, const SpriteGeometry& g, Canvas* c) {
    const FrameBoxes set = TemplateBoxes(art.posture, art.reach);
    const HitBox& body = set.boxes[BOX_BODY_FIRST];
    const HitBox& fist = set.boxes[BOX_ATTACK_FIRST];
    const Rect b = BoxRect(body, g);
    switch (art.posture) {
        case POSTURE_OBJECT:
            if (art.reach == REACH_METER || art.reach == REACH_POINTER) {
                OutlinedRect(c, BoxRect(fist, g), INK_REACH);
                return;
            }
            OutlinedEllipse(c,
                            BoxRect(art.reach == REACH_NONE || art.reach == REACH_SHOW_ONLY ? body : fist, g),
                            INK_REACH);
            return;
        case POSTURE_DOWN:
            OutlinedRect(c, Rect{b.x, b.y + b.h / 4, b.w - b.h, b.h * 3 / 4}, INK_BODY);
            OutlinedEllipse(c, Rect{b.x + b.w - b.h - 1, b.y, b.h + 1, b.h}, INK_SKIN);
            break;
        case POSTURE_LAUNCHED:
            FillRect(c, b.x, b.y + b.h / 3, b.w / 3, b.h / 3, INK_BODY_SHADE);  // legs trailing behind
            OutlinedRect(c, Rect{b.x + b.w / 3, b.y, b.w * 2 / 3, b.h}, INK_BODY);
            break;
        default: {
            // Legs in the lower part of the body box, the torso above them, the head on top.
            const int legTop = b.y + b.h * 11 / 20;
            const int legW = std::max(2, b.w * 2 / 5);
            FillRect(c, b.x + 1, legTop, legW, b.y + b.h - legTop, INK_BODY_SHADE);
            FillRect(c, b.x + b.w - 1 - legW, legTop, legW, b.y + b.h - legTop, INK_BODY_SHADE);
            OutlinedRect(c, Rect{b.x, b.y, b.w, legTop - b.y + 1}, INK_BODY);
            break;
        }
    }
    if (Present(set.boxes[BOX_HEAD])) OutlinedEllipse(c, BoxRect(set.boxes[BOX_HEAD], g), INK_SKIN);
    if (Present(set.boxes[BOX_LIMB])) OutlinedRect(c, BoxRect(set.boxes[BOX_LIMB], g), INK_SKIN);
    if (art.reach != REACH_NONE && art.reach != REACH_SHOW_ONLY) {
        OutlinedRect(c, BoxRect(fist, g), INK_REACH);
    } else {
        OutlinedEllipse(c, BoxRect(fist, g), INK_SKIN);
    }
}

void DrawPortrait(int slot, Canvas* c) {
    for (int x = -c->height; x < c->width; x += 32) {
        for (int y = 0; y < c->height; ++y) FillRect(c, x + y, y, 16, 1, INK_CARD_DARK);
    }
    for (int x = -c->height + 16; x < c->width; x += 32) {
        for (int y = 0; y < c->height; ++y) FillRect(c, x + y, y, 16, 1, INK_CARD_LIGHT);
    }
    OutlineRect(c, 0, 0, c->width, c->height, 6, INK_BODY);
    DrawTextCentred(c, 0, 20, c->width, c->height * 2 / 3, RosterFileCodes[slot], 16, INK_DIGITS,
                    INK_OUTLINE);
    DrawTextCentred(c, 0, c->height * 2 / 3, c->width, c->height / 3 - 10, "SUPER", 5, INK_REACH,
                    INK_OUTLINE);
}

}  // namespace

void DrawFighterPicture(int slot, int sprite, Canvas* c) {
    const ArtRange art = SpriteArtRange(slot, sprite);
    if (art.posture == POSTURE_PORTRAIT) {
        CanvasInit(c, 512, 320, 0);
        DrawPortrait(slot, c);
        return;
    }
    const SpriteGeometry& g = *FighterSpriteGeometry(slot, sprite);
    CanvasInit(c, g.width, g.height, 0);
    DrawFigure(art, g, c);
    // The image number, small, in the top corner.
    const std::string id = std::to_string(sprite);
    FillRect(c, 0, 0, TextWidth(id, 1) + 2, 9, INK_OUTLINE);
    DrawText(c, 1, 1, id, 1, INK_DIGITS);
}
