// A fighter's generated art: DEFINE_FIGHTER_ART, in fighters/<code>/<code>_art.cpp, sizes it by the
// fighter's roster row and hands it to the roster as <Name>ArtTables.
#pragma once

#include <iterator>

#include "fighters/toolkit/art_generator.h"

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

// Defines a fighter's art source, generates its tables from the range tables and hands them to
// the roster row of `slot`, which must name them.
#define DEFINE_FIGHTER_ART(Name, slot, spriteRanges, boxSetRanges, givenSets, givenSetCount)                \
    constexpr FighterArtSource Name##ArtSource = {spriteRanges, static_cast<int>(std::size(spriteRanges)),  \
                                                  boxSetRanges, static_cast<int>(std::size(boxSetRanges)),  \
                                                  givenSets,    givenSetCount};                             \
    constexpr auto Name##Art =                                                                              \
        GenerateFighterArt<FighterImageCounts[slot], FighterFrameBoxCounts[slot]>(Name##ArtSource);         \
    static_assert(ArtIsWellFormed(Name##Art, Name##ArtSource), "malformed art data of " #Name);             \
    constexpr FighterArtTables Name##ArtTables = {Name##Art.boxSets, Name##Art.geometry, &Name##ArtSource}; \
    static_assert(ROSTER[slot].art == &Name##ArtTables, "the art of " #Name " is not its roster row's");
