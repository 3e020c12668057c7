/*
 * Finds each character's per-frame hit box sets and tests attack boxes against defending boxes. A
 * set comes from the roster's art data unless OverrideCharacterBoxSets has installed a different
 * array for that character. PlacedBoxes pairs a set with a position and direction; centres are
 * compared in box units, and contact points are reported in position units. Out-of-range
 * characters, frames or image fighters trigger FatalCheck and return nullptr.
 */
#include "battle/boxes.h"

#include <algorithm>
#include <cstdlib>

#include "battle/fighter_api.h"

namespace {
// Tests and tools may stand their own sets in for a roster slot's data.
const FrameBoxes* g_overrideSets[ROSTER_SIZE];
// Holds the length of each override array, kept at zero whenever no override is set.
int32_t g_overrideCounts[ROSTER_SIZE];

int16_t ClampToInt16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}
}  // namespace

void OverrideCharacterBoxSets(int32_t character, const FrameBoxes* sets, int32_t count) {
    if (character < 0 || character >= ROSTER_SIZE) {
        FatalCheck(1);
        return;
    }
    g_overrideSets[character] = sets;
    // Passing nullptr clears the override, and CharacterBoxSet then falls back to the roster's
    // sets.
    g_overrideCounts[character] = sets != nullptr ? count : 0;
}

const FrameBoxes* CharacterBoxSet(int32_t character, uint32_t frameBox) {
    if (character < 0 || character >= ROSTER_SIZE) {
        FatalCheck(1);
        return nullptr;
    }
    const FrameBoxes* sets = ROSTER[character].art->boxSets;
    // The override replaces both the array and its length, so frameBox is checked against the
    // bounds of whichever source is used.
    int32_t count = FighterFrameBoxCounts[character];
    if (g_overrideSets[character] != nullptr) {
        sets = g_overrideSets[character];
        count = g_overrideCounts[character];
    }
    if (sets == nullptr || frameBox >= static_cast<uint32_t>(count)) {
        FatalCheck(1);
        return nullptr;
    }
    return &sets[frameBox];
}

const FrameBoxes* FighterBoxSet(const Fighter* fighter) {
    return CharacterBoxSet(fighter->slot->character, fighter->frameBox);
}

const FrameBoxes* ObjectBoxSet(const BattleRecord* battle, const BattleObject* object) {
    // Only the images of fighter 0 or 1 are accepted.
    if (object->imageFighter > 1) {
        FatalCheck(1);
        return nullptr;
    }
    return CharacterBoxSet(battle->fighters[object->imageFighter].slot->character, object->frameBox);
}

// A box with a zero half size on either axis counts as absent; a negative half size is fatal.
bool BoxPresent(const HitBox& box) {
    if (box.halfWidth < 0 || box.halfHeight < 0) {
        FatalCheck(1);
        return false;
    }
    return box.halfWidth != 0 && box.halfHeight != 0;
}

// Divides the position by 10 and adds twice the box offset, mirrored by dir; with x 8100, dir -1
// and box x 5, the centre is 810 - 10 = 800.
int32_t BoxCentreX(const PlacedBoxes& placed, int index) {
    return placed.x / 10 + 2 * placed.dir * BoxOf(placed.set, index).x;
}

int32_t BoxCentreY(const PlacedBoxes& placed, int index) {
    return placed.y / 10 + 2 * BoxOf(placed.set, index).y;
}

// Halving the centre distance puts it back in box units before comparing it with the summed half
// sizes, and boxes that only touch still count: centres 800 and 830 give dx 15, and half widths 8
// and 7 make 15, so the boxes overlap.
bool BoxesOverlap(const PlacedBoxes& a, int boxA, const PlacedBoxes& b, int boxB) {
    const HitBox& ha = BoxOf(a.set, boxA);
    const HitBox& hb = BoxOf(b.set, boxB);
    const int32_t dx = std::abs(BoxCentreX(a, boxA) - BoxCentreX(b, boxB)) / 2;
    const int32_t dy = std::abs(BoxCentreY(a, boxA) - BoxCentreY(b, boxB)) / 2;
    return dx <= ha.halfWidth + hb.halfWidth && dy <= ha.halfHeight + hb.halfHeight;
}

// Clamps the attacker's coordinate into the defender's extent; with attacking 1200, defending 1000
// and half 100, the result is 1100.
int16_t ContactCoord(int32_t attacking, int32_t defending, int32_t defendingHalf) {
    if (attacking - defending > defendingHalf) {
        return ClampToInt16(defending + defendingHalf);
    }
    if (defending - attacking > defendingHalf) {
        return ClampToInt16(defending - defendingHalf);
    }
    return ClampToInt16(attacking);
}

ContactPoint BoxContactPoint(const PlacedBoxes& attacker, int boxA, const PlacedBoxes& defender, int boxB) {
    const HitBox& ha = BoxOf(attacker.set, boxA);
    const HitBox& hb = BoxOf(defender.set, boxB);
    ContactPoint point;
    // One box unit equals 20 position units (2 centre units of 10 each), so offsets and half sizes
    // are scaled by 20 to match the full-resolution positions.
    point.x = ContactCoord(attacker.x + attacker.dir * ha.x * 20, defender.x + defender.dir * hb.x * 20,
                           hb.halfWidth * 20);
    point.y = ContactCoord(attacker.y + ha.y * 20, defender.y + hb.y * 20, hb.halfHeight * 20);
    return point;
}

bool FindBoxContact(const PlacedBoxes& attacker, const PlacedBoxes& defender, int defendFirst, int defendLast,
                    bool autoHit, ContactPoint* point) {
    // With autoHit set, both the presence test and the overlap test are skipped, so the first
    // attack box and defendFirst give the contact point, provided defendFirst is not past
    // defendLast.
    for (int a = BOX_ATTACK_FIRST; a <= BOX_ATTACK_LAST; ++a) {
        if (!BoxPresent(BoxOf(attacker.set, a)) && !autoHit) {
            continue;
        }
        for (int d = defendFirst; d <= defendLast; ++d) {
            if (!BoxPresent(BoxOf(defender.set, d)) && !autoHit) {
                continue;
            }
            if (autoHit || BoxesOverlap(attacker, a, defender, d)) {
                *point = BoxContactPoint(attacker, a, defender, d);
                return true;
            }
        }
    }
    return false;
}
