/*
 * Looks up a roster slot's hit-box set or sprite geometry in the art its roster row names, giving
 * nullptr whenever the slot or number is outside the counts tables.
 */
#include "battle/fighter_data.h"

const FrameBoxes* FighterFrameBoxes(int slot, int frameBox) {
    if (slot < 0 || slot >= ROSTER_SIZE || frameBox < 0 || frameBox >= FighterFrameBoxCounts[slot])
        return nullptr;
    return &ROSTER[slot].art->boxSets[frameBox];
}

const SpriteGeometry* FighterSpriteGeometry(int slot, int sprite) {
    if (slot < 0 || slot >= ROSTER_SIZE || sprite < 0 || sprite >= FighterImageCounts[slot]) return nullptr;
    return &ROSTER[slot].art->geometry[sprite];
}
