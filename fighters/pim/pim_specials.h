// Pieces pim's special moves share between their files.
#pragma once

#include "fighters/pim/pim.h"

// The six freeze timers of SetFreezeTimers: pim's window, hitstop and objects, then the opponent's.
struct FreezeTimes {
    uint8_t ownWindow;
    uint8_t ownHitstop;
    uint8_t ownObjects;
    uint8_t oppWindow;
    uint8_t oppHitstop;
    uint8_t oppObjects;
    static constexpr FreezeTimes All(uint8_t frames) {
        return {frames, frames, frames, frames, frames, frames};
    }
};

// The flash of a gauge move or the super: spends the gauge (none when cost is 0), starts the
// cut-in, freezes both fighters, and shows, sounds and announces it.
void PimGaugeFreeze(Fighter* fighter, uint16_t cost, FreezeTimes freeze, int32_t effect, int32_t sound,
                    int32_t notice);
// The last tick of a script opens slots 0-18 and hands back to standing; every other frame closes
// the window (hit-cancel counts keep running).
void PimEndOrClose(Fighter* fighter, const FrameScript& script, int32_t step, int32_t tick);
