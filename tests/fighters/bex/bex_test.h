// Bex on the fighter rig: both sides bex.
#pragma once

#include "fighters/bex/bex.h"
#include "support/fighter_rig.h"

namespace bextest {

using namespace rig;

inline void ResetBexes() {
    ResetMirror(ROSTER_BEX);
}

using BexMatch = MatchOf<ROSTER_BEX>;

}  // namespace bextest
