#include "battle/fighter_data.h"

namespace {

// One of the art tables each slot's roster row names, by slot.
template <typename T>
std::array<const T*, ROSTER_SIZE> ArtColumn(const T* FighterArtTables::*table) {
    std::array<const T*, ROSTER_SIZE> column{};
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) column[slot] = ROSTER[slot].art->*table;
    return column;
}

}  // namespace

const std::array<const FrameBoxes*, ROSTER_SIZE> FighterFrameBoxTable = ArtColumn(&FighterArtTables::boxSets);
const std::array<const SpriteGeometry*, ROSTER_SIZE> FighterGeometryTable =
    ArtColumn(&FighterArtTables::geometry);

const FrameBoxes* FighterFrameBoxes(int slot, int frameBox) {
    if (slot < 0 || slot >= ROSTER_SIZE || frameBox < 0 || frameBox >= FighterFrameBoxCounts[slot])
        return nullptr;
    return &FighterFrameBoxTable[slot][frameBox];
}

const SpriteGeometry* FighterSpriteGeometry(int slot, int sprite) {
    if (slot < 0 || slot >= ROSTER_SIZE || sprite < 0 || sprite >= FighterImageCounts[slot]) return nullptr;
    return &FighterGeometryTable[slot][sprite];
}
