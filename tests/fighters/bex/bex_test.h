// Bex on the fighter rig: both sides bex.
#pragma once

#include "fighters/bex/bex.h"
#include "support/fighter_rig.h"

namespace bextest {

using namespace rig;

constexpr int32_t BEX = 9;

inline void ResetBexes() {
    ResetFighters(BEX, BEX);
}

class BexMatch : public FighterMatch {
  protected:
    BexMatch() : FighterMatch(BEX) {}
};

}  // namespace bextest
