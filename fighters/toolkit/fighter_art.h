// The generated art of every fighter, one definition per fighter in fighters/<code>/<code>_art.cpp.
#pragma once

#include <iterator>

#include "fighters/toolkit/art_generator.h"

#define FIGHTER_ART_TYPE(slot) FighterArt<RosterImageCounts[slot], FighterFrameBoxCounts[slot]>

#define DECLARE_FIGHTER_ART(Name, slot)            \
    extern const FighterArtSource Name##ArtSource; \
    extern const FIGHTER_ART_TYPE(slot) Name##Art;

// Every sprite has a size, no half size is negative, and every set has its push box and body box
// and a box 1, unless the fighter gives the set outright, the set is meant to hold no box, or it
// belongs to an object that only shows (no box 1, so it can never strike).
template <int Sprites, int Sets>
constexpr bool ArtIsWellFormed(const FighterArt<Sprites, Sets>& art, const FighterArtSource& source) {
    for (const SpriteGeometry& g : art.geometry) {
        if (g.width <= 0 || g.height <= 0) return false;
    }
    for (int b = 0; b < Sets; ++b) {
        const FrameBoxes& set = art.boxSets[b];
        for (const HitBox& box : set.boxes) {
            if (box.halfWidth < 0 || box.halfHeight < 0) return false;
        }
        bool given = false;
        for (int g = 0; g < source.givenSetCount; ++g) given = given || source.givenSets[g].id == b;
        const ArtRange range = FindArtRange(source.boxSets, source.boxSetRangeCount, b);
        if (range.posture == POSTURE_EMPTY && !given) continue;
        const bool showsOnly = range.reach == REACH_SHOW_ONLY && !given;
        if (showsOnly && set.boxes[BOX_ATTACK_FIRST].halfWidth != 0) return false;
        for (int index : {BOX_PUSH, BOX_BODY_FIRST, BOX_ATTACK_FIRST}) {
            if ((given || showsOnly) && index == BOX_ATTACK_FIRST) continue;
            if (set.boxes[index].halfWidth <= 0 || set.boxes[index].halfHeight <= 0) return false;
        }
    }
    return true;
}

// Defines a fighter's art source and generates its tables from the range tables.
#define DEFINE_FIGHTER_ART(Name, slot, sprites, boxSets, givenSets, givenSetCount)                 \
    constexpr FighterArtSource Name##ArtSource = {sprites,   static_cast<int>(std::size(sprites)), \
                                                  boxSets,   static_cast<int>(std::size(boxSets)), \
                                                  givenSets, givenSetCount};                       \
    constexpr FIGHTER_ART_TYPE(slot) Name##Art =                                                   \
        GenerateFighterArt<RosterImageCounts[slot], FighterFrameBoxCounts[slot]>(Name##ArtSource); \
    static_assert(ArtIsWellFormed(Name##Art, Name##ArtSource), "malformed art data of " #Name);

DECLARE_FIGHTER_ART(Kub, 0)
DECLARE_FIGHTER_ART(Dov, 1)
DECLARE_FIGHTER_ART(Jem, 2)
DECLARE_FIGHTER_ART(Wox, 3)
DECLARE_FIGHTER_ART(Nav, 4)
DECLARE_FIGHTER_ART(Pim, 5)
DECLARE_FIGHTER_ART(Hox, 6)
DECLARE_FIGHTER_ART(Gak, 7)
DECLARE_FIGHTER_ART(Zor, 8)
DECLARE_FIGHTER_ART(Bex, 9)
DECLARE_FIGHTER_ART(Fid, 10)
DECLARE_FIGHTER_ART(Yol, 11)
DECLARE_FIGHTER_ART(Wep, 13)
