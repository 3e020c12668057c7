// Fid on the fighter rig: bare records of fid against fid, and matches on the real pipeline.
#pragma once

#include "fighters/fid/fid.h"
#include "support/fighter_rig.h"

namespace fidtest {

using namespace rig;

constexpr int32_t PIM = 5;

inline void ResetFids() {
    ResetFighters(FID, FID);
}

// Fid on side 1 against pim, whose reactions show what fid's attacks do.
class FidMatch : public FighterMatch {
  protected:
    FidMatch() : FighterMatch(FID, PIM) {}
};

}  // namespace fidtest
