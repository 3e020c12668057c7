// Sprite, overlay, tint and notice declarations, their per-frame reset, and the common poses
// in which a thrower shows its victim.
#include "app/game_state.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/fighter_data.h"
#include "battle/roster.h"

namespace {

constexpr int POSE_COUNT = 13;
constexpr int32_t NOTICE_NONE = 255;
constexpr int32_t NOTICE_LAST = 9;
constexpr int32_t TINT_FIRST = 1;
constexpr int32_t TINT_LAST = 8;
constexpr int32_t PRIORITY_KEEP = 3;
constexpr int POSE_ROWS = ROSTER_YOL + 1;  // a row per fighter up to yol; slots 12 and 13 borrow one

constexpr int32_t POSE_SPRITES[POSE_ROWS][POSE_COUNT] = {
    {87, 88, 89, 90, 91, 92, 102, 103, 93, 94, 95, 92, 97},
    {86, 87, 88, 89, 90, 91, 100, 101, 92, 93, 94, 96, 97},
    {62, 63, 67, 68, 69, 70, 82, 73, 71, 72, 73, 75, 75},
    {48, 49, 50, 51, 52, 53, 62, 63, 54, 55, 56, 58, 59},
    {90, 91, 94, 95, 98, 99, 121, 122, 102, 104, 105, 107, 109},
    {79, 80, 84, 85, 89, 90, 101, 102, 94, 95, 96, 97, 98},
    {44, 45, 46, 47, 48, 49, 57, 58, 50, 51, 52, 53, 54},
    {84, 85, 86, 87, 88, 89, 98, 99, 90, 91, 92, 94, 95},
    {91, 92, 93, 94, 95, 96, 106, 107, 97, 98, 99, 101, 103},
    {121, 122, 124, 125, 126, 127, 139, 140, 128, 130, 132, 133, 136},
    {57, 58, 59, 60, 61, 62, 71, 72, 63, 64, 65, 67, 68},
    {56, 57, 58, 59, 60, 61, 71, 72, 62, 64, 65, 67, 68},
};
// Nav's second form (charVars byte 1 set) shows other pictures in the same boxes.
constexpr int32_t NAV_SECOND_FORM_SPRITES[POSE_COUNT] = {92,  93,  96,  97,  100, 101, 123,
                                                         124, 112, 114, 115, 117, 118};

constexpr int32_t POSE_FRAME_BOXES[POSE_ROWS][POSE_COUNT] = {
    {83, 84, 85, 86, 87, 88, 98, 99, 89, 90, 91, 92, 93},
    {102, 103, 105, 106, 108, 109, 112, 113, 114, 115, 116, 118, 119},
    {65, 66, 68, 69, 71, 72, 75, 78, 76, 77, 78, 80, 80},
    {66, 67, 69, 70, 72, 73, 83, 84, 75, 76, 77, 79, 80},
    {51, 52, 54, 55, 57, 58, 61, 62, 63, 65, 66, 68, 69},
    {85, 86, 90, 91, 95, 96, 100, 101, 102, 103, 104, 105, 106},
    {49, 50, 52, 53, 55, 56, 341, 342, 58, 59, 60, 61, 62},
    {95, 96, 98, 99, 101, 102, 104, 105, 106, 107, 108, 110, 111},
    {131, 132, 134, 135, 137, 138, 150, 151, 140, 141, 142, 144, 147},
    {128, 129, 133, 134, 136, 137, 139, 140, 141, 143, 145, 146, 149},
    {63, 64, 66, 67, 69, 70, 72, 73, 74, 75, 76, 78, 80},
    {77, 78, 80, 81, 83, 84, 86, 87, 88, 90, 91, 93, 94},
};

int32_t CharacterOf(const Fighter* fighter) {
    return fighter->slot != nullptr ? fighter->slot->character : -1;
}

bool SpriteInRange(const Fighter* fighter, uint32_t sprite) {
    return sprite < static_cast<uint32_t>(RosterImageCount(CharacterOf(fighter)));
}

bool FrameBoxInRange(const Fighter* fighter, uint16_t frameBox) {
    const int32_t character = CharacterOf(fighter);
    return character >= 0 && character < ROSTER_SIZE && frameBox < FighterFrameBoxCounts[character];
}

// The pose-table row of a character, or -1 (after FatalCheck) for a bad character or pose.
int PoseRow(const Fighter* fighter, int32_t pose) {
    int32_t character = CharacterOf(fighter);
    if (character == ROSTER_KUB_DATA) {
        character = ROSTER_KUB;
    } else if (character == ROSTER_WEP) {
        character = ROSTER_ZOR;  // wep shows zor's poses
    }
    if (character < 0 || character >= POSE_ROWS || pose < 0 || pose >= POSE_COUNT) {
        FatalCheck(1);
        return -1;
    }
    return character;
}

void ClearOverlay(Fighter* fighter) {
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
    fighter->jitter = jitter;
    if (tintKind < TINT_FIRST || tintKind > TINT_LAST) {
        FatalCheck(1);
        return;
    }
    fighter->tintKind = tintKind;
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
        if (FighterIsFrozen(&f)) {
            continue;
        }
        f.cameraFocus = 255;
        f.sprite = -1;
        ClearOverlay(&f);
        f.frameBox = 0xFFFF;
    }
}

int32_t PoseSprite(Fighter* fighter, int32_t pose) {
    const int row = PoseRow(fighter, pose);
    if (row < 0) {
        return 0;
    }
    if (row == ROSTER_NAV && fighter->charVars[1] == 1) {
        return NAV_SECOND_FORM_SPRITES[pose];
    }
    return POSE_SPRITES[row][pose];
}

int32_t PoseFrameBox(Fighter* fighter, int32_t pose) {
    const int row = PoseRow(fighter, pose);
    return row < 0 ? 0 : POSE_FRAME_BOXES[row][pose];
}
