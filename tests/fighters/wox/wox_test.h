// Wox on the fighter rig: both sides wox.
#pragma once

#include "fighters/wox/wox.h"
#include "support/fighter_rig.h"

namespace woxtest {

using namespace rig;

constexpr int32_t WOX = 3;

inline void ResetWoxes() {
    ResetFighters(WOX, WOX);
}

class WoxMatch : public FighterMatch {
  protected:
    WoxMatch() : FighterMatch(WOX) {}
};

}  // namespace woxtest
