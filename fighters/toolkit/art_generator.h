// The fighters' art data is generated, at compile time, from a compact table per fighter: runs
// of sprite numbers and of box-set ids, each with a posture and an attack reach. One template per
// posture and reach gives the boxes and the sprite geometry, and the stand-in pictures are drawn
// from the same templates, so a figure's body, limbs and reach always match its boxes.
#pragma once

#include <cstdint>

#include "battle/fighter_data.h"

enum ArtPosture : uint8_t {
    POSTURE_STAND,
    POSTURE_CROUCH,
    POSTURE_AIR,
    POSTURE_LAUNCHED,  // knocked into the air
    POSTURE_DOWN,      // lying on the floor
    POSTURE_OBJECT,    // a projectile or effect object, centred on its position
    POSTURE_PORTRAIT,  // the super cut-in portrait (never drawn as a sprite)
    POSTURE_EMPTY,     // a set without any box (objects that only show)
};

enum ArtReach : uint8_t {
    REACH_NONE,  // no attack: box 1 is a small fist inside the figure
    REACH_SHORT,
    REACH_MID,
    REACH_LONG,
    REACH_LOW,
    REACH_HIGH,
    REACH_ANTI_AIR,
    REACH_AIR_DOWN,
    REACH_GRAB,
    REACH_WIDE,
    REACH_PROJECTILE,
    REACH_PILLAR,
    REACH_RING,
    REACH_SHOCKWAVE,
    REACH_SHOW_ONLY,  // an object's set that only shows: push and body boxes, no box 1 at all
    REACH_METER,      // a gauge hanging down from its place, 360 pixels long (a picture, no set)
    REACH_POINTER,    // a flat marker across such a gauge, centred on its place (a picture, no set)
};

// Ids first to last (inclusive) share one posture and reach. Ids no row names are standing,
// without reach; where rows overlap, the first row that names an id holds.
struct ArtRange {
    int16_t first;
    int16_t last;
    ArtPosture posture;
    ArtReach reach;
};

// A box set whose values are given outright.
struct ArtGivenSet {
    int16_t id;
    FrameBoxes boxes;
};

struct FighterArtSource {
    const ArtRange* sprites;
    int spriteRangeCount;
    const ArtRange* boxSets;
    int boxSetRangeCount;
    const ArtGivenSet* givenSets;
    int givenSetCount;
};

constexpr int BOX_HEAD = BOX_BODY_FIRST + 1;  // the second body box: the head
constexpr int BOX_LIMB = BOX_LIMB_FIRST;      // the attacking limb behind box 1

constexpr HitBox MakeBox(int x, int y, int halfWidth, int halfHeight) {
    return HitBox{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(halfWidth),
                  static_cast<int16_t>(halfHeight)};
}

// Box 1 of an attack by its reach, placed for a standing figure.
constexpr HitBox ReachBox(ArtReach reach) {
    switch (reach) {
        case REACH_SHORT:
            return MakeBox(22, -50, 12, 8);
        case REACH_MID:
            return MakeBox(30, -46, 16, 10);
        case REACH_LONG:
            return MakeBox(40, -44, 22, 10);
        case REACH_LOW:
            return MakeBox(28, -8, 18, 8);
        case REACH_HIGH:
            return MakeBox(20, -66, 14, 16);
        case REACH_ANTI_AIR:
            return MakeBox(14, -84, 14, 26);
        case REACH_AIR_DOWN:
            return MakeBox(12, -16, 16, 16);
        case REACH_GRAB:
            return MakeBox(18, -40, 12, 28);
        case REACH_WIDE:
            return MakeBox(30, -40, 40, 40);
        case REACH_PROJECTILE:
            return MakeBox(0, 0, 14, 12);
        case REACH_PILLAR:
            return MakeBox(0, -60, 16, 60);
        case REACH_RING:
            return MakeBox(0, 0, 10, 10);
        case REACH_SHOCKWAVE:
            return MakeBox(0, -20, 40, 20);
        case REACH_METER:
            return MakeBox(16, 90, 16, 90);
        case REACH_POINTER:
            return MakeBox(16, 0, 22, 3);
        case REACH_NONE:
        case REACH_SHOW_ONLY:
            break;
    }
    return MakeBox(0, 0, 0, 0);
}

constexpr bool IsObjectReach(ArtReach reach) {
    return reach >= REACH_PROJECTILE;
}

