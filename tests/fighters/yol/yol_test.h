// Yol on the fighter rig: both sides yol.
#pragma once

#include "fighters/yol/yol.h"
#include "support/fighter_rig.h"

namespace yoltest {

using namespace rig;

inline void ResetYols() {
    ResetMirror(ROSTER_YOL);
}

// The first live object of `kind`, or nullptr (objects move between slots as others end).
inline BattleObject* FindObject(int32_t kind) {
    for (BattleObject& o : g_battle.objects) {
        if (o.action == kind) return &o;
    }
    return nullptr;
}

using YolMatch = MatchOf<ROSTER_YOL>;

}  // namespace yoltest
