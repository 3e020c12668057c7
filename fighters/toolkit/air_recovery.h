// The air recovery a launched fighter's recovery request turns into once it is free in the air,
// the same for every family that flies a launch.
#pragma once

#include <cstdint>
#include <iterator>

#include "battle/fighter_api.h"

// The air recovery (67-70) of a launched recovery request (62-65: forward, back, up, neutral);
// 0 for any other action.
constexpr int32_t AirRecoveryFor(int32_t launchedRecovery) {
    constexpr int32_t AIR_RECOVERY[] = {ACT_AIR_RECOVER_FORWARD, ACT_AIR_RECOVER_BACK, ACT_AIR_RECOVER_UP,
                                        ACT_AIR_RECOVER_NEUTRAL};
    const int32_t i = launchedRecovery - ACT_LAUNCHED_RECOVER_FORWARD;
    return i >= 0 && i < static_cast<int32_t>(std::size(AIR_RECOVERY)) ? AIR_RECOVERY[i] : 0;
}
