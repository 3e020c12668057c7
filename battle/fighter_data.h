// The fighters' compiled-in art data as the engine reaches it: hit-box sets and sprite
// geometry per roster slot, and the counts that bound sprite and box-set numbers.
#pragma once

#include <array>
#include <cstdint>

#include "app/game_state.h"
#include "assets/asset_table.h"
#include "battle/roster.h"

// One box, in units of two pixels from the owner's foot point (x mirrored by the facing). A half
// width or half height of 0 means the box is absent; a negative one is an error where read.
struct HitBox {
    int16_t x;
    int16_t y;
    int16_t halfWidth;
    int16_t halfHeight;
};

constexpr int FRAME_BOX_COUNT = 13;
constexpr int BOX_PUSH = 0;          // push box
constexpr int BOX_ATTACK_FIRST = 1;  // attack boxes 1 to 4
constexpr int BOX_ATTACK_LAST = 4;
constexpr int BOX_BODY_FIRST = 5;  // body boxes 5 to 8, where attacks land
constexpr int BOX_BODY_LAST = 8;
constexpr int BOX_LIMB_FIRST = 9;  // limb boxes 9 to 12: attacks can hit them and they clash
constexpr int BOX_LIMB_LAST = 12;

// The hit-box set of one animation frame.
struct FrameBoxes {
    HitBox boxes[FRAME_BOX_COUNT];
};

// Where one fighter image is drawn: its size and its offset from the foot point, in units of two
// pixels (the drawing doubles them and applies the scale).
struct SpriteGeometry {
    int16_t width;
    int16_t height;
    int16_t offsetX;  // mirrored by the facing
    int16_t offsetY;
};

// Image counts per roster slot: SetSprite accepts sprite numbers below them. The same table
// the archives are loaded with, so the two cannot differ.
inline constexpr const auto& FighterImageCounts = RosterImageCounts;
// Box sets per roster slot: every frame-box id a fighter or its objects declare must be below.
inline constexpr std::array<int32_t, ROSTER_SIZE> FighterFrameBoxCounts =
    RosterColumn(&RosterEntry::frameBoxCount);

// The box set `frameBox` of a roster slot, from the art its roster row names (slot 12 shows slot 0's),
// or nullptr when the id is out of range.
const FrameBoxes* FighterFrameBoxes(int slot, int frameBox);
// The geometry of image `sprite` of a roster slot, or nullptr when the number is out of range.
const SpriteGeometry* FighterSpriteGeometry(int slot, int sprite);
