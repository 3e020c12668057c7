// Nav on the fighter rig: both sides nav, in the form a test gives.
#pragma once

#include "fighters/nav/nav.h"
#include "support/fighter_rig.h"

namespace navtest {

using namespace rig;

inline void ResetNavs(NavForm form = NAV_ITEM_IN_HAND) {
    ResetFighters(ROSTER_NAV, ROSTER_NAV);
    for (Fighter& f : g_battle.fighters) SetNavForm(&f, form);
}

// The match's objects of `kind` (nav's items and figure).
inline int Objects(int32_t kind) {
    int count = 0;
    for (const BattleObject& o : harness::Battle().objects) count += o.action == kind ? 1 : 0;
    return count;
}

// On bare records: object slot 0 as nav's (side 1's) object `kind` at (x, y), heading right.
inline BattleObject* NavObjectAt(int32_t kind, int16_t x, int16_t y) {
    BattleObject* o = &g_battle.objects[0];
    o->action = kind;
    o->owner = 0;
    o->imageFighter = 0;
    o->x = x;
    o->y = y;
    o->dir = 1;
    return o;
}

using NavMatch = MatchOf<ROSTER_NAV>;

}  // namespace navtest
