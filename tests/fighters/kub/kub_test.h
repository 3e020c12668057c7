// kub on the fighter rig: both sides kub.
#pragma once

#include "fighters/kub/kub.h"
#include "support/fighter_rig.h"

namespace kubtest {

using namespace rig;

constexpr int32_t KUB = 0;

inline void ResetKubs() {
    ResetFighters(KUB, KUB);
}

class KubMatch : public FighterMatch {
  protected:
    KubMatch() : FighterMatch(KUB) {}
};

}  // namespace kubtest
