// Fid on the fighter rig: bare records of fid against fid, and matches on the real pipeline.
#pragma once

#include "fighters/fid/fid.h"
#include "support/fighter_rig.h"

namespace fidtest {

using namespace rig;

inline void ResetFids() {
    ResetMirror(ROSTER_FID);
}

// Fid on side 1 against pim, whose reactions show what fid's attacks do.
using FidMatch = MatchOf<ROSTER_FID, ROSTER_PIM>;

}  // namespace fidtest
