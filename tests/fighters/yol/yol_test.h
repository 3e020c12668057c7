// Yol on the fighter rig: both sides yol.
#pragma once

#include "fighters/yol/yol.h"
#include "support/fighter_rig.h"

namespace yoltest {

using namespace rig;

constexpr int32_t YOL = 11;

inline void ResetYols() {
    ResetFighters(YOL, YOL);
}

class YolMatch : public FighterMatch {
  protected:
    YolMatch() : FighterMatch(YOL) {}
};

}  // namespace yoltest