// The boxes of a posture and reach: push box 0, body box 5 (and a head box 6 for upright
// figures), box 1 (the reach, or a small fist), and behind an attack's box 1 the limb box 9.
constexpr FrameBoxes TemplateBoxes(ArtPosture posture, ArtReach reach) {
    FrameBoxes set{};
    if (posture == POSTURE_EMPTY) return set;
    HitBox& push = set.boxes[BOX_PUSH];
    HitBox& body = set.boxes[BOX_BODY_FIRST];
    HitBox& head = set.boxes[BOX_HEAD];
    HitBox& fist = set.boxes[BOX_ATTACK_FIRST];
    int reachShiftY = 0;
    switch (posture) {
        case POSTURE_CROUCH:
            push = MakeBox(0, -24, 11, 24);
            body = MakeBox(0, -22, 13, 22);
            head = MakeBox(4, -46, 7, 7);
            fist = MakeBox(14, -30, 4, 4);
            reachShiftY = 22;
            break;
        case POSTURE_AIR:
            push = MakeBox(0, -46, 9, 26);
            body = MakeBox(0, -46, 12, 28);
            head = MakeBox(2, -80, 7, 6);
            fist = MakeBox(14, -56, 4, 4);
            break;
        case POSTURE_LAUNCHED:
            push = MakeBox(0, -40, 14, 18);
            body = MakeBox(0, -40, 16, 20);
            fist = MakeBox(14, -40, 4, 4);
            break;
        case POSTURE_DOWN:
            push = MakeBox(0, -8, 28, 8);
            body = MakeBox(0, -8, 28, 8);
            fist = MakeBox(20, -8, 4, 4);
            break;
        case POSTURE_OBJECT:
            push = MakeBox(0, 0, 4, 4);
            body = MakeBox(0, 0, 4, 4);
            fist = MakeBox(0, 0, 4, 4);
            break;
        default:  // standing, and the portrait
            push = MakeBox(0, -38, 10, 38);
            body = MakeBox(0, -36, 12, 36);
            head = MakeBox(2, -72, 7, 7);
            fist = MakeBox(14, -52, 4, 4);
            break;
    }
    if (reach == REACH_NONE) return set;
    if (reach == REACH_SHOW_ONLY) {
        fist = HitBox{};
        return set;
    }
    fist = ReachBox(reach);
    if (!IsObjectReach(reach) && reach != REACH_LOW && reach != REACH_AIR_DOWN) {
        fist.y = static_cast<int16_t>(fist.y + reachShiftY);
    }
    if (posture != POSTURE_OBJECT && !IsObjectReach(reach)) {
        const int halfWidth = fist.halfWidth * 2 / 3 > 0 ? fist.halfWidth * 2 / 3 : 1;
        const int halfHeight = fist.halfHeight * 2 / 3 > 0 ? fist.halfHeight * 2 / 3 : 1;
        set.boxes[BOX_LIMB] = MakeBox(fist.x - fist.halfWidth / 2, fist.y, halfWidth, halfHeight);
    }
    return set;
}

// The geometry of a sprite: the box template's extent with a margin, feet on the ground line
// for figures; the portrait is a 512 x 320 picture.
constexpr SpriteGeometry TemplateGeometry(ArtPosture posture, ArtReach reach) {
    if (posture == POSTURE_PORTRAIT) return SpriteGeometry{256, 160, -128, -160};
    const FrameBoxes set = TemplateBoxes(posture == POSTURE_EMPTY ? POSTURE_OBJECT : posture, reach);
    int left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    for (const HitBox& box : set.boxes) {
        if (box.halfWidth <= 0 || box.halfHeight <= 0) continue;
        const int l = box.x - box.halfWidth, r = box.x + box.halfWidth;
        const int t = box.y - box.halfHeight, b = box.y + box.halfHeight;
        if (!any || l < left) left = l;
        if (!any || r > right) right = r;
        if (!any || t < top) top = t;
        if (!any || b > bottom) bottom = b;
        any = true;
    }
    constexpr int MARGIN = 2;
    left -= MARGIN;
    right += MARGIN;
    top -= MARGIN;
    if (posture != POSTURE_OBJECT && posture != POSTURE_EMPTY && bottom < 0) bottom = 0;
    if (posture == POSTURE_OBJECT || posture == POSTURE_EMPTY) bottom += MARGIN;
    return SpriteGeometry{static_cast<int16_t>(right - left), static_cast<int16_t>(bottom - top),
                          static_cast<int16_t>(left), static_cast<int16_t>(top)};
}

constexpr ArtRange FindArtRange(const ArtRange* ranges, int count, int id) {
    for (int i = 0; i < count; ++i) {
        if (id >= ranges[i].first && id <= ranges[i].last) return ranges[i];
    }
    return ArtRange{static_cast<int16_t>(id), static_cast<int16_t>(id), POSTURE_STAND, REACH_NONE};
}

template <int Sprites, int Sets>
struct FighterArt {
    SpriteGeometry geometry[Sprites];
    FrameBoxes boxSets[Sets];
};

// Every sprite and box set of a fighter from its range table; the last sprite is the portrait.
template <int Sprites, int Sets>
constexpr FighterArt<Sprites, Sets> GenerateFighterArt(const FighterArtSource& source) {
    FighterArt<Sprites, Sets> art{};
    for (int s = 0; s < Sprites; ++s) {
        const ArtRange range = FindArtRange(source.sprites, source.spriteRangeCount, s);
        art.geometry[s] = TemplateGeometry(s == Sprites - 1 ? POSTURE_PORTRAIT : range.posture, range.reach);
    }
    for (int b = 0; b < Sets; ++b) {
        const ArtRange range = FindArtRange(source.boxSets, source.boxSetRangeCount, b);
        art.boxSets[b] = TemplateBoxes(range.posture, range.reach);
    }
    for (int g = 0; g < source.givenSetCount; ++g) {
        const ArtGivenSet& given = source.givenSets[g];
        if (given.id >= 0 && given.id < Sets) art.boxSets[given.id] = given.boxes;
    }
    return art;
}

// The posture and reach a fighter's sprite is drawn with.
ArtRange SpriteArtRange(int slot, int sprite);
// The posture and reach a fighter's box set was made from (given sets report POSTURE_STAND).
ArtRange BoxSetArtRange(int slot, int frameBox);
