// Gak on the fighter rig: bare records of gak against gak, and matches on the real pipeline.
#pragma once

#include "fighters/gak/gak.h"
#include "support/fighter_rig.h"

namespace gaktest {

using namespace rig;

inline void ResetGaks() {
    ResetMirror(ROSTER_GAK);
}

// Gak on side 1 against pim, whose reactions show what gak's attacks do.
using GakMatch = MatchOf<ROSTER_GAK, ROSTER_PIM>;

}  // namespace gaktest
