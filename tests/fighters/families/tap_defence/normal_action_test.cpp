// The family's normals row: every normal and command normal of kub, jem and pim runs from the
// fighter's normals table as the fighter's action hook runs it, and an id without a row is an
// internal error.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "fighters/jem/jem.h"
#include "fighters/kub/kub.h"
#include "fighters/pim/pim.h"
#include "support/fighter_rig.h"

namespace rig {
namespace {

struct FighterCase {
    const char* name;
    int32_t character;
    const TapDefenceFighter* design;
    void (*hook)(BattleRecord* battle, Fighter* fighter);
};
const FighterCase FIGHTERS[] = {
    {"kub", ROSTER_KUB, &KUB_TAP_DEFENCE, KubActionRunHook},
    {"jem", ROSTER_JEM, &JEM_TAP_DEFENCE, JemActionRunHook},
    {"pim", ROSTER_PIM, &PIM_TAP_DEFENCE, PimActionRunHook},
};

// What one frame of a normal declares.
auto Declared(const Fighter* f) {
    return std::make_tuple(f->sprite, f->frameBox, f->drawPriority, f->superGauge, f->attack.flags,
                           f->attack.damage, f->motion.kind, f->motion.dx, f->strikeInvuln, f->throwInvuln,
                           f->counterHitState, f->action.step, f->action.tick, f->action.requestA);
}

// Side 1 on tick `tick` of step `step` of `id`, its declarations reset.
Fighter* OnFrame(int32_t character, int32_t id, int32_t step, int32_t tick) {
    ResetMirror(character);
    Fighter* f = &g_battle.fighters[0];
    f->action.current = id;
    f->action.step = step;
    f->action.tick = tick;
    ResetDeclarations();
    return f;
}

class TapNormalActionTest : public ::testing::TestWithParam<FighterCase> {};

TEST_P(TapNormalActionTest, EachRowRunsAsTheHookRunsIt) {
    const FighterCase& c = GetParam();
    for (const NormalMove& move : c.design->normals->moves) {
        for (int32_t step = 0; step < move.script->count; ++step) {
            Fighter* f = OnFrame(c.character, move.action, step, 0);
            NormalAction(f, &f->action, *c.design);
            ASSERT_FALSE(Failed()) << "action " << move.action;
            const auto byFamily = Declared(f);
            f = OnFrame(c.character, move.action, step, 0);
            c.hook(&g_battle, f);
            EXPECT_EQ(byFamily, Declared(f)) << "action " << move.action << " step " << step;
        }
    }
}

TEST_P(TapNormalActionTest, AnIdWithoutARowIsAnError) {
    const FighterCase& c = GetParam();
    for (int32_t id = ACT_STAND_A; id <= ACT_COMMAND_NORMAL_4; ++id) {
        Fighter* f = OnFrame(c.character, id, 0, 0);
        NormalAction(f, &f->action, *c.design);
        EXPECT_EQ(Failed(), FindNormalMove(c.design->normals->moves, id) == nullptr) << "action " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(TapDefenceFighters, TapNormalActionTest, ::testing::ValuesIn(FIGHTERS),
                         [](const ::testing::TestParamInfo<FighterCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace rig
