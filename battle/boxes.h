// Hit-box sets of fighters and objects placed on the stage: the overlap test and the contact
// point that every contact test, push-apart and the throw reach use.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"
#include "battle/fighter_data.h"

// The box set `frameBox` of a roster slot's data, or nullptr after a failed check (bad slot,
// undeclared or out-of-range id).
const FrameBoxes* CharacterBoxSet(int32_t character, uint32_t frameBox);
const FrameBoxes* FighterBoxSet(const Fighter* fighter);
// An object's boxes come from its image fighter's data.
const FrameBoxes* ObjectBoxSet(const BattleRecord* battle, const BattleObject* object);

inline const HitBox& BoxOf(const FrameBoxes* set, int index) {
    return set->boxes[index];
}

// A box set standing at a stage position (tenths of a pixel), mirrored by dir.
struct PlacedBoxes {
    const FrameBoxes* set;
    int32_t x;
    int32_t y;
    int32_t dir;
};

inline PlacedBoxes PlaceFighter(const Fighter* fighter, const FrameBoxes* set) {
    return {set, fighter->x, fighter->y, fighter->facing};
}
inline PlacedBoxes PlaceObject(const BattleObject* object, const FrameBoxes* set) {
    return {set, object->x, object->y, object->dir};
}

// True when both half sizes are above 0. A negative half size fails FatalCheck and counts as absent.
bool BoxPresent(const HitBox& box);

// Box centre in whole pixels.
int32_t BoxCentreX(const PlacedBoxes& placed, int index);
int32_t BoxCentreY(const PlacedBoxes& placed, int index);

// Touching edges count as overlapping.
bool BoxesOverlap(const PlacedBoxes& a, int boxA, const PlacedBoxes& b, int boxB);

// One axis of the contact point (tenths of a pixel): the attacking centre clamped into the
// defending box (centre plus or minus its half size).
int16_t ContactCoord(int32_t attacking, int32_t defending, int32_t defendingHalf);

struct ContactPoint {
    int16_t x;
    int16_t y;
};

// The attacking box's centre clamped into the defending box.
ContactPoint BoxContactPoint(const PlacedBoxes& attacker, int boxA, const PlacedBoxes& defender, int boxB);

// First pair of the attacker's boxes 1 to 4 against the defender's boxes first..last that makes
// contact (with autoHit any pair of boxes, present or not). True with the point on a contact.
bool FindBoxContact(const PlacedBoxes& attacker, const PlacedBoxes& defender, int defendFirst, int defendLast,
                    bool autoHit, ContactPoint* point);

// For tests and tools: box sets that stand in for a roster slot's compiled-in data until
// called again with nullptr.
void OverrideCharacterBoxSets(int32_t character, const FrameBoxes* sets, int32_t count);

// The effect of two limbs clashing.
constexpr int32_t FX_CLASH = 75;
