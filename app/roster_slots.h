// The roster's slots, named by the fighters' file codes. The number is what the settings file,
// replays, the select screen and every per-slot table use.
#pragma once

#include <cstdint>

enum RosterSlot : int32_t {
    ROSTER_KUB = 0,
    ROSTER_DOV = 1,
    ROSTER_JEM = 2,
    ROSTER_WOX = 3,
    ROSTER_NAV = 4,
    ROSTER_PIM = 5,
    ROSTER_HOX = 6,
    ROSTER_GAK = 7,
    ROSTER_ZOR = 8,
    ROSTER_BEX = 9,
    ROSTER_FID = 10,
    ROSTER_YOL = 11,
    ROSTER_KUB_DATA = 12,  // kub's art and data under a slot of their own; no fighter code runs it
    ROSTER_WEP = 13,       // fights only under the computer's control
};

constexpr int ROSTER_SIZE = ROSTER_WEP + 1;
