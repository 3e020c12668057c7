#include "battle/fighter_data.h"

#include "fighters/toolkit/fighter_art.h"

const FrameBoxes* const FighterFrameBoxTable[ROSTER_SIZE] = {
    KubArt.boxSets, DovArt.boxSets, JemArt.boxSets, WoxArt.boxSets, NavArt.boxSets,
    PimArt.boxSets, HoxArt.boxSets, GakArt.boxSets, ZorArt.boxSets, BexArt.boxSets,
    FidArt.boxSets, YolArt.boxSets, KubArt.boxSets, WepArt.boxSets,
};

const SpriteGeometry* const FighterGeometryTable[ROSTER_SIZE] = {
    KubArt.geometry, DovArt.geometry, JemArt.geometry, WoxArt.geometry, NavArt.geometry,
    PimArt.geometry, HoxArt.geometry, GakArt.geometry, ZorArt.geometry, BexArt.geometry,
    FidArt.geometry, YolArt.geometry, KubArt.geometry, WepArt.geometry,
};

const FrameBoxes* FighterFrameBoxes(int slot, int frameBox) {
    if (slot < 0 || slot >= ROSTER_SIZE || frameBox < 0 || frameBox >= FighterFrameBoxCounts[slot])
        return nullptr;
    return &FighterFrameBoxTable[slot][frameBox];
}

const SpriteGeometry* FighterSpriteGeometry(int slot, int sprite) {
    if (slot < 0 || slot >= ROSTER_SIZE || sprite < 0 || sprite >= FighterImageCounts[slot]) return nullptr;
    return &FighterGeometryTable[slot][sprite];
}
