// Wox on the fighter rig: both sides wox.
#pragma once

#include "fighters/wox/wox.h"
#include "support/fighter_rig.h"

namespace woxtest {

using namespace rig;

inline void ResetWoxes() {
    ResetMirror(ROSTER_WOX);
}

using WoxMatch = MatchOf<ROSTER_WOX>;

}  // namespace woxtest
