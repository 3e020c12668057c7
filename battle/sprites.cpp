// Sprite, overlay, tint and notice declarations, their per-frame reset, and the common poses
// in which a thrower shows its victim.
#include "app/game_state.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/fighter_data.h"
#include "battle/roster.h"

namespace {

// Marks a free notice slot; real ids run from 0 to NOTICE_LAST, as PushNotice checks.
constexpr int32_t NOTICE_NONE = 255;
constexpr int32_t NOTICE_LAST = 9;
constexpr int32_t TINT_FIRST = 1;
// SetTint accepts tint kinds 1 through 8 only; any other kind leaves the tint and its timer as
// they were.
constexpr int32_t TINT_LAST = 8;
// When SetSprite is given this priority, it keeps the current drawPriority.
constexpr int32_t PRIORITY_KEEP = 3;
// Nav's second form (charVars byte 1 set) shows other pictures in the same boxes.
constexpr int32_t NAV_SECOND_FORM_SPRITES[THROWN_POSE_COUNT] = {92,  93,  96,  97,  100, 101, 123,
                                                                124, 112, 114, 115, 117, 118};

int32_t CharacterOf(const Fighter* fighter) {
    return fighter->slot != nullptr ? fighter->slot->character : -1;
}

bool SpriteInRange(const Fighter* fighter, uint32_t sprite) {
    // The sprite is unsigned, so this one comparison against the character's image count bounds it
    // on both sides.
    return sprite < static_cast<uint32_t>(RosterImageCount(CharacterOf(fighter)));
}

bool FrameBoxInRange(const Fighter* fighter, uint16_t frameBox) {
    const int32_t character = CharacterOf(fighter);
    // The character is range-checked before it indexes FighterFrameBoxCounts, so the -1 of a
    // missing slot never reads the table.
    return character >= 0 && character < ROSTER_SIZE && frameBox < FighterFrameBoxCounts[character];
}

// The common poses of a character, or nullptr (after FatalCheck) for a bad character or pose.
const ThrownPoses* PosesOf(const Fighter* fighter, int32_t pose) {
    const RosterEntry* entry = RosterEntryFor(CharacterOf(fighter));
    // Only the character and the pose are checked; the callers then index the sprites and
    // frameBoxes arrays of the returned poses with that pose.
    if (entry == nullptr || pose < 0 || pose >= THROWN_POSE_COUNT) {
        FatalCheck(1);
        return nullptr;
    }
    return &entry->poses;
}

void ClearOverlay(Fighter* fighter) {
    // -1 means no overlay; ResetSpriteFields and SetSprite both return the fields to this state.
    fighter->overlaySprite = -1;
    fighter->overlayDx = -1;
    fighter->overlayDy = -1;
    fighter->overlayBlend = 0;
    fighter->overlayBlendValue = 255;
}

void FreeNotice(NoticeSlot* slot) {
    slot->age = 0;
    slot->id = NOTICE_NONE;
}

}  // namespace

void SetSprite(Fighter* fighter, uint8_t cameraFocus, uint32_t sprite, int32_t priority, uint16_t frameBox) {
    // A picture past the fighter's images or a box set past its data is never stored: the
    // drawing and the contact tests would index with it.
    if (SpriteInRange(fighter, sprite)) {
        // An out-of-range sprite keeps the previous one, and the box, camera focus and priority
        // are still applied.
        fighter->sprite = static_cast<int32_t>(sprite);
    } else {
        FatalCheck(1);
    }
    if (FrameBoxInRange(fighter, frameBox)) {
        fighter->frameBox = frameBox;
    } else {
        FatalCheck(1);
    }
    fighter->cameraFocus = cameraFocus;
    if (priority != PRIORITY_KEEP) {
        fighter->drawPriority = priority;
    }
    // Every SetSprite drops the overlay, so an overlay shows only if SetOverlaySprite runs after
    // SetSprite.
    ClearOverlay(fighter);
}

void SetOverlaySprite(Fighter* fighter, uint32_t sprite, int16_t dx, int16_t dy, int32_t blendMode,
                      uint8_t blendValue) {
    if (!SpriteInRange(fighter, sprite)) {
        FatalCheck(1);
        return;
    }
    fighter->overlaySprite = static_cast<int32_t>(sprite);
    fighter->overlayDx = dx;
    fighter->overlayDy = dy;
    fighter->overlayBlend = blendMode;
    fighter->overlayBlendValue = blendValue;
}

void SetTint(Fighter* fighter, uint8_t jitter, int32_t tintKind) {
    // The jitter is stored even when the tint kind is then rejected.
    fighter->jitter = jitter;
    if (tintKind < TINT_FIRST || tintKind > TINT_LAST) {
        FatalCheck(1);
        return;
    }
    fighter->tintKind = tintKind;
    // Setting the same kind again also restarts the timer at 0.
    fighter->tintTimer = 0;
}

void PushNotice(Fighter* fighter, int32_t id) {
    if (id < 0 || id > NOTICE_LAST) {
        FatalCheck(1);
        return;
    }
    NoticeSlot* slots = fighter->notices;
    // One compaction pass: a free slot takes the notice of the slot after it.
    for (int k = 0; k < NOTICE_SLOT_COUNT - 1; ++k) {
        if (slots[k].id == NOTICE_NONE && slots[k + 1].id != NOTICE_NONE) {
            slots[k] = slots[k + 1];
            FreeNotice(&slots[k + 1]);
        }
    }
    // The slot is chosen in this order: a slot already showing this id restarts at age 1;
    // otherwise the first slot with age 0; otherwise the oldest slot, with the lowest index
    // winning a tie.
    int chosen = -1;
    for (int k = 0; k < NOTICE_SLOT_COUNT && chosen < 0; ++k) {
        if (slots[k].id == id) {
            chosen = k;
        }
    }
    for (int k = 0; k < NOTICE_SLOT_COUNT && chosen < 0; ++k) {
        if (slots[k].age == 0) {
            chosen = k;
        }
    }
    if (chosen < 0) {
        chosen = 0;
        for (int k = 1; k < NOTICE_SLOT_COUNT; ++k) {
            if (slots[k].age > slots[chosen].age) {
                chosen = k;
            }
        }
    }
    slots[chosen].age = 1;
    slots[chosen].id = id;
}

void ResetNotices(Fighter* fighter) {
    for (NoticeSlot& slot : fighter->notices) {
        FreeNotice(&slot);
    }
}

void ResetSpriteFields(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        // A frozen fighter keeps last frame's sprite, overlay, camera focus and box.
        if (FighterIsFrozen(&f)) {
            continue;
        }
        f.cameraFocus = 255;
        f.sprite = -1;
        ClearOverlay(&f);
        // 0xFFFF marks no box this frame; SetSprite replaces it only with a box that
        // FrameBoxInRange accepts.
        f.frameBox = 0xFFFF;
    }
}

int32_t PoseSprite(Fighter* fighter, int32_t pose) {
    const ThrownPoses* poses = PosesOf(fighter, pose);
    if (poses == nullptr) {
        // A bad character or pose yields sprite 0, and PoseFrameBox yields box 0, rather than an
        // error value.
        return 0;
    }
    if (CharacterOf(fighter) == ROSTER_NAV && fighter->charVars[1] == 1) {
        return NAV_SECOND_FORM_SPRITES[pose];
    }
    return poses->sprites[pose];
}

int32_t PoseFrameBox(Fighter* fighter, int32_t pose) {
    const ThrownPoses* poses = PosesOf(fighter, pose);
    return poses == nullptr ? 0 : poses->frameBoxes[pose];
}
