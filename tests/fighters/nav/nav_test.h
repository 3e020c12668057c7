// Nav on the fighter rig: both sides nav, in the form a test gives.
#pragma once

#include "fighters/nav/nav.h"
#include "support/fighter_rig.h"

namespace navtest {

using namespace rig;

constexpr int32_t NAV = 4;

inline void ResetNavs(NavForm form = NAV_ITEM_IN_HAND) {
    ResetFighters(NAV, NAV);
    for (Fighter& f : g_battle.fighters) SetNavForm(&f, form);
}

class NavMatch : public FighterMatch {
  protected:
    NavMatch() : FighterMatch(NAV) {}
};

}  // namespace navtest
