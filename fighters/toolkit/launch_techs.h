// What a launched fighter's flight does with its tech and recovery requests, the same in every
// family that flies a launch: the launch's tech class decides, a recovery request turns into its
// air recovery once the fighter is free in the air, a tech request into its tech on landing.
#pragma once

#include <cstdint>
#include <iterator>

#include "battle/fighter_api.h"

// The tech class a launch leaves in Fighter.reactionFrames: 2 allows an air recovery, below 4 a
// tech on landing.
enum TechClass : int32_t { AIR_RECOVERY_CLASS = 2, NO_TECH_CLASS = 4 };

// The air recovery (67-70) of a launched recovery request (62-65: forward, back, up, neutral);
// 0 for any other action.
constexpr int32_t AirRecoveryFor(int32_t launchedRecovery) {
    constexpr int32_t AIR_RECOVERY[] = {ACT_AIR_RECOVER_FORWARD, ACT_AIR_RECOVER_BACK, ACT_AIR_RECOVER_UP,
                                        ACT_AIR_RECOVER_NEUTRAL};
    const int32_t i = launchedRecovery - ACT_LAUNCHED_RECOVER_FORWARD;
    return i >= 0 && i < static_cast<int32_t>(std::size(AIR_RECOVERY)) ? AIR_RECOVERY[i] : 0;
}

// On the landing frame of a launched tech request (60, 61) whose class allows a tech: free,
// stopped, and tech 71 or 72 requested. True when it teched.
bool TechOnLanding(Fighter* fighter);
