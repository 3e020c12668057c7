// Dov on the fighter rig: both sides dov.
#pragma once

#include "fighters/dov/dov.h"
#include "support/fighter_rig.h"

namespace dovtest {

using namespace rig;

inline void ResetDovs() {
    ResetMirror(ROSTER_DOV);
}

using DovMatch = MatchOf<ROSTER_DOV>;

}  // namespace dovtest
