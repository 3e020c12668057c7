// jem on the fighter rig: both sides jem.
#pragma once

#include "fighters/jem/jem.h"
#include "support/fighter_rig.h"

namespace jemtest {

using namespace rig;

inline void ResetJems() {
    ResetMirror(ROSTER_JEM);
}

using JemMatch = MatchOf<ROSTER_JEM>;

}  // namespace jemtest
