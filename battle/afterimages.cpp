// The afterimage trail fighter code switches on for fast moves: 22 recorded frames, newest
// first, of which the drawing shows three.
#include "battle/battle_record.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
constexpr uint8_t FRAMES_UNLIMITED = 255;

void ClearEntry(AfterimageEntry* entry) {
    *entry = AfterimageEntry{0, 0, 0, -1, 0};
}
}  // namespace

void SetAfterimage(Fighter* fighter, int32_t kind, uint8_t frames) {
    FatalCheck(kind != 0 && frames == 0);
    fighter->afterimageKind = kind;
    fighter->afterimageFrames = frames;
    for (AfterimageEntry& entry : fighter->afterimages) {
        ClearEntry(&entry);
    }
}

void RecordAfterimages(BattleRecord* battle) {
    for (Fighter& fighter : battle->fighters) {
        const bool frozen = fighter.hitstop > 0 && fighter.freezeExempt == 0;
        if (frozen) {
            continue;
        }
        for (int i = AFTERIMAGE_COUNT - 1; i > 0; --i) {
            fighter.afterimages[i] = fighter.afterimages[i - 1];
        }
        if (fighter.afterimageKind != 0 && fighter.afterimageFrames != FRAMES_UNLIMITED) {
            // A count of 0 ends the trail at once instead of wrapping to "unlimited".
            FatalCheck(fighter.afterimageFrames == 0);
            if (fighter.afterimageFrames > 0) {
                fighter.afterimageFrames -= 1;
            }
            if (fighter.afterimageFrames == 0) {
                fighter.afterimageKind = 0;
                fighter.afterimageFrames = FRAMES_UNLIMITED;
            }
        }
        // Once switched off, empty entries push the trail out over the following frames.
        if (fighter.afterimageKind != 0) {
            fighter.afterimages[0] =
                AfterimageEntry{fighter.x, fighter.y, fighter.facing, fighter.sprite, fighter.afterimageKind};
        } else {
            ClearEntry(&fighter.afterimages[0]);
        }
    }
}
