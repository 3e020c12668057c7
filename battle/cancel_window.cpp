// The cancel window's declarations, its per-frame count-down and its end check.
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
constexpr uint8_t UNDECLARED_SLOT = 255;
}

void SetCancelWindow(CancelWindow* window, const SlotValues& slots) {
    for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
        uint8_t& stored = window->slots[slot];
        // Keeps the larger count: stored 3 and new 5 gives 5, while stored 5 and new 3 stays 5. An
        // undeclared 255 always takes the new value.
        if (stored == UNDECLARED_SLOT || stored < slots[slot]) {
            stored = slots[slot];
        }
    }
}

void ClearCancelWindow(CancelWindow* window) {
    for (uint8_t& stored : window->slots) {
        stored = 0;
    }
}

void TickCancelWindows(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        // While windowFreeze is nonzero, the fighter's slots neither count down nor close.
        if (f.windowFreeze != 0) {
            continue;
        }
        const bool frozen = FighterIsFrozen(&f);
        for (uint8_t& stored : f.cancelWindow.slots) {
            // An undeclared slot never counts down into an open one.
            if (stored > 0 && stored != UNDECLARED_SLOT) {
                stored = static_cast<uint8_t>(stored - 1);
            }
            // A count that reaches 0 becomes undeclared in the same tick (1 goes to 0, then to
            // 255) unless the fighter is frozen, which leaves it at 0.
            if (stored == 0 && !frozen) {
                stored = UNDECLARED_SLOT;
            }
        }
    }
}

void CheckCancelWindows(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        for (uint8_t& stored : f.cancelWindow.slots) {
            // Any slot still undeclared is reported and reset to 0, the closed value.
            if (stored == UNDECLARED_SLOT) {
                FatalCheck(1);
                stored = 0;
            }
        }
    }
}
