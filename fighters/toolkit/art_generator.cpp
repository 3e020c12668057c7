/*
 * Looks up the posture and reach of one of a roster fighter's sprites or box sets from its art
 * source's range tables.
 */
#include "fighters/toolkit/art_generator.h"

ArtRange SpriteArtRange(int slot, int sprite) {
    // A slot outside the roster gives a standing range with no reach instead of reading ROSTER.
    if (slot < 0 || slot >= ROSTER_SIZE) return ArtRange{0, 0, POSTURE_STAND, REACH_NONE};
    // The last image is the portrait, matching GenerateFighterArt, whatever the range table says.
    if (sprite == FighterImageCounts[slot] - 1) {
        return ArtRange{static_cast<int16_t>(sprite), static_cast<int16_t>(sprite), POSTURE_PORTRAIT,
                        REACH_NONE};
    }
    const FighterArtSource* source = ROSTER[slot].art->source;
    return FindArtRange(source->sprites, source->spriteRangeCount, sprite);
}

ArtRange BoxSetArtRange(int slot, int frameBox) {
    if (slot < 0 || slot >= ROSTER_SIZE) return ArtRange{0, 0, POSTURE_STAND, REACH_NONE};
    const FighterArtSource* source = ROSTER[slot].art->source;
    return FindArtRange(source->boxSets, source->boxSetRangeCount, frameBox);
}
