// Throws: declared reach tested once a frame after push-apart; a single connection delivers the
// thrower's event, two at once are a throw clash.
#include <cstdlib>

#include "battle/boxes.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
// throwEvent 0 means no throw was declared and 1 a throw already spent this frame; any other value
// is the event to deliver.
bool ThrowLive(const Fighter* fighter) {
    return fighter->throwEvent != 0 && fighter->throwEvent != 1;
}

bool ThrowConnects(Fighter* thrower, Fighter* victim) {
    // A live event whose ranges are still -1 is reported and never connects; CheckThrowFields
    // reports the same state.
    if (thrower->throwRangeX == -1 || thrower->throwRangeY == -1) {
        FatalCheck(1);
        return false;
    }
    // throwRangeY 0 means a ground throw, checked against throwInvuln and needing the victim on
    // the floor; any other value is an air throw with vertical reach.
    const bool ground = thrower->throwRangeY == 0;
    if ((ground ? victim->throwInvuln : victim->airThrowInvuln) != 0) {
        return false;
    }
    if (Sign(victim->x - thrower->x) != thrower->facing) {
        return false;
    }
    const FrameBoxes* throwerSet = FighterBoxSet(thrower);
    const FrameBoxes* victimSet = FighterBoxSet(victim);
    if (throwerSet == nullptr || victimSet == nullptr) {
        return false;
    }
    const PlacedBoxes t = PlaceFighter(thrower, throwerSet);
    const PlacedBoxes v = PlaceFighter(victim, victimSet);
    // Ranges are in tenths and halved. For example, throwRangeX 200 adds 10 to push half-widths of
    // 15 and 15, giving reachX 40, and the centre distance is halved and rounded down, so centres
    // up to 81 apart connect.
    const int32_t reachX = (thrower->throwRangeX / 10) / 2 + BoxOf(throwerSet, BOX_PUSH).halfWidth +
                           BoxOf(victimSet, BOX_PUSH).halfWidth;
    if (std::abs(BoxCentreX(t, BOX_PUSH) - BoxCentreX(v, BOX_PUSH)) / 2 > reachX) {
        return false;
    }
    if (ground) {
        return victim->y == STAGE_FLOOR;
    }
    // The air throw has no floor test: only the halved vertical centre distance is compared with
    // half the range in tenths.
    return std::abs(BoxCentreY(t, BOX_PUSH) - BoxCentreY(v, BOX_PUSH)) / 2 <= (thrower->throwRangeY / 10) / 2;
}
}  // namespace

void SetThrow(Fighter* fighter, int16_t rangeX, int16_t rangeY, int32_t event) {
    // 0 and 1 are taken by the reset and the spent marker, so a declared event must be another
    // value.
    FatalCheck(event == 0 || event == 1);
    fighter->throwRangeX = rangeX;
    fighter->throwRangeY = rangeY;
    fighter->throwEvent = event;
}

void ResetThrow(BattleRecord* battle) {
    for (Fighter& fighter : battle->fighters) {
        // A frozen fighter keeps its declared throw through the reset, so it stays live for
        // ResolveThrows.
        if (FighterIsFrozen(&fighter)) {
            continue;
        }
        fighter.throwRangeX = -1;
        fighter.throwRangeY = -1;
        fighter.throwEvent = 0;
    }
}

void CheckThrowFields(BattleRecord* battle) {
    for (const Fighter& fighter : battle->fighters) {
        FatalCheck(ThrowLive(&fighter) && (fighter.throwRangeX == -1 || fighter.throwRangeY == -1));
    }
}

void ResolveThrows(BattleRecord* battle) {
    // Both sides are tested before any event is delivered, so neither throw's outcome can hide the
    // other's connection this frame.
    bool connected[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
        Fighter* thrower = &battle->fighters[side];
        if (!ThrowLive(thrower)) {
            continue;
        }
        connected[side] = ThrowConnects(thrower, thrower->opponent);
        if (!connected[side]) {
            // Spent for the rest of this frame.
            thrower->throwRangeX = -1;
            thrower->throwRangeY = -1;
            // Event 1 keeps ThrowLive false, so CheckThrowFields accepts the -1 ranges and nothing
            // retries the throw this frame.
            thrower->throwEvent = 1;
        }
    }
    // When both connect, each fighter faces the other and receives EVT_THROW_CLASH, and no throw
    // event is delivered; carried motion is cleared only after both events.
    if (connected[0] && connected[1]) {
        PlayBattleSound(SE_THROW_CLASH);
        for (Fighter& fighter : battle->fighters) {
            FaceOpponent(&fighter);
            DeliverEvent(&fighter, EVT_THROW_CLASH, 0);
        }
        for (Fighter& fighter : battle->fighters) {
            ClearCarriedMotion(&fighter);
        }
        return;
    }
    // At most one side reaches this loop. Only the thrower receives an event, and the victim is
    // turned and moved after it.
    for (int side = 0; side < 2; ++side) {
        if (!connected[side]) {
            continue;
        }
        Fighter* thrower = &battle->fighters[side];
        Fighter* victim = thrower->opponent;
        PlayBattleSound(SE_THROW);
        FaceOpponent(thrower);
        DeliverEvent(thrower, thrower->throwEvent, 0);
        ClearCarriedMotion(thrower);
        ApplyOwnMotion(thrower);
        FaceOpponent(victim);
        ClearCarriedMotion(victim);
        ApplyOwnMotion(victim);
        SetAfterimage(victim, 0, 255);
    }
}
