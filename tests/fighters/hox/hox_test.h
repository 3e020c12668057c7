// Hox on the fighter rig: both sides hox.
#pragma once

#include "fighters/hox/hox.h"
#include "support/fighter_rig.h"

namespace hoxtest {

using namespace rig;

inline void ResetHoxes() {
    ResetMirror(ROSTER_HOX);
}

using HoxMatch = MatchOf<ROSTER_HOX>;

}  // namespace hoxtest
